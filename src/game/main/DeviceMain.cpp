/*
 * Sets the version data, private folder, service form and event hooks in the base constructor, so
 * that they are in place before a derived constructor's body runs.
 */
#include "game/main/DeviceMain.h"

#include "game/Setting.h"
#include "game/client/Device.h"
#include "game/common/InterDevice.h"
#include "game/common/InterFileControl.h"
#include "platform/loop/Application.h"
#include "platform/services/Desktop.h"
#include "platform/services/Services.h"
#include "platform/storage/PrivateFiles.h"
#include "quernkit/localization/L.h"

namespace gorvane {

DeviceMain::DeviceMain(const LaunchOptions& options)
    : init_data_{.version = L::l == "ko" ? Setting::VERSION : Setting::GLOBAL_VERSION, .build = Setting::BUILD} {
    PrivateFiles::setFolder(options.data_dir);
    // Any other name, an empty one included, gives Form::none.
    Services::form = options.services == "local" ? Services::Form::local : Services::Form::none;

    Device::init();
    InterFileControl::initForClient(FileControl());
    // The call is virtual, so at exit it reaches the override of the complete object, such as
    // Android::end.
    Application::exiting.register_({this, &DeviceMain::end});
    InterDevice::save_to_clipboard.register_(&Desktop::copyToClipboard);
}

}  // namespace gorvane
