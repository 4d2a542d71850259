#pragma once

// What nearly every screen's source file needs. Headers do not include this.

#include "game/control/Dialogs.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/data/TempData.h"
#include "game/data/Value.h"
#include "platform/clips/Button.h"
#include "platform/clips/Gauge.h"
#include "platform/text/InputField.h"
#include "platform/tween/Tween.h"
#include "quernkit/localization/L.h"
#include "quernkit/sound/SoundControl.h"
#include "quernkit/utils/Numeric.h"
#include "quernkit/utils/StringUtil.h"
