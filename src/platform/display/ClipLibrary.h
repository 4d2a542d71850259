#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clips/Clip.h"

namespace gorvane {

/// The clips and the theme of every loaded library. A name may carry a package in front, which plays no part:
/// "game.display.effect.Death" is "Death".
///
/// These are the client's. Another painter in the same process, such as the stand-in server on its threads, keeps
/// clips of its own on a `Shelf` and works `Within` it.
class ClipLibrary {
public:
    struct Shelf;

    /// A new and empty set of clips, theme and translator. Never destroyed, as every clip refers to its blueprint.
    static Shelf& newShelf();

    /// While it lives, all that the calling thread loads, makes and looks up is on that shelf.
    class Within {
    public:
        explicit Within(Shelf& shelf);
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;
        ~Within();

    private:
        Shelf* outer_;
    };

    /// Adds a library file's content; false when it cannot be read. Throws, adding nothing, when it names a clip that
    /// is loaded already.
    static bool load(const std::string& path);
    static bool loadText(std::string_view markup);

    /// An object of the class registered under that name, else a plain clip; null when there is neither.
    static ClipPtr make(std::string_view name);
    static bool has(std::string_view name);
    static std::vector<std::string> names();

    /// Throws when the clip is missing or faulty.
    static const Blueprint& blueprint(std::string_view name);

    /// A colour as a clip file writes it, such as "gold" or "ink/0.5".
    static Color color(std::string_view text);

    /// Texts in clip files that begin with "UI_" are keys, and pass through this function.
    static void setTranslator(std::string (*translator)(std::string_view key));
    static std::string translate(const std::string& text);
};

/// An entry of the class registry. Entries only link themselves into a list, so they do no work before `main`.
class ClipClassEntry {
protected:
    ClipClassEntry(std::string_view name, ClipPtr (*make)());

private:
    friend class ClipLibrary;
    static const ClipClassEntry* find(std::string_view name);

    static inline const ClipClassEntry* first_ = nullptr;
    const ClipClassEntry* next_;
    std::string_view name_;
    ClipPtr (*make_)();
};

/// Lets the page table and `<use clip="...">` make a class by its name. In the class's source file:
/// `const ClipClass<TownPage> TOWN_PAGE("TownPage");`
template <class T>
class ClipClass : ClipClassEntry {
public:
    explicit ClipClass(std::string_view name)
        : ClipClassEntry(name, []() -> ClipPtr { return std::make_shared<T>(); }) {}
};

}  // namespace gorvane
