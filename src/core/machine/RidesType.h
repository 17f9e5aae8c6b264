#pragma once

namespace pumvale {

/// The seven exercises, and the two stands that hand out items.
enum class RidesType { BenchPress, Squat, ButterflyMachine, Bike, Dumbbell_Lie, Dumbbell_Stand, Treadmill, Drink, Towel, Max };

} // namespace pumvale
