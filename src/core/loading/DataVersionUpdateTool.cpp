/*
 * Compares each update's number with the stored one and runs those above it, storing progress
 * after every step.
 */
#include "core/loading/DataVersionUpdateTool.h"

#include "core/config/PrefsDef.h"
#include "engine/storage/Settings.h"

namespace pumvale {

using engine::Settings;

void DataVersionUpdateTool::OnFirstLogin() const {
    Settings::SetInt(PrefsDef::DATA_UPDATE_VERSION, lstUpdateStructs.empty() ? DefaultNumber : lstUpdateStructs.back().number);
}

void DataVersionUpdateTool::DoDataUpdate() const {
    if (!Settings::HasKey(PrefsDef::DATA_UPDATE_VERSION)) Settings::SetInt(PrefsDef::DATA_UPDATE_VERSION, DefaultNumber);
    for (const UpdateStruct& update : lstUpdateStructs) {
        // The list has to ascend: once 3 has run, a 2 placed after it is skipped for good.
        if (update.number <= Settings::GetInt(PrefsDef::DATA_UPDATE_VERSION)) continue;
        update.func();
        Settings::SetInt(PrefsDef::DATA_UPDATE_VERSION, update.number);
    }
}

} // namespace pumvale
