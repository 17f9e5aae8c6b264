#pragma once

#include "foundation/base/SingletonMonoBase.h"
#include "management/guide/GuideId.h"

namespace pumvale {

class GuideCamProbe;
class PlayerGuidePointer;
struct RidesInst;

/// Keeps the tutorial's marks, and owns its arrow, pointer and camera. The `BehaviourTree` on its object, which `waitsForStart`, leads.
/// Fields: `objGuideArrow` (put on the floor at the target), `pointer`, `probeCamGuide`.
class GuideManager final : public SingletonMonoBase<GuideManager> {
public:
    /// The slot of the first room that the player pays for.
    static constexpr int FIRST_BOUGHT_SLOT = 103;

    bool isUnlcokCamera = false;

    /// There is a tutorial, and that step is not done.
    static bool IsPending(GUIDE_ID id) { return inst() && !inst()->HasFinished(id); }

    /// Starts the tree, once.
    void Init();
    GuideCamProbe* probeCamGuide() const { return _probeCamGuide; }

    bool HasFinished(GUIDE_ID id) const;
    void FinishGuide(GUIDE_ID id, bool force = false, bool silence = false);
    bool HasAllGuideFinished() const { return _strGuideMarks.find('0') == std::string::npos; }
    bool HasFinishedUIGuide(UIGuideId id) const;
    void FinishUIGuide(UIGuideId id);
    /// In memory only.
    void ClearUIGuide();

    void ShowGuideArrowAt(engine::Vec3 position);
    void GuidePlayer2(engine::Vec3 position);
    /// Hides the arrow and the pointer.
    void Prepare4NewGuide();
    void DoCameraGuideFollow(engine::SceneObject& followTarget);
    void CompleteCameraGuideFollow();
    void ApplyGuide4MovingCargo(int state);
    void ApplyGuide4MovingCargoPosIn(engine::SceneObject* posIn);
    void Try2SendGuideEnd(GUIDE_ID) {}

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    void OnMoneySucked();
    void OnRidesUnlocked(RidesInst& inst);
    void OnPlayerJoinConductor();

    engine::Ref<engine::SceneObject> _objGuideArrow;
    engine::Ref<PlayerGuidePointer> _pointer;
    engine::Ref<GuideCamProbe> _probeCamGuide;

    /// A '0' or a '1' for each step.
    std::string _strGuideMarks, _strUIGuideMarks;
    bool _hasInited = false;
};

} // namespace pumvale
