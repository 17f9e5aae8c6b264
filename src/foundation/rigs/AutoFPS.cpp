/*
 * Counts frames with a lowered target rate and switches between two rates, with a timer for the
 * way back.
 */
#include "foundation/rigs/AutoFPS.h"

#include "engine/app/Application.h"
#include "foundation/base/TimeManager.h"

namespace pumvale {

using engine::Application;

void AutoFPS::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field("MaxFPS", MaxFPS);
}

void AutoFPS::TryHighFPS() {
    _beCmpt = false;
    Application::targetFrameRate = MaxFPS;
}

void AutoFPS::Turn2Cmpt() {
    TimeManager::Remove(this);
    Application::targetFrameRate = CMPT_FPS;
    _beCmpt = true;
    _failCnt = 0;
}

void AutoFPS::OnLateUpdate() {
    // With `MaxFPS` 60, a target of 58 counts and 59 does not. The frames need not be consecutive.
    if (_beCmpt || Application::targetFrameRate >= MaxFPS - 1 || ++_failCnt < CHECK_CNT) return;
    Turn2Cmpt();
    // Must follow `Turn2Cmpt`, which removes this object's timers.
    TimeManager::Add(RETRY_SECONDS, {this, &AutoFPS::TryHighFPS}, 1, this);
}

} // namespace pumvale
