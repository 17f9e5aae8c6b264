#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"

#include <map>

namespace pumvale::ThirdSdk {

enum class THIRD_EVENT_TYPE {
    TET_FIREBASE_CHECK_DEPENDENCIES = 0,
    TET_FIREBASE_INIT_COMPLETE = 1,
    TET_FIREBASE_INIT_FAILURE = 2,
    TET_FIREBASE_LOGIN_UPDATE = 3,
    TET_FIREBASE_LOGIN_SUCCESS = 4,
    TET_FIREBASE_LOGOUT = 5,
    TET_FIREBASE_DEEP_LINK_URL = 6,
    TET_FIREBASE_GET_USER_DATA_FROM_DTTABASE = 7,
    TET_FIREBASE_GET_USER_DATA_FROM_FIRESTORE = 8,
    TET_FIREBASE_GET_INSTANCE_ID = 9,
    TET_FB_INIT_COMPLETE = 10,
    TET_FB_LOGIN_SUCCESS = 11,
    TET_FB_SHARE = 12,
    TET_FB_INVITE = 13,
    TET_FB_DEEP_LINK_URL = 14,
    TET_FB_DEEP_LINK_URL_FIRST_GET = 15,
    TET_FCM_MESSAGE = 25,
    TET_NOTIFICATIONS_CLICK = 26,
    TET_NOTIFICATIONS_MESSAGE = 27,
    TET_REMOTE_CONFIG_SUCCESS = 28,
    TET_GOOGLE_LOGIN_FAILURE = 29,
    TET_UMENG_INIT_COMPLETE = 30,
    TET_APPSFLYER_DEEP_LINK_URL = 31,
    TET_BAIDUAD_NOTIFY = 32,
    TET_KOCHAVA_ATTR = 33,
    TET_KOCHAVA_CREATIVE = 34,
    TET_TAURUS_ADS_NOTIFY = 35,
    TET_HUAWEI_ANALYTICS_INIT_COMPLETE = 36,
    TET_IDFA_PERMISSION_REQ_COMPLETE = 37,
    TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE = 38,
    TET_IDFA_PERMISSION_RETRY = 39,
    TET_TENJIN_DEEP_LINK_URL = 40,
    TET_GOOGLE_INSTALL_REFERRER = 41,
    TET_TGCENTER_INIT_COMPLETE = 42,
    TET_TGCENTER_USER_REJECT_PRIVACY = 43,
    TET_GAME_ANALYTICS_INIT_COMPLETE = 44,
    TET_ADJUST_INIT_COMPLETE = 45,
    TET_ADJUST_ATTRIBUTE_CHANGE = 46,
    TET_ADMOB_INIT_COMPLETE = 49,
    TET_GOOGLE_CLOUD_INIT_COMPLETE = 50,
    TET_ADMOB_AD_SHOW = 51,
    TET_THIRD_SDK_INIT_COMPLETE = 52,
    TET_AD_INIT_COMPLETE = 53,
    TET_DROVIX_INIT_COMPLETE = 54,
    TET_GET_APP_SET_ID = 55,
    TET_THIRD_MARK_FB4A_USER = 56,
    TET_UMP_INIT_COMPLETE = 57,
    TET_GDH5_GAME_STATE = 58,
    TET_QUON_CROSS_URL = 59,
};

/// The numbered events by which the outside services answer. Listeners always hear them on the main thread.
class ThirdEvent {
public:
    using Listener = engine::Delegate<void(const engine::Json& param)>;

    static ThirdEvent& inst();

    /// Safe on any thread. The event is queued, and reaches whoever listens when its turn comes.
    void SendEvent(THIRD_EVENT_TYPE eventType, engine::Json param = {});
    /// A listener that is already there moves to the end of the order.
    void AddListener(THIRD_EVENT_TYPE eventType, const Listener& listener);
    void RemoveListener(THIRD_EVENT_TYPE eventType, const Listener& listener);

private:
    ThirdEvent() = default;

    std::map<THIRD_EVENT_TYPE, engine::Event<const engine::Json&>> _list;
};

} // namespace pumvale::ThirdSdk
