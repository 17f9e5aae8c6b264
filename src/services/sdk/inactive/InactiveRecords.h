/*
 * Plain records with no behaviour, split between two namespaces: those of the facade and those of
 * the inner adapters.
 */
#pragma once

#include "services/sdk/ThirdSDK.h"

#include <cstdint>
#include <string>

// The records of the services that this game does not use.

namespace pumvale::ThirdSdk {

struct FcmData {
    std::string NotifyBody;
    StringMap Data;
};

struct UTNotifyData {
    int Id = 0;
    StringMap Data;
};

enum class FIRESTORE_DATA_TYPE { FSDT_SERVERTIME };

struct FireStoreData {
    // The braces give the zero value, which is FSDT_SERVERTIME, the sole enumerator.
    FIRESTORE_DATA_TYPE DataType{};
    std::int64_t DataValue = 0;
};

struct ThirdAdjustAttr {
    std::string network, campaignName;
};

} // namespace pumvale::ThirdSdk

namespace pumvale::ThirdInnerSdk {

struct AppsFlyerConversionData {
    // is_first_launch is text, not a bool, so it has to be compared as a string; when unset it is
    // empty.
    std::string af_adset_id, af_channel, is_first_launch;
};

struct GoogleCloudCacheData {
    std::string zone, timestamp, insertId;
    // The namespace is spelled out because StringMap is taken from the facade's side.
    ThirdSdk::StringMap dictLogParam;
};

struct Fb4AUtmContentSourceData {
    std::string data, nonce;
};

// Wraps its payload one level down, so the text is reached as source.data and its nonce as
// source.nonce.
struct Fb4AUtmContentData {
    Fb4AUtmContentSourceData source;
};

struct FbInstallReferrerData {
    std::string install_referrer;
};

struct FbInstallDecryptResult {
    // 64 bits wide; 0 is the default and so also stands for an id that was never filled in.
    std::int64_t campaign_id = 0;
    std::string campaign_name;
};

// The outer layer mirrors a nested object: the campaign is read through result.
struct FbInstallDecryptData {
    FbInstallDecryptResult result;
};

} // namespace pumvale::ThirdInnerSdk
