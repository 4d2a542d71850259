#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class BattleObject;
class HeroPort;

/// One army on the battlefield: its hero's portrait, its troops, its bonuses and its ailments.
class BattlePort : public Clip {
public:
    enum StateText { TEXT_POISON = 1, TEXT_SILENT, TEXT_STUN, TEXT_POISON_FAIL, TEXT_SILENT_FAIL, TEXT_STUN_FAIL };

    BattlePort();

    /// Null while the slot is empty.
    std::shared_ptr<BattleObject> obj;

    /// Null empties the slot.
    void setData(std::shared_ptr<BattleObject> army);

    /// Each gives the change that it could apply.
    int damage(int value);
    int healIn(int value);

    void modifyAtk(int delta);
    void modifyDef(int delta);
    void stateChange(std::string_view state);
    void showStateText(int kind) const;

    void hit(int frames, bool self);
    void motionAttack(int frames);
    void motionBack(int frames);
    void activeHero(int frames);
    void dead();

private:
    void showHero();
    void changeTroops(int change, int shown, std::string_view kind);
    void showBonuses();

    /// What moves and grows; the portrait stands inside it.
    DisplayObject& mover_ = child("mover");
    HeroPort& hero1;
    bool mirrored_ = false;
};

}  // namespace gorvane
