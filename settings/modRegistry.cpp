#include "settings/modRegistry.h"
