#include "core/ListEditorModel.h"
