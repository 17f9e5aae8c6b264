/*
 * Registers the shared groundwork that the rest of the game builds on: the pools, camera rigs,
 * sound, threading and world UI probes. `Core` is among them, on which `PreloadWindow` runs its
 * loading routine.
 */
#include "core/loading/CustomizeLoadScene.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/base/Core.h"
#include "foundation/base/QuonTags.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/pool/ParticleStopCallback.h"
#include "foundation/pool/VirtualMatrix.h"
#include "foundation/pool/VirtualStacker.h"
#include "foundation/rigs/AutoFPS.h"
#include "foundation/rigs/CamFollower.h"
#include "foundation/rigs/GlobalSyncer.h"
#include "foundation/rigs/RigidChaser.h"
#include "foundation/sound/QuonAudioSourceProbe.h"
#include "foundation/sound/VibrateUtil.h"
#include "foundation/threading/QuonExectionQueue.h"
#include "foundation/threading/QuonMainThreadDispatcher.h"
#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

void RegisterFoundationComponents() {
    using engine::ComponentTypes;
    // `CustomizeLoadScene` comes from the core folder but is registered with this group.
    // `QuonTagger`, like `PuppetStack` and `CamZoomer` below, is declared in a header of another
    // name.
    ComponentTypes::Add<Core, QuonTagger, QuonExectionQueue, QuonMainThreadDispatcher, CustomizeLoadScene>();
    ComponentTypes::Add<ObjectPooler, ParticleStopCallback, VirtualMatrix, VirtualStacker, PuppetStack>();
    ComponentTypes::Add<AutoFPS, CamFollower, CamZoomer, GlobalSyncer, RigidChaser>();
    ComponentTypes::Add<QuonAudioSourceProbe, VibrateSmoother>();
    ComponentTypes::Add<QuonWorldUIProbe, FollowWorldUIProbe, BillboardWorldUIProbe>();
}

} // namespace pumvale
