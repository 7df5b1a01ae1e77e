// Core may not see the windows.
#include "ui/Prompter.h"
