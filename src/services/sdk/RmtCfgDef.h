#pragma once

#include "engine/base/Json.h"

#include <string>

namespace pumvale {

/// The keys of the remote configuration.
namespace RmtCfgKey {
inline constexpr char AD_CFG[] = "Ad_Cfg_V1";
inline constexpr char POPUP_FREE[] = "popup_free";
inline constexpr char INSUFFICIENT_POWER[] = "Insufficient_Power";
} // namespace RmtCfgKey

/// What the remote configuration's keys mean while the service has no value for them.
class RmtCfgDef {
public:
    /// Null until `InitDefault`.
    static inline engine::Json defaultCfg;
    static inline std::string AdCfgDefault;
    /// The resource that holds the advert configuration that the game comes with.
    static constexpr char AD_CFG_FILE[] = "cfg/AdCfg";

    /// Only the first call acts.
    static void InitDefault();
    static std::string ReadAdDefaultCfg();
};

} // namespace pumvale
