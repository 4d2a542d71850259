#include "platform/render/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <sys/mman.h>

namespace gorvane {
namespace {

/// Below this many pixels a band, handing it to another thread costs more than it saves.
constexpr int PIXELS_A_BAND = 50'000;
constexpr int MOST_THREADS = 4;
constexpr int MOST_BANDS = 8;

/// Set on the threads that paint, so that what they rasterise in turn is painted by the same thread.
thread_local bool spreading = false;

class Helpers;
Helpers& helpers();

/// Threads that paint beside the one that asks them, started at the first need and joined as the program ends. A fork
/// copies only the thread that calls it, so they end before one and start again when they are next needed.
class Helpers {
public:
    explicit Helpers(int count) : count_(count) {
        pthread_atfork([] { helpers().rest(); }, [] { helpers().taken_.unlock(); }, [] { helpers().taken_.unlock(); });
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    ~Helpers() {
        const std::lock_guard taken(taken_);
        stop();
    }

    /// Runs `shared` on up to `count` helpers and, after `own`, on this thread, and returns when all have finished.
    /// `shared` takes its part of a common pile, so the helpers that have not begun when this thread's part is done
    /// are not needed. While another thread has them, this one works alone.
    void run(int count, const std::function<void()>& shared, const std::function<void()>& own) {
        std::unique_lock<std::mutex> taken;
        if (count > 0) taken = std::unique_lock(taken_, std::try_to_lock);
        if (!taken) {
            own();
            return shared();
        }
        while (std::ssize(threads_) < count_) threads_.emplace_back([this] { serve(); });
        {
            const std::lock_guard lock(mutex_);
            work_ = &shared;
            wanted_ = std::min(count, static_cast<int>(threads_.size()));
        }
        wake_.notify_all();
        std::exception_ptr failure;
        try {
            own();
            shared();
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock lock(mutex_);
        wanted_ = 0;
        done_.wait(lock, [&] { return busy_ == 0; });
        work_ = nullptr;
        if (!failure) failure = std::exchange(failure_, nullptr);
        failure_ = nullptr;
        if (failure) std::rethrow_exception(failure);
    }

private:
    /// Takes the helpers from whoever may ask for them next, and ends their threads.
    void rest() {
        taken_.lock();
        stop();
    }

    /// With the helpers taken.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
        stopping_ = false;
    }

    void serve() {
        spreading = true;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || wanted_ > 0; });
            if (stopping_) return;
            --wanted_;
            ++busy_;
            const std::function<void()>& work = *work_;
            lock.unlock();
            std::exception_ptr failure;
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure) failure_ = failure;
            if (--busy_ == 0) done_.notify_all();
        }
    }

    int count_;
    std::vector<std::thread> threads_;
    /// Held by the thread whose work the helpers share, and over a fork.
    std::mutex taken_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void()>* work_ = nullptr;
    int wanted_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

/// Asked once: the C library reads the count of processors from the system's files at each asking.
int mostThreads() {
    static const int most = std::min(MOST_THREADS, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    return most;
}

Helpers& helpers() {
    static Helpers helpers(mostThreads() - 1);
    return helpers;
}

/// Rows of one raster, painted by whichever thread takes them.
struct Band {
    RasterJob* job;
    int top;
    int bottom;
};

void paintBand(const Band& band) {
    // A surface of its own over the same pixels, with the same origin, so that every pixel is painted as it would be
    // without bands.
    const Canvas& whole = *band.job->canvas;
    Canvas rows(cairo_image_surface_create_for_data(cairo_image_surface_get_data(whole.surface), CAIRO_FORMAT_ARGB32,
                                                    whole.width, whole.height,
                                                    cairo_image_surface_get_stride(whole.surface)));
    rows.clip({0, static_cast<double>(band.top), static_cast<double>(whole.width),
               static_cast<double>(band.bottom - band.top)});
    rows.transform(Matrix::translation(-band.job->area.x, -band.job->area.y) * band.job->linear);
    band.job->drawing->paint(rows);
}

cairo_pattern_t* gradientOver(const Rect& area, Paint::Direction direction) {
    if (direction == Paint::Direction::down) return cairo_pattern_create_linear(0, area.y, 0, area.bottom());
    if (direction == Paint::Direction::across) return cairo_pattern_create_linear(area.x, 0, area.right(), 0);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const cairo_matrix_t to_unit_circle{
        2 / area.w, 0, 0, 2 / area.h, -2 * area.center().x / area.w, -2 * area.center().y / area.h};
    cairo_pattern_set_matrix(pattern, &to_unit_circle);
    return pattern;
}

std::uint32_t filtered(std::uint32_t pixel, const ColorMatrix& matrix) {
    const double alpha = pixel >> 24;
    const double unmultiply = alpha > 0 ? 255 / alpha : 0;
    const double r = (pixel >> 16 & 255) * unmultiply;
    const double g = (pixel >> 8 & 255) * unmultiply;
    const double b = (pixel & 255) * unmultiply;
    const auto row = [&](std::size_t i) {
        const double* weights = &matrix[5 * i];
        return std::clamp(weights[0] * r + weights[1] * g + weights[2] * b + weights[3] * alpha + weights[4], 0.0,
                          255.0);
    };
    const double new_alpha = row(3);
    const auto byte = [&](double value) { return static_cast<std::uint32_t>(std::lround(value * new_alpha / 255)); };
    return byte(255) << 24 | byte(row(0)) << 16 | byte(row(1)) << 8 | byte(row(2));
}

/// The pixels of a picture this large are mapped for it alone and handed back when it goes, so that the rasters that a
/// cache drops leave no holes in the heap, which would stay resident for as long as anything above them lives.
constexpr std::size_t OWN_MAPPING_BYTES = 256 * 1024;

struct Mapping {
    void* address;
    std::size_t bytes;
};

const cairo_user_data_key_t MAPPING_KEY{};

/// The size of a huge page, where the system gives them to memory that asks.
constexpr std::size_t HUGE_PAGE_BYTES = 2 * 1024 * 1024;

/// Maps that many bytes, or nothing. Of a picture as large as a huge page or larger, the mapping starts on one and
/// asks for them: a picture's rows each fall on another small page, so that a rectangle drawn or read across its
/// rows after the program slept, as the window's picture is in every frame, takes a miss of the address cache at
/// each row.
Mapping mapPixels(std::size_t bytes) {
    if (bytes < HUGE_PAGE_BYTES) {
        void* address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return {address == MAP_FAILED ? nullptr : address, bytes};
    }
    const std::size_t whole = (bytes + HUGE_PAGE_BYTES - 1) / HUGE_PAGE_BYTES * HUGE_PAGE_BYTES;
    void* mapped = mmap(nullptr, whole + HUGE_PAGE_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return {nullptr, 0};
    // Of the huge page more than it needs, what comes before the first whole one and after the last goes back.
    auto* const start = static_cast<char*>(mapped);
    const std::size_t past = reinterpret_cast<std::uintptr_t>(start) % HUGE_PAGE_BYTES;
    char* const address = past == 0 ? start : start + (HUGE_PAGE_BYTES - past);
    char* const end = start + whole + HUGE_PAGE_BYTES;
    if (address > start) munmap(start, static_cast<std::size_t>(address - start));
    if (end > address + whole) munmap(address + whole, static_cast<std::size_t>(end - (address + whole)));
    madvise(address, whole, MADV_HUGEPAGE);
    return {address, whole};
}

cairo_surface_t* newSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = stride > 0 && height > 0 ? static_cast<std::size_t>(stride) * height : 0;
    if (bytes < OWN_MAPPING_BYTES) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const auto [address, mapped_bytes] = mapPixels(bytes);
    if (address == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(address),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    auto mapping = std::make_unique<Mapping>(Mapping{address, mapped_bytes});
    const auto unmap = [](void* data) {
        const std::unique_ptr<Mapping> owned(static_cast<Mapping*>(data));
        munmap(owned->address, owned->bytes);
    };
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(surface, &MAPPING_KEY, mapping.get(), unmap) == CAIRO_STATUS_SUCCESS) {
        static_cast<void>(mapping.release());  // the surface owns it now
        return surface;
    }
    cairo_surface_destroy(surface);
    munmap(address, mapped_bytes);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

}  // namespace

Canvas::Canvas(int width, int height) : Canvas(newSurface(width, height)) {}

Canvas::Canvas(int width, int height, std::uint32_t* outside, int stride)
    : Canvas(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(outside), CAIRO_FORMAT_ARGB32, width,
                                                 height, stride)) {}

Canvas::Canvas(cairo_surface_t* adopted)
    : width(cairo_image_surface_get_width(adopted)),
      height(cairo_image_surface_get_height(adopted)),
      surface(adopted),
      cr(cairo_create(surface)) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("A picture is too large to be drawn");
    cairo_set_tolerance(cr, 0.2);  // curves within a fifth of a pixel look the same and take fewer edges
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

std::unique_ptr<Canvas> Canvas::rasterise(const Drawing& drawing, const Matrix& linear, const Rect& area) {
    RasterJob job{&drawing, linear, area};
    rasterise(std::span(&job, 1));
    return std::move(job.canvas);
}

void Canvas::rasterise(std::span<RasterJob> jobs) {
    const int threads = spreading ? 1 : mostThreads();
    std::vector<Band> anywhere;
    std::vector<Band> here;
    for (RasterJob& job : jobs) {
        job.canvas = std::make_unique<Canvas>(static_cast<int>(job.area.w), static_cast<int>(job.area.h));
        const int height = job.canvas->height;
        if (!job.drawing->paintsOnAnyThread()) {
            here.push_back({&job, 0, height});
            continue;
        }
        // The bands depend on the size alone, so that the pixels are the same however many threads paint them.
        const int bands = std::clamp(job.canvas->width * height / PIXELS_A_BAND, 1, std::min(MOST_BANDS, height));
        for (int i = 0; i < bands; ++i) anywhere.push_back({&job, height * i / bands, height * (i + 1) / bands});
    }

    // The largest first, so that no thread is left with a long one at the end.
    std::ranges::sort(anywhere, std::greater(), [](const Band& band) {
        return static_cast<std::int64_t>(band.job->canvas->width) * (band.bottom - band.top);
    });
    std::atomic<std::size_t> next = 0;
    const std::function<void()> work = [&] {
        struct Spreading {
            bool was = std::exchange(spreading, true);
            ~Spreading() { spreading = was; }
        } const mark;
        for (std::size_t i; (i = next++) < anywhere.size();) paintBand(anywhere[i]);
    };
    const std::function<void()> only_here = [&] {
        for (const Band& band : here) paintBand(band);
    };
    helpers().run(std::min<int>(threads, static_cast<int>(anywhere.size())) - 1, work, only_here);
    for (RasterJob& job : jobs) cairo_surface_mark_dirty(job.canvas->surface);
}

void Canvas::transform(const Matrix& matrix) const {
    const cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cr, &m);
}

Matrix Canvas::matrix() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::clip(const Rect& rect) const {
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    cairo_clip(cr);
}

Rect Canvas::clipArea() const {
    const SavedState saved(*this);
    cairo_identity_matrix(cr);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return Rect{left, top, right - left, bottom - top}.roundedOut().intersected(whole);
}

void Canvas::setPaint(const Paint& paint, const Rect& over, double alpha) const {
    if (paint.stops.size() == 1 || over.empty()) {
        const Color& c = paint.stops.front().color;
        return cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    }
    cairo_pattern_t* pattern = gradientOver(over, paint.direction);
    for (const auto& [at, c] : paint.stops) cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a * alpha);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::paint(const Drawing& drawing, double alpha) {
    const SavedState saved(*this);
    if (alpha >= 1 || drawing.quickToPaint()) {
        fade = std::min(alpha, 1.0);
        drawing.paint(*this);
        fade = 1;
        return;
    }
    clip(drawing.bounds().grown(1));
    cairo_push_group(cr);
    drawing.paint(*this);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void Canvas::paint(const SceneItem& item) {
    const SavedState saved(*this);
    const Rect area = item.matrix.apply(item.drawing->bounds());
    if (!item.clip.contains(area)) clip(item.clip.intersected(area.grown(2)));
    transform(item.matrix);
    if (item.tone != nullptr) return paintFiltered(*item.drawing, *item.tone, item.alpha);
    paint(*item.drawing, item.alpha);
}

void Canvas::paintFiltered(const Drawing& drawing, const ColorMatrix& filter, double alpha) const {
    const Rect area = matrix().apply(drawing.bounds()).roundedOut().intersected(clipArea());
    if (area.empty()) return;
    const auto copy = rasterise(drawing, matrix(), area);
    copy->filter(filter);

    const SavedState saved(*this);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, copy->surface, area.x, area.y);
    cairo_paint_with_alpha(cr, alpha);
}

void Canvas::filter(const ColorMatrix& matrix) const {
    std::uint32_t last = 0;
    std::uint32_t result = filtered(last, matrix);
    for (std::uint32_t& pixel : pixels()) {
        if (pixel != last) result = filtered(last = pixel, matrix);
        pixel = result;
    }
    cairo_surface_mark_dirty(surface);
}

std::size_t Canvas::memoryBytes() const {
    const auto* mapping = static_cast<const Mapping*>(cairo_surface_get_user_data(surface, &MAPPING_KEY));
    return mapping != nullptr ? mapping->bytes : pixels().size_bytes();
}

std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
}

}  // namespace gorvane
