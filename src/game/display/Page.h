#pragma once

#include "platform/display/ClipLibrary.h"

namespace gorvane {

struct PageRow;

/// Base of every full screen. It is made on its first load and keeps its state while it is hidden.
class Page : public Clip {
public:
    using Clip::Clip;

    std::string key;
    const PageRow* page_data = nullptr;
    /// True from its load until its unload.
    bool on_stage = false;

    /// On every load, also when it is shown already.
    virtual void pageIn() {}
    virtual void pageOut() {}
    virtual void pageAdded() {}
    virtual void pageDestroyed() {}
    virtual void onBackButton() {}

protected:
    /// Answers a signal only while the page is on stage. Call it once, in the constructor.
    template <class Function>
    void listenOnStage(Signal<>& signal, Function handler) {
        listen(signal, [this, callback = owned(std::move(handler))] {
            if (on_stage) callback();
        });
    }

    /// Unloads this page and loads another: what most close buttons do.
    void leaveFor(std::string_view next_key);
};

}  // namespace gorvane
