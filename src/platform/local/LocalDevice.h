#pragma once

#include "platform/Device.h"

namespace platform {

/// A desktop computer. Its country and language come from the locale, and it has no ids by which it could be told from another.
class LocalDevice : public Device {
public:
    std::string countryCode() const override;
    std::string language() const override;

    std::string type() const override { return "Desktop"; }
    std::string model() const override;
    std::string uniqueId() const override { return "n/a"; }
    std::string advertisingId() const override { return {}; }
    std::string systemName() const override;
    std::string osVersion() const override;
    std::string osBuild() const override;
    /// The stand-ins are always within reach.
    Reachability reachability() const override { return Reachability::LocalNetwork; }

    bool HasNotchInScreenAt(std::string_view) const override { return false; }
    int GetNotchSizeAt(std::string_view) const override { return 0; }
};

} // namespace platform
