#include "core/modFileFunctions.h"
