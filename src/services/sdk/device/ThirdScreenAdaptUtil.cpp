/*
 * Finds the maker from the device's model name and sends the notch questions to that maker's own
 * methods. Both switches work from manufacturer(), which reads the model afresh on each call and
 * caches nothing. The answers that come from the device pass through AskDevice, so a standard
 * exception there turns into the fallback.
 */
#include "services/sdk/device/ThirdScreenAdaptUtil.h"

#include "engine/base/EnumNames.h"
#include "services/sdk/device/AskDevice.h"

#include <cctype>

namespace pumvale::ThirdInnerSdk {

using enum ThirdScreenAdaptUtil::ManufacturerType;

ThirdScreenAdaptUtil::ManufacturerType ThirdScreenAdaptUtil::manufacturer() {
    std::string model = platform::services().device->model();
    // The enumerator names are upper case, so the model is raised to match them. The cast to
    // unsigned char matters because std::toupper is undefined for negative values.
    for (char& letter : model) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // The first name found anywhere in the model wins. APPLE is not in this list, so it is never
    // returned.
    for (const ManufacturerType maker : {SAMSUNG, HUAWEI, VIVO, OPPO, XIAOMI})
        if (model.find(engine::EnumName(maker)) != std::string::npos) return maker;
    return NONE;
}

bool ThirdScreenAdaptUtil::HasCutoutInScreen() {
    switch (manufacturer()) {
    case HUAWEI: return HasCutoutInHuaWei();
    case XIAOMI: return HasCutoutInXiaomi();
    case OPPO: return HasCutoutInOppo();
    case VIVO: return HasCutoutInVivo();
    // SAMSUNG and NONE both end here and count as having no cutout.
    default: return false;
    }
}

int ThirdScreenAdaptUtil::CutoutSize() {
    switch (manufacturer()) {
    case HUAWEI: return CutoutSizeInHuaWei();
    case XIAOMI: return CutoutSizeInXiaomi();
    case OPPO: return CutoutSizeInOppo();
    case VIVO: return CutoutSizeInVivo();
    default: return 0;
    }
}

bool ThirdScreenAdaptUtil::HasNotchAt(const char* maker) {
    // A device that throws is taken to have no notch.
    return AskDevice(false, &platform::Device::HasNotchInScreenAt, maker);
}

int ThirdScreenAdaptUtil::NotchSizeAt(const char* maker, int fallback) {
    return AskDevice(fallback, &platform::Device::GetNotchSizeAt, maker);
}

} // namespace pumvale::ThirdInnerSdk
