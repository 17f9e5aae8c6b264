/*
 * Loads, saves and edits customers' fitness records. In memory each record is shared between the
 * set and its customer; for storage the set is copied into plain records and rebuilt from them on
 * loading. The helpers mark visited facilities as bits and write down the planned workout.
 */
#include "management/customers/CustomerFitnessData.h"

#include "core/config/PrefsDef.h"
#include "foundation/extend/Scalars.h"
#include "foundation/storage/PrefsJsonUtil.h"

#include <algorithm>
#include <functional>

namespace pumvale {

namespace {

constexpr std::size_t MAX_STORED_RECORDS = 100;
constexpr int WORKOUT_GAIN = 20;

} // namespace

void CustomerFitnessData::Describe(engine::Fields& field) {
    field("name", name);
    field("markToured", markToured);
    field("markVip", markVip);
    field("targetRidesType", targetRidesType);
    field("targetMuscleType", targetMuscleType);
    field("targetLevel", targetLevel);
    field("targetValue", targetValue);
    field("oldValue", oldValue);
    field("listPartPower", listPartPower);
    field("isFitnessEnd", isFitnessEnd);
    field("isLeaving", isLeaving);
}

namespace {

/// The set as it is stored: the records themselves, where the set shares them with their customers.
struct StoredSet {
    std::vector<CustomerFitnessData> records;

    void Describe(engine::Fields& field) { field("lstCustomerFitnessData", records); }
};

} // namespace

CustomerFitnessDataSet CustomerFitnessDataSet::FetchCache() {
    // With nothing stored, this yields an empty set.
    auto records = PrefsJsonUtil::GetObject<StoredSet>(PrefsDef::CUSTOMER_FITNESS_DATA).value_or(StoredSet()).records;
    // Leavers go before the count is checked, so they take no place from others.
    std::erase_if(records, std::mem_fn(&CustomerFitnessData::isLeaving));
    if (records.size() > MAX_STORED_RECORDS) {
        // The bits are compared as one number, so the highest facility decides: bit 3 alone (8)
        // ranks above bits 0 to 2 together (7). Equal records keep their stored order.
        std::ranges::stable_sort(records, std::greater(), &CustomerFitnessData::markToured);
        records.resize(MAX_STORED_RECORDS);
    }

    CustomerFitnessDataSet set;
    for (CustomerFitnessData& record : records)
        set.lstCustomerFitnessData.push_back(std::make_shared<CustomerFitnessData>(std::move(record)));
    return set;
}

void CustomerFitnessDataSet::Save(const CustomerFitnessDataSet& set) {
    StoredSet stored;
    // Copies the records, so the live ones stay with their customers.
    for (const auto& record : set.lstCustomerFitnessData) stored.records.push_back(*record);
    PrefsJsonUtil::SetObject(PrefsDef::CUSTOMER_FITNESS_DATA, stored);
}

namespace CustomerFitnessDataExtends {

bool hasToured(const CustomerFitnessData& data, int idx) {
    return BitUtil::GetBit(data.markToured, idx) != 0;
}

void Toured(CustomerFitnessData& data, int idx) {
    data.markToured = BitUtil::SetBit(data.markToured, idx, true);
}

void Untoured(CustomerFitnessData& data, int idx) {
    data.markToured = BitUtil::SetBit(data.markToured, idx, false);
}

std::shared_ptr<CustomerFitnessData> ApplyData(CustomerFitnessDataSet& set) {
    auto data = std::make_shared<CustomerFitnessData>();
    // The number is the set's size before adding: the first record of an empty set is "Adam0". A
    // name can recur after a removal, so it doesn't identify a record.
    data->name = "Adam" + std::to_string(set.lstCustomerFitnessData.size());
    return set.lstCustomerFitnessData.emplace_back(std::move(data));
}

void RemoveData(CustomerFitnessDataSet& set, const CustomerFitnessData& data) {
    // Compares addresses, not contents: pass the record held by the set, since a copy would match
    // nothing.
    std::erase_if(set.lstCustomerFitnessData, [&](const auto& record) { return record.get() == &data; });
}

void SetFitnessData(CustomerFitnessData& data, MuscleType muscleType, RidesType ridesType, int level) {
    data.targetRidesType = static_cast<int>(ridesType);
    data.targetMuscleType = static_cast<int>(muscleType);
    data.oldValue = data.listPartPower.at(MuscleIndex(muscleType));
    // A power of 30 gives an oldValue of 30 and a targetValue of 50, unless the maximum is lower.
    // This is only the plan; listPartPower itself isn't changed here.
    data.targetValue = std::min(data.oldValue + WORKOUT_GAIN, MAX_MUSCLE_POWER);
    data.targetLevel = level;
}

} // namespace CustomerFitnessDataExtends

} // namespace pumvale
