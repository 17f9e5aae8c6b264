#pragma once

#include "app/components/Components.h"
#include "engine/base/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

#include <map>

namespace pumvale {

/// An empty scene in which the game's prefabs can be placed.
class CoreTest : public testing::Test {
protected:
    CoreTest() { RegisterComponents(); }

    /// These files, by name, in place of the game's assets.
    void UseAssets(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, text] : files) {
            create_directories((_assets.path() / name).parent_path());
            engine::ReplaceFile(_assets.path() / name, text);
        }
        engine::Resources::SetRoot(_assets.path());
    }

private:
    engine::TempFolder _assets;
};

} // namespace pumvale
