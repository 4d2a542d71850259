/*
 * Keeps parsed library entries on a shelf and turns them into clips, blueprints and colours on
 * request. The calls work on the calling thread's shelf, which is the client's unless a `Within`
 * has set another. Loading only stores the entries; a clip is expanded and compiled when its
 * blueprint is first asked for, and then kept. Classes register apart from the shelves, in one
 * list for the whole process.
 */
#include "platform/display/ClipLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/base/Resources.h"
#include "platform/clips/Blueprint.h"
#include "platform/clips/Paints.h"

namespace gorvane {

struct ClipLibrary::Shelf {
    /// Shared by the threads that work within it.
    std::recursive_mutex mutex;
    Definitions definitions;
    // Compiled so far, by name without package. References to them are handed out, which a map
    // keeps valid as more are added.
    std::map<std::string, Blueprint, std::less<>> blueprints;
    std::string (*translator)(std::string_view key) = nullptr;
};

namespace {

/// Of a thread that works within another than the client's.
thread_local ClipLibrary::Shelf* shelf_of_this_thread = nullptr;

/// The calling thread's.
ClipLibrary::Shelf& shelf() {
    // Made on first use, and a reference to an object that is never deleted, so it can still be
    // used while the program shuts down.
    static ClipLibrary::Shelf& clients = ClipLibrary::newShelf();
    return shelf_of_this_thread != nullptr ? *shelf_of_this_thread : clients;
}

std::string_view withoutPackage(std::string_view name) {
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace

ClipLibrary::Shelf& ClipLibrary::newShelf() {
    return *new Shelf;
}

// Remembers the shelf it replaces, so these can nest. Each must end on the thread that began it,
// the innermost first, or the wrong shelf is put back.
ClipLibrary::Within::Within(Shelf& shelf) : outer_(std::exchange(shelf_of_this_thread, &shelf)) {}

ClipLibrary::Within::~Within() {
    shelf_of_this_thread = outer_;
}

bool ClipLibrary::load(const std::string& path) {
    const auto markup = readFile(path);
    return markup && loadText(*markup);
}

bool ClipLibrary::loadText(std::string_view markup) {
    // Markup that does not parse gives none, so the loops below find nothing and the result is
    // false.
    const Xml library = Xml::parse(markup);
    const std::lock_guard lock(shelf().mutex);
    Definitions& all = shelf().definitions;
    const std::pair<const char*, Definitions::Table*> kinds[] = {{"clip", &all.clips},
                                                                 {"define", &all.templates},
                                                                 {"style", &all.styles},
                                                                 {"color", &all.colors},
                                                                 {"glyph", &all.glyphs}};
    // Catches a name repeated within this file, while the table catches one from an earlier load.
    // All clips are checked before anything is stored, so a throw leaves the shelf as it was.
    std::set<std::string, std::less<>> added;
    for (const Xml& clip : library.children("clip")) {
        const std::string name = clip.attribute("name");
        if (all.clips.contains(name) || !added.insert(name).second) {
            throw std::runtime_error(cat("There are two clips named ", name));
        }
    }
    for (const auto& [tag, table] : kinds) {
        for (const Xml& entry : library.children(tag)) table->emplace(entry.attribute("name"), entry);
    }
    return library.name() == "library";
}

ClipPtr ClipLibrary::make(std::string_view name) {
    if (!has(name)) return nullptr;
    // Reached only if a clip of that name is loaded: a registered class alone is not enough.
    const ClipClassEntry* entry = ClipClassEntry::find(withoutPackage(name));
    return entry != nullptr ? entry->make_() : std::make_shared<Clip>(name);
}

bool ClipLibrary::has(std::string_view name) {
    const std::lock_guard lock(shelf().mutex);
    return shelf().definitions.clips.contains(withoutPackage(name));
}

std::vector<std::string> ClipLibrary::names() {
    const std::lock_guard lock(shelf().mutex);
    std::vector<std::string> names;
    for (const auto& [name, source] : shelf().definitions.clips) names.push_back(name);
    return names;
}

const Blueprint& ClipLibrary::blueprint(std::string_view name) {
    auto& [mutex, definitions, blueprints, translator] = shelf();
    const std::lock_guard lock(mutex);
    name = withoutPackage(name);
    // A blueprint compiled once is returned as it is, even if more libraries were loaded since.
    if (const auto ready = blueprints.find(name); ready != blueprints.end()) return ready->second;

    const auto source = definitions.clips.find(name);
    if (source == definitions.clips.end()) throw std::runtime_error(cat("There is no clip ", name));
    try {
        Blueprint blueprint = Blueprint::compile(Element::expand(source->second, definitions), definitions);
        blueprint.follows_parent = false;
        // Stored only after compiling succeeded, so a faulty clip throws again on each request.
        return blueprints.emplace(name, std::move(blueprint)).first->second;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(cat("In the clip ", name, ": ", error.what()));
    }
}

Color ClipLibrary::color(std::string_view text) {
    const std::lock_guard lock(shelf().mutex);
    return parseColor(text, shelf().definitions);
}

void ClipLibrary::setTranslator(std::string (*translator)(std::string_view)) {
    shelf().translator = translator;
}

std::string ClipLibrary::translate(const std::string& text) {
    const auto translator = shelf().translator;
    // A key such as "UI_OK" comes back unchanged while no translator is set.
    return text.starts_with("UI_") && translator != nullptr ? translator(text) : text;
}

// Puts itself at the front, so of two entries with one name the later is found. `first_` is null
// before any constructor runs, so the order of source files does not matter. The list keeps the
// entry's address and a view of its name, and both must outlive every look-up.
ClipClassEntry::ClipClassEntry(std::string_view name, ClipPtr (*make)())
    : next_(std::exchange(first_, this)), name_(name), make_(make) {}

const ClipClassEntry* ClipClassEntry::find(std::string_view name) {
    const ClipClassEntry* entry = first_;
    while (entry != nullptr && entry->name_ != name) entry = entry->next_;
    return entry;
}

}  // namespace gorvane
