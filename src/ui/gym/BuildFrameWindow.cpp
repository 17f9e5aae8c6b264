/*
 * Runs the window in which a facility is first built or given another skin. OnInit fetches the
 * panel, InitView fills the three grade rows from the price table, and InitControl wires the
 * buttons according to _from. Video and gem choices pass through Grant, which records and saves
 * the skin; the free first build goes straight to CompleteBuild. Choosing a skin already owned
 * goes through OnSelectBtnClick.
 */
#include "ui/gym/BuildFrameWindow.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/extend/Collections.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "ui/game/UIBuildFrame.h"

namespace pumvale {

using namespace UI::Game;

namespace {

const TicketPriceData& Prices() {
    return *GymManager::inst()->ticketPriceData();
}

} // namespace

// The facility is dereferenced here to find its saved record, so it must not be null.
BuildFrameWindow::BuildFrameWindow(FitnessFacilities* facility, int from)
    : _fitnessFacilities(facility), _ridesInst(GameManager::inst()->FetchRidesInst(facility->idx())), _from(from) {
    fitType = FitScreen::FullScreen;
    LockJoystick();
    PauseAdCountdown();
    CountAsTopWindow();
}

void BuildFrameWindow::OnInit() {
    GymWindow::OnInit();
    // InitView and InitControl both work on this panel, so it has to be fetched before them.
    _uiPanel = skin<UIBuildFrame>();
    InitView();
    InitControl();
    _uiPanel->compBuildLV->comBuildAD->btnBuild->Init();
}

void BuildFrameWindow::InitView() {
    UIBuildLVComp& rows = *_uiPanel->compBuildLV;
    const auto show = [this](UIBuildLV& row, Skin grade) {
        row.ctrlType->SetPage(static_cast<int>(_fitnessFacilities->ridesType()));
        // The grade serves as the index into both tables, for uses and for price rate.
        row.txtUse->SetVar("useCount", QuonListExtend::ClampedAt(Prices().arrRidesUseNum, grade));
        row.txtPriceRate->SetText("x" + std::to_string(QuonListExtend::ClampedAt(Prices().arrRidesPriceRate, grade)));
    };
    _uiPanel->ctrlType->SetPage(_from);
    show(*rows.comBuildFree, FREE_SKIN);
    show(*rows.comBuildAD, VIDEO_SKIN);
    show(*rows.comBuildGem, GEM_SKIN);
    rows.ctrlState->SetPage("withoutGems");
    rows.comBuildGem->btnBuild->txtGem->SetText(std::to_string(Prices().gemNum));
}

void BuildFrameWindow::InitControl() {
    const UIBuildLVComp& rows = *_uiPanel->compBuildLV;
    const auto onClick = [this](UIBuildLV& row, std::string_view page, void (BuildFrameWindow::*handler)()) {
        row.btnBuild->ctrlType->SetPage(page);
        row.btnBuild->onClick += {this, handler};
    };

    // On a first build the free row builds at once, and this method neither wires nor reveals the
    // close button.
    if (_from == FIRST_BUILD) {
        onClick(*rows.comBuildFree, "free", &BuildFrameWindow::OnClickBuildFree);
    } else {
        onClick(*rows.comBuildFree, "select", &BuildFrameWindow::OnFreeSelectBtnClick);
        _uiPanel->btnClose->onClick += {this, &BuildFrameWindow::OnCloseBtnClick};
        _uiPanel->tlShowCloseBtn->Play();
    }
    // maxSkinId is the highest grade granted so far, so a reskin that has reached the video grade
    // can select it again without another video.
    if (_from == RESKIN && _ridesInst->maxSkinId >= VIDEO_SKIN) {
        onClick(*rows.comBuildAD, "select", &BuildFrameWindow::OnADSelectBtnClick);
    } else {
        rows.comBuildAD->btnBuild->ctrlType->SetPage("video");
        rows.comBuildAD->btnBuild->OnVideoRwd += {this, &BuildFrameWindow::OnClickBuildAD};
    }
    onClick(*rows.comBuildGem, "gem", &BuildFrameWindow::OnClickBuildGem);
}

void BuildFrameWindow::OnClickBuildFree() {
    CompleteBuild(FREE_SKIN);
    Close();
}

void BuildFrameWindow::OnClickBuildAD() {
    Grant(VIDEO_SKIN);
}

void BuildFrameWindow::OnClickBuildGem() {
    // If the gems can't be spent, nothing is granted and the window stays open.
    if (GameManager::inst()->TryUseGem(Prices().gemNum)) Grant(GEM_SKIN);
}

void BuildFrameWindow::Grant(Skin grade) {
    _ridesInst->skinId = grade;
    // This only rises: after grade 2, choosing grade 0 changes skinId but leaves 2 here.
    _ridesInst->maxSkinId = std::max<int>(_ridesInst->maxSkinId, grade);
    GameManager::inst()->SaveRides();
    // A reskin changes the facility directly, while any other visit announces a finished build.
    if (_from == RESKIN)
        _fitnessFacilities->UpdateSkin();
    else
        CompleteBuild(grade);
    Close();
}

void BuildFrameWindow::CompleteBuild(Skin grade) {
    // The message carries the grade plus one, so grade 1 is sent as 2.
    MsgType::BUILD_COMPLETE(grade + 1);
}

void BuildFrameWindow::OnSelectBtnClick(int skinId) {
    // exchange stores the new skin and returns the old one, so choosing the current skin only
    // closes the window.
    if (std::exchange(_ridesInst->skinId, skinId) != skinId) {
        GameManager::inst()->InvalidateData();
        _fitnessFacilities->UpdateSkin();
    }
    Close();
}

} // namespace pumvale
