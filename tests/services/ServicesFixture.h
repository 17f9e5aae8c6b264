#pragma once

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TempFolder.h"
#include "foundation/threading/CodePipeline.h"
#include "platform/Services.h"
#include "services/ads/AdAgent.h"
#include "services/sdk/ThirdInit.h"
#include "support/Frames.h"
#include "support/ServiceFiles.h"

#include <gmock/gmock.h>

namespace pumvale {

/// The services layer over the local stand-ins, with as little of the game as it needs.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() {
        engine::Application::dataFolder = files.folder;
        CodePipeline::Init(std::this_thread::get_id());
        engine::SceneObject& host = engine::SceneObject::Create("Services");
        host.AddComponent<AdAgent>();
        host.AddComponent<ThirdInit>();
        host.AddComponent<Pump>();
    }

    ~ServicesFixture() override { platform::StopServices(); }

    /// Starts with these members in `services.json` and no consent form, and runs for a while.
    void Start(const std::string& setup = "", float seconds = 1) {
        files.WriteSetup(R"({"consent": "not_required")" + (setup.empty() ? "" : "," + setup) + "}");
        ThirdInit::inst()->Init();
        test::RunSeconds(seconds);
    }

private:
    struct Pump final : engine::Component {
        void OnUpdate() override { CodePipeline::OnMainThreadUpdate(); }
    };

    engine::TempFolder _folder;

protected:
    test::ServiceFiles files{_folder.path()};
};

} // namespace pumvale
