/*
 * Places a camera each frame from its target, a standing offset and a zoom framing. A `CamZoomer`
 * does not move the camera itself: it tweens `posZooming` and `rotZooming`, and `Following` adds
 * them in. The follower remembers one active zoomer and stops it before another starts.
 */
#include "foundation/rigs/CamFollower.h"

#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"

namespace pumvale {

using engine::Vec3;

namespace {

constexpr float NEW_TARGET_SMOOTHING = 0.2f;

} // namespace

void CamFollower::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field("player", player);
    field("isFollower", isFollower);
    field("useHandleFollow", useHandleFollow);
    field("offsetStandPos", offsetStandPos);
    field("offsetStandRotate", offsetStandRotate);
    field("smoothZoomingSpeed", smoothZoomingSpeed);
    field("posZooming", posZooming);
    field("rotZooming", rotZooming);
}

void CamFollower::OnLateUpdate() {
    if (!useHandleFollow) Following();
}

void CamFollower::Following() {
    if (!isFollower || !player) return;
    Vec3 point = player->position() + offsetStandPos + posZooming;
    if (smoothZoomingSpeed > 0)
        point = engine::SmoothDamp(transform().position(), point, smoothVelocity, smoothZoomingSpeed, engine::Time::delta());
    // Only the position is smoothed; the rotation applies at once.
    transform().SetPositionAndRotation(point, engine::FromEuler(offsetStandRotate + rotZooming));
}

void CamFollower::Zooming(CamZoomer* zoomer) {
    if (zoomer == _curZoomer) return;
    // Otherwise the tweens of both zoomers would write to the same two fields.
    if (_curZoomer) _curZoomer->Stop();
    _curZoomer = zoomer;
    if (zoomer) zoomer->Zooming(*this);
}

void CamFollower::SyncCam2Zooming(const engine::Transform& tfCam) {
    transform().SetPositionAndRotation(tfCam.position(), tfCam.rotation());
    offsetStandPos = offsetStandRotate = Vec3(0);
    // With the target at x 2 and the other camera at x 5 this stores 3, so `Following` arrives at
    // 5 again and the view does not jump. `player` must be set.
    posZooming = tfCam.position() - player->position();
    rotZooming = tfCam.eulerAngles();
}

CamZoomer& CamZoomer::Zeroer(engine::Ease ease, float dur) {
    // `pos` and `rot` stay at zero and `_zeroOffset` stays false, so only the zoom part fades out
    // and the standing offsets remain.
    auto& zoomer = engine::SceneObject::Create("Zeroer").AddComponent<CamZoomer>();
    zoomer.ease = ease;
    zoomer.dur = dur;
    return zoomer;
}

void CamZoomer::Describe(engine::Fields& field) {
    field("_zeroOffset", _zeroOffset);
    field("dur", dur);
    field("ease", ease);
    field("pos", pos);
    field("rot", rot);
    field("tlTgt", tlTgt);
}

void CamZoomer::Zooming(CamFollower& cam) {
    Stop();
    if (tlTgt) {
        // These changes to the follower outlast the zoomer: stopping it brings back neither the
        // old target nor the old offset.
        cam.player = tlTgt;
        cam.offsetStandPos = Vec3(0);
        cam.smoothZoomingSpeed = NEW_TARGET_SMOOTHING;
    }
    // The standing offsets drop at once, while the framing below takes `dur` seconds.
    if (_zeroOffset) cam.offsetStandPos = cam.offsetStandRotate = Vec3(0);
    _move = engine::tween::Field(cam, cam.posZooming, pos, dur).SetEase(ease);
    _turn = engine::tween::Field(cam, cam.rotZooming, rot, dur).SetEase(ease);
}

void CamZoomer::Stop() {
    engine::Kill(_move);
    engine::Kill(_turn);
}

} // namespace pumvale
