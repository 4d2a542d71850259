#pragma once

#include <functional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/ScopedSwitch.h"
#include "platform/render/Drawing.h"

namespace gorvane {

/// Decodes pictures off the loop (`DecoderThreads`), so that no picture holds the loop however large it is. Only bytes
/// and pictures cross to the decoding threads and back. Each picture is bounded in what it may cost its thread
/// (`Picture::decode`), and one that nobody waits for any more is dropped, before or while it is decoded.
class PictureDecoder {
public:
    using Answer = Callback<const DrawingPtr&>;
    /// Asked on the loop's thread; false once nobody waits for the picture.
    using Wanted = std::function<bool()>;

    /// Answers in a later event with what `Picture::decode` makes of the bytes, null included. A decode is dropped,
    /// and answered with null, once its answer has lapsed or `wanted` says so, as the decoder finds when it is next
    /// asked for a picture or how many are pending.
    static void decode(std::string bytes, Answer answer, Wanted wanted = {});
    /// Decodes whose answer has not run yet.
    static int pending();
    /// The most processor time that the decoding of one picture has taken since the last call, in milliseconds.
    static double takeLongestDecodeMs();

    /// For play on virtual time: while the switch lives, the decoding starts and the answers run only in `deliver`.
    static ScopedSwitch deliverManually();
    /// Decodes all that is pending, then runs the answers, each as an event, in the order of asking. It keeps no
    /// thread when it returns.
    static void deliver();
};

}  // namespace gorvane
