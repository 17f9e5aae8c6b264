#pragma once

#include "core/race/RaceManager.h"
#include "core/race/RaceResult.h"
#include "core/tables/TableRows.h"
#include "engine/base/Curve.h"

#include <array>
#include <optional>

namespace pumvale {

/// A race along a straight course, laid from pooled segments between a start piece and an end piece.
class SpeedRace : public RaceManager {
public:
    /// The race manager of the level, as a course.
    static engine::Ref<SpeedRace> Current();

    /// Eases the swing of the speed dial.
    const engine::Curve& ease() const { return _ease; }
    /// From the player's start to the finish.
    float roadLength() const { return _roadLength; }
    bool CheckPosLessThanOneTenth(float z) const;

    void EnterRace() override;
    void RaceEnd() override;
    void RecycleAssets() override;

    void Describe(engine::Fields& field) override;

protected:
    /// The measures of a kind of course, along z.
    struct Course {
        std::string_view poolTag;
        /// From the start piece to the first segment, from segment to segment, and from the last one to the end piece.
        float START_DIST, SPACING, END_DIST;
        /// From the start piece to the end piece when there are no segments.
        float MIN_DIST;
    };
    enum Lane { PLAYER, RIVAL };

    explicit SpeedRace(const Course& course) : _course(course) {}

    void CraetRaceAssets() override;
    void AIRaceEnd(RaceAiBase& raceAi) override;
    void PlayerRaceEnd() override;
    virtual void InitRaceRoadLength(int roadNums);

    engine::Ref<engine::SceneObject> _startPiece;
    engine::Ref<engine::SceneObject> _endPiece;
    /// By lane. The player's end point is also the finish that distances are measured to.
    std::array<engine::Ref<engine::SceneObject>, 2> _startPos;
    std::array<engine::Ref<engine::SceneObject>, 2> _endPos;

private:
    void KeepSegments(int count);

    Course _course;
    std::vector<engine::Ref<engine::SceneObject>> _segments;
    engine::Curve _ease;
    RaceLevelData _raceData;
    float _roadLength = 0;
    /// From the line until the settlement opens.
    std::optional<RaceResult> _unshownResult;
};

} // namespace pumvale
