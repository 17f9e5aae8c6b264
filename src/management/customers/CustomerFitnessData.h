#pragma once

#include "core/character/CharacterTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

enum class RidesType;

/// A VIP is served by the player in person. A super customer trains alone, throws money and comes back for more.
enum class VipMark { Normal, Vip, Super };

/// A customer's record.
struct CustomerFitnessData {
    std::string name;
    /// A bit for each facility visited; bit 0 is the entrance.
    int markToured = 0;
    VipMark markVip = VipMark::Normal;
    /// The planned workout: a `RidesType`, a `MuscleType` and a level, each -1 while there is none.
    int targetRidesType = -1;
    int targetMuscleType = -1;
    int targetLevel = -1;
    /// That muscle's power after and before it.
    int targetValue = 0;
    int oldValue = 0;
    /// By `MuscleIndex`.
    std::vector<int> listPartPower = std::vector<int>(MUSCLE_COUNT);
    bool isFitnessEnd = false;
    bool isLeaving = false;

    void Describe(engine::Fields& field);
};

/// The records of all customers so far.
struct CustomerFitnessDataSet {
    std::vector<std::shared_ptr<CustomerFitnessData>> lstCustomerFitnessData;

    /// The stored set, without those who were leaving and cut to the hundred who had come furthest.
    static CustomerFitnessDataSet FetchCache();
    static void Save(const CustomerFitnessDataSet& set);
};

namespace CustomerFitnessDataExtends {
bool hasToured(const CustomerFitnessData& data, int idx);
void Toured(CustomerFitnessData& data, int idx);
void Untoured(CustomerFitnessData& data, int idx);
/// A new record in the set.
std::shared_ptr<CustomerFitnessData> ApplyData(CustomerFitnessDataSet& set);
void RemoveData(CustomerFitnessDataSet& set, const CustomerFitnessData& data);
void SetFitnessData(CustomerFitnessData& data, MuscleType muscleType, RidesType ridesType, int level);
} // namespace CustomerFitnessDataExtends

} // namespace pumvale
