/*
 * Runs the race HUD from the countdown to the finish. The end of the countdown sets `_isRacing`,
 * and from then on the markers move and taps count. The pointer can follow the runner's speed,
 * swing after a tap or spin during a boost; `_isClick` and `_isAceProps` record the last two, and
 * `_tlRotate` holds the tween of either. `RaceEnd` stops the tween, the input and the hint timer.
 */
#include "ui/race/RaceFrameWindow.h"

#include "core/config/PrefsDef.h"
#include "core/race/SpeedRace.h"
#include "core/race/runners/PlayerSpeedRaceControl.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/TableRows.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/PumvaleManager.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/WindowManager.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/WindowId.h"
#include "ui/game/UIRaceFrame.h"
#include "ui/offers/PopupDopingFrameWindow.h"

#include <array>

namespace pumvale {

namespace {
/// The pointer's angle at top speed; at the lowest it is as far to the other side.
constexpr float TOP_ANGLE = 102;
/// From here on tapping gains so little that it is no longer asked for.
constexpr float NEAR_TOP_ANGLE = 101.5f;
constexpr float SWING_SECONDS = 0.15f;
constexpr float HINT_DELAY = 2;
constexpr float BOOST_SECONDS = 3;
// Ten full turns past the top, 102 + 3600 = 3702 degrees, so the spin ends pointing in the same
// direction as top speed.
constexpr float BOOST_END_ANGLE = TOP_ANGLE + 10 * 360;
constexpr float COURSE_START_Z = 1000;
} // namespace

void RaceFrameWindow::OnInit() {
    FullScreenWindow::OnInit();
    _uiPanel = skin<UI::Game::UIRaceFrame>();
    _inst = this;
    InitView();
    _uiPanel->clickArea->onTouchBegin += {this, &RaceFrameWindow::OnTap};
    _uiPanel->comAceProps->onClick += {this, &RaceFrameWindow::OnAcePropsClick};
    // Otherwise the countdown waits until `PlayRace` is called from outside.
    if (RaceManager::inst()->startRace()) PlayRace();
}

void RaceFrameWindow::InitView() {
    const GameManager& game = *GameManager::inst();
    const float lowest = game.GetFootBtnData().minSwimSpeed;
    // The factor scales both ends: a lowest speed of 4, a gain of 6 and a factor of 1.5 give a
    // dial from 6 to 15.
    _speedRange = engine::Vec2(lowest, lowest + game.GetHandBtnData().swimSpeedAdd) * PumvaleManager::inst()->raceSpeedAddition();

    const UI::Game::UISpeedDialCom& dial = *_uiPanel->comDial;
    const std::array<ui::Text*, 7> labels{dial.txtSpeed1, dial.txtSpeed2, dial.txtSpeed3, dial.txtSpeed4,
                                          dial.txtSpeed5, dial.txtSpeed6, dial.txtSpeed7};
    for (std::size_t mark = 0; mark < labels.size(); ++mark) {
        // Seven marks make six equal steps, so a dial from 6 to 15 reads 6, 7.5, 9 and so on up to
        // 15.
        const float share = static_cast<float>(mark) / (labels.size() - 1);
        labels[mark]->SetText(PumvaleMoneyFormat::UpToOneDecimal(engine::Lerp(_speedRange.x, _speedRange.y, share)));
    }
    UpdateRotation(_speedRange.x);
}

void RaceFrameWindow::PlayRace() {
    _uiPanel->tlStart->Play({this, &RaceFrameWindow::OnCountdownEnd});
}

void RaceFrameWindow::OnCountdownEnd() {
    RaceManager::inst()->StartRace();
    _isRacing = true;
    ShowFinger();
    // The button may appear with a count of zero; a click on it then leads to the doping offer.
    if (engine::Settings::GetInt(PrefsDef::FIRST_WIN) == 1 || PumvaleManager::inst()->aceProps() > 0) ShowAceProps();
}

void RaceFrameWindow::OnUpdate() {
    FullScreenWindow::OnUpdate();
    if (!_isRacing) return;
    PlaceMarker(*_uiPanel->comGamePrg->player, FitnessPlayer::inst()->transform().position().z);
    PlaceMarker(*_uiPanel->comGamePrg->ai, RaceManager::inst()->GetAiPos().z);
}

void RaceFrameWindow::PlaceMarker(ui::Widget& marker, float worldZ) const {
    // The runners coast past the line; their markers stop at it.
    const float progress = engine::Clamp01((worldZ - COURSE_START_Z) / SpeedRace::Current()->roadLength());
    marker.SetX(progress * _uiPanel->comGamePrg->imgBar->width());
}

float RaceFrameWindow::AngleOf(float speed) const {
    // Maps the range evenly onto the dial: from 6 to 15, a speed of 6 gives -102 degrees, 10.5
    // gives 0 and 15 gives 102.
    return (2 * engine::InverseLerp(_speedRange.x, _speedRange.y, speed) - 1) * TOP_ANGLE;
}

void RaceFrameWindow::UpdateSpeedDial(float speed) {
    // During a tap's swing `_angle` already holds the target, so following the speed would pull
    // the pointer off its way.
    if (_isClick || speed <= _speedRange.x) return;
    UpdateRotation(speed);
    if (_angle >= NEAR_TOP_ANGLE) _uiPanel->comFinger->SetVisible(false);
}

void RaceFrameWindow::UpdateRotation(float speed) {
    _angle = AngleOf(speed);
    _uiPanel->comDial->pointer->SetRotation(_angle);
}

void RaceFrameWindow::ShowFinger() {
    // Tested at the time of the call, because a boost may have begun or the speed may have risen
    // while the hint's timer was running.
    if (_angle < NEAR_TOP_ANGLE && !_isAceProps) _uiPanel->comFinger->SetVisible(true);
}

void RaceFrameWindow::OnTap() {
    // The exact comparison can hold: the top of the range maps to (2 * 1 - 1) * 102, and a boost
    // assigns the constant itself.
    if (!_isRacing || _isAceProps || _isClick || _angle == TOP_ANGLE) return;
    _isClick = true;
    // `_angle` takes the new value at once, while the pointer needs the length of the swing to get
    // there.
    _angle = AngleOf(PlayerSpeedRaceControl::Current()->OnRaceClick());
    _tlRotate = _uiPanel->comDial->pointer->TweenRotate(_angle, SWING_SECONDS)
                    .SetEase(SpeedRace::Current()->ease())
                    .OnComplete({this, &RaceFrameWindow::OnSwingEnd});
    _uiPanel->comFinger->SetVisible(false);
}

void RaceFrameWindow::OnSwingEnd() {
    _isClick = false;
    PlayerSpeedRaceControl::Current()->SetIsRaceClick(false);
    ui::Timers::After(HINT_DELAY, {this, &RaceFrameWindow::ShowFinger});
}

void RaceFrameWindow::OnAcePropsClick() {
    PumvaleManager& workout = *PumvaleManager::inst();
    if (workout.aceProps() <= 0) {
        // The race is stopped before the offer opens. `FROM_RACE` tells the popup to recover it
        // when it resumes.
        RaceManager::inst()->StopRace();
        return WindowManager::Open(WindowId::DOPING_POPUP, PopupDopingFrameWindow::FROM_RACE);
    }

    workout.AddAceProps(-1);
    SavedProgress::MarkFirst(PrefsDef::FIRST_USE_PROPS);
    PlayerSpeedRaceControl::Current()->OnUseAceProps();
    _isAceProps = true;
    // The swing of an earlier tap may be cut off below, so its flag is cleared here and not left
    // to `OnSwingEnd`.
    _isClick = false;
    _angle = TOP_ANGLE;
    _uiPanel->comAceProps->SetVisible(false);
    _uiPanel->comFinger->SetVisible(false);

    const auto finish = [this] {
        EndAceProps();
        ShowAceProps();
    };
    // A swing still under way would turn the same pointer as the spin.
    engine::Kill(_tlRotate);
    _tlRotate =
        _uiPanel->comDial->pointer->TweenRotate(BOOST_END_ANGLE, BOOST_SECONDS).SetEase(engine::Ease::Linear).OnComplete({this, finish});
}

void RaceFrameWindow::EndAceProps() {
    PlayerSpeedRaceControl::Current()->OnUseAcePropsEnd();
    // Takes the rotation from 3702 back to 102 degrees. It looks the same, but the next swing
    // starts from 102 and does not unwind ten turns.
    _uiPanel->comDial->pointer->SetRotation(TOP_ANGLE);
    _isAceProps = false;
}

void RaceFrameWindow::ShowAceProps() {
    _uiPanel->comAceProps->SetVisible(true);
    UpdateAcePropsNum();
}

void RaceFrameWindow::UpdateAcePropsNum() {
    _uiPanel->comAceProps->txtNum->SetVar("count", PumvaleManager::inst()->aceProps());
}

engine::SceneObject& RaceFrameWindow::PosGlobal2FlyIn() const {
    return _uiPanel->comAceProps->displayObject();
}

void RaceFrameWindow::RaceEnd() {
    engine::Kill(_tlRotate);
    // With the tween killed, `finish` is not relied on to end the boost, and the button is not
    // brought back.
    if (_isAceProps) EndAceProps();
    _uiPanel->clickArea->onTouchBegin -= {this, &RaceFrameWindow::OnTap};
    _uiPanel->comAceProps->onClick -= {this, &RaceFrameWindow::OnAcePropsClick};
    // A hint still pending would show the finger again after the finish.
    ui::Timers::Remove({this, &RaceFrameWindow::ShowFinger});
    _uiPanel->comAceProps->SetVisible(false);
    _uiPanel->comFinger->SetVisible(false);
}

} // namespace pumvale
