#include "core/TestConfig.h"
