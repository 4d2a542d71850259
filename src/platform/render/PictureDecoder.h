#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/ScopedSwitch.h"
#include "platform/render/Drawing.h"

namespace gorvane {

/// Decodes pictures on a thread of its own, one after another, so that no picture holds the loop however large it is.
/// The thread lives only while there is something to decode. Only bytes and pictures cross to it and back.
class PictureDecoder {
public:
    using Answer = Callback<const DrawingPtr&>;

    /// Answers in a later event with what `Picture::decode` makes of the bytes, null included.
    static void decode(std::string bytes, Answer answer);
    /// Decodes whose answer has not run yet.
    static int pending();

    /// For play on virtual time: while the switch lives, the decoding starts and the answers run only in `deliver`.
    static ScopedSwitch deliverManually();
    /// Decodes all that is pending, then runs the answers, each as an event, in the order of asking. It keeps no
    /// thread when it returns.
    static void deliver();
};

}  // namespace gorvane
