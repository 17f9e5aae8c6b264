#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/ai/tree/Shared.h"
#include "engine/ai/tree/Task.h"
#include "management/guide/GuideManager.h"
#include "management/money/MoneyMatrix.h"

namespace pumvale {

using engine::SuccessIf;
using engine::TaskStatus;
using SharedGuideID = engine::Shared<GUIDE_ID>;
using SharedItemType = engine::Shared<HandItemType>;
using SharedMoneyMatrix = engine::Shared<engine::Ref<MoneyMatrix>>;

/// A shared step or item type as text, for inspecting a tree.
template <class E>
    requires std::is_enum_v<E> std::string ToString(const engine::Shared<E>& shared) {
        return std::string(engine::EnumName(shared.value()));
    }

inline std::string ToString(const SharedMoneyMatrix& shared) {
    return shared.value() ? shared.value()->object().name : "null";
}

/// A task of the tutorial's tree.
class GuideTask : public engine::Task {
protected:
    static GuideManager& guide() { return *GuideManager::inst(); }
};

/// One that is about the step `guideId`.
class StepTask : public GuideTask {
public:
    void Describe(engine::Fields& field) override { field("guideId", _guideId); }

protected:
    SharedGuideID _guideId;
};

/// One that finds or shows the place `tlTarget`.
class PlaceTask : public GuideTask {
public:
    void Describe(engine::Fields& field) override { field("tlTarget", _tlTarget); }

protected:
    TaskStatus Find(engine::SceneObject* place) {
        _tlTarget.Set(place);
        return SuccessIf(place);
    }

    engine::SharedObject _tlTarget;
};

} // namespace pumvale
