/*
 * Grows a muscle by scaling its object, either to a given power or by small steps, and runs a glow
 * that rises and fades in `OnUpdate`. `_isMax` locks a full muscle: further growth and glow
 * requests are ignored until `Reset` or `InitScale` clears it. The glow must therefore be started
 * before the flag is set. `BodyMuscle` adds blend shapes that follow the scale.
 */
#include "core/character/muscles/Muscle.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"

namespace pumvale {

using engine::Vec3;

namespace {

constexpr float GLOW_ALPHA = 0.5f;
constexpr float SAME_SCALE_SQUARED = 9.9999994e-11f;

} // namespace

void Muscle::Describe(engine::Fields& field) {
    field.Required("muscleType", _muscleType);
    field("mintScale", _mintScale);
    field("targetScale", _targetScale);
    field("speed", speed);
    field("mesh", _mesh);
    field("glowColor", _glowColor);
}

Vec3 Muscle::ScaleAt(int power) const {
    // The cast avoids integer division. Between scales 1 and 1.5, power 50 gives 1.25.
    return _mintScale + (_targetScale - _mintScale) * (static_cast<float>(power) / MAX_MUSCLE_POWER);
}

void Muscle::SetScale(Vec3 scale) {
    // The first change saves the original scale for `Reset`. Without a saved one, nothing has been
    // changed here.
    if (!_sceneScale) _sceneScale = transform().localScale();
    transform().SetLocalScale(scale);
}

bool Muscle::isFullSize() const {
    const Vec3 gap = _targetScale - transform().localScale();
    return glm::dot(gap, gap) < SAME_SCALE_SQUARED;
}

void Muscle::Reset() {
    if (_sceneScale) SetScale(*_sceneScale);
    // Has to come before the glow is turned off, since a full muscle ignores that call.
    _isMax = false;
    DisPlayGlowEffect(false);
}

bool Muscle::InitScale(int power) {
    SetScale(ScaleAt(power));
    return _isMax = power == MAX_MUSCLE_POWER;
}

bool Muscle::ChangeScale(int power) {
    if (_isMax) return false;
    SetScale(ScaleAt(power));
    DisPlayGlowEffect(true);
    return _isMax = isFullSize();
}

bool Muscle::ChangeScale(float value) {
    if (_isMax) return false;
    // An axis that is ahead of x waits for it, so that the muscle keeps its shape.
    Vec3 scale = transform().localScale();
    scale.x = std::min(scale.x + value, _targetScale.x);
    // With steps of 0.15 from x 1 and y 1.2, x goes to 1.15 while y waits. Next x reaches 1.3 and
    // y moves to 1.35.
    if (scale.y <= scale.x) scale.y = std::min(scale.y + value, _targetScale.y);
    if (scale.z <= scale.x) scale.z = std::min(scale.z + value, _targetScale.z);
    SetScale(scale);

    if (!isFullSize()) return false;
    // A step glows only when it completes the muscle, unlike growth to a power, which glows each
    // time.
    DisPlayGlowEffect(true);
    return _isMax = true;
}

void Muscle::DisPlayGlowEffect(bool isShow) {
    if (_isMax) return;
    _isGlowEffect = isShow;
    if (isShow)
        _targetA = GLOW_ALPHA;
    else
        SetGlowAlpha(0);
}

void Muscle::OnUpdate() {
    if (!_isGlowEffect) return;
    SetGlowAlpha(engine::MoveTowards(_glowAlpha, _targetA, speed * engine::Time::delta()));
    if (_glowAlpha != _targetA) return;
    // At the peak the target is above 0, so the glow stays on and turns back towards 0. When it
    // gets there the target is 0 and the glow ends.
    _isGlowEffect = _targetA > 0;
    _targetA = 0;
}

void Muscle::SetGlowAlpha(float alpha) {
    // Stored even without a mesh, so that `OnUpdate` can still reach its target and finish.
    _glowAlpha = alpha;
    if (_mesh) _mesh->glow = _glowColor.WithAlpha(alpha);
}

void Muscle::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (_mesh) _mesh->SetMaterial(material);
}

void BodyMuscle::Describe(engine::Fields& field) {
    Muscle::Describe(field);
    field("lstSkinneds", _lstSkinneds);
}

void BodyMuscle::OnStart() {
    _initScale = transform().localScale().x;
    BendMeshes();
}

bool BodyMuscle::ChangeScale(float value) {
    const bool becameFull = Muscle::ChangeScale(value);
    // Reads the scale that the base call has just set, so it has to come second.
    BendMeshes();
    return becameFull;
}

void BodyMuscle::BendMeshes() {
    // From a starting scale of 1 to a target of 1.5, scale 1.2 gives weight 40.
    const float weight = engine::InverseLerp(_initScale, _targetScale.x, transform().localScale().x) * 100;
    for (const auto& mesh : _lstSkinneds) mesh->SetShapeWeight(0, weight);
}

} // namespace pumvale
