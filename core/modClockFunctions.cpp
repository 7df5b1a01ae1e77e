#include "core/modClockFunctions.h"
