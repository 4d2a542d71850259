#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/Picture.h"
#include "platform/render/RasterCache.h"

namespace gorvane {
namespace {

constexpr double CACHE_IN_FRAMES = 7;
constexpr double LARGEST_RASTER_IN_FRAMES = 2.5;
constexpr std::size_t MOST_DAMAGE_RECTS = 12;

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

    bool looksLike(const Shown& other) const {
        return item.drawing->hash() == other.item.drawing->hash() && item.matrix == other.item.matrix &&
               item.alpha == other.item.alpha && item.tone == other.item.tone && area == other.area &&
               method == other.method;
    }
};

/// A key of the last frame, and whether the scene has it still.
struct Unmatched {
    std::uint64_t key;
    std::size_t index;
    bool taken = false;

    /// By key, and of a key that repeats, the first shown first.
    bool operator<(const Unmatched& other) const { return key != other.key ? key < other.key : index < other.index; }
};

Rect rounded(const Rect& r) {
    const Point corner{std::round(r.x), std::round(r.y)};
    return {corner.x, corner.y, std::round(r.right()) - corner.x, std::round(r.bottom()) - corner.y};
}

Rect moved(const Rect& r, const Matrix& by) {
    return {r.x + by.tx, r.y + by.ty, r.w, r.h};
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
    explicit State(double scale)
        : scale(scale),
          frame{0, 0, std::max(1.0, std::floor(Stage::WIDTH * scale)),
                std::max(1.0, std::floor(Stage::HEIGHT * scale))},
          canvas(toInt(frame.w), toInt(frame.h)),
          cache(static_cast<std::size_t>(CACHE_IN_FRAMES * 4 * std::max(frame.w * frame.h, 500'000.0))) {}

    Shown plan(SceneItem item, const Shown* before) {
        const Matrix linear = item.matrix.withoutTranslation();
        Shown next{std::move(item)};
        if (before != nullptr) {
            const bool reshaped = before->item.matrix.withoutTranslation() != linear;
            next.reshaped_in = reshaped ? Loop::frameNumber() : before->reshaped_in;
        }
        const Drawing& drawing = *next.item.drawing;
        const Rect exact = next.item.matrix.apply(drawing.bounds());
        const bool toned = next.item.tone != nullptr;

        if (drawing.solidColor() != nullptr && linear.b == 0 && linear.c == 0 && !toned) {
            next.method = Method::fill;
            next.area = rounded(exact);
        } else if (Loop::frameNumber() - next.reshaped_in <= 1 && cache.find(next.item, linear) == nullptr) {
            next.method = drawing.quickToPaint() && !toned ? Method::vectors : Method::stretch;
            next.area = exact.grown(1).roundedOut();
            Loop::requestFrame();  // to sharpen it once it has come to rest
        } else if (exact.w * exact.h > LARGEST_RASTER_IN_FRAMES * frame.w * frame.h || exact.w + exact.h > 16000) {
            next.method = Method::vectors;
            next.area = exact.roundedOut();
        } else {
            next.item.matrix.tx = std::round(next.item.matrix.tx);
            next.item.matrix.ty = std::round(next.item.matrix.ty);
            next.area = moved(linear.apply(drawing.bounds()).roundedOut(), next.item.matrix);
        }
        next.area = next.area.intersected(rounded(next.item.clip));
        return next;
    }

    /// Replaces what is shown by the scene, and gives the rectangles in which the two differ.
    std::vector<Rect> adopt() {
        // What this needs is kept from frame to frame, as allocating it anew for each frame fragments the heap.
        unmatched.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) unmatched.push_back({shown[i].item.key, i});
        std::sort(unmatched.begin(), unmatched.end());
        const auto same_key = [](const Unmatched& a, const Unmatched& b) { return a.key == b.key; };
        unmatched.erase(std::unique(unmatched.begin(), unmatched.end(), same_key), unmatched.end());

        std::vector<Rect> damage;
        next.clear();
        std::size_t highest = 0;
        for (SceneItem& item : scene) {
            const auto match = std::lower_bound(unmatched.begin(), unmatched.end(), item.key,
                                                [](const Unmatched& a, std::uint64_t key) { return a.key < key; });
            const bool matched = match != unmatched.end() && match->key == item.key && !match->taken;
            const Shown* before = matched ? &shown[match->index] : nullptr;
            next.push_back(plan(std::move(item), before));
            if (!matched) {
                addDamage(damage, next.back().area);
                continue;
            }
            match->taken = true;
            highest = std::max(highest, match->index);
            if (match->index == highest && next.back().looksLike(*before)) continue;
            addDamage(damage, next.back().area);
            addDamage(damage, before->area);
        }
        for (const Unmatched& gone : unmatched) {
            if (!gone.taken) addDamage(damage, shown[gone.index].area);
        }
        std::swap(shown, next);
        next.clear();
        scene.clear();
        return std::exchange(blank, false) ? std::vector{frame} : damage;
    }

    /// Whether it hides the whole rectangle; with `known_only`, judged without rasterising it.
    bool hides(const Shown& one, const Rect& rect, bool known_only = false) {
        if (one.item.alpha < 1 || !one.area.contains(rect)) return false;
        if (one.method == Method::fill) return one.item.drawing->solidColor()->a >= 1;
        if (one.method != Method::copy) return false;
        const Raster* raster = known_only ? cache.find(one.item, one.item.matrix.withoutTranslation()) : &rasterOf(one);
        return raster != nullptr && moved(raster->opaque, one.item.matrix).contains(rect);
    }

    /// Rasterises together what the damage will need, from the top down to the first thing known to hide it.
    void prepare(const std::vector<Rect>& damage) {
        std::vector<RasterCache::Wanted> wanted;
        for (const Rect& rect : damage) {
            for (auto one = shown.rbegin(); one != shown.rend(); ++one) {
                if (one->area.empty() || !one->area.touches(rect)) continue;
                const bool stretched = one->method == Method::stretch;
                const Matrix linear =
                    stretched ? Matrix::scaling(stretchedScale(one->item)) : one->item.matrix.withoutTranslation();
                const bool rastered = stretched || one->method == Method::copy;
                if (rastered && cache.find(one->item, linear) == nullptr) wanted.push_back({&one->item, linear});
                if (hides(*one, rect, true)) break;
            }
        }
        if (!wanted.empty()) cache.prepare(wanted);
    }

    void redraw(const Rect& rect) {
        const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& one) { return hides(one, rect); });
        if (top == shown.rend()) fill(rect, Color{}, 1);
        for (auto one = top == shown.rend() ? shown.begin() : std::prev(top.base()); one != shown.end(); ++one) {
            if (one->area.touches(rect) && !one->area.empty()) draw(*one, one->area.intersected(rect));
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

    void fill(const Rect& rect, const Color& color, double alpha) const {
        cairo_set_source_rgba(canvas.cr, color.r, color.g, color.b, color.a * alpha);
        cairo_rectangle(canvas.cr, rect.x, rect.y, rect.w, rect.h);
        cairo_fill(canvas.cr);
    }

    void copy(const Shown& one, const Rect& rect) {
        const Raster& raster = rasterOf(one);
        const Rect place = moved(raster.area, one.item.matrix);
        const bool opaque = one.item.alpha >= 1 && moved(raster.opaque, one.item.matrix).contains(rect);
        const SavedState saved(canvas);
        canvas.clip(rect);
        cairo_set_operator(canvas.cr, opaque ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(canvas.cr, raster.canvas->surface, place.x, place.y);
        cairo_paint_with_alpha(canvas.cr, one.item.alpha);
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

    const Raster& rasterOf(const Shown& one) { return cache.get(one.item, one.item.matrix.withoutTranslation()); }

    double scale;
    Rect frame;
    Canvas canvas;
    RasterCache cache;
    std::vector<Shown> shown;
    bool blank = true;
    /// Kept from frame to frame: the scene being adopted, what is shown next, and the keys of what was shown.
    Scene scene;
    std::vector<Shown> next;
    std::vector<Unmatched> unmatched;
};

Renderer::Renderer(double scale) : state_(std::make_unique<State>(scale)) {}

Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const DisplayObject& root) {
    root.collect(state_->scene, {.matrix = Matrix::scaling(state_->scale), .clip = state_->frame});
    std::vector<Rect> damage = state_->adopt();
    state_->prepare(damage);
    for (const Rect& rect : damage) state_->redraw(rect);
    state_->cache.trim();
    return damage;
}

void Renderer::invalidate() {
    state_->blank = true;
}

int Renderer::width() const {
    return state_->canvas.width;
}

int Renderer::height() const {
    return state_->canvas.height;
}

std::span<const std::uint32_t> Renderer::pixels() const {
    return state_->canvas.pixels();
}

std::string Renderer::png() const {
    return Picture::encode(state_->canvas, ImageFormat::png);
}

}  // namespace gorvane
