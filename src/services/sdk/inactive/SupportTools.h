#pragma once

#include "services/sdk/device/ThirdScreenAdaptUtil.h"

#include <string>
#include <string_view>

// Tools for a support page and for notched screens, which this game has no use for yet.
namespace pumvale::ThirdInnerSdk {

/// Writes a mail to the makers, with the facts about the device filled in.
class EmailTool {
public:
    static void SendEmailCross(const std::string& email, const std::string& subject, const std::string& body);
    static std::string EscapeURL(std::string_view url);
    static std::string EmailSubject();
    static std::string EmailBody();
};

/// Moves the UI out from under a notch at the side of the screen.
class ScreenAdaptUtil : public ThirdScreenAdaptUtil {
public:
    static inline int cutoutSize = 0;

    static void AdaptCutoutScreen(int size);
    static void OnScreenSizeChange();
    static void AdaptWidthAspect() {}
};

} // namespace pumvale::ThirdInnerSdk
