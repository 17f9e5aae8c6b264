#pragma once

#include "engine/base/Event.h"
#include "foundation/ui/Toolkit.h"

#include <string>
#include <string_view>

namespace pumvale {

/// A button that `BtnAdProxy` can serve. It is a panel with the controller "ctrlState".
class IAdBtn {
public:
    /// Raised, with true, when the player has earned the reward by a video or by a coupon.
    engine::Event<bool> OnVideoRwd;
    /// Raised as soon as a video has earned the reward, while it still shows and before `OnVideoRwd`, for a reward that must be kept
    /// however the game ends under the video. A coupon raises only `OnVideoRwd`.
    engine::Event<> OnVideoEarned;

    virtual void OnVideoStateUpdate(bool adAvailable) = 0;

protected:
    ~IAdBtn() = default;
};

/// The logic of a rewarded-video button: it keeps the page in step with the placement, and lets a coupon stand in for the video.
class BtnAdProxy final : public engine::Object {
public:
    /// The pages of "ctrlState".
    enum Page { READY, LOADING, IGNORED, COUPON };

    BtnAdProxy(std::string_view adSceneName, IAdBtn& holder);

    /// The page follows with the next change of any video's state.
    void ChangeAdSceneName(std::string_view name);
    /// Nothing reaches the button after this, not even the reward of a video that is still playing.
    void Dispose() { Retire(); }

private:
    void UpdateState();
    void OnVideoStateChange() { UpdateState(); }
    void OnHodlerClick();
    void OnCouponClick();
    void OnAdClick();
    void OnVideoEarned();
    void OnVideoClose(bool isRwd);

    engine::Ref<IAdBtn> _holder;
    engine::Ref<ui::Controller> _ctrlState;
    std::string _adSceneName;
};

} // namespace pumvale
