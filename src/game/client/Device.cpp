#include "game/client/Device.h"

#include "game/common/InterDevice.h"
#include "platform/loop/Application.h"
#include "platform/loop/Loop.h"

namespace gorvane {

void Device::init() {
    Application::key_down.register_([](Key key) {
        if (key != Key::back || (overlay_back_key && overlay_back_key())) return;
        InterDevice::on_back_button.update();
    });
    Application::activated.register_([] { InterDevice::on_activate.update(); });
    Application::deactivated.register_([] { InterDevice::on_deactivate.update(); });
    InterDevice::goto_shutdown.register_(&Loop::quit);
}

}  // namespace gorvane
