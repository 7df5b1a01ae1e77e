// The learning memory's store may not see the windows.
#include "ui/Prompter.h"
