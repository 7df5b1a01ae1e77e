// The support of the core tests may not drive windows.
#include "ModalHelper.h"
