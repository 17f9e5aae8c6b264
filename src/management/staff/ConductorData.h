#pragma once

#include "management/DataAsset.h"

namespace pumvale {

/// A staff member's name and levels.
struct ConductorData : DataAsset<ConductorData> {
    std::string npcName;
    /// Its icon, and its place among the staff of its type.
    int iconIdx = 0;
    /// Jobs before it falls asleep; 0 for never.
    int jobCount = 0;
    /// By level: the value, the price of reaching that level, and the videos that reach it instead.
    std::vector<engine::Vec3> arrMoveSpeed;
    /// The value is a ticket man's check time, a porter's load, or the percent of a job that the others do in a second.
    std::vector<engine::Vec3> arrWorkEfficiency;

    void Describe(engine::Fields& field) {
        field("npcName", npcName);
        field("iconIdx", iconIdx);
        field("jobCount", jobCount);
        field("arrMoveSpeed", arrMoveSpeed);
        field("arrWorkEfficiency", arrWorkEfficiency);
        field.Check(!arrMoveSpeed.empty() && !arrWorkEfficiency.empty(), "both attributes need at least one level");
        field.AtLeast("iconIdx", iconIdx, 0);
        CheckLevels(field, "arrMoveSpeed", arrMoveSpeed);
        CheckLevels(field, "arrWorkEfficiency", arrWorkEfficiency);
    }

private:
    /// At a speed or an efficiency of 0 the member never gets a job done.
    static void CheckLevels(engine::Fields& field, std::string_view name, const std::vector<engine::Vec3>& levels) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            field.Above(name, levels[i].x, 0, {i, 0});
            field.AtLeast(name, levels[i].y, 0, {i, 1});
            field.AtLeast(name, levels[i].z, 0, {i, 2});
        }
    }
};

} // namespace pumvale
