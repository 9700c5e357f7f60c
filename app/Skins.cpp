#include "app/Skins.h"

void ApplyStoredSkin() {}
