/*
 * Names the tags and layers that code can refer to, and declares a component that puts a tag on
 * its object.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pumvale {

/// The tags of scene objects.
namespace QuonTags {
// These are arrays, so `==` between two of them compares addresses; compare through a string type
// instead.
inline constexpr char Untagged[] = "Untagged";
inline constexpr char Finish[] = "Finish";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";
inline constexpr char EditorOnly[] = "EditorOnly";

// The text is what counts when tags are compared, so a spelling such as `Godds` has to match
// wherever the tag is written out.
inline constexpr char FitnessFacilities[] = "FitnessFacilities";
inline constexpr char Customer[] = "Customer";
inline constexpr char Conductor[] = "Conductor";
inline constexpr char Sucker[] = "Sucker";
inline constexpr char Investment[] = "Investment";
inline constexpr char Godds[] = "Godds";
inline constexpr char ItemStorage[] = "ItemStorage";
inline constexpr char ItemBuy[] = "ItemBuy";
inline constexpr char CleanNpc[] = "CleanNpc";
inline constexpr char Car[] = "Car";
inline constexpr char GarbageCan[] = "GarbageCan";
inline constexpr char CFO[] = "CFO";
inline constexpr char RepairNpc[] = "RepairNpc";
} // namespace QuonTags

/// The engine's built-in layers.
namespace QuonLayers {
// These are layer numbers, not mask bits: as a bit, `UI` would be 1 << 5, or 32. Number 3 has no
// name here.
inline constexpr int DEFAULT = 0;
inline constexpr int TRANSPARENTFX = 1;
inline constexpr int IGNORERAYCAST = 2;
inline constexpr int WATER = 4;
inline constexpr int UI = 5;
} // namespace QuonLayers

/// Gives its object a tag when it wakes.
class QuonTagger : public engine::Component {
public:
    // Left alone, this still overwrites the object's tag with "Untagged" on waking.
    std::string quonTag = QuonTags::Untagged;

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
};

} // namespace pumvale
