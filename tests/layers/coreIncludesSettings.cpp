// Core may not see the settings layer.
#include "settings/modRegistry.h"
