#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <string>

#include <pixman.h>

#include "platform/base/Numbers.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/Tracked.h"
#include "platform/loop/Loop.h"
#include "platform/render/Hash.h"
#include "platform/render/Picture.h"
#include "platform/render/RasterCache.h"

namespace gorvane {
namespace {

constexpr double CACHE_IN_FRAMES = 7;
constexpr double LARGEST_RASTER_IN_FRAMES = 2.5;
constexpr std::size_t MOST_DAMAGE_RECTS = 12;
/// Of the items of a scene like the last, how many may stand in the place of others for the two to be compared place
/// by place: where more do, some came or went, and the others are found where they went.
constexpr long MOST_REPLACED_IN_PLACE = 8;
/// What lies beneath a part that changes is kept for a few parts at once, each over at most this part of the frame.
constexpr std::size_t PARTS_WITH_BENEATH_KEPT = 4;
constexpr double MOST_BENEATH_IN_FRAMES = 64;
/// The pictures before what lies beneath a part is kept again once the part left it unused.
constexpr std::uint64_t MOVER_PATIENCE = 24;
/// A part that changes is one of the last few to have changed lowest where they are, within a few pictures, as a
/// flame that flickers every few frames while a mark bobs in the others.
constexpr std::size_t MOVERS_KEPT = 8;
constexpr std::uint64_t MOVER_MEMORY = 6;

/// Told of a picture that changed though no look did, when the tests ask for each picture to be checked so.
std::function<void(const std::string&)> untracked;
/// Of a frame: the largest drawing that is kept at each size it comes back to while its size changes.
constexpr double LARGEST_LOOPING_IN_FRAMES = 1.0 / 64;
/// Of an item of the scene that the last frame did not show.
constexpr std::size_t NO_MATCH = std::numeric_limits<std::size_t>::max();

enum class Method {
    fill,     // a plain rectangle
    copy,     // its raster, on whole pixels
    stretch,  // a raster of another size, while the size keeps changing
    vectors,  // painted anew
};

/// A scene item with what the renderer decided about it.
struct Shown {
    SceneItem item;
    Rect area;
    Method method = Method::copy;
    /// The last frame in which its size or rotation changed.
    long reshaped_in = -2;
    /// Its matrix as the scene gave it, before it was put on whole pixels.
    Matrix given;
    /// Shown as it is once its size has stopped changing, which depends on nothing but its placement.
    bool at_rest = false;
    /// Its raster at its own size, as found in that era of the cache: a picture asks for it several times.
    mutable const Raster* raster = nullptr;
    mutable std::uint64_t raster_in = 0;

    /// Whether the scene has it where it stood, so that the same decisions hold.
    bool standsAs(const SceneItem& other) const {
        return at_rest && item.drawing == other.drawing && given == other.matrix && item.alpha == other.alpha &&
               item.tone == other.tone && item.clip == other.clip;
    }

    bool looksLike(const Shown& other) const {
        return item.drawing->hash() == other.item.drawing->hash() && item.matrix == other.item.matrix &&
               item.alpha == other.item.alpha && item.tone == other.item.tone && area == other.area &&
               method == other.method;
    }
};

/// Where this frame and the last differ because of one item, and where that item is in each, if it is there.
struct Change {
    Rect area;
    std::size_t now;
    std::size_t before;
};

/// An item that stands as it stood, where it is in this frame and in the last.
struct Steady {
    std::size_t now;
    std::size_t before;
};

/// Pixels that a composite or a fill writes in place of the picture's, and where they stand on it.
struct Into {
    pixman_image_t* image = nullptr;
    double x = 0;
    double y = 0;
};

/// What lies beneath a part that keeps changing, composited once: the items below it that touch the region, on pixels
/// of its own.
struct Beneath {
    std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)> pixels{nullptr, &pixman_image_unref};
    Rect region;
    /// The part's key and where it is shown: everything below it is in the pixels.
    std::uint64_t key = 0;
    std::size_t part = 0;
    /// How many pictures copied them, and the picture in which they were composited.
    long uses = 0;
    std::uint64_t kept_in = 0;
};

/// A part that changed lowest where it is, and the picture in which it last did.
struct Mover {
    std::uint64_t key = 0;
    std::uint64_t picture = 0;
};

/// A key of the last frame, and where it was shown.
struct Shelved {
    std::uint64_t key;
    std::size_t index;

    /// By key, and of a key that repeats, the first shown first.
    bool operator<(const Shelved& other) const { return key != other.key ? key < other.key : index < other.index; }
};

Rect rounded(const Rect& r) {
    const Point corner{std::round(r.x), std::round(r.y)};
    return {corner.x, corner.y, std::round(r.right()) - corner.x, std::round(r.bottom()) - corner.y};
}

Rect moved(const Rect& r, const Matrix& by) {
    return {r.x + by.tx, r.y + by.ty, r.w, r.h};
}

/// The picture of a renderer at that scale, on whole pixels.
Rect frameAt(double scale) {
    return {0, 0, std::max(1.0, std::floor(Stage::WIDTH * scale)), std::max(1.0, std::floor(Stage::HEIGHT * scale))};
}

/// A colour for pixman as cairo makes it of a colour and an alpha: each channel clamped, premultiplied and rounded to
/// sixteen bits.
struct SolidColor {
    SolidColor(const Color& of, double alpha) {
        const double a = unit(of.a * alpha);
        color = {sixteen(unit(of.r) * a), sixteen(unit(of.g) * a), sixteen(unit(of.b) * a), sixteen(a)};
    }

    /// What cairo leaves undrawn when it is drawn over something.
    bool clear() const { return color.alpha <= 0x00ff; }
    /// What cairo writes in place of what it is drawn over.
    bool opaque() const { return color.alpha >= 0xff00; }
    /// The pixel in which cairo writes it.
    std::uint32_t pixel() const {
        return static_cast<std::uint32_t>(color.alpha >> 8 << 24 | color.red >> 8 << 16 | (color.green & 0xff00) |
                                          color.blue >> 8);
    }

    pixman_color_t color{};

private:
    /// Within 0 and 1; what is not a number counts as nothing.
    static double unit(double value) { return value > 0 ? std::min(value, 1.0) : 0; }
    /// Of a value within 0 and 1, its nearest step, with halves rounded up as cairo does.
    static std::uint16_t sixteen(double value) { return static_cast<std::uint16_t>(std::floor(value * 65535 + 0.5)); }
};

/// A drawing that is nothing but a plain rectangle where it stands.
bool isFill(const SceneItem& item) {
    return item.drawing->solidColor() != nullptr && item.matrix.b == 0 && item.matrix.c == 0 && item.tone == nullptr;
}

/// How a drawing is shown once its size has stopped changing, where, and with which matrix.
struct Resting {
    Method method;
    Rect area;
    Matrix matrix;
};

/// How a drawing is shown once its size has stopped changing: a plain rectangle or a raster on whole pixels, or, when
/// it is too large to be kept, painted where it stands.
Resting atRest(const SceneItem& item, const Rect& frame) {
    const Drawing& drawing = *item.drawing;
    const Rect exact = item.matrix.apply(drawing.bounds());
    Resting rest{Method::copy, {}, item.matrix};
    if (isFill(item)) {
        rest.method = Method::fill;
        rest.area = rounded(exact);
    } else if (exact.w * exact.h > LARGEST_RASTER_IN_FRAMES * frame.w * frame.h || exact.w + exact.h > 16000) {
        rest.method = Method::vectors;
        rest.area = exact.roundedOut();
    } else {
        rest.matrix.tx = std::round(rest.matrix.tx);
        rest.matrix.ty = std::round(rest.matrix.ty);
        rest.area = moved(rest.matrix.withoutTranslation().apply(drawing.bounds()).roundedOut(), rest.matrix);
    }
    rest.area = rest.area.intersected(rounded(item.clip));
    return rest;
}

void placeAtRest(Shown& one, const Rect& frame) {
    const Resting rest = atRest(one.item, frame);
    one.at_rest = true;
    one.given = one.item.matrix;
    one.method = rest.method;
    one.area = rest.area;
    one.item.matrix = rest.matrix;
}

/// The renderers that exist, and their scales.
struct InUse {
    std::mutex mutex;
    std::vector<double> scales;
    std::vector<Renderer::State*> states;
    std::atomic<std::uint64_t> pictures = 0;
    /// Raised whenever a renderer comes or goes, so that each thread knows when its list of the scales is out of date.
    std::atomic<std::uint64_t> comings = 0;
};

InUse& inUse() {
    static InUse in_use;
    return in_use;
}

/// Adds to a few rectangles that never overlap, so that nothing is blended twice.
void addDamage(std::vector<Rect>& damage, Rect rect) {
    if (rect.empty()) return;
    const auto waste = [&](const Rect& other) {
        const Rect both = rect.united(other);
        return rect.touches(other) ? -1 : both.w * both.h - other.w * other.h;
    };
    while (!damage.empty()) {
        const auto nearest = std::ranges::min_element(damage, {}, waste);
        if (!rect.touches(*nearest) && damage.size() < MOST_DAMAGE_RECTS) break;
        rect = rect.united(*nearest);
        damage.erase(nearest);
    }
    damage.push_back(rect);
}

}  // namespace

struct Renderer::State {
    State(double scale, Renderer::Target target)
        : scale(scale),
          frame(frameAt(scale)),
          canvas(target.pixels != nullptr ? Canvas(toInt(frame.w), toInt(frame.h), target.pixels, target.stride)
                                          : Canvas(toInt(frame.w), toInt(frame.h))),
          cache(static_cast<std::size_t>(CACHE_IN_FRAMES * 4 * std::max(frame.w * frame.h, 500'000.0))) {}

    Shown plan(SceneItem item, const Shown* before) {
        const Matrix linear = item.matrix.withoutTranslation();
        Shown next{std::move(item)};
        if (before != nullptr) {
            const bool reshaped = before->item.matrix.withoutTranslation() != linear;
            next.reshaped_in = reshaped ? Loop::frameNumber() : before->reshaped_in;
        }
        if (!isFill(next.item) && Loop::frameNumber() - next.reshaped_in <= 1 &&
            cache.find(next.item, linear) == nullptr && !loopsBack(next.item, linear)) {
            next.method =
                next.item.drawing->quickToPaint() && next.item.tone == nullptr ? Method::vectors : Method::stretch;
            next.area = next.item.matrix.apply(next.item.drawing->bounds()).grown(1).roundedOut();
            next.area = next.area.intersected(rounded(next.item.clip));
            // To sharpen it once it has come to rest, which changes nothing that the display tree could tell.
            again = true;
            Loop::requestFrame();
        } else {
            placeAtRest(next, frame);
        }
        return next;
    }

    /// A small drawing whose size changes in a loop, as a flag waves, comes back to the sizes it had. From its second
    /// time at a size it is rasterised and copied, as what stands still is, instead of being painted anew in every
    /// frame of every loop.
    bool loopsBack(const SceneItem& item, const Matrix& linear) {
        const Rect exact = item.matrix.apply(item.drawing->bounds());
        return exact.w * exact.h <= LARGEST_LOOPING_IN_FRAMES * frame.w * frame.h && cache.seenBefore(item, linear);
    }

    /// Replaces what is shown by the scene, and lists in `damage` the rectangles in which the two differ.
    void adopt() {
        changes.clear();
        steady.clear();
        const bool in_place = inPlace();
        if (in_place) {
            adoptInPlace();
        } else {
            findMatches();
            adoptAnew();
        }
        if (in_place) findHiddenInPlace();
        forgetBeneath(in_place && !blank);
        damage.clear();
        if (std::exchange(blank, false)) return damage.push_back(frame);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            if (!(in_place ? hidden_in_place[i] : hiddenInBoth(changes[i]))) addDamage(damage, changes[i].area);
        }
    }

    /// Whether the scene holds the last frame's items in their places, but for a few that stand in the place of
    /// others, as a clip's frames show each its own; it then lists in `unsettled` the places that may have changed: of
    /// a scene collected over the last, those that it wrote and those that had not come to rest.
    bool inPlace() {
        if (scene.size() != shown.size()) return false;
        if (scene.recollected()) {
            for (const Scene::Written& run : scene.written()) {
                for (std::size_t i = run.from; i < run.to; ++i) unsettled.push_back(i);
            }
            std::ranges::sort(unsettled);
            unsettled.erase(std::unique(unsettled.begin(), unsettled.end()), unsettled.end());
        } else {
            unsettled.resize(shown.size());
            std::iota(unsettled.begin(), unsettled.end(), std::size_t{0});
        }
        const auto replaced =
            std::ranges::count_if(unsettled, [&](std::size_t i) { return scene[i].key != shown[i].item.key; });
        return replaced <= MOST_REPLACED_IN_PLACE;
    }

    /// Writes over what was shown only where an item may have changed, the indices in `unsettled`, each compared with
    /// the one that was shown in its place: where each looks as the last did, the picture is the same, as the scene
    /// is drawn in its order. What stands as it stood is not touched. Leaves in `unsettled` what has not come to rest.
    void adoptInPlace() {
        std::size_t still_unsettled = 0;
        for (const std::size_t i : unsettled) {
            Shown& before = shown[i];
            const SceneItem& item = scene[i];
            // Another object in the place of one that went, as a clip's frames show each its own.
            const bool same = before.item.key == item.key;
            if (!same || !before.standsAs(item)) {
                const Rect was = before.area;
                Shown now = plan(item, same ? &before : nullptr);
                const bool looks_alike = now.looksLike(before);
                before = std::move(now);
                areas[i] = before.area;
                if (!looks_alike) {
                    changes.push_back({before.area, i, i});
                    changes.push_back({was, i, i});
                }
            }
            if (!before.at_rest) unsettled[still_unsettled++] = i;
        }
        unsettled.resize(still_unsettled);
    }

    /// Which changes something that stands as it stood hides, above them where nothing moved: what changes above one
    /// brings its own damage. One walk down from the top asks it of all of them, as what is shown above a clip that
    /// moves is walked for each of its changes otherwise.
    void findHiddenInPlace() {
        hidden_in_place.assign(changes.size(), false);
        if (changes.empty()) return;
        changed_at.clear();
        for (const Change& change : changes) changed_at.push_back(change.now);
        std::ranges::sort(changed_at, std::greater<>());
        std::size_t left = changes.size();
        auto next_changed = changed_at.begin();
        for (std::size_t above = shown.size(); above-- > changed_at.back() + 1 && left > 0;) {
            while (next_changed != changed_at.end() && *next_changed > above) ++next_changed;
            if ((next_changed != changed_at.end() && *next_changed == above) || areas[above].empty()) continue;
            for (std::size_t i = 0; i < changes.size(); ++i) {
                if (hidden_in_place[i] || changes[i].now >= above || !hidesAt(above, changes[i].area, true)) continue;
                hidden_in_place[i] = true;
                --left;
            }
        }
    }

    /// Builds the list of what is shown anew from the scene, each item planned against the one it was, if any.
    void adoptAnew() {
        next.clear();
        std::size_t highest = 0;
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const SceneItem& item = scene[i];
            const std::size_t match = matches[i];
            if (match == NO_MATCH) {
                next.push_back(plan(item, nullptr));
                changes.push_back({next.back().area, next.size() - 1, NO_MATCH});
                continue;
            }
            Shown& before = shown[match];
            const Rect was = before.area;
            bool steady_here = before.standsAs(item);
            if (steady_here) {
                // Moved over whole: of the last frame's, only its area is wanted again, and that is kept.
                next.push_back(std::move(before));
            } else {
                next.push_back(plan(item, &before));
                steady_here = next.back().looksLike(before);
            }
            highest = std::max(highest, match);
            if (match == highest && steady_here) {
                steady.push_back({next.size() - 1, match});
                continue;
            }
            changes.push_back({next.back().area, next.size() - 1, match});
            changes.push_back({was, next.size() - 1, match});
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!taken[i]) changes.push_back({shown[i].area, NO_MATCH, i});
        }
        std::swap(shown, next);
        next.clear();
        unsettled.clear();
        areas.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i].at_rest) unsettled.push_back(i);
            areas.push_back(shown[i].area);
        }
    }

    /// Whether something that stands as it stood hides the change, above it in this frame and in the last, so that
    /// its pixels are those of the last frame. What changes above it brings its own damage.
    bool hiddenInBoth(const Change& change) {
        // Both of their places rise together through what stands still, so that below the first that is not above
        // the change, none is.
        for (auto one = steady.rbegin(); one != steady.rend(); ++one) {
            const bool above = (change.now == NO_MATCH || one->now > change.now) &&
                               (change.before == NO_MATCH || one->before > change.before);
            if (!above) return false;
            if (hidesAt(one->now, change.area, true)) return true;
        }
        return false;
    }

    /// Finds which item of the last frame each item of the scene is, by its key, and which of those it has taken.
    void findMatches() {
        // What this needs is kept from frame to frame, as allocating it anew for each frame fragments the heap.
        taken.assign(shown.size(), false);
        matches.assign(scene.size(), NO_MATCH);
        // In a frame like the last, each item follows the one before it as it did then, or the one after that when
        // one went away, so that most are found without a search.
        std::size_t expected = 0;
        for (std::size_t i = 0; i < scene.size(); ++i) {
            for (const std::size_t at : {expected, expected + 1}) {
                if (at >= shown.size() || taken[at] || shown[at].item.key != scene[i].key) continue;
                matches[i] = at;
                taken[at] = true;
                expected = at + 1;
                break;
            }
        }
        // The others are looked for among what is left of the last frame.
        shelved.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!taken[i]) shelved.push_back({shown[i].item.key, i});
        }
        if (shelved.empty()) return;
        std::sort(shelved.begin(), shelved.end());
        const auto by_key = [](const Shelved& one, std::uint64_t wanted) { return one.key < wanted; };
        for (std::size_t i = 0; i < scene.size(); ++i) {
            if (matches[i] != NO_MATCH) continue;
            for (auto one = std::lower_bound(shelved.begin(), shelved.end(), scene[i].key, by_key);
                 one != shelved.end() && one->key == scene[i].key; ++one) {
                if (taken[one->index]) continue;
                matches[i] = one->index;
                taken[one->index] = true;
                break;
            }
        }
    }

    /// Whether the item shown at that index hides the whole rectangle, looked at only where its area does.
    bool hidesAt(std::size_t index, const Rect& rect, bool known_only = false) {
        return areas[index].contains(rect) && hides(shown[index], rect, known_only);
    }

    /// Whether it hides the whole rectangle; with `known_only`, judged without rasterising it.
    bool hides(const Shown& one, const Rect& rect, bool known_only = false) {
        if (one.item.alpha < 1 || !one.area.contains(rect)) return false;
        if (one.method == Method::fill) return one.item.drawing->solidColor()->a >= 1;
        if (one.method != Method::copy) return false;
        const Raster* raster = known_only ? knownRaster(one) : &rasterOf(one);
        return raster != nullptr && moved(raster->opaque, one.item.matrix).contains(rect);
    }

    /// Whether something opaque above the item, where it stands in the last picture, hides it at that place. The
    /// place is kept, so that the next picture that changes there asks for a frame in which to be asked again.
    bool hiddenBeneath(const SceneItem& item) {
        if (blank) return false;
        // A clip that sleeps asks this of each frame of its loop at every wake; until the next picture, the answers
        // stay the same.
        const std::uint64_t question = Hash(item.key, item.drawing->hash(), item.matrix, item.clip).value();
        Answer& answer = answers[question % answers.size()];
        if (!answer.answers(question, item, cache_era)) answer = answerHidden(question, item);
        const Rect& area = answer.area;
        if (answer.hidden &&
            std::ranges::none_of(hidden_places, [&](const Rect& kept) { return kept.contains(area); })) {
            hidden_places.push_back(area);
        }
        return answer.hidden;
    }

    /// Whether an item is hidden where it stands in the last picture, and the place that was asked about; kept until
    /// the next picture, in the era of the cache in which it was asked.
    struct Answer {
        std::uint64_t question = 0;
        std::uint64_t asked_in = 0;
        std::uint64_t key = 0;
        /// Only compared: with the same hash in the question, another drawing made at the same address looks the same.
        const Drawing* drawing = nullptr;
        Matrix matrix;
        Rect clip;
        const ColorMatrix* tone = nullptr;
        bool hidden = false;
        Rect area;

        bool answers(std::uint64_t asked, const SceneItem& item, std::uint64_t era) const {
            return asked_in == era && question == asked && key == item.key && drawing == item.drawing.get() &&
                   matrix == item.matrix && clip == item.clip && tone == item.tone;
        }
    };

    Answer answerHidden(std::uint64_t question, const SceneItem& item) {
        Answer answer{question, cache_era, item.key, item.drawing.get(), item.matrix, item.clip, item.tone};
        const std::size_t own = shownAs(item.key);
        if (own == NO_MATCH) return answer;
        const Rect& bounds = item.drawing->bounds();
        answer.area = atRest(item, frame).area.united(item.matrix.apply(bounds).grown(1).roundedOut());
        for (std::size_t above = own + 1; above < shown.size() && !answer.hidden; ++above) {
            answer.hidden = hidesAt(above, answer.area, true);
        }
        return answer;
    }

    /// Where the item under that key is shown, looked for first where it was found last, as a clip asks of the same
    /// in every frame and most frames leave every item in its place.
    std::size_t shownAs(std::uint64_t key) {
        std::size_t& last = found_at[Hash(key).value() % found_at.size()];
        if (last < shown.size() && shown[last].item.key == key) return last;
        const auto own = std::ranges::find(shown, key, [](const Shown& one) { return one.item.key; });
        if (own == shown.end()) return NO_MATCH;
        last = static_cast<std::size_t>(own - shown.begin());
        return last;
    }

    /// A picture that changes where something was found hidden may have uncovered it: the loop's next frame asks again.
    void recheckHidden(const std::vector<Rect>& damage) {
        const auto uncovered = [&](const Rect& place) {
            return std::ranges::any_of(damage, [&](const Rect& rect) { return rect.touches(place); });
        };
        if (std::ranges::any_of(hidden_places, uncovered)) {
            again = true;
            Loop::requestFrame();
        }
        hidden_places.clear();
    }

    /// Rasterises together what the damage will need, from the top down to the first thing known to hide it.
    void prepare(const std::vector<Rect>& damage) {
        std::vector<RasterCache::Wanted> wanted;
        for (const Rect& rect : damage) {
            // What lies beneath a part, where it is kept, is copied from there.
            const std::size_t part = lowestChange(rect);
            const std::size_t lowest = part != NO_MATCH && keptBeneath(part, rect) != nullptr ? part : 0;
            for (std::size_t i = shown.size(); i-- > lowest;) {
                if (areas[i].empty() || !areas[i].touches(rect)) continue;
                const Shown* one = &shown[i];
                const bool stretched = one->method == Method::stretch;
                const Matrix linear =
                    stretched ? Matrix::scaling(stretchedScale(one->item)) : one->item.matrix.withoutTranslation();
                const bool rastered = stretched || one->method == Method::copy;
                const Raster* known = stretched ? cache.find(one->item, linear) : knownRaster(*one);
                if (rastered && known == nullptr) wanted.push_back({&one->item, linear});
                if (hidesAt(i, rect, true)) break;
            }
        }
        if (!wanted.empty()) cache.prepare(wanted);
    }

    void redraw(const Rect& rect) {
        // Drawn from the topmost item that hides the whole rectangle, or over black where none does; where what lies
        // beneath the lowest part that changed is kept, only what stands above that part is asked.
        const std::size_t part = lowestChange(rect);
        const std::size_t lowest = part != NO_MATCH && keptBeneath(part, rect) != nullptr ? part : 0;
        std::size_t bottom = shown.size();
        while (bottom > lowest && !hidesAt(bottom - 1, rect)) --bottom;
        const bool hidden = bottom > lowest;
        bottom = hidden ? bottom - 1 : 0;
        if (const Beneath* under = part != NO_MATCH && part > bottom ? beneath(part, rect) : nullptr) {
            composite(under->pixels.get(), under->region, rect, true, 1);
            ++layers_drawn;
            bottom = part;
        } else if (!hidden) {
            fill(rect, Color{}, 1);
            ++layers_drawn;
        }
        for (std::size_t i = bottom; i < shown.size(); ++i) {
            if (!areas[i].touches(rect) || areas[i].empty()) continue;
            draw(shown[i], areas[i].intersected(rect));
            ++layers_drawn;
        }
    }

    /// The lowest item that changed in this picture where the rectangle is, or none.
    std::size_t lowestChange(const Rect& rect) const {
        std::size_t lowest = NO_MATCH;
        for (const Change& change : changes) {
            if (change.now != NO_MATCH && change.area.touches(rect)) lowest = std::min(lowest, change.now);
        }
        return lowest;
    }

    /// What lies beneath the item at `part` around the rectangle, where everything there has stood still since it was
    /// kept. It is kept for an item that changed lowest in one of the last few pictures too, as a part that bobs or
    /// flickers over what stands still does in each of its frames.
    const Beneath* beneath(std::size_t part, const Rect& rect) {
        const std::uint64_t key = shown[part].item.key;
        const bool changed_lately = noteMover(key);
        if (Beneath* kept = keptBeneath(part, rect)) {
            ++kept->uses;
            return kept;
        }
        const auto same = std::ranges::find_if(under, [&](const Beneath& one) { return keptFor(one, part); });
        if (!changed_lately) return nullptr;
        // A part that left what was kept for it before any picture used it moves too far: nothing is kept for it
        // for a while.
        if (same != under.end() && same->uses == 0 && picture - same->kept_in < MOVER_PATIENCE) return nullptr;
        Beneath& slot = same != under.end() ? *same : *std::ranges::min_element(under, {}, [](const Beneath& one) {
            return one.pixels == nullptr ? -1 : one.uses;
        });
        slot.pixels.reset();
        return keepBeneath(slot, key, part, rect) ? &slot : nullptr;
    }

    /// What is kept beneath the part at that index, where it covers the rectangle.
    Beneath* keptBeneath(std::size_t part, const Rect& rect) {
        const auto kept = std::ranges::find_if(
            under, [&](const Beneath& one) { return keptFor(one, part) && one.region.contains(rect); });
        return kept != under.end() ? &*kept : nullptr;
    }

    bool keptFor(const Beneath& one, std::size_t part) const {
        return one.pixels != nullptr && one.part == part && one.key == shown[part].item.key;
    }

    /// Notes that the part under that key changed lowest where it is in this picture, and tells whether it did so in
    /// one of the last few pictures too.
    bool noteMover(std::uint64_t key) {
        const auto same = std::ranges::find(movers, key, &Mover::key);
        auto& mover = same != movers.end() ? *same : *std::ranges::min_element(movers, {}, &Mover::picture);
        const bool lately = same != movers.end() && picture - mover.picture <= MOVER_MEMORY;
        mover = {key, picture};
        return lately;
    }

    /// Composites into pixels of the slot's own what lies beneath the part around the rectangle, from the topmost item
    /// that hides all of it up: only where each of those is a raster or a plain rectangle on whole pixels, which give
    /// the same pixels wherever they are cut.
    bool keepBeneath(Beneath& slot, std::uint64_t key, std::size_t part, const Rect& rect) {
        const double margin = std::max(4.0, std::round(std::min(rect.w, rect.h) / 4));
        const Rect region = rect.grown(margin).intersected(frame);
        if (region.w * region.h > frame.w * frame.h / MOST_BENEATH_IN_FRAMES) return false;
        std::vector<std::size_t>& layers = beneath_layers;
        layers.clear();
        bool hidden = false;
        for (std::size_t i = part; i-- > 0 && !hidden;) {
            if (areas[i].empty() || !areas[i].touches(region)) continue;
            const Shown& one = shown[i];
            const bool whole = one.method == Method::fill ? areas[i] == rounded(areas[i])
                                                          : one.method == Method::copy && forPixman(rasterOf(one));
            if (!whole) return false;
            layers.push_back(i);
            hidden = hidesAt(i, region);
        }
        // A single layer that hides the rest is copied as cheaply from where it is; where none does, the layers lie
        // over black.
        if (layers.size() < (hidden ? 2 : 1)) return false;
        const pixman_format_code_t format = pixman_image_get_format(target());
        slot.pixels.reset(pixman_image_create_bits(format, toInt(region.w), toInt(region.h), nullptr, 0));
        if (slot.pixels == nullptr) return false;
        const Into into{slot.pixels.get(), region.x, region.y};
        if (!hidden) fill(region, Color{}, 1, into);
        for (auto i = layers.rbegin(); i != layers.rend(); ++i) {
            const Shown& one = shown[*i];
            const Rect place = areas[*i].intersected(region);
            if (one.method == Method::fill) {
                fill(place, *one.item.drawing->solidColor(), one.item.alpha, into);
            } else {
                copy(one, place, into);
            }
        }
        slot.key = key;
        slot.part = part;
        slot.region = region;
        slot.uses = 0;
        slot.kept_in = picture;
        return true;
    }

    /// Lets go of what was kept beneath a part where something beneath it changed; of all of it when the items may
    /// stand elsewhere than they stood.
    void forgetBeneath(bool in_place) {
        for (Beneath& one : under) {
            if (one.pixels == nullptr) continue;
            const bool changed = std::ranges::any_of(changes, [&](const Change& change) {
                return change.now < one.part && change.area.touches(one.region);
            });
            if (!in_place || changed) one.pixels.reset();
        }
    }

    void draw(const Shown& one, const Rect& rect) {
        if (one.method == Method::fill) return fill(rect, *one.item.drawing->solidColor(), one.item.alpha);
        if (one.method == Method::copy) return copy(one, rect);
        const SavedState saved(canvas);
        canvas.clip(rect);
        if (one.method == Method::stretch) return stretch(one.item);
        SceneItem unclipped = one.item;
        unclipped.clip = Rect::everything();
        canvas.paint(unclipped);
    }

    /// Fills a rectangle with a colour straight through pixman, with cairo's pixels: what cairo walks on its way there
    /// (its state, the path, the clip, the compositor) is most of the cost of a small rectangle.
    void fill(const Rect& rect, const Color& color, double alpha, const Into& into = {}) {
        if (rect != rounded(rect)) {
            // Its edges cover parts of pixels, which only cairo's rasteriser knows how to blend.
            cairo_set_source_rgba(canvas.cr, color.r, color.g, color.b, color.a * alpha);
            cairo_rectangle(canvas.cr, rect.x, rect.y, rect.w, rect.h);
            cairo_fill(canvas.cr);
            return;
        }
        const Rect part =
            rect.intersected({0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)});
        const SolidColor solid(color, alpha);
        if (part.empty() || solid.clear()) return;
        const int x = toInt(part.x - into.x);
        const int y = toInt(part.y - into.y);
        const int w = toInt(part.w);
        const int h = toInt(part.h);
        if (into.image == nullptr) cairo_surface_flush(canvas.surface);
        pixman_image_t* image = into.image != nullptr ? into.image : target();
        if (solid.opaque()) {
            // Over or in place of what is there, an opaque colour gives the same pixels: cairo then writes them.
            pixman_fill(pixman_image_get_data(image), pixman_image_get_stride(image) / 4, 32, x, y, w, h,
                        solid.pixel());
        } else {
            pixman_image_t* source = pixman_image_create_solid_fill(&solid.color);
            pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, image, 0, 0, 0, 0, x, y, w, h);
            pixman_image_unref(source);
        }
        if (into.image == nullptr) cairo_surface_mark_dirty_rectangle(canvas.surface, x, y, w, h);
    }

    void copy(const Shown& one, const Rect& rect, const Into& into = {}) {
        const Raster& raster = rasterOf(one);
        const Rect place = moved(raster.area, one.item.matrix);
        const bool opaque = one.item.alpha >= 1 && moved(raster.opaque, one.item.matrix).contains(rect);
        if (pixman_image_t* from = forPixman(raster)) {
            return composite(from, place, rect, opaque, one.item.alpha, into);
        }
        const SavedState saved(canvas);
        canvas.clip(rect);
        cairo_set_operator(canvas.cr, opaque ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(canvas.cr, raster.canvas->surface, place.x, place.y);
        cairo_paint_with_alpha(canvas.cr, one.item.alpha);
    }

    /// Puts a raster on whole pixels straight through pixman, as cairo would send it: for the small rectangles of
    /// most pictures, what cairo does around it (its state, the clip, the source's pattern) costs as much as the
    /// pixels.
    void composite(pixman_image_t* from, const Rect& place, const Rect& rect, bool opaque, double alpha,
                   const Into& into = {}) {
        const Rect part = place.intersected(rect);
        if (part.empty()) return;
        if (into.image == nullptr) cairo_surface_flush(canvas.surface);
        pixman_image_t* mask = nullptr;
        if (alpha < 1) {
            // In sixteen bits, as cairo gives a solid colour to pixman.
            const pixman_color_t solid{0, 0, 0,
                                       static_cast<std::uint16_t>(std::clamp(alpha, 0.0, 1.0) * (65536.0 - 1e-5))};
            mask = pixman_image_create_solid_fill(&solid);
        }
        const int x = toInt(part.x);
        const int y = toInt(part.y);
        const int w = toInt(part.w);
        const int h = toInt(part.h);
        pixman_image_composite32(opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, from, mask,
                                 into.image != nullptr ? into.image : target(), x - toInt(place.x), y - toInt(place.y),
                                 0, 0, x - toInt(into.x), y - toInt(into.y), w, h);
        if (mask != nullptr) pixman_image_unref(mask);
        if (into.image == nullptr) cairo_surface_mark_dirty_rectangle(canvas.surface, x, y, w, h);
    }

    /// The raster's pixels for pixman, made once for each raster, as it never changes; null where pixman cannot take
    /// them as they are.
    static pixman_image_t* forPixman(const Raster& raster) {
        if (!std::exchange(raster.for_pixman_made, true) && pixmanTakes(raster.canvas->surface)) {
            cairo_surface_flush(raster.canvas->surface);
            raster.for_pixman.reset(pixmanImage(raster.canvas->surface));
        }
        return raster.for_pixman.get();
    }

    /// Whether pixman can take the raster as it is.
    static bool pixmanTakes(cairo_surface_t* surface) {
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        return cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
               (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24);
    }

    static pixman_image_t* pixmanImage(cairo_surface_t* surface) {
        const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
        return pixman_image_create_bits(alpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
                                        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                                        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                        cairo_image_surface_get_stride(surface));
    }

    /// The picture's pixels, for pixman.
    pixman_image_t* target() {
        if (target_ == nullptr) target_.reset(pixmanImage(canvas.surface));
        return target_.get();
    }

    /// The scale of the raster that is stretched while the item's size changes.
    double stretchedScale(const SceneItem& item) const {
        const Matrix& m = item.matrix;
        const Rect& bounds = item.drawing->bounds();
        const double zoom = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / scale;
        const bool small = bounds.w * bounds.h < Stage::WIDTH * Stage::HEIGHT / 8;
        return zoom > 1.3 && small ? 2 * scale : scale;
    }

    void stretch(const SceneItem& item) {
        const double source_scale = stretchedScale(item);
        const Raster& raster = cache.get(item, Matrix::scaling(source_scale));
        canvas.transform(item.matrix * Matrix::scaling(1 / source_scale));
        cairo_set_source_surface(canvas.cr, raster.canvas->surface, raster.area.x, raster.area.y);
        cairo_pattern_set_filter(cairo_get_source(canvas.cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(canvas.cr, item.alpha);
    }

    /// Its raster at its own size, if it is kept. What was found stays valid until the cache is trimmed, at the end of
    /// each picture.
    const Raster* knownRaster(const Shown& one) {
        if (one.raster_in == cache_era && one.raster != nullptr) return one.raster;
        one.raster = cache.find(one.item, one.item.matrix.withoutTranslation());
        one.raster_in = cache_era;
        return one.raster;
    }

    const Raster& rasterOf(const Shown& one) {
        if (const Raster* known = knownRaster(one)) return *known;
        one.raster = &cache.get(one.item, one.item.matrix.withoutTranslation());
        return *one.raster;
    }

    double scale;
    Rect frame;
    Canvas canvas;
    RasterCache cache;
    /// Changes at each picture and once the cache is trimmed: the rasters found in one era may be gone in the next.
    std::uint64_t cache_era = 1;
    std::vector<Shown> shown;
    /// The area of each item shown, in the same order: the scans for what a change touches and what hides it read
    /// these few lines of memory rather than every item.
    std::vector<Rect> areas;
    /// Where the last picture differs from the one before, kept from picture to picture.
    std::vector<Rect> damage;
    bool blank = true;
    /// What was drawn last: the root, and how many changes to looks there had been by then.
    std::uint64_t drawn_root = 0;
    std::uint64_t drawn_changes = 0;
    /// Whether the next picture may differ from the last though nothing changed how it looks.
    bool again = false;
    /// Kept from frame to frame: the scene, collected each time over the last, what is shown next, which item of what
    /// was shown each item of the scene is, which of those the scene has taken, the keys of those left, in order, and
    /// where the two frames differ and agree.
    Scene scene;
    std::vector<Shown> next;
    std::vector<std::size_t> matches;
    std::vector<bool> taken;
    std::vector<Shelved> shelved;
    std::vector<Change> changes;
    /// Of each change, whether what stands above it hides it; and where the changes are, from the top down.
    std::vector<bool> hidden_in_place;
    std::vector<std::size_t> changed_at;
    std::vector<Steady> steady;
    /// In order, the items shown that have not come to rest, which the next frame plans again though they stand as
    /// they stood.
    std::vector<std::size_t> unsettled;
    /// Where items were found hidden beneath others since the last picture.
    std::vector<Rect> hidden_places;
    /// What was asked of the last picture, each in the place its question's hash gives it, for as long as another
    /// question does not take that place: a clip that sleeps asks about each frame of its loop, and one that is seen
    /// about its next at each wake, which would allocate a node for each answer of a map.
    std::vector<Answer> answers = std::vector<Answer>(64);
    /// Where an item was last found, in the place its key's hash gives it.
    std::array<std::size_t, 16> found_at{};
    /// What lies beneath the parts that change, and the parts that changed lowest lately, with the picture in which
    /// each last did.
    std::array<Beneath, PARTS_WITH_BENEATH_KEPT> under;
    std::array<Mover, MOVERS_KEPT> movers{};
    std::vector<std::size_t> beneath_layers;
    std::uint64_t picture = 0;
    std::uint64_t layers_drawn = 0;
    std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)> target_{nullptr, &pixman_image_unref};
};

Renderer::Renderer(double scale) : Renderer(scale, Target{}) {}

Renderer::Renderer(double scale, Target target) : state_(std::make_unique<State>(scale, target)) {
    const std::scoped_lock lock(inUse().mutex);
    inUse().scales.push_back(scale);
    inUse().states.push_back(state_.get());
    ++inUse().pictures;
    ++inUse().comings;
}

Renderer::~Renderer() {
    const std::scoped_lock lock(inUse().mutex);
    std::vector<double>& scales = inUse().scales;
    scales.erase(std::ranges::find(scales, state_->scale));
    std::erase(inUse().states, state_.get());
    ++inUse().pictures;
    ++inUse().comings;
}

namespace {

/// Whether what the tree's containers kept from their last walks is what a walk of the whole tree finds.
void checkKept(const DisplayObject& root, const Scene& scene, const Placement& placement) {
    Scene afresh;
    Container::walkAfresh(true);
    root.collect(afresh, placement);
    Container::walkAfresh(false);
    const auto same = [](const SceneItem& one, const SceneItem& other) {
        return one.key == other.key && one.drawing->hash() == other.drawing->hash() && one.matrix == other.matrix &&
               one.alpha == other.alpha && one.clip == other.clip && one.tone == other.tone;
    };
    const auto differ = std::ranges::mismatch(scene, afresh, same);
    if (differ.in1 == scene.end() && differ.in2 == afresh.end()) return;
    untracked("What was kept of the tree's last walk differs from what it shows now: " + std::to_string(afresh.size()) +
              " items against " + std::to_string(scene.size()) + " kept, the first to differ at " +
              std::to_string(differ.in1 - scene.begin()));
}

}  // namespace

const std::vector<Rect>& Renderer::render(const DisplayObject& root) {
    State& s = *state_;
    std::vector<Rect>& damage = s.damage;
    const bool unchanged =
        !s.blank && !s.again && s.drawn_root == root.serial() && s.drawn_changes == LookChanges::changes();
    if (unchanged && !untracked) {
        damage.clear();
        return damage;
    }
    s.again = false;
    ++inUse().pictures;
    ++s.cache_era;
    try {
        s.scene.recollect();
        root.collect(s.scene, onDevice(s.scale));
        s.scene.finish();
        if (untracked) checkKept(root, s.scene, onDevice(s.scale));
        s.adopt();
        s.prepare(damage);
        ++s.picture;
        for (const Rect& rect : damage) s.redraw(rect);
    } catch (...) {
        // What is shown may no longer be what the scene left in place: the next picture compares everything.
        s.scene.clear();
        damage.clear();
        throw;
    }
    s.recheckHidden(damage);
    s.cache.trim();
    ++s.cache_era;
    // Also what changed while the tree was walked, as a gauge sizes its bar to its ratio.
    s.drawn_root = root.serial();
    s.drawn_changes = LookChanges::changes();
    if (unchanged && !damage.empty()) {
        untracked("The picture changed though nothing said that a look had: " + std::to_string(damage.size()) +
                  " rectangles, the first at " + std::to_string(damage.front().x) + ", " +
                  std::to_string(damage.front().y));
    }
    return damage;
}

void Renderer::checkUntracked(std::function<void(const std::string&)> report) {
    untracked = std::move(report);
}

Placement Renderer::onDevice(double scale) {
    return {.matrix = Matrix::scaling(scale), .clip = frameAt(scale)};
}

const std::vector<double>& Renderer::scalesInUse() {
    // Asked by each clip that plays in each frame, and changed only when a renderer comes or goes.
    thread_local struct {
        std::uint64_t comings = ~std::uint64_t{0};
        std::vector<double> scales;
    } known;
    if (known.comings == inUse().comings) return known.scales;
    const std::scoped_lock lock(inUse().mutex);
    known.comings = inUse().comings;
    known.scales = inUse().scales;
    std::ranges::sort(known.scales);
    known.scales.erase(std::unique(known.scales.begin(), known.scales.end()), known.scales.end());
    return known.scales;
}

bool Renderer::samePixels(const SceneItem& one, const SceneItem& other, double scale) {
    if (one.drawing->hash() != other.drawing->hash() || one.alpha != other.alpha || one.tone != other.tone ||
        one.matrix.withoutTranslation() != other.matrix.withoutTranslation()) {
        return false;
    }
    const Rect frame = frameAt(scale);
    const Resting first = atRest(one, frame);
    const Resting second = atRest(other, frame);
    if (first.method != second.method || first.area != second.area) return false;
    if (first.method == Method::vectors) return one.matrix == other.matrix;
    return first.method == Method::fill || first.matrix == second.matrix;
}

bool Renderer::hiddenBeneath(double scale, std::span<const SceneItem> items) {
    const std::scoped_lock lock(inUse().mutex);
    bool any = false;
    for (State* state : inUse().states) {
        if (state->scale != scale) continue;
        if (!std::ranges::all_of(items, [state](const SceneItem& item) { return state->hiddenBeneath(item); })) {
            return false;
        }
        any = true;
    }
    return any;
}

void Renderer::invalidate() {
    state_->blank = true;
    ++inUse().pictures;
}

std::uint64_t Renderer::pictures() {
    return inUse().pictures;
}

std::uint64_t Renderer::layersDrawn() const {
    return state_->layers_drawn;
}

int Renderer::width() const {
    return state_->canvas.width;
}

int Renderer::height() const {
    return state_->canvas.height;
}

std::span<const std::uint32_t> Renderer::pixels() const {
    const Canvas& canvas = state_->canvas;
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    if (stride == canvas.width * 4) return canvas.pixels();
    cairo_surface_flush(canvas.surface);
    const unsigned char* rows = cairo_image_surface_get_data(canvas.surface);
    copied_.resize(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height));
    for (int y = 0; y < canvas.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        std::copy_n(row, canvas.width, copied_.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width);
    }
    return copied_;
}

std::string Renderer::png() const {
    return Picture::encode(state_->canvas, ImageFormat::png);
}

}  // namespace gorvane
