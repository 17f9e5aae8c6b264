#pragma once

#include "services/sdk/device/ThirdScreenAdaptUtil.h"

#include <string>
#include <string_view>

// Tools for referrers, a support page and notched screens, which this game has no use for yet.
namespace pumvale::ThirdInnerSdk {

/// Opens the encrypted campaign data that a referrer can carry.
class BouncyCastleAesGcmTool {
public:
    /// All three are hexadecimal. Throws when they are not, or do not belong together.
    static std::string Decrypt(std::string_view content, std::string_view key, std::string_view nonce);
};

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
