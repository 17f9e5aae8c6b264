/*
 * Dresses the player for a job: PlayWork brings out the tool, sound or joystick lock that the work
 * type needs, and StopWork takes them back when that same job ends. Movement, audio, locks and
 * work speeds all go through the PlayerControl singleton, so it must exist before these methods
 * run.
 */
#include "management/player/PlayerConductor.h"

#include "foundation/sound/SoundCache.h"
#include "management/player/PlayerControl.h"

namespace pumvale {

namespace {
constexpr float TOOL_VOLUME = 0.5f;
}

void PlayerConductor::Describe(engine::Fields& field) {
    Conductor::Describe(field);
    field("speed2Sit", _speed2Sit);
    field("saobaObj", _saobaObj);
    field("medicalKitObj", _medicalKitObj);
}

void PlayerConductor::Move2Sit(engine::SceneObject& seat, engine::Action onSeated) {
    PlayerControl::inst()->FollowTarget(seat, _speed2Sit, std::move(onSeated));
}

void PlayerConductor::LeaveSit(engine::SceneObject& seat) {
    PlayerControl::inst()->StopFollow(&seat);
}

void PlayerConductor::PlayWork(IInterrupt& job) {
    PlayerControl& player = *PlayerControl::inst();
    switch (job.workType()) {
    case WorkType::Clean:
        Show(_saobaObj, true);
        player.PlayAudio(SoundCache::clean, TOOL_VOLUME);
        break;
    case WorkType::Repair:
        // Of these jobs only a repair holds the player in place. StopWork returns the lock by
        // testing the work type again, so a job must keep its type while it runs.
        player.LockJoystick(BreakJoyStickType::DUTY);
        player.PlayAudio(SoundCache::repair, TOOL_VOLUME);
        break;
    case WorkType::Cure: Show(_medicalKitObj, true); break;
    default: break;
    }
    Conductor::PlayWork(job);
}

void PlayerConductor::StopWork(IInterrupt& job) {
    // A stop from a job that is not the current one is ignored, or it would hide the tools and
    // silence the sound of the job in progress.
    if (_interrupt != &job) return;
    Show(_saobaObj, false);
    Show(_medicalKitObj, false);
    if (job.workType() == WorkType::Repair) PlayerControl::inst()->UnlockJoystick(BreakJoyStickType::DUTY);
    PlayerControl::inst()->StopAudio();
    Conductor::StopWork(job);
}

float PlayerConductor::GetWorkEfficiency(WorkType type) const {
    return PlayerControl::inst()->GetWorkEfficiency(type);
}

} // namespace pumvale
