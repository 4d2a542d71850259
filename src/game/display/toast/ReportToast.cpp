/*
 * Turns the counts of attacks and defeats into a report, and shows what was lost only if at least
 * one attack got through.
 */
#include "game/display/toast/ReportToast.h"

#include "quernkit/utils/Numeric.h"

namespace gorvane {

void ReportToast::setData(int attacks, int losses, int lostTerritory, int lostGold, int lostMana) {
    setText("text_msg1", "적의 침략 보고");
    // Successful defences are the attacks less the losses: 5 attacks with 2 losses report 3.
    setText("text_msg2", "적에게 공격당했습니다.\n", "적의 공격 ", attacks, "회 중 ", attacks - losses,
            "회 방어 성공 !");
    setText("text_msg3", losses > 0 ? "" : "적의 공격으로부터 영토와 자원을 지켜냈습니다.");
    show("mc_lost", losses > 0);
    setText("text_territory", "- ", Numeric::commaInt(lostTerritory));
    setText("text_gold", "- ", Numeric::commaInt(lostGold));
    setText("text_mana", "- ", Numeric::commaInt(lostMana));
}

}  // namespace gorvane
