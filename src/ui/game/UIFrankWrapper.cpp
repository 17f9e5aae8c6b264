#include "ui/game/UIFrankWrapper.h"

#include "core/effects/ParticleEndPosFixer.h"

namespace pumvale::UI::Game {

namespace {
constexpr float FLY_IN_SECONDS = 1;
} // namespace

ParticleEndPosFixer* UIFrankWrapper::PlayFlyIn(std::string_view prefabPath, engine::SceneObject* target, engine::Action onEnd) {
    holderFrank->Play(prefabPath, std::move(onEnd), FLY_IN_SECONDS, {0, 0}, true);
    auto* fixer = holderFrank->GetComponentFromNative<ParticleEndPosFixer>();
    if (fixer) fixer->objEnd = target;
    return fixer;
}

} // namespace pumvale::UI::Game
