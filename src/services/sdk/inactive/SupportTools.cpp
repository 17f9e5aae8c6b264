/*
 * Three unrelated helpers: decrypting text given in hex, opening an email to support with the
 * device's details filled in, and keeping the interface clear of a screen cutout. The email parts
 * are built separately and joined in SendEmailCross, which escapes them. The cutout's size is
 * stored once and read again whenever the overlay changes size.
 */
#include "services/sdk/inactive/SupportTools.h"

#include "core/text/GameText.h"
#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "engine/net/Address.h"
#include "engine/net/Cipher.h"
#include "foundation/ui/Toolkit.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/sdk/ServiceCfg.h"

#include <boost/algorithm/hex.hpp>
#include <fmt/format.h>

#include <cctype>

namespace pumvale::ThirdInnerSdk {

using engine::Application;

namespace {
// Two digits make one byte, so "4A6f" gives "Jo". boost throws on an odd number of digits or on a
// character that is not hex, and that reaches the caller of Decrypt.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    boost::algorithm::unhex(hex.begin(), hex.end(), std::back_inserter(bytes));
    return bytes;
}
} // namespace

std::string BouncyCastleAesGcmTool::Decrypt(std::string_view content, std::string_view key, std::string_view nonce) {
    // The cipher takes the key and nonce first, while this method takes the content first;
    // swapping two arguments would still compile.
    return engine::DecryptAesGcm(FromHex(key), FromHex(nonce), FromHex(content));
}

void EmailTool::SendEmailCross(const std::string& email, const std::string& subject, const std::string& body) {
    // Subject and body are escaped here, so callers pass plain text. Unescaped, an "&" in the
    // subject would start a new field, and text escaped beforehand would be escaped twice.
    engine::OpenAddress(fmt::format("mailto:{}?subject={}&body={}", email, EscapeURL(subject), EscapeURL(body)));
}

std::string EmailTool::EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char letter : url) {
        // std::isalnum needs a non-negative value, and the hex form needs 0 to 255. Each byte is
        // escaped alone: a space becomes "%20", and a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || std::string_view("-_.~").find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string EmailTool::EmailSubject() {
    return fmt::format("{} V{} {}", ServiceCfg::Load().productName, Application::version, platform::services().device->model());
}

std::string EmailTool::EmailBody() {
    const platform::Device& device = *platform::services().device;
    // The placeholders are filled by position, so a line added to the text needs its argument at
    // the same place in the list.
    return fmt::format("{}\nApp version={}\nDevice type={}\nDevice model={}\nDevice os={} {}\nDevice id={}\nScreen={}*{}\nLauguage={}\n",
                       GameText::COMMON_15(), Application::version, device.type(), device.model(), device.systemName(), device.osVersion(),
                       device.uniqueId(), engine::Screen::width(), engine::Screen::height(), device.language());
}

void ScreenAdaptUtil::AdaptCutoutScreen(int size) {
    // Stored before the call below, which reads it. That call applies the cutout now; the
    // subscription covers later changes of size.
    cutoutSize = size;
    OnScreenSizeChange();
    ui::Stage::overlay().onSizeChanged += &OnScreenSizeChange; // The overlay always has the size of the screen.
}

void ScreenAdaptUtil::OnScreenSizeChange() {
    // The stage applies the scale itself, so the root is placed in UI units.
    const engine::Vec2 cutout(cutoutSize, 0);
    // With a stage 2400 wide, a cutout of 89 and a scale of 2, the width is 1155.5, rounded up to
    // 1156 so that no gap is left at the edge.
    ui::Stage::root().SetSize(glm::ceil((ui::Stage::size() - cutout) / ui::Stage::scaleFactor()));
    // Moves the root right by the width taken off above, which leaves the strip free on the left:
    // 89 at a scale of 2 gives 44.5.
    ui::Stage::root().SetX(cutout.x / ui::Stage::scaleFactor());
}

} // namespace pumvale::ThirdInnerSdk
