/*
 * Hands the component classes of the package "Game" to the UI factory in one call. Each class
 * shown here carries its own item address in a URL constant, so the list needs nothing but the
 * types. The includes above supply their declarations, and several of them come from the
 * advertising widgets instead of this folder.
 */
#include "ui/game/GameBinder.h"

#include "services/ads/widgets/UIADTickerCom.h"
#include "services/ads/widgets/UIBtnStaffLevelUp.h"
#include "services/ads/widgets/UIFinishCoinRateCom.h"
#include "services/ads/widgets/VideoButtons.h"
#include "ui/game/UIADAutoSpendMoneyBtn.h"
#include "ui/game/UIADAutoWorkoutBtn.h"
#include "ui/game/UIADExerciseSpeedBtn.h"
#include "ui/game/UIADMoneyBtn.h"
#include "ui/game/UIADUnlimitedFatigueBtn.h"
#include "ui/game/UIAcePropsCom.h"
#include "ui/game/UIBackBtn.h"
#include "ui/game/UIBtnConfirmCancel.h"
#include "ui/game/UIBuildFrame.h"
#include "ui/game/UIBuildLV.h"
#include "ui/game/UIBuildLVComp.h"
#include "ui/game/UICardCom.h"
#include "ui/game/UICouponCom.h"
#include "ui/game/UICouponItem.h"
#include "ui/game/UIDreamBubbleCom.h"
#include "ui/game/UIFItnessCom.h"
#include "ui/game/UIFinishSelectBtn.h"
#include "ui/game/UIFitnessBtnCom.h"
#include "ui/game/UIFitnessFrame.h"
#include "ui/game/UIFitnessItmeComp.h"
#include "ui/game/UIFitnessPlanFrame.h"
#include "ui/game/UIFitnessPrgItemComp.h"
#include "ui/game/UIFitnessProgramItemComp.h"
#include "ui/game/UIFitnessProgress.h"
#include "ui/game/UIFrankWrapper.h"
#include "ui/game/UIFreeGemCom.h"
#include "ui/game/UIGameFrame.h"
#include "ui/game/UIGameProcessCom.h"
#include "ui/game/UIGemCom.h"
#include "ui/game/UIGemItem.h"
#include "ui/game/UIGlobalBufferCom.h"
#include "ui/game/UIGoBtn.h"
#include "ui/game/UIGuideFinger.h"
#include "ui/game/UIGuideFingerCom.h"
#include "ui/game/UIHRFrame.h"
#include "ui/game/UIItemBoxFrame.h"
#include "ui/game/UILeftGlobalBufferCom.h"
#include "ui/game/UILvUpItemBtn.h"
#include "ui/game/UIMoneyCom.h"
#include "ui/game/UIMoneyTipsCom.h"
#include "ui/game/UINoVideoBtn.h"
#include "ui/game/UIOpenBuildBtn.h"
#include "ui/game/UIPartIconComp.h"
#include "ui/game/UIPlayBtn.h"
#include "ui/game/UIPopupChallengeWarningFrame.h"
#include "ui/game/UIPopupDopingFrame.h"
#include "ui/game/UIPopupMoneyFrame.h"
#include "ui/game/UIPopupPropertyFrame.h"
#include "ui/game/UIPopupSettlementFrame.h"
#include "ui/game/UIPowerCom.h"
#include "ui/game/UIPowerUpTipCom.h"
#include "ui/game/UIPrefabEffectWrapper.h"
#include "ui/game/UIPumvaleFrame.h"
#include "ui/game/UIRaceBtn.h"
#include "ui/game/UIRaceFrame.h"
#include "ui/game/UIRateUsAskFrame.h"
#include "ui/game/UIRidesBtn.h"
#include "ui/game/UIRidesItemCom.h"
#include "ui/game/UIRidesSelectCom.h"
#include "ui/game/UIRidesUnlockProcessCom.h"
#include "ui/game/UISettingFrame.h"
#include "ui/game/UISettlementFrame.h"
#include "ui/game/UISpeedDialCom.h"
#include "ui/game/UIStaffAttributesCom.h"
#include "ui/game/UIStaffIcon.h"
#include "ui/game/UIStaffItemsCom.h"
#include "ui/game/UISuitcaseFrame.h"
#include "ui/game/UISupermeCom.h"
#include "ui/game/UISupermeFrame.h"
#include "ui/game/UITipsUICom.h"
#include "ui/game/UITxtTipComp.h"
#include "ui/game/UIUnLockBtn.h"
#include "ui/game/UIUnlockStaffFrame.h"
#include "ui/game/UIVipProgressCom.h"
#include "ui/game/UIWalkStick.h"

namespace pumvale::UI::Game {

// Code elsewhere counts on these classes. UIFitnessPrgItemComp casts its list rows to
// UIFitnessItmeComp by reference, which throws std::bad_cast if a row was made as another class.
// UICouponItem goes through CreateInstance and uses the result at once. A layout with typed
// children relies on theirs as well, so the chain UIBuildFrame, UIBuildLVComp, UIBuildLV and
// UIBuildBtn is listed in full.
void GameBinder::BindAll() {
    // The order follows no nesting: UIFitnessPlanFrame stands before the UIFitnessItmeComp that it
    // contains, while UIPartIconComp stands before its holder. Take care with names that differ by
    // a few letters, since UIFitnessPrgItemComp and UIFitnessProgramItemComp are two classes, and
    // the first contains the second. A class need not have a header of its own name: UIBuildLV.h,
    // for one, gets UIBuildBtn through VideoButtons.h.
    ui::Factory::Bind<UIADTickerCom, UISuitcaseFrame, UIBtnAD, UIPartIconComp, UIFitnessProgramItemComp, UIFitnessProgress, UIRaceFrame,
                      UIBtnPopUpWindowAd, UIPopupMoneyFrame, UIPopupDopingFrame, UIGameFrame, UIItemBoxFrame, UIGuideFinger, UIFitnessFrame,
                      UIRidesUnlockProcessCom, UIFitnessPlanFrame, UIFitnessItmeComp, UIFinishSelectBtn, UIPumvaleFrame, UIFItnessCom,
                      UILvUpItemBtn, UIRaceBtn, UITipsUICom, UIPopupChallengeWarningFrame, UIBtnConfirmCancel, UIOpenBuildBtn,
                      UIFitnessPrgItemComp, UIPrefabEffectWrapper, UICardCom, UIPopupSettlementFrame, UIGoBtn, UIStaffAttributesCom,
                      UIGlobalBufferCom, UIFinishCoinRateCom, UINoVideoBtn, UISpeedDialCom, UIGameProcessCom, UISupermeFrame, UISupermeCom,
                      UISupermeBtn, UIVipProgressCom, UIFitnessBtnCom, UIMoneyTipsCom, UIPopupPropertyFrame, UIAcePropsCom, UIADMoneyBtn,
                      UIADUnlimitedFatigueBtn, UIADExerciseSpeedBtn, UIADAutoWorkoutBtn, UIADAutoSpendMoneyBtn, UIHRFrame, UIStaffItemsCom,
                      UIStaffIcon, UIBtnStaffLevelUp, UILeftGlobalBufferCom, UISettingFrame, UIRateUsAskFrame, UIGuideFingerCom,
                      UIDreamBubbleCom, UIFrankWrapper, UIMoneyCom, UIFreeGemCom, UIGemCom, UIGemItem, UIPowerUpTipCom, UISettlementFrame,
                      UIPlayBtn, UIUnlockStaffFrame, UIBtnGetStaffMultAd, UIBuildFrame, UIBuildLV, UIBuildLVComp, UITxtTipComp, UIPowerCom,
                      UIBuildBtn, UICouponCom, UIBackBtn, UICouponItem, UIRidesItemCom, UIUnLockBtn, UIRidesSelectCom, UIRidesBtn,
                      UIWalkStick>();
}

} // namespace pumvale::UI::Game
