#pragma once

#include "foundation/base/DelegateDef.h"

namespace pumvale {

// The bus only passes these along, so it needs no more than their names.
class Conductor;
class FitnessFacilities;
struct RidesInst;
enum class BtnType;
enum class HandItemType;

/// The event bus. Listen with `MsgType::MONEY_CHANGE += {this, &Counter::Refresh}`, and raise with `MsgType::MONEY_CHANGE()`.
struct MsgType {
    static inline Multicast<calleeVoid> MSG_THIRD_INIT;
    static inline Multicast<calleeVoid> LOBBY_MAIN_OPEN;
    static inline Multicast<calleeVoid> LOBBY_THIRD_INIT_COMPLETE;
    /// The consent question is settled.
    static inline Multicast<calleeVoid> UMP_INIT;
    static inline Multicast<calleeVoid> MONEY_CHANGE;
    static inline Multicast<calleeVoid> MONEY_SUCKED;
    static inline Multicast<calleeVoid> PLAYER_JOIN_CONDUCTOR;
    static inline Multicast<calleeBool2Void> AD_VIDEO_STATE_CHANGE;
    /// With the target level.
    static inline Multicast<calleeInt2Void> WAIT_PLAYER_WAKE;
    /// With the customer's object.
    static inline Multicast<calleeSceneObject2Void> CUSTOMER_FITNESS_END;
    /// With the chosen machine.
    static inline Multicast<calleeT2Void<FitnessFacilities&>> UPDATE_FITNESS_PROGRAM;
    static inline Multicast<calleeVoid> FITNESS_SPEED_UP;
    static inline Multicast<calleeVoid> FITNESS_CLICK_STOP;
    static inline Multicast<calleeT2Void<RidesInst&>> RIDES_UNLOCKED;
    static inline Multicast<calleeInt2Void> STOREHOUSE_UNLOCKED;
    /// The blend back to the idle camera has ended.
    static inline Multicast<calleeVoid> IDLE_CAMERA;
    /// With the kind of item that reached a stand or a garbage can.
    static inline Multicast<calleeT2Void<HandItemType>> ITEM_REFILL_COMPLETED;
    /// With how it was paid: 1 free, 2 an advert, 3 gems.
    static inline Multicast<calleeInt2Void> BUILD_COMPLETE;
    static inline Multicast<calleeVoid> GEM_CHANGE;
    static inline Multicast<calleeVoid> FREE_GEM_UPDATE;
    static inline Multicast<calleeT2Void<Conductor&>> STAFF_LEVEL_UP;
    /// With the number of decorations bought.
    static inline Multicast<calleeInt2Void> RIDE_SELECT;
    static inline Multicast<calleeT2Void<BtnType>> BUTTON_LV_UP;
    static inline Multicast<calleeVoid> FATIGUE_CHANGE;
    static inline Multicast<calleeVoid> UPDATE_BTN_STATE;
    /// True when the boost starts, false when it runs out.
    static inline Multicast<calleeBool2Void> AUTO_FITNESS;
    static inline Multicast<calleeBool2Void> AUTO_SPEND_MONEY;
    static inline Multicast<calleeVoid> SHOW_AD_5;
    static inline Multicast<calleeVoid> SHOW_AD_10;
    static inline Multicast<calleeVoid> CONPON_CHANGE;
};

} // namespace pumvale
