#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

/// The store's record of the campaign through which the game was installed. It calls back on a thread of its own.
class ReferrerService {
public:
    using Referrer = std::map<std::string, std::string>;

    virtual ~ReferrerService() = default;

    /// Throws when the store cannot be asked.
    virtual void Fetch(std::function<void(const Referrer&)> done) = 0;
};

} // namespace platform
