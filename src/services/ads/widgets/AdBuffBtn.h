#pragma once

#include "foundation/ui/Toolkit.h"

#include <string_view>

namespace pumvale {

/// A button that grants a boost for a video or a coupon.
class AdBuffBtnBase : public ui::Panel {
public:
    /// The pages of `ctrlState`.
    enum Page { ST_AD, ST_LOAD, ST_CD, ST_COUPON };

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};

    /// Grants the boost: for a video, as soon as it has earned it, so that a game ended under the video keeps it.
    virtual void ValidateBuffer() {}
    virtual void UpdateState();

protected:
    explicit AdBuffBtnBase(std::string_view nameAd) : _nameAd(nameAd) {}

    void ConstructFromXML() override;

private:
    void OnBufferClick();
    void OnAdClick();

    const std::string_view _nameAd;
    std::uint32_t _recheckTimer = 0;
};

/// One that counts its boost down while that runs.
class AdBuffBtn : public AdBuffBtnBase {
public:
    ui::Child<ui::Text> txtTime{this, "txtTime"};

    void UpdateState() override;

protected:
    using AdBuffBtnBase::AdBuffBtnBase;

    virtual float timeLeft() const { return 0; }
    void OnUpdate() override;

private:
    int _shownSeconds = -1;
};

} // namespace pumvale
