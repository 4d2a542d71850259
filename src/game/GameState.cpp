#include "game/GameState.h"

#include "ane/VarnholtAne.h"
#include "game/GameMain.h"
#include "game/client/plugin/GooglePlayGames.h"
#include "game/common/InterDevice.h"
#include "game/common/InterFileControl.h"
#include "game/common/data/ImageResource.h"
#include "game/common/manager/RewardHeroControl.h"
#include "game/common/net/ChatComm.h"
#include "game/common/net/Comm.h"
#include "game/control/EffectControl.h"
#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/data/Value.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/ExternalLibrary.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/GameServer.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/MailLogic.h"
#include "game/logic/MarketLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/TownLogic.h"
#include "game/logic/TutorialLogic.h"
#include "game/logic/WarLogic.h"
#include "platform/audio/Audio.h"
#include "platform/loop/Application.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "quernkit/misc/TickGenerator.h"
#include "quernkit/misc/TouchTimer.h"
#include "quernkit/sound/SoundControl.h"
#include "quernkit/utils/Counter.h"

namespace gorvane {

void GameState::reset() {
    // The screens first, as they let go of the data and the signals when they are destroyed.
    PopupControl::reset();
    PageControl::reset();
    ToastControl::reset();
    LoadingControl::reset();
    EffectControl::reset();
    TutorialLogic::reset();
    RewardHeroControl::reset();
    GameMain::m = nullptr;

    // What is in flight was asked by the game that has gone.
    Comm::reset();
    ChatComm::reset();
    Http::reset();

    BattleLogic::reset();
    ChatLogic::reset();
    EventLogic::reset();
    ExternalLibrary::reset();
    GachaLogic::reset();
    GameServer::reset();
    GuildLogic::reset();
    MailLogic::reset();
    MarketLogic::reset();
    PlayerLogic::reset();
    QuestLogic::reset();
    RaidLogic::reset();
    RankingLogic::reset();
    TownLogic::reset();
    WarLogic::reset();

    GameData::reset();
    TempData::reset();
    Value::reset();
    OptionControl::reset();
    ImageResource::init("");
    SoundControl::reset();
    Audio::reset();

    Application::reset();
    Services::reset();
    VarnholtAne::reset();
    InterDevice::reset();
    InterFileControl::reset();
    GooglePlayGames::reset();
    TickGenerator::reset();
    TouchTimer::reset();
    Counter::reset();
}

}  // namespace gorvane
