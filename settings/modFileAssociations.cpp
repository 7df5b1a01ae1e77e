#include "settings/modFileAssociations.h"
