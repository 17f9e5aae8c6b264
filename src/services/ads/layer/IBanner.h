#pragma once

namespace pumvale {

/// A unit that is a banner.
class IBanner {
public:
    /// Takes the banner away, loaded or loading, and leaves the unit as new.
    virtual void CloseOnShow() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowCollapsibleBanner() = 0;
    virtual void HideCollapsibleBanner() = 0;

protected:
    ~IBanner() = default;
};

} // namespace pumvale
