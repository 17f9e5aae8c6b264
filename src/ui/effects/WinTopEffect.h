#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Plays a tinted effect once on top of a window. `Wrapper` is a package's `UIPrefabEffectWrapper`.
template <class Wrapper>
class WinTopEffect {
public:
    static void Play(ui::Window* window, engine::Vec2 posGlobal, const engine::Prefab& prefab, float durSec, engine::Color color) {
        if (!window) return;
        const engine::Ref<Wrapper> wrapper = Wrapper::CreateInstance();
        wrapper->autoDispose = true;
        window->AddChild(*wrapper);
        wrapper->SetOrigin({0.5f, 0.5f});
        wrapper->SetPosition(window->GlobalToLocal(posGlobal));
        wrapper->Play(prefab, {}, durSec);
        if (auto* particles = wrapper->template GetComponentFromNative<engine::ParticleSystem>()) particles->startColor = color;
    }
};

} // namespace pumvale
