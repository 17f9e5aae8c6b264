/*
 * Uses holderFrank for two things, a one-second fly-in effect and a live model of a customer. Init
 * stores the customer before InitFrankInUi builds the model from the customer's type, muscle
 * powers and skin.
 */
#include "ui/game/UIFrankWrapper.h"

#include "core/character/SkinControl.h"
#include "core/character/muscles/MuscleControl.h"
#include "core/effects/ParticleEndPosFixer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Environment.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"

namespace pumvale::UI::Game {

namespace {
constexpr float FLY_IN_SECONDS = 1;
constexpr engine::Vec2 MODEL_STAND_SIZE{1.35f, 1.35f};
constexpr float MODEL_DEPTH = -100;
} // namespace

ParticleEndPosFixer* UIFrankWrapper::PlayFlyIn(std::string_view prefabPath, engine::SceneObject* target, engine::Action onEnd) {
    holderFrank->Play(prefabPath, std::move(onEnd), FLY_IN_SECONDS, {0, 0}, true);
    // The component sits on the object that Play has just created, so it can't be looked up
    // earlier. An effect without one still plays, and the caller gets null.
    auto* fixer = holderFrank->GetComponentFromNative<ParticleEndPosFixer>();
    if (fixer) fixer->objEnd = target;
    return fixer;
}

void UIFrankWrapper::Init(Customer& customer) {
    _customer = customer;
    InitFrankInUi();
}

void UIFrankWrapper::InitFrankInUi() {
    engine::Environment::Current().fog = false;
    _objFrank = CustomerManager::inst()->GetSkinOutLook(_customer->playerType()).Instantiate();
    holderFrank->ShowNativeObj(*_objFrank, MODEL_STAND_SIZE, true);
    // The stand size settles the scale; the depth and the half turn about the up axis are set
    // here.
    _objFrank->SetLocalPosition({0, 0, MODEL_DEPTH});
    _objFrank->SetLocalRotation(engine::AngleAxis(180, engine::UP));

    _anim = _objFrank->GetComponentInChildren<engine::Animator>();
    // The model must carry a MuscleControl and a SkinControl, on itself or below.
    _objFrank->GetComponentInChildren<MuscleControl>()->InitMuscle(_customer->data().listPartPower);
    _objFrank->GetComponentInChildren<SkinControl>()->SetUISkin(_customer->lstSkin(), _customer->skinIdx());
}

void UIFrankWrapper::ReleaseFrankInUi() {
    holderFrank->Stop(true);
    // After this InitFrankInUi has no customer to read, so the next model has to come through
    // Init.
    _customer = nullptr;
}

} // namespace pumvale::UI::Game
