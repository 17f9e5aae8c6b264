/*
 * Keeps content locations as fixed relative folders and as shared strings that can change at run
 * time. `Init` builds the local folders among those strings, so they are empty until it has run.
 * It leaves the remote roots alone.
 */
#pragma once

#include <string>
#include <string_view>

namespace pumvale {

/// The folders and addresses under which content is kept.
struct GamePath {
    // The folder names end in a slash, so a file name can be appended directly.
    static constexpr std::string_view SOUND = "Sound/";
    static constexpr std::string_view LANGUE = "Langue/";
    static constexpr std::string_view PREFAB_DIR = "Prefabs/";
    // Begins with a capital, unlike the `bundle/` that `Init` appends to `Assets`, which matters
    // where file names are case-sensitive.
    static constexpr std::string_view BUNDLE_DIR = "Bundle/";
    static constexpr std::string_view PUZZLE_PREFAB_DIR = "Prefabs/Puzzle/";
    static constexpr std::string_view COMMON_FX_DIR = "Prefabs/CommonFx/";
    static constexpr std::string_view SOUND_FX_DIR = "Sound/Fx/";
    static constexpr std::string_view LIVE_DIR = "Live/";
    static constexpr std::string_view DATA_DIR = "Data/";
    static constexpr std::string_view BRIEF_DIR = "Brief/";
    static constexpr std::string_view ILLUSTRATION_DIR = "Illustration/";

    static inline std::string RMT_RES_ROOT = "https://resources.pumvale.invalid/";
    static inline std::string IMG_RES_ROOT_URL;
    static inline std::string API_ROOT_URL = "undefine";
    static inline std::string PICTURE_FILE_NAME = "picture.png";
    static inline std::string ILLUSTRATION_URL_ROOT;
    static inline std::string STORY_TXT_ROOT_URL;

    // Set by `Init`.
    static inline std::string Release, EditorGameResources, ReleaseGameResources, StremingAssets;
    static inline std::string Assets, UI, Prefabs, Fx, Bundle, Xml, PathData;

    /// `editor` picks the content of the source tree in place of the installed game's.
    static void Init(bool editor);
    static std::string GetUiResUrl(std::string_view packageName, std::string_view resName);
    static std::string GetUiExternalUrl(std::string_view basePath, std::string_view resName);
};

} // namespace pumvale
