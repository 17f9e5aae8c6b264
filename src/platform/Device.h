#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class Reachability { None, CarrierData, LocalNetwork };

/// What the system tells about the machine that the game runs on. A question that it cannot answer throws.
class Device {
public:
    virtual ~Device() = default;

    /// As "DE"; empty when it is not known.
    virtual std::string countryCode() const = 0;
    /// As "de". Chinese is "zh-Hans" or "zh-Hant".
    virtual std::string language() const = 0;

    virtual std::string type() const = 0;
    virtual std::string model() const = 0;
    virtual std::string uniqueId() const = 0;
    virtual std::string advertisingId() const = 0;
    virtual std::string systemName() const = 0;
    virtual std::string osVersion() const = 0;
    virtual std::string osBuild() const = 0;
    virtual Reachability reachability() const = 0;

    /// Each maker has its own way to report a notch in the screen.
    virtual bool HasNotchInScreenAt(std::string_view maker) const = 0;
    virtual int GetNotchSizeAt(std::string_view maker) const = 0;
};

} // namespace platform
