/*
 * Registers the component types of the boot, camera, character, workout and race code, so that
 * scenes and prefabs can name them. It runs once in `Launch::Prepare`, ahead of the "Boot" scene.
 * The types are plain template arguments, so a type is known to the scenes only if it stands in
 * one of these lists.
 */
#include "app/components/Components.h"
#include "core/boot/GameInit.h"
#include "core/boot/PreloadInit.h"
#include "core/camera/CameraManager.h"
#include "core/character/AnimationEvent.h"
#include "core/character/CustomerActor.h"
#include "core/character/LocationAdaptation.h"
#include "core/character/SkinControl.h"
#include "core/character/items/HandItemControl.h"
#include "core/character/items/Towel.h"
#include "core/character/items/WaterBottle.h"
#include "core/character/muscles/ManMuscle.h"
#include "core/character/muscles/WomanMuscle.h"
#include "core/effects/EmojiPlayer.h"
#include "core/effects/ParticleEndPosFixer.h"
#include "core/machine/AnimationSignal.h"
#include "core/machine/FacilitieSkinControl.h"
#include "core/race/RaceEndTrigger.h"
#include "core/race/RunRaceManager.h"
#include "core/race/SwimRaceManager.h"
#include "core/race/runners/PlayerRunRace.h"
#include "core/race/runners/PlayerSwimRace.h"
#include "core/race/runners/RunAI.h"
#include "core/race/runners/SwimAI.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/DecorateItem.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/world/GameWorldUIStage.h"
#include "ui/world/NumTipsWorldUI.h"

namespace pumvale {

// Several types, such as `Muscle`, `RaceManager` and `GroundDecorate`, have no include of their
// own name and come in through another header above. An include that looks spare may therefore be
// the one that declares them.
void RegisterCoreComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Add<GameInit, PreloadInit, GameManager, GameDataManager, CameraManager, EmojiPlayer, ParticleEndPosFixer>();
    ComponentTypes::Add<PumvaleManager, FitnessPlayer, FitnessRides, DecorateItem, GroundDecorate, DumbbellDecorate, RidesDecorate>();
    ComponentTypes::Add<CustomerActor, AnimationEvent, SkinControl, LocationAdaptation, HandItem, Towel, WaterBottle, HandItemControl>();
    ComponentTypes::Add<Muscle, BodyMuscle, MuscleControl, ManMuscle, WomanMuscle, FacilitieSkinControl, FitnessModelControl>();
    ComponentTypes::Add<RaceManager, RunRaceManager, SwimRaceManager, RaceEndTrigger>();
    ComponentTypes::Add<PlayerRaceBase, PlayerRunRace, PlayerSwimRace, RaceAiBase, RunAI, SwimAI>();
    ComponentTypes::Add<GameWorldUIStage, NumTipsWorldUI>();
    // `AnimationSignal` is registered as a `StateBehaviour`, apart from the components, so it does
    // not belong in the lists above.
    engine::StateBehaviour::Register<AnimationSignal>();
}

} // namespace pumvale
