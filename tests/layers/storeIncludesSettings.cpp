// The learning memory's store may not see the settings.
#include "settings/modRegistry.h"
