/*
 * Collects the items of a scene over those of its last collection. `recollect` sets `size_` to
 * zero but leaves `items_` full; `push_back`, `append` and `keep` then move `size_` forward, and
 * `finish` cuts off the rest. Until then the items past `size_` are still those of the last
 * collection, on which `append` and `keep` rely.
 */
#include "platform/render/Drawing.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace gorvane {
namespace {

/// Kept lists are made on the threads that collect, as pictures are drawn into on others.
std::atomic<std::uint64_t> next_kept_id = 1;
std::atomic<std::uint64_t> next_collection = 1;

}  // namespace

Scene::Kept::Kept(std::vector<SceneItem> kept_items) : items(std::move(kept_items)), id(next_kept_id++) {}

void Scene::push_back(SceneItem item) {
    if (size_ < items_.size()) {
        items_[size_] = std::move(item);
    } else {
        items_.push_back(std::move(item));
    }
    // Adjoining writes share one range: writing items 0 and 1, leaving 2 to 4 and writing 5 gives
    // {0, 2} and {5, 6}.
    if (!written_.empty() && written_.back().to == size_) {
        ++written_.back().to;
    } else {
        written_.push_back({size_, size_ + 1});
    }
    ++size_;
}

void Scene::append(const Kept& kept) {
    if (kept.items.empty()) return;
    // Runs of the last collection before this place can no longer come; of those here, the same one may.
    while (next_before_ < runs_before_.size() && runs_before_[next_before_].at < size_) ++next_before_;
    bool in_place = false;
    for (std::size_t i = next_before_; i < runs_before_.size() && runs_before_[i].at == size_ && !in_place; ++i) {
        in_place = runs_before_[i].id == kept.id;
    }
    // Noted before `size_` moves, and whether or not the run is in place, so that the next
    // collection can find it here.
    runs_.push_back({kept.id, size_});
    if (in_place && size_ + kept.items.size() <= items_.size()) {
        size_ += kept.items.size();
        return;
    }
    for (const SceneItem& item : kept.items) push_back(item);
}

bool Scene::keep(std::size_t to) {
    if (!recollected_ || to < size_ || to > items_.size()) return false;
    // The runs that containers kept within, which stay where they came.
    while (next_before_ < runs_before_.size() && runs_before_[next_before_].at < size_) ++next_before_;
    // Unless they are carried over, the next collection would not know these runs and would copy
    // their items again.
    for (; next_before_ < runs_before_.size() && runs_before_[next_before_].at < to; ++next_before_) {
        runs_.push_back(runs_before_[next_before_]);
    }
    size_ = to;
    return true;
}

const SceneItem& Scene::at(std::size_t index) const {
    if (index >= size_) throw std::out_of_range("No such item in the scene");
    return items_[index];
}

std::vector<SceneItem> Scene::itemsFrom(std::size_t first) const {
    return {items_.begin() + static_cast<long>(first), end()};
}

void Scene::clear() {
    items_.clear();
    size_ = 0;
    recollected_ = false;
    written_.clear();
    runs_.clear();
    runs_before_.clear();
    next_before_ = 0;
    collection_ = 0;
    last_collection_ = 0;
}

void Scene::recollect() {
    std::swap(runs_, runs_before_);
    runs_.clear();
    next_before_ = 0;
    written_.clear();
    size_ = 0;
    recollected_ = true;
    last_collection_ = collection_;
    collection_ = next_collection++;
}

void Scene::finish() {
    // Leftovers would pass for items of this collection once the next `recollect` starts.
    items_.erase(items_.begin() + static_cast<long>(size_), items_.end());
}

void addToScene(Scene& scene, const DrawingPtr& drawing, const Placement& placement, std::uint64_t key) {
    // A matrix that cannot be inverted flattens the drawing to a line or a point, which leaves
    // nothing to show.
    if (!drawing || drawing->bounds().empty() || !placement.matrix.invertible()) return;
    if (placement.matrix.apply(drawing->bounds()).touches(placement.clip)) scene.push_back({placement, drawing, key});
}

}  // namespace gorvane
