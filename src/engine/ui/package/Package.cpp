/*
 * Reads packages and keeps them in one table by name, from which components, pictures and styles
 * are looked up. Add lists a package as null, builds it from its files and then fills in the
 * entry; while building, Use may add further packages in the same way. Lookups start at an
 * address, or at a context package, and go on through the packages that it uses. The table and
 * each user share ownership of a package. Nothing here takes a lock.
 */
#include "engine/ui/package/Package.h"

#include "engine/base/DataError.h"
#include "engine/base/Resources.h"
#include "engine/base/Text.h"
#include "engine/ui/draw/Picture.h"
#include "engine/ui/package/Element.h"
#include "engine/ui/package/Syntax.h"
#include "engine/ui/text/Tag.h"

#include <fmt/core.h>

#include <ranges>

namespace engine::ui {

namespace {

constexpr std::string_view SCHEME = "ui://";
const std::string DESCRIPTION = "package.xml";

/// A package that is still being read is listed as null.
std::map<std::string, std::shared_ptr<const Package>, std::less<>> added;

/// It has a letter outside its variables and its markup. Signs such as × and » are no letters.
bool HasWords(std::string_view text) {
    // In UTF-8 the characters up to U+00FF start with C2 or C3 and go on with bytes below C0. So ×
    // (C3 97) and » (C2 BB) stay under this limit, while Cyrillic letters, which start at D0, pass
    // it.
    constexpr unsigned char FIRST_BYTE_PAST_LATIN_1 = 0xC4;
    while (!text.empty()) {
        const std::optional<Tag> tag = text.front() == '{' ? Tag::At(text, '{', '}') : Tag::At(text, '[', ']');
        const auto byte = static_cast<unsigned char>(text.front());
        if (!tag && (std::isalpha(byte) || byte >= FIRST_BYTE_PAST_LATIN_1)) return true;
        // A whole tag is jumped at once, so the letters inside it are not taken for words.
        text.remove_prefix(tag ? tag->length : 1);
    }
    return false;
}

// Gathers three spellings: a plain text or title, a dotted one with a value for each page, and the
// keys of an element whose tag is text or title. For example, title.state="On|Off" adds "On" and
// "Off" separately.
void CollectTexts(const Element& element, std::set<std::string>& texts) {
    const auto isText = [](std::string_view attribute) { return attribute == "text" || attribute == "title"; };
    for (const auto& [name, value] : element.attributes) {
        if (isText(name))
            texts.insert(value);
        else if (isText(name.substr(0, name.find('.'))))
            for (const std::string_view page : Split(value, '|')) texts.emplace(page);
        else if (name == "keys" && isText(element.tag))
            for (const syntax::Key& key : element.Get("keys", syntax::Keys, {})) texts.emplace(key.value);
    }
    for (const Element& child : element.children) CollectTexts(child, texts);
}

} // namespace

const Package& Package::Add(std::string_view resourcePath) {
    const std::string name = std::filesystem::path(resourcePath).filename();
    const Package* known = Find(name);
    return known ? *known : Add(name, FileSource::Folder(Resources::root() / resourcePath));
}

const Package& Package::Add(const std::string& name, std::shared_ptr<const FileSource> files) {
    if (const Package* known = Find(name)) return *known;
    // The null entry marks the package as being read. If a package that it uses asks for it in
    // turn, Use finds the null and reports the circle instead of recursing without end.
    added[name] = nullptr;
    try {
        // The constructor is private, so std::make_shared cannot call it.
        return *(added[name] = std::shared_ptr<const Package>(new Package(name, std::move(files))));
    } catch (...) {
        // Takes the null mark away again, so that a later Add can retry. Packages that were read
        // completely on the way stay in the table.
        added.erase(name);
        throw;
    }
}

// Gives up only the table's share. Packages that use this one still hold it and still find its
// contents by plain name, but addresses no longer lead to it.
void Package::Remove(std::string_view name) {
    added.erase(std::string(name));
}

void Package::RemoveAll() {
    added.clear();
}

// Also null while the package is still being read.
const Package* Package::Find(std::string_view name) {
    const auto found = added.find(name);
    return found == added.end() ? nullptr : found->second.get();
}

// The description comes last because its picture settings change pictures that must be in the
// table by then. Items and pictures are named by file stem alone: "icons/star.png" is the picture
// "star", and a second "star.png" in another subfolder is refused.
Package::Package(std::string name, std::shared_ptr<const FileSource> files) : _name(std::move(name)), _files(std::move(files)) {
    for (const std::string& path : _files->paths()) {
        const std::string stem = std::filesystem::path(path).stem();
        if (path.ends_with(".xml") && path != DESCRIPTION) ReadItem(path, stem);
        if (path.ends_with(".png") && !_pictures.emplace(stem, std::make_shared<Picture>(_files, path)).second)
            throw DataError(_files->DisplayName(path) + ": another picture has that name");
    }
    ReadDescription(Element::Parse(_files->Read(DESCRIPTION), _files->DisplayName(DESCRIPTION)));
}

void Package::ReadItem(const std::string& path, const std::string& itemName) {
    const auto top = std::make_shared<const Element>(Element::Parse(_files->Read(path), _files->DisplayName(path)));
    const std::string itemId(top->Find("id").value_or(""));
    // An empty id means that there is none, so components without an id do not clash over it.
    for (const Item& other : std::views::values(_items))
        if (other.name == itemName || (!itemId.empty() && other.id == itemId)) top->Fail("has the name or the id of " + other.top->place());
    _items[itemName] = {this, itemName, itemId, top};
}

void Package::ReadDescription(const Element& description) {
    if (description.tag != "package") description.Fail("should be <package>");
    description.Allow({"id", "uses"});
    _id = description.Find("id").value_or("");
    for (const std::string_view other : syntax::Items(description.Find("uses").value_or(""), ' ')) Use(std::string(other), description);

    for (const Element& child : description.children) {
        if (child.tag == "picture")
            ReadPictureSettings(child);
        else if (child.tag != "style")
            child.Fail("should be <style> or <picture>");
        else if (!_styles.emplace(child.Require("name"), std::make_shared<Element>(child)).second)
            child.Fail("another style has that name");
    }
}

// One element can set several pictures, as in name="a b". An attribute that is left out falls back
// to the picture's present value, so the other settings stay as they were.
void Package::ReadPictureSettings(const Element& settings) {
    settings.Allow({"name", "slice", "density"});
    for (const std::string_view pictureName : syntax::Items(settings.Require("name"), ' ')) {
        const auto found = _pictures.find(pictureName);
        if (found == _pictures.end())
            settings.Fail(fmt::format("there is no picture \"{}\": {} is missing", pictureName,
                                      _files->DisplayName(std::string(pictureName) + ".png")));
        Picture& picture = *found->second;
        picture.density = settings.Get("density", syntax::Positive, picture.density);
        picture.slice = settings.Get("slice", syntax::Borders, picture.slice);
        // x and z lie on the horizontal axis, y and w on the vertical one. With x = 10 and z = 12
        // the picture must be at least 22 wide; exactly 22 is accepted.
        const Vec2 borders(picture.slice.x + picture.slice.z, picture.slice.y + picture.slice.w);
        if (glm::any(glm::greaterThan(borders, picture.size())))
            settings.Fail(fmt::format("the slices are larger than \"{}\"", pictureName));
    }
}

// If A uses B and B uses A, A is null in the table while B is read, so B fails here. The exception
// then passes through both calls of Add, and neither package stays listed. A package that names
// itself fails in the same way.
void Package::Use(const std::string& other, const Element& place) {
    if (!added.contains(other)) {
        std::shared_ptr<const FileSource> files = _files->Sibling(other);
        if (!files) place.Fail(fmt::format("there is no package \"{}\"", other));
        Add(other, std::move(files));
    }
    if (!added[other]) place.Fail(fmt::format("\"{}\" and \"{}\" use each other", _name, other));
    _uses.push_back(added[other]);
}

std::pair<const Package*, std::string_view> Package::Locate(std::string_view url) {
    url.remove_prefix(SCHEME.size());
    if (const std::size_t slash = url.find('/'); slash != std::string_view::npos) return {Find(url.substr(0, slash)), url.substr(slash)};
    for (const auto& [name, package] : added)
        if (package && !package->_id.empty() && url.starts_with(package->_id)) return {package.get(), url.substr(package->_id.size())};
    return {};
}

// Searches depth first: its own table, then each used package in the order of the uses attribute,
// along with what that one uses. Its own entry therefore hides one of the same name further on.
// The search ends because Use refuses circles. The result points into the table of the package
// that holds it.
template <class T>
const T* Package::Look(ByName<T> Package::*table, std::string_view key) const {
    if (const auto found = (this->*table).find(key); found != (this->*table).end()) return &found->second;
    for (const auto& other : _uses)
        if (const T* found = other->Look(table, key)) return found;
    return nullptr;
}

const Package::Item* Package::FindItem(std::string_view nameOrUrl, const Package* context) {
    if (!nameOrUrl.starts_with(SCHEME)) return context ? context->Look(&Package::_items, nameOrUrl) : nullptr;
    const auto [package, rest] = Locate(nameOrUrl);
    if (!package || rest.empty()) return nullptr;
    // The name form also searches the packages that this one uses, while the id form below looks
    // only at the package's own items.
    if (rest.starts_with('/')) return package->Look(&Package::_items, rest.substr(1));
    for (const auto& [name, item] : package->_items)
        if (item.id == rest) return &item;
    return nullptr;
}

std::shared_ptr<Picture> Package::FindPicture(std::string_view nameOrUrl, const Package* context) {
    if (nameOrUrl.starts_with(SCHEME)) {
        // The address replaces the caller's context. Pictures have no ids, so a remainder without
        // a slash finds nothing.
        std::tie(context, nameOrUrl) = Locate(nameOrUrl);
        if (!nameOrUrl.starts_with('/')) return nullptr;
        nameOrUrl.remove_prefix(1);
    }
    const auto* found = context ? context->Look(&Package::_pictures, nameOrUrl) : nullptr;
    return found ? *found : nullptr;
}

const Element* Package::FindStyle(std::string_view styleName) const {
    const auto* found = Look(&Package::_styles, styleName);
    return found ? found->get() : nullptr;
}

std::vector<std::string> Package::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, item] : _items) names.push_back(name);
    return names;
}

// Covers this package's own components and styles, not those of the packages it uses. The set
// merges repeated texts, and those without words, such as "12", are dropped at the end.
std::set<std::string> Package::Texts() const {
    std::set<std::string> texts;
    for (const auto& [name, item] : _items) CollectTexts(*item.top, texts);
    for (const auto& [name, style] : _styles) CollectTexts(*style, texts);
    std::erase_if(texts, std::not_fn(HasWords));
    return texts;
}

} // namespace engine::ui
