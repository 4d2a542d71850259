/*
 * Shows pages on numbered levels, one page to a level, and keeps the pages it has made by key for
 * reuse. load finds or makes the page, empties and claims its level, calls pageIn, and only then
 * puts the page on display and calls pageAdded. unload frees the level before pageOut and the
 * fade. The hooks may load or unload pages themselves, so on_stage, not the display list, tells
 * whether a page is in. init must create the containers before the first load.
 */
#include "game/control/PageControl.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/control/PageTable.h"
#include "game/display/page/top/FramePage.h"
#include "game/logic/TutorialLogic.h"
#include "platform/base/Renew.h"
#include "platform/tween/Tween.h"

namespace gorvane {
namespace {

constexpr double SUB_PAGE_Y = 116;
constexpr double FADE = seconds(0.5);

struct Level {
    Container* container = nullptr;
    Page* page = nullptr;
};

std::array<Level, PageControl::MAX_LEVEL + 1> levels;
// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<Page>, std::less<>> page_map;

FramePage* frame() {
    return PageControl::getPage<FramePage>("frame");
}

std::shared_ptr<Page> pageFor(std::string_view key) {
    if (const auto made = page_map.find(key); made != page_map.end()) return made->second;
    const auto row = std::ranges::find(pageTable(), key, &PageRow::key);
    const auto page = row == pageTable().end() ? nullptr : std::dynamic_pointer_cast<Page>(ClipLibrary::make(row->mc));
    // Null for a key without a row and for a clip that is not a Page; neither is kept, so a later
    // request tries again.
    if (!page) return nullptr;
    page->key = key;
    // Points into the page table, so its rows must stay in place for as long as pages exist.
    page->page_data = &*row;
    return page_map[page->key] = page;
}

void report(std::string_view direction, Page& page) {
    TutorialLogic::check("page", direction, page);
    if (frame() != nullptr) frame()->check(direction, page.key);
}

void transitionIn(const std::shared_ptr<Page>& page) {
    const PageRow& row = *page->page_data;
    levels.at(row.level).container->addChild(page);
    page->moveTo(0, row.type == PageRow::Type::sub ? SUB_PAGE_Y : 0);
    if (row.transition == PageRow::Transition::none) return;
    // A page loaded again during its fade-out still has a tween that runs to alpha 0 and then
    // removes it. That tween is stopped, and alpha and touch are restored, before the fade-in
    // starts from 0.
    Tween::stop(*page);
    page->alpha = 1;
    page->touchable = true;
    Tween::from(*page, FADE).alpha(0).ease(Ease::quartOut);
}

void transitionOut(Page& page) {
    if (page.page_data->transition == PageRow::Transition::none) return page.removeFromParent();
    // Takes effect at once, so that the page gets no touches during the half second in which it
    // fades.
    page.touchable = false;
    Tween::to(page, FADE).alpha(0).ease(Ease::quartOut).onComplete({&page, &Page::removeFromParent});
}

}  // namespace

void PageControl::init(Container& layer) {
    // Added in rising order, so that a higher level lies over the lower ones.
    for (Level& level : levels) level.container = &layer.add<Container>();
}

void PageControl::load(std::string_view key) {
    const std::shared_ptr<Page> page = pageFor(key);
    if (!page) return;
    const PageRow& row = *page->page_data;
    // A page already on its level only gets pageIn again, without a second report, fade or call of
    // the frame's up.
    if (pageAt(row.level) == page.get()) return page->pageIn();
    while (pageAt(row.level) != nullptr) unloadByLevel(row.level);

    // The level is taken before pageIn, so that a page which loads another in its place is unloaded in good order.
    page->on_stage = true;
    levels.at(row.level).page = page.get();
    report("in", *page);
    page->pageIn();
    // pageIn may have unloaded this page or put another in its place; showing it now would leave
    // it on display without a level.
    if (!page->on_stage) return;

    transitionIn(page);
    page->pageAdded();
    if (row.frameup && frame() != nullptr) frame()->up();
    if (row.level == LEVEL_BG) unloadByLevel(LEVEL_SUB);
    // A sub page takes out just the town, not whatever page holds the background level.
    if (row.level == LEVEL_SUB) unloadByKey("town");
}

void PageControl::loadTownPage() {
    load("town");
    for (const int level : {LEVEL_SUB, LEVEL_POP, LEVEL_POP_ADD}) unloadByLevel(level);
}

void PageControl::unload(Page& page) {
    // Clearing the flag first turns a nested unload, say from pageOut, into a no-op, so the steps
    // below run once for each showing.
    if (!std::exchange(page.on_stage, false)) return;
    // Freed before pageOut, so that a page loaded from that hook finds the level empty.
    levels.at(page.page_data->level).page = nullptr;
    page.pageOut();
    transitionOut(page);
    if (page.page_data->frameup && frame() != nullptr) frame()->down();
    report("out", page);
}

void PageControl::unloadByKey(std::string_view key) {
    if (Page* page = find(key)) unload(*page);
}

void PageControl::unloadByLevel(int level) {
    if (Page* page = pageAt(level)) unload(*page);
}

void PageControl::destroyPageByKey(std::string_view key) {
    const auto found = page_map.find(key);
    if (found == page_map.end()) return;
    const std::shared_ptr<Page> page = found->second;
    // The local pointer ends with this call, while a method of the page itself may still be
    // running further up the stack.
    Loop::keepAlive(page);
    unload(*page);
    page->pageDestroyed();
    // Erases by key and not through the iterator, as a hook may have removed the entry already.
    page_map.erase(page->key);
}

bool PageControl::isShown(std::string_view key) {
    const Page* page = find(key);
    return page != nullptr && page->on_stage;
}

Page* PageControl::pageAt(int level) {
    return levels.at(level).page;
}

bool PageControl::onBackButton() {
    // Goes from the top level down, so that a popup answers before the page beneath it; pages
    // whose row has no back_button are passed over.
    for (int level = MAX_LEVEL; level >= LEVEL_BG; --level) {
        Page* page = pageAt(level);
        if (page == nullptr || !page->page_data->back_button) continue;
        page->onBackButton();
        return true;
    }
    return false;
}

Page* PageControl::find(std::string_view key) {
    const auto found = page_map.find(key);
    return found != page_map.end() ? found->second.get() : nullptr;
}

void PageControl::reset() {
    renew(levels, page_map);
}

}  // namespace gorvane
