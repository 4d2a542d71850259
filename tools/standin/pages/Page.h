#pragma once

// What a page group needs.
#include "standin/core/Context.h"
#include "standin/core/Quests.h"
#include "standin/core/Rewards.h"
#include "standin/core/Rules.h"
#include "standin/core/Site.h"
#include "standin/core/Text.h"
#include "standin/core/Writers.h"
