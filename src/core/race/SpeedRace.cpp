/*
 * Lays a straight course as long as the race data asks, places both runners on it, and settles the
 * result at the finish. The player's crossing stores the result in _unshownResult, and RaceEnd
 * later hands it to the settlement window once. Segments stay laid between races until the count
 * changes or RecycleAssets returns them to the pool.
 */
#include "core/race/SpeedRace.h"

#include "core/race/runners/RaceAiBase.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/ui/WindowManager.h"
#include "ui/WindowId.h"

namespace pumvale {

namespace {

constexpr int PREPARED_SEGMENTS = 10;
constexpr int MALE_RIVAL = 1;

} // namespace

engine::Ref<SpeedRace> SpeedRace::Current() {
    return inst().As<SpeedRace>();
}

void SpeedRace::Describe(engine::Fields& field) {
    RaceManager::Describe(field);
    field.Required("startPos", _startPos);
    field.Required("endPos", _endPos);
    field.Required("ease", _ease);
}

void SpeedRace::CraetRaceAssets() {
    // Taking ten segments and returning them at once leaves them in the pool, ready for the first
    // race.
    KeepSegments(PREPARED_SEGMENTS);
    KeepSegments(0);
}

void SpeedRace::RecycleAssets() {
    KeepSegments(0);
}

void SpeedRace::KeepSegments(int count) {
    ObjectPooler& pooler = *ObjectPooler::inst();
    // Trimming from the back keeps the remaining segments in an unbroken row from the start.
    for (; std::ssize(_segments) > count; _segments.pop_back()) pooler.PutBack2Pool(_course.poolTag, _segments.back());
    while (std::ssize(_segments) < count) {
        const float distance = _course.START_DIST + static_cast<float>(_segments.size()) * _course.SPACING;
        const engine::Vec3 position = _startPiece->position() + engine::FORWARD * distance;
        _segments.emplace_back(pooler.PopFromPool(_course.poolTag, position, engine::NO_ROTATION));
    }
}

void SpeedRace::InitRaceRoadLength(int roadNums) {
    KeepSegments(roadNums);
    // On the running track two segments lie 24.55 and 73.65 beyond the start piece, which puts the
    // end piece at 73.65 + 26.77 = 100.42; with no segments it is at 2.18.
    const float endZ = _segments.empty() ? _startPiece->position().z + _course.MIN_DIST : _segments.back()->position().z + _course.END_DIST;
    QuonTransformExt::SetZ(*_endPiece, endZ);
    // Measured after the end piece has been placed, since the finish point has to move with it.
    _roadLength = _endPos[PLAYER]->position().z - _startPos[PLAYER]->position().z;
}

bool SpeedRace::CheckPosLessThanOneTenth(float z) const {
    // On a road of 100 this turns true with 10 left, and stays true beyond the finish, where the
    // difference is negative.
    return _endPos[PLAYER]->position().z - z <= _roadLength / 10;
}

void SpeedRace::EnterRace() {
    RaceManager::EnterRace();
    _unshownResult.reset();
    FitnessPlayer::inst()->TP(*_startPos[PLAYER]);

    _raceData = GameDataManager::Inst().GetRaceLevelData();
    InitRaceRoadLength(_raceData.poolNums);
    _raceAI = _raceData.aiGender == MALE_RIVAL ? _manAi : _womanAi;
    _raceAI->Init(_raceData);
    _raceAI->TP(*_startPos[RIVAL]);
}

void SpeedRace::AIRaceEnd(RaceAiBase& raceAi) {
    RaceManager::AIRaceEnd(raceAi);
    raceAi.TP(*_endPos[RIVAL]);
}

// The race is settled at the line, in one frame with the rival counted: the gym's level, the end of a series, and the prize owed,
// which the settlement pays. Whenever the game ends from here on, the next start has all of it.
void SpeedRace::PlayerRaceEnd() {
    RaceManager::PlayerRaceEnd();
    GameManager& game = *GameManager::inst();
    // The index is read after the base call, which has advanced it on a win, and before
    // SettleRace, which may begin the next theme.
    RaceResult result{.isWin = _rank == 1, .beaten = SavedProgress::raceAiIdx()};
    result.prize = result.isWin ? _raceData.winMoney : _raceData.loseMoney;
    result.isSeriesOver = game.SettleRace(result.isWin);
    if (!result.isSeriesOver) game.OweRacePrize(result.prize);
    _unshownResult = result;
}

void SpeedRace::RaceEnd() {
    // RecoverRace calls again after a pause; once the result has been taken, a repeated call does
    // nothing.
    if (_isStopRace || !_unshownResult) return;
    const RaceResult result = *_unshownResult;
    _unshownResult.reset();
    WindowManager::Close(WindowId::RACE);
    WindowManager::Open(WindowId::SETTLEMENT, result);
}

} // namespace pumvale
