#include "management/customers/CustomerManager.h"
#include "management/guide/GuideCamProbe.h"
#include "management/player/PlayerControl.h"
#include "management/slots/SlotBase.h"
#include "management/tasks/GuideTask.h"
#include "management/tasks/TaskLists.h"

namespace pumvale {

namespace {

/// Hides the arrow and the pointer.
class InitGuide final : public GuideTask {
    TaskStatus OnUpdate() override {
        guide().Prepare4NewGuide();
        return TaskStatus::Success;
    }
};

/// Keeps them hidden until every step is done.
class Wait4Guide final : public GuideTask {
    TaskStatus OnUpdate() override {
        guide().Prepare4NewGuide();
        return guide().HasAllGuideFinished() ? TaskStatus::Success : TaskStatus::Running;
    }
};

/// Marks the step as done.
class FinishGuide final : public StepTask {
    TaskStatus OnUpdate() override {
        guide().FinishGuide(_guideId.value());
        return TaskStatus::Success;
    }
};

/// Notes that the camera has shown the newest pad.
class FinishUnlockCameraGuide final : public GuideTask {
    TaskStatus OnUpdate() override {
        guide().isUnlcokCamera = true;
        return TaskStatus::Success;
    }
};

/// Shows the pads that waited for a step.
class DisplayUnlockSlot final : public GuideTask {
    void Describe(engine::Fields& field) override { field("guideID", _guideID); }

    TaskStatus OnUpdate() override {
        if (_guideID.value() != GUIDE_ID::NONE) SlotBase::UpdateGuiderSlot(_guideID.value());
        return TaskStatus::Success;
    }

    SharedGuideID _guideID;
};

/// Puts the arrow over the place.
class ShowGuideArrow final : public PlaceTask {
    TaskStatus OnUpdate() override {
        guide().ShowGuideArrowAt(_tlTarget.value()->position());
        return TaskStatus::Success;
    }
};

/// Turns the player's pointer to the place.
class PlayerPointer final : public PlaceTask {
    TaskStatus OnUpdate() override {
        guide().GuidePlayer2(_tlTarget.value()->position());
        return TaskStatus::Success;
    }
};

/// Flies the camera to the place and back.
class CameraGuider final : public PlaceTask {
    void Describe(engine::Fields& field) override {
        PlaceTask::Describe(field);
        field("customDelay", _customDelay);
        field("checkInScreen", _checkInScreen);
        field("isRotate", _isRotate);
    }

    void OnStart() override {
        if (GuideCamProbe* probe = guide().probeCamGuide()) probe->DoGuide(*_tlTarget.value(), _customDelay, _checkInScreen, _isRotate);
    }

    TaskStatus OnUpdate() override {
        const GuideCamProbe* probe = guide().probeCamGuide();
        if (!probe) return TaskStatus::Failure;
        return probe->hasGuided ? TaskStatus::Success : TaskStatus::Running;
    }

    float _customDelay = GuideCamProbe::OWN_DELAY;
    bool _checkInScreen = true;
    bool _isRotate = false;
};

/// Follows the first customer with the camera for as long as there is one to follow.
class CameraFollowCustomerGuider final : public GuideTask {
    void OnStart() override {
        const auto customers = CustomerManager::inst();
        if (customers && customers->followGuideManager) guide().DoCameraGuideFollow(*customers->followGuideManager);
    }

    TaskStatus OnUpdate() override {
        const auto customers = CustomerManager::inst();
        return customers && !customers->followGuideManager ? TaskStatus::Success : TaskStatus::Running;
    }

    /// Also when it is cut short, but not when the scene is being taken down.
    void OnEnd() override {
        if (GuideManager::inst() && CameraManager::inst() && PlayerControl::inst()) guide().CompleteCameraGuideFollow();
    }
};

} // namespace

void RegisterGuideActions() {
    engine::Task::Register<InitGuide, Wait4Guide, FinishGuide, FinishUnlockCameraGuide, DisplayUnlockSlot, ShowGuideArrow, PlayerPointer,
                           CameraGuider, CameraFollowCustomerGuider>();
}

} // namespace pumvale
