#include "settings/modLoadTestModes.h"
