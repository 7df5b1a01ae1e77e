// Core may not see the learning memory's store.
#include "store/MemoryStore.h"
