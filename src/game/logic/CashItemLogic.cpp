/*
 * Looks items up in the catalogue behind GameData and copes with unknown ids: a lookup or update
 * then gives null, and the cost is reported as 0.
 */
#include "game/logic/CashItemLogic.h"

#include "game/data/GameData.h"
#include "game/data/base/CashItemBase.h"

namespace gorvane {

CashItemBasePtr CashItemLogic::getCashItem(int id) {
    return GameData::getCashItem(id);
}

CashItemBasePtr CashItemLogic::updateCashItem(const Xml& element) {
    CashItemBasePtr item = element ? getCashItem(element.integer("id")) : nullptr;
    if (item) item->amount = element.integer("amount");
    return item;
}

int CashItemLogic::costOf(int id) {
    const CashItemBasePtr item = getCashItem(id);
    return item ? item->cost : 0;
}

}  // namespace gorvane
