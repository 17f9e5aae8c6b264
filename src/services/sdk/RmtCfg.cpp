#include "services/sdk/RmtCfg.h"

namespace pumvale {

RmtCfg& RmtCfg::inst() {
    static RmtCfg instance;
    return instance;
}

bool RmtCfg::RmtOpenFreePopupWindow() const {
    // With "and_popup_free" absent, "popup_free" is tried, then the built-in false. A present but
    // unreadable value gives false without trying the next.
    return FetchRmtValue<bool>(RmtCfgKey::POPUP_FREE);
}

bool RmtCfg::RmtOpenPowerWarningWindow() const {
    return FetchRmtValue<bool>(RmtCfgKey::INSUFFICIENT_POWER);
}

std::string RmtCfg::FormatKey(const std::string& key, bool fixPlatform) {
    return fixPlatform ? "and_" + key : key;
}

} // namespace pumvale
