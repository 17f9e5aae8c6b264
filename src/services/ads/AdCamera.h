#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace pumvale {

/// Marks the camera by which native adverts would be placed.
class AdCamera final : public engine::Component {
public:
    static engine::Camera* FetchMainCamera() { return _mainCamera; }
    /// Without a camera, the position as it is.
    static engine::Vec3 CvtPos2Screen(engine::Vec3 position);

protected:
    void OnWake() override;

private:
    static inline engine::Ref<engine::Camera> _mainCamera;
};

} // namespace pumvale
