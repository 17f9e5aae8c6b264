/*
 * Declares the lookup of a device's maker and the notch methods for four makers. The public
 * questions choose a maker's method, which either asks the device through the private helpers or
 * returns a fixed size.
 */
#pragma once

namespace pumvale::ThirdInnerSdk {

/// Who made the device, and how much of its screen a notch takes away, in pixels.
class ThirdScreenAdaptUtil {
public:
    // The lookup compares these names with the model's text, so renaming one changes which devices
    // it matches.
    enum class ManufacturerType { NONE, HUAWEI, XIAOMI, OPPO, VIVO, SAMSUNG, APPLE };

    static constexpr int StandDpi = 160;
    static constexpr bool hasBangs = false;
    static constexpr bool IsPad = false;
    static constexpr bool IsAS = false;

    static ManufacturerType manufacturer();
    static bool HasCutoutInScreen();
    static int CutoutSize();

    static bool HasCutoutInHuaWei() { return HasNotchAt("Huawei"); }
    static bool HasCutoutInXiaomi() { return HasNotchAt("Xiaomi"); }
    static bool HasCutoutInOppo() { return HasNotchAt("Oppo"); }
    static bool HasCutoutInVivo() { return HasNotchAt("Vivo"); }
    static int CutoutSizeInHuaWei() { return NotchSizeAt("Huawei", 0); }
    // 89 stands in only when the device throws; a size it does report, even 0, is returned as it
    // is.
    static int CutoutSizeInXiaomi() { return NotchSizeAt("Xiaomi", 89); }
    // Fixed, as is the size for Vivo: the device is not asked, so the number comes back whether or
    // not HasCutoutInOppo() is true.
    static int CutoutSizeInOppo() { return 80; }
    static int CutoutSizeInVivo() { return 32; }

private:
    static bool HasNotchAt(const char* maker);
    // The fallback belongs to the caller because it differs by maker: 0 for Huawei, 89 for Xiaomi.
    static int NotchSizeAt(const char* maker, int fallback);
};

} // namespace pumvale::ThirdInnerSdk
