#include "core/modCollectionFunctions.h"
