#pragma once

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// The experience that ends one level for the heroes of one grade.
class HeroLevelModel : public Bean {
public:
    int grade = declareNode("grade", &grade);
    int level = declareNode("level", &level);
    int next_exp = declareNode("next_exp", &next_exp);
};

}  // namespace gorvane
