#pragma once

#include "engine/ui/package/FileSource.h"

#include <set>
#include <string_view>

namespace engine::ui {

class Element;
class Picture;

/// A set of components, pictures and styles; docs/ui.md describes its files. Widgets keep theirs in memory after it is removed.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// A component's file.
    struct Item {
        const Package* package = nullptr;
        std::string name;
        std::string id;
        std::shared_ptr<const Element> top;
    };

    /// Adds the folder at a resource path ("UI/Game" is the package "Game") and the packages that it uses.
    /// One that is there already is only returned. Throws `DataError` for a missing or malformed package.
    static const Package& Add(std::string_view resourcePath);
    static const Package& Add(const std::string& name, std::shared_ptr<const FileSource> files);
    static void Remove(std::string_view name);
    static void RemoveAll();
    /// Null when it has not been added.
    static const Package* Find(std::string_view name);

    /// By address, or by name in `context` and the packages that it uses. Null when there is none.
    static const Item* FindItem(std::string_view nameOrUrl, const Package* context = nullptr);
    static std::shared_ptr<Picture> FindPicture(std::string_view nameOrUrl, const Package* context = nullptr);
    const Element* FindStyle(std::string_view styleName) const;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    std::vector<std::string> ComponentNames() const;
    /// Every text that a string table can translate.
    std::set<std::string> Texts() const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Package(std::string name, std::shared_ptr<const FileSource> files);

    void ReadItem(const std::string& path, const std::string& itemName);
    void ReadDescription(const Element& description);
    void ReadPictureSettings(const Element& settings);
    void Use(const std::string& other, const Element& place);
    /// The package that an address names, and the rest of the address: "/Name", or an id.
    static std::pair<const Package*, std::string_view> Locate(std::string_view url);
    /// This package or one that it uses, whichever first has that name in `table`.
    template <class T>
    const T* Look(ByName<T> Package::*table, std::string_view key) const;

    std::string _name;
    std::string _id;
    std::shared_ptr<const FileSource> _files;
    std::vector<std::shared_ptr<const Package>> _uses;
    ByName<Item> _items;
    ByName<std::shared_ptr<Picture>> _pictures;
    ByName<std::shared_ptr<const Element>> _styles;
};

} // namespace engine::ui
