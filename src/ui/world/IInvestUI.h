#pragma once

namespace pumvale {

/// What a pad asks of the label that lies on it.
class IInvestUI {
public:
    virtual void UpdateProgress(int /*payed*/, int /*total*/) {}
    virtual void ChangeInvestState(bool /*investing*/) {}
    /// Picks the picture or the number that says what the pad is for.
    virtual void InitUIType(int /*selectedIndex*/) {}

protected:
    ~IInvestUI() = default;
};

} // namespace pumvale
