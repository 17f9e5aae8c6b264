/*
 * Starts the game on spoiled saves and has a Monkey play on them. For each mode it takes one sound
 * save and derives the spoiled ones from copies, by fixed kinds of damage and by random changes to
 * the JSON records. Each becomes a trial with a fresh folder. The damage to the file itself, and
 * the taking of it in play, follow once all modes are done.
 */
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Mutation.h"
#include "stress/Plan.h"
#include "stress/SaveFiles.h"
#include "stress/Trials.h"

#include <fmt/core.h>

namespace stress {
namespace {

using Value = engine::Settings::Value;

constexpr int TOUCHES = 40;

/// A value of the same type. In a text, each number that it holds is replaced.
Value WithNumber(const Value& sound, int whole, float real) {
    // A text without digits comes back as it was. What is neither text nor int becomes a float.
    if (const auto* text = std::get_if<std::string>(&sound)) return WithEveryNumber(*text, std::to_string(whole));
    return std::holds_alternative<int>(sound) ? Value(whole) : Value(real);
}

struct Damage {
    std::string_view name;
    Value (*apply)(const Value& sound);
};

constexpr Damage DAMAGES[] = {
    {"garbage", [](const Value&) -> Value { return "}\xFF{[\"%s\n"; }},
    {"wrong_type", [](const Value& sound) { return std::holds_alternative<int>(sound) ? Value(0.5f) : Value(7); }},
    {"negative", [](const Value& sound) { return WithNumber(sound, -7, -7); }},
    {"huge", [](const Value& sound) { return WithNumber(sound, std::numeric_limits<int>::max(), std::numeric_limits<float>::max()); }},
};

// The values are stored after the driver is made and before the monkey first acts. One seed serves
// both game and monkey.
void StartAndPlay(const Mode& mode, const Save& save, std::uint32_t seed, const Trials& trials) {
    playtest::Driver driver(mode.options(trials.FreshFolder(), seed));
    Store(save);
    Monkey monkey(driver, seed);
    monkey.GoHome();
    monkey.Play(TOUCHES);
}

/// Its JSON records, each with a few changes.
Save WithMutatedRecords(Save save, std::uint32_t seed) {
    Dice dice(seed);
    for (auto& [key, value] : save)
        if (auto* text = std::get_if<std::string>(&value); text && text->starts_with('{')) {
            *text = Mutated(*text, dice);
            fmt::print(stderr, "{} = {}\n", key, *text);
        }
    return save;
}

} // namespace

void SpoilSaves(const Plan& plan, Trials& trials) {
    for (const Mode& mode : MODES) {
        const Save sound = mode.AdvancedSave();
        // The save is made inside the trial, so what the making prints comes out there.
        const auto run = [&](std::string_view how, std::string_view what, std::uint32_t seed, auto makeSave) {
            trials.Run(fmt::format("{}/{}/{}", mode.name, how, what), [&] { StartAndPlay(mode, makeSave(), seed, trials); });
        };

        for (const Damage& damage : DAMAGES) {
            Save spoiled = sound;
            for (auto& [key, value] : spoiled) value = damage.apply(value);
            run(damage.name, "all", plan.seed, [&] { return spoiled; });
            // The short run spoils all values at once; the long one also spoils each key alone,
            // the others staying sound.
            if (!plan.isLong) continue;
            for (const auto& entry : spoiled)
                run(damage.name, entry.first, plan.seed, [&] {
                    Save save = sound;
                    save[entry.first] = entry.second;
                    return save;
                });
        }
        // The seed names the trial: seed 5 in a short run gives mutated/5 and mutated/6, and seed
        // 6 with amount 1 gives just the latter.
        for (std::uint32_t seed = plan.seed; seed < plan.seed + plan.Amount(2, 300); ++seed)
            run("mutated", std::to_string(seed), seed, [&] { return WithMutatedRecords(sound, seed); });
    }
    DamageSaveFiles(plan, trials);
    TakeSavesInPlay(plan, trials);
}

} // namespace stress
