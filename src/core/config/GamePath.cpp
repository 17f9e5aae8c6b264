/*
 * Derives the shared content folders from one root and formats addresses for interface resources.
 */
#include "core/config/GamePath.h"

#include "engine/base/Resources.h"

#include <fmt/core.h>

namespace pumvale {

void GamePath::Init(bool editor) {
    Release = engine::Resources::root().string();
    EditorGameResources = "assets/";
    ReleaseGameResources = Release + "/";
    StremingAssets = ReleaseGameResources;
    // Everything below but `UI` hangs off `Assets`, so this choice has to come first: in the
    // editor `Xml` becomes `assets/bundle/xmls/`.
    Assets = editor ? EditorGameResources : ReleaseGameResources;
    UI = "Ui/";
    Prefabs = Assets + "Prefabs/";
    Fx = Prefabs + "fx/";
    Bundle = Assets + "bundle/";
    Xml = Bundle + "xmls/";
    PathData = Bundle + "pathdata/";
}

std::string GamePath::GetUiResUrl(std::string_view packageName, std::string_view resName) {
    return fmt::format("ui://{}/{}", packageName, resName);
}

std::string GamePath::GetUiExternalUrl(std::string_view basePath, std::string_view resName) {
    return fmt::format("{}#{}", basePath, resName);
}

} // namespace pumvale
