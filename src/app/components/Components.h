#pragma once

namespace pumvale {

/// Lets scenes and prefabs name every component of the engine and the game.
void RegisterComponents();

void RegisterFoundationComponents();
void RegisterCoreComponents();
void RegisterServiceComponents();
void RegisterGymLabelComponents();
void RegisterManagementComponents();

} // namespace pumvale
