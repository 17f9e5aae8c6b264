#include "services/sdk/ServiceCfg.h"

#include "engine/base/Fields.h"

namespace pumvale {

ServiceCfg ServiceCfg::Load() {
    const auto file = engine::Resources::Require<engine::TextAsset>("cfg/ServiceCfg");
    try {
        return engine::FromJsonText<ServiceCfg>(file->text, file->name);
    } catch (const engine::DataError&) {
        // The parser's own message quotes the text round the mistake, which may be the secret.
        throw engine::DataError(file->name + ": malformed settings");
    }
}

void ServiceCfg::Describe(engine::Fields& field) {
    field("productName", productName);
    field("applicationId", applicationId);
    field("storePagePrefix", storePagePrefix);
    field("installInfoUrl", installInfoUrl);
    field("attributionKey", attributionKey);
    field("attributionSecret", attributionSecret);
    field("advertTestDevices", advertTestDevices);
}

} // namespace pumvale
