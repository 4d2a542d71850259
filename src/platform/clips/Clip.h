#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Strings.h"
#include "platform/display/Container.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"

namespace gorvane {

struct Blueprint;
class Button;
class Gauge;
class InputField;

/// A container made from a clip file, with numbered frames and named parts. Screens derive from it.
///
/// A part is found by its name at any depth, the nearest first, or by a path such as "row2/text_name". Asking for one
/// that is missing, or is of another kind, throws an error that names the clip and the part.
class Clip : public Container {
public:
    /// Throws when no loaded library has a clip of that name.
    explicit Clip(std::string_view class_name);
    explicit Clip(const Blueprint& blueprint);

    const std::string& className() const;

    template <class T = DisplayObject>
    T& child(std::string_view path) {
        if (T* found = dynamic_cast<T*>(find(path))) return *found;
        failToFind(path);
    }
    DisplayObject* find(std::string_view path);

    Clip& clip(std::string_view path);
    TextField& text(std::string_view path);
    InputField& input(std::string_view path);
    Gauge& gauge(std::string_view path);
    Button& button(std::string_view path);

    /// Joins texts and numbers: `setText("text_level", "Lv.", level)`.
    template <class... Parts>
    void setText(std::string_view path, const Parts&... parts) {
        text(path).setText(cat(parts...));
    }
    template <class... Parts>
    void setHtml(std::string_view path, const Parts&... parts) {
        text(path).setHtml(cat(parts...));
    }
    void show(std::string_view path, bool shown = true);
    void hide(std::string_view path) { show(path, false); }
    void setFrame(std::string_view path, int frame);
    void setGauge(std::string_view path, double part, double whole);
    void setEnabled(std::string_view path, bool enabled);

    /// Answers taps on a part ("" is the whole clip) with a method of this screen, a function or a lambda.
    template <class Function>
    void onTap(std::string_view path, Function handler) {
        listenForTaps(path, owned(std::move(handler)));
    }

    /// Answers a signal in the same way, for as long as the screen lives.
    template <class Function>
    void listen(Signal<>& signal, Function handler) {
        signal.register_(owned(std::move(handler)));
    }

    /// Calls a method of this screen, a function or a lambda in that many frames, unless the screen is gone by then.
    template <class Function>
    Scheduled after(double frames, Function handler) {
        return Loop::afterFrames(frames, owned(std::move(handler)));
    }

    /// Frames count from 1. A number out of range shows the nearest frame, or the "other" frame if there is one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop() { setPlaying(false); }
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool playing() const { return playing_; }

    /// Fired when playing has brought it to its next frame. A clip plays only while it is shown.
    Signal<> frame_entered;
    /// Plays on by that many frames at most, and not beyond those since it began to play; gives whether that brought
    /// it to another frame, for which its caller fires `frame_entered`. Only the last frame is shown: those between
    /// must look like it, as `framesToChange` finds.
    bool advance(long frames = 1);
    /// The frame in which it last advanced, or began to play.
    long advancedIn() const { return advanced_in_; }

    /// A part that a later frame only moves, and where to.
    struct Move {
        DisplayObject* part;
        double x;
        double y;
    };
    /// Whether moving those parts of the clip would leave the picture as it is.
    using MovesUnseen = std::function<bool(std::span<const Move> moves)>;
    /// In how many frames playing will change what it shows, or fire `frame_entered`; nothing if never. A frame that
    /// only moves parts, in a way that `unseen` finds leaves the picture as it is, counts as no change. `whole_loop`,
    /// when given, tells whether that nothing came from going round the whole loop, which then holds from any of its
    /// frames for as long as `unseen` answers as it did.
    std::optional<long> framesToChange(const MovesUnseen& unseen = {}, bool* whole_loop = nullptr) const;

    /// The box that its file declares, or else the bounds of its children.
    Rect bounds() const override;
    Clip* asClip() override { return this; }
    long playingWithin() const override { return playingBelow() + (playing_ ? 1 : 0); }

protected:
    /// A method of this screen, a function or a lambda, as a callback that lapses with the screen.
    template <class Function>
    Callback<> owned(Function function) {
        return {this, std::move(function)};
    }
    template <class Screen, class Method>
    Callback<> owned(Method Screen::*method) {
        return {static_cast<Screen*>(this), method};
    }

private:
    void listenForTaps(std::string_view path, Callback<> handler);
    [[noreturn]] void failToFind(std::string_view path) const;
    static DisplayObject* findBelow(DisplayObject& root, std::string_view name, bool in_other_frames);

    void setPlaying(bool playing);
    void showFrame(int frame);
    DisplayObject& part(std::size_t index);
    /// What showing that frame would change: nothing, only where parts stand (the moves then listed), or more.
    enum class Change { none, moves, more };
    Change changeTo(int frame, std::vector<Move>& moves) const;

    const Blueprint& blueprint_;
    /// One for each child of the blueprint; made when its frame is first shown, or when it is asked for.
    std::vector<DisplayPtr> parts_;
    int frame_ = 1;
    bool playing_;
    /// When it last advanced, or began to play.
    long advanced_in_ = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace gorvane
