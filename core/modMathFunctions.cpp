#include "core/modMathFunctions.h"
