// SKELETON
#include "game/logic/TownLogic.h"

namespace gorvane {

void TownLogic::build(const BuildBase&) {}
void TownLogic::buildCancel() {}
void TownLogic::buildComp() {}
void TownLogic::research(const ResearchBase&) {}
void TownLogic::researchCancel() {}
void TownLogic::researchComp() {}
void TownLogic::collectGold() {}
void TownLogic::collectMana() {}
void TownLogic::settle() {}
void TownLogic::deploy(const std::shared_ptr<Hero>&, int) {}
void TownLogic::setSupport(int) {}
void TownLogic::heroSell(const Hero&) {}
void TownLogic::hero_sell_multi(const std::vector<std::shared_ptr<Hero>>&) {}
void TownLogic::heroComp() {}
void TownLogic::heroMix() {}
bool TownLogic::isMixing() {
    return {};
}
void TownLogic::heroEvolve(const Hero&) {}
void TownLogic::heroEvolveFixed(const Hero&) {}
void TownLogic::heroSlot() {}
void TownLogic::tradeCube(int) {}
std::string TownLogic::TwoDigitInt(int) {
    return {};
}
std::string TownLogic::clockText(int, Clock) {
    return {};
}

}  // namespace gorvane
