/*
 * Notes the thread it wakes on as the main thread, and passes the frame's time step on to
 * `TimeManager`.
 */
#include "foundation/base/Core.h"

#include "engine/base/Time.h"
#include "foundation/base/TimeManager.h"

namespace pumvale {

void Core::OnWake() {
    _isHegemony = true;
    mainThreadID = std::this_thread::get_id();
    SingletonMonoBase::OnWake();
}

void Core::OnUpdate() {
    TimeManager::Update(engine::Time::delta());
}

} // namespace pumvale
