#include "settings/modLargeSizeReg.h"
