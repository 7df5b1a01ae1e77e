#include "core/Finders.h"
