#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "services/ads/layer/AdCfg.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

// Native adverts are laid out by the game itself. The layer has room for them, though this game shows none.
namespace pumvale {

enum class NATIVE_STYLE { NONE, NORMAL, SMALL };

/// A loaded native advert.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;

    virtual void Show() = 0;
    virtual void Dispose() = 0;
    virtual AD_CHANNEL GetAdChannel() const = 0;
    virtual void Show(int x, int y, int w, int h, NATIVE_STYLE style) = 0;

    template <class T>
    T* Cvt2Native() {
        return dynamic_cast<T*>(this);
    }
};

/// A unit that loads native adverts.
class INativeUnit {
public:
    virtual std::shared_ptr<INativeWrapper> PopAsWrapper() = 0;

protected:
    ~INativeUnit() = default;
};

/// The place on screen where a native banner is laid out.
class IFBNativeBannerHolder {
public:
    virtual ~IFBNativeBannerHolder() = default;

    virtual engine::SceneObject* gameObject4Banner() const = 0;
    virtual engine::Rect rectIcon() const = 0;
    virtual engine::Rect rectButton() const = 0;
    virtual engine::Json adChoices() const = 0;
    virtual void SetAdContent(int uniqueId, const std::string& title, const std::string& sponsored, const std::string& btnText) = 0;
    virtual void Close(int uniqueId) = 0;
};

} // namespace pumvale
