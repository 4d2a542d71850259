#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Signal.h"

namespace gorvane {

/// The device's side of the native bridge: functions by name, answered later by a status. This base is the device
/// that has none of the services, and says so.
class NativeExtension : public Lifetime {
public:
    using Arguments = std::vector<std::string>;

    /// In the form that `Services` names.
    static std::unique_ptr<NativeExtension> create(const std::string& extension_id);
    virtual ~NativeExtension() = default;

    /// Code and level.
    Signal<const std::string&, const std::string&> status;

    virtual std::optional<std::string> call(const std::string& function, const Arguments& arguments);

protected:
    /// Fires `status` as an event of its own.
    void answer(std::string code, std::string level = "");
    void answerFailure(std::string code, const std::string& reason, const std::string& message);
};

}  // namespace gorvane
