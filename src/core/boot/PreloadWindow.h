#pragma once

#include "engine/scene/Routine.h"
#include "foundation/ui/OcclusionFullWinExtend.h"

namespace pumvale {

namespace UI::Preload {
class UIPreloadFrame;
}

/// The start-up window. Behind it the player is asked for consent, and the texts, the tables and the game's scene are loaded.
class PreloadWindow final : public OcclusionFullWinExtend {
public:
    static constexpr char PACKAGE[] = "Preload";

    PreloadWindow() { fitType = FitScreen::FullScreen; }
    void Dispose() override;

protected:
    void OnInit() override;
    void OnUpdateOcclus(bool show) override;

private:
    void InitControl();
    void ReleaseControl();
    void OnUmpInit();
    void QueueJobs();
    void OnLoadComplete() { ++_loadCnt; }
    /// Runs on `Core`, as it outlives the window.
    static engine::Routine LoadAssets(engine::Ref<PreloadWindow> window);
    void EnterGame();

    engine::Ref<UI::Preload::UIPreloadFrame> _uiPanel;
    int _loadCnt = 0;
    int _needLoadCount = 0;
};

} // namespace pumvale
