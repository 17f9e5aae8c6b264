#pragma once

#include "foundation/base/SingletonBase.h"

namespace pumvale {

/// Rating the game always means going to its page in the store.
class GooglePlayInAppReview final : public SingletonBase<GooglePlayInAppReview> {
public:
    void RequestStoreReview() const { ReviewInStorePage(); }
    void ReviewInStorePage() const;

private:
    friend SingletonBase;
    GooglePlayInAppReview() = default;
};

/// The game's way to ask for a rating.
class QuonReviewManager final : public SingletonBase<QuonReviewManager> {
public:
    void RequestStoreReview() const { GooglePlayInAppReview::inst().ReviewInStorePage(); }

private:
    friend SingletonBase;
    QuonReviewManager() = default;
};

} // namespace pumvale
