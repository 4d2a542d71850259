#include "platform/display/Stage.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/clips/Button.h"
#include "platform/loop/Loop.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

/// An object and its parents up to the root, as they were when a touch reached it.
using Chain = std::vector<DisplayPtr>;

Chain pressed_chain;
bool finger_down = false;
std::weak_ptr<DisplayObject> focused;

Chain chainAt(Point point) {
    Chain chain;
    for (DisplayObject* object = Stage::root().hitTest(point); object != nullptr; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    return chain;
}

void bubble(const Chain& chain, Point point, TouchSignal DisplayObject::*signal) {
    TouchEvent event{point, chain.empty() ? nullptr : chain.front().get()};
    for (const DisplayPtr& object : chain) {
        if (!event.stopped) (*object.*signal).updateWithParam(event);
    }
}

void dispatch(const Chain& chain, Point point, TouchSignal DisplayObject::*signal, const TouchSignal& stage_wide) {
    bubble(chain, point, signal);
    TouchEvent event{point, chain.empty() ? nullptr : chain.front().get()};
    stage_wide.updateWithParam(event);
}

bool isDisabledButton(const DisplayPtr& object) {
    const auto* button = dynamic_cast<Button*>(object.get());
    return button != nullptr && !button->enabled;
}

/// The pressed button looks pressed while the finger is over it.
void showPressed(const Chain& under_finger) {
    for (const DisplayPtr& object : pressed_chain) {
        if (auto* button = dynamic_cast<Button*>(object.get())) {
            button->pressed = std::ranges::find(under_finger, object) != under_finger.end();
        }
    }
}

void findPlaying(const Container& parent, std::vector<std::shared_ptr<Clip>>& playing) {
    for (const DisplayPtr& child : parent.children()) {
        auto* container = child->present() ? dynamic_cast<Container*>(child.get()) : nullptr;
        if (container == nullptr) continue;
        auto* clip = dynamic_cast<Clip*>(container);
        if (clip != nullptr && clip->playing()) playing.emplace_back(child, clip);
        findPlaying(*container, playing);
    }
}

/// Only clips that can be seen play, so a still screen lets the loop sleep.
void advanceTimelines() {
    std::vector<std::shared_ptr<Clip>> playing;
    findPlaying(Stage::root(), playing);
    if (!playing.empty()) Loop::requestFrame();
    for (const auto& clip : playing) clip->advance();
}

}  // namespace

Container& Stage::root() {
    // Never destroyed: screens may hold on to statics that go before it would.
    static const auto& root = *new std::shared_ptr<Container>([] {
        Loop::onFrame().register_(&advanceTimelines);
        return std::make_shared<Container>();
    }());
    return *root;
}

void Stage::cancelTap() {
    showPressed({});
    pressed_chain.clear();
}

InputField* Stage::focus() {
    const DisplayPtr field = focused.lock();
    return field && field->shown() ? static_cast<InputField*>(field.get()) : nullptr;
}

void Stage::setFocus(InputField* field) {
    const auto before = std::static_pointer_cast<InputField>(focused.lock());
    if (before.get() == field) return;
    focused = field != nullptr ? field->shared_from_this() : nullptr;
    if (before) before->setFocused(false);
    if (field != nullptr) field->setFocused(true);
}

void Stage::press(Point point) {
    Loop::runEvent([point] {
        cancelTap();
        finger_down = true;
        const Chain chain = pressed_chain = chainAt(point);
        showPressed(chain);
        setFocus(chain.empty() ? nullptr : dynamic_cast<InputField*>(chain.front().get()));
        dispatch(chain, point, &DisplayObject::touch_down, touch_down);
    });
}

void Stage::move(Point point) {
    if (!finger_down) return;
    Loop::runEvent([point] {
        const Chain chain = chainAt(point);
        showPressed(chain);
        dispatch(chain, point, &DisplayObject::touch_move, touch_move);
    });
}

void Stage::release(Point point) {
    if (!std::exchange(finger_down, false)) return;
    Loop::runEvent([point] {
        showPressed({});
        Chain chain = chainAt(point);
        dispatch(chain, point, &DisplayObject::touch_up, touch_up);

        // The tap goes to what lay under the finger both times, unless lifting the finger took that away.
        const Chain first = std::exchange(pressed_chain, {});
        const auto common = std::ranges::find_first_of(chain, first);
        if (common == chain.end() || !(*common)->shown()) return;
        chain.erase(chain.begin(), common);
        if (std::ranges::none_of(chain, isDisabledButton)) bubble(chain, point, &DisplayObject::tapped);
    });
}

}  // namespace gorvane
