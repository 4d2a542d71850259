#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace gorvane {

struct Canvas;

/// Something to look at that never changes, so that it can be rasterised once for each size it is shown at.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual void paint(Canvas& canvas) const = 0;

    /// True when painting it anew costs less than stretching a raster of it.
    virtual bool quickToPaint() const { return false; }
    /// True when it may be painted on any thread, several times at once, as a large raster is painted in bands.
    virtual bool paintsOnAnyThread() const { return false; }
    /// The colour of a drawing that is nothing but its filled bounds.
    virtual const Color* solidColor() const { return nullptr; }
    virtual std::string_view text() const { return {}; }
    /// Drawings likely to take its place soon, at the same size, that are best rasterised along with it.
    virtual std::vector<std::shared_ptr<const Drawing>> upcoming() const { return {}; }

    const Rect& bounds() const { return bounds_; }
    /// Equal for drawings that look the same.
    std::uint64_t hash() const { return hash_; }

protected:
    Rect bounds_;
    std::uint64_t hash_ = 0;
};

using DrawingPtr = std::shared_ptr<const Drawing>;

/// Where and how something is shown, with all that its parents add.
struct Placement {
    Matrix matrix;
    double alpha = 1;
    Rect clip = Rect::everything();
    const ColorMatrix* tone = nullptr;
};

/// One drawing in its place. A display tree is flattened into these, bottom to top.
struct SceneItem : Placement {
    DrawingPtr drawing;
    /// The same from frame to frame for the same part of the same object.
    std::uint64_t key = 0;
};

/// A display tree flattened into drawings in their places, bottom to top. Collected anew over what it held
/// (`recollect`), it leaves in place each run of items that a container kept from its last walk and that comes where
/// it came in the last collection, and those that a container takes over from the last collection for children that
/// did not change: those are neither copied again nor, by whoever compares the two, compared again.
class Scene {
public:
    /// What a container kept from its last walk, under a number that no other list of items shares.
    struct Kept {
        explicit Kept(std::vector<SceneItem> kept_items);

        std::vector<SceneItem> items;
        std::uint64_t id;
    };

    /// The items of the collection from `from` to `to`, which it wrote rather than left in place.
    struct Written {
        std::size_t from;
        std::size_t to;
    };

    Scene() = default;
    Scene(std::initializer_list<SceneItem> items) : items_(items), size_(items_.size()) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const SceneItem& operator[](std::size_t index) const { return items_[index]; }
    const SceneItem& at(std::size_t index) const;
    const SceneItem& front() const { return items_.front(); }
    const SceneItem& back() const { return items_[size_ - 1]; }
    std::vector<SceneItem>::const_iterator begin() const { return items_.begin(); }
    std::vector<SceneItem>::const_iterator end() const { return items_.begin() + static_cast<long>(size_); }

    void push_back(SceneItem item);
    /// Appends what a container kept, left in place where the last collection had the same run at the same place.
    void append(const Kept& kept);
    /// Leaves in place the items of the last collection from where this one has come to up to `to`, as they are what
    /// it would collect there; false, leaving it as it was, where it holds no such items.
    bool keep(std::size_t to);
    /// A copy of the items from that one on.
    std::vector<SceneItem> itemsFrom(std::size_t first) const;

    /// Empties it, and forgets what the last collection held.
    void clear();
    /// Starts a collection over what the last one left: until `finish`, what it held past the items collected so far
    /// stays, to be left in place.
    void recollect();
    /// Ends a collection: what the last one held past it goes.
    void finish();

    /// Whether the items that this collection did not write are those of the last collection, in their places.
    bool recollected() const { return recollected_; }
    /// A number for this collection that no other scene's shares, and that of the last one, whose items it holds past
    /// those collected so far; none (0) for what is not collected over the last.
    std::uint64_t collection() const { return collection_; }
    std::uint64_t lastCollection() const { return last_collection_; }
    /// In order, where this collection wrote items.
    const std::vector<Written>& written() const { return written_; }

private:
    /// A kept run, and where a collection put it.
    struct Run {
        std::uint64_t id;
        std::size_t at;
    };

    std::vector<SceneItem> items_;
    std::size_t size_ = 0;
    bool recollected_ = false;
    std::vector<Written> written_;
    std::vector<Run> runs_;
    std::vector<Run> runs_before_;
    std::size_t next_before_ = 0;
    std::uint64_t collection_ = 0;
    std::uint64_t last_collection_ = 0;
};

/// Adds the drawing unless its placement hides it.
void addToScene(Scene& scene, const DrawingPtr& drawing, const Placement& placement, std::uint64_t key);

}  // namespace gorvane
