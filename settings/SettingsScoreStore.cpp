#include "settings/SettingsScoreStore.h"
