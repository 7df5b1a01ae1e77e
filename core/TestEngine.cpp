#include "core/TestEngine.h"
