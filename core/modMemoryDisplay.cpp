#include "core/modMemoryDisplay.h"
