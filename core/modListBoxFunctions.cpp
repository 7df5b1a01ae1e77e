#include "core/modListBoxFunctions.h"
