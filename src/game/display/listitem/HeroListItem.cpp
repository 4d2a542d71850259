// SKELETON
#include "game/display/listitem/HeroListItem.h"

#include "game/data/Hero.h"
#include "game/display/object/HeroPort.h"

namespace gorvane {

HeroListItem::HeroListItem() : Clip("HeroListItem") {}

void HeroListItem::setData(const HeroPtr& hero) {
    model = hero;
    child<HeroPort>("mc_port").setData(hero->image, 0, 4, hero->grade);
    setText("text_name", hero->name);
}

}  // namespace gorvane
