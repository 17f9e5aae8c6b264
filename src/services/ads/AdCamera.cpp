/*
 * Publishes the camera of its own scene object as the one shared camera for adverts.
 */
#include "services/ads/AdCamera.h"

#include "engine/render/Camera.h"

namespace pumvale {

void AdCamera::OnWake() {
    // The component that wakes last wins and replaces the earlier camera.
    _mainCamera = GetComponent<engine::Camera>();
}

engine::Vec3 AdCamera::CvtPos2Screen(engine::Vec3 position) {
    return _mainCamera ? _mainCamera->WorldToScreen(position) : position;
}

} // namespace pumvale
