/*
 * Checks widgets on their own or in a running HUD: that package items are bound and their texts
 * fit, that the layout suits two screen heights, and that settings, flying coupons, tips, effects
 * and the free gem behave over time. Many tests create a widget by hand, place it on the stage or
 * in a window and then let the game run with Do. Lifetimes are watched through engine::Ref, which
 * reads as false once its object is gone, and through counters raised by callbacks.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Haptics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/package/Package.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/ui/WindowManager.h"
#include "scenarios/screens/Screens.h"
#include "ui/WindowId.h"
#include "ui/game/UICouponCom.h"
#include "ui/game/UIFrankWrapper.h"
#include "ui/game/UIFreeGemCom.h"
#include "ui/game/UIGemCom.h"
#include "ui/game/UIPowerUpTipCom.h"
#include "ui/game/UIPrefabEffectWrapper.h"
#include "ui/gamescene/GameSceneBinder.h"
#include "ui/gears/UIPrefabEffectWrapper.h"
#include "ui/gm/GMBinder.h"
#include "ui/hud/TipPool.h"

namespace pumvale {

namespace {

using namespace UI::Game;
using Widgets = Screens;

// Walks down the whole tree under the widget. The component's name is passed on unchanged, so a
// failure names the package item and not just the nested text.
void ExpectTextsFit(const ui::Widget& widget, const std::string& component) {
    if (const auto* text = dynamic_cast<const ui::Text*>(&widget)) {
        EXPECT_FALSE(text->overflows()) << component << ": " << text->text();
    }
    if (const auto* panel = dynamic_cast<const ui::Panel*>(&widget))
        for (const ui::Widget* child : panel->children()) ExpectTextsFit(*child, component);
}

// A bound field that finds no child is logged as an error, which fails the test.
TEST_F(Widgets, EveryItemOfEveryPackageIsMadeAsItsClassWithAllItsFields) {
    Start();
    // Bindings have to be registered before the items are created, because the factory picks the
    // class of a widget by them.
    UI::GameScene::GameSceneBinder::BindAll();
    UI::GM::GMBinder::BindAll();
    // The numbers are the bound components per package and change when one is added or removed.
    // Creating an item does not tell whether it has a class of its own, so the bindings are
    // counted separately.
    const std::pair<std::string, int> boundItems[] = {{"Preload", 3}, {"Gears", 3}, {"Game", 83}, {"GameScene", 14}, {"GM", 2}};
    for (const auto& [name, expected] : boundItems) {
        int bound = 0;
        const ui::Package& package = ui::Package::Add("UI/" + name);
        for (const std::string& component : package.ComponentNames()) {
            const std::string& id = ui::Package::FindItem(component, &package)->id;
            if (ui::Factory::FindExtension("ui://" + package.id() + id)) ++bound;
            const engine::Ref<ui::Panel> made = ui::Factory::Create(name, component);
            ExpectTextsFit(*made, component);
            made->Dispose();
        }
        EXPECT_EQ(bound, expected) << name;
    }
}

class ScreenShapes : public Screens, public testing::WithParamInterface<int> {
protected:
    // The parameter is the screen's height, and the width stays at 540.
    ScreenShapes() : Screens(playtest::Options{.launch = {}, .size = {540, GetParam()}}) {}
};

TEST_P(ScreenShapes, TheHudFillsTheScreenAndKeepsClearOfTheBanner) {
    Start({{"game_theme", 2}, {"gym_level", 2}, {"decorateitem_idx", 0}});
    Do("wait 3");
    const engine::Rect strip = At("FULL_ROOT/comBannerHolder").globalRect();
    // The strip is 35 high and sits at the very bottom: on a screen of 960 it runs from 925 to
    // 960.
    EXPECT_EQ(strip, (engine::Rect{0, GetParam() - 35.0f, 540, 35}));
    EXPECT_EQ(At("GAME/clickArea").globalRect().size(), engine::Vec2(540, GetParam()));
    EXPECT_FALSE(At("FULL_ROOT/comBannerHolder").takesTouches());
    // The gap between a widget's lower edge and the strip must lie between 0 and 20. At a height
    // of 960, that puts the edge between 905 and 925.
    for (const char* path : {"GAME/comFitness/btnMuscleLv1", "GAME/comFitness/btnMoneyLv", "GAME/comRidesSelect"})
        EXPECT_THAT(strip.y - At(path).globalRect().max().y, testing::AllOf(testing::Gt(0), testing::Lt(20))) << path;
}

INSTANTIATE_TEST_SUITE_P(, ScreenShapes, testing::Values(960, 1260));

TEST_F(Widgets, TheSettingsSwitchSoundAndHapticsAndLeadToTheRating) {
    Start();
    Do("tap GAME/btnSetting");
    Do("wait 0.5");
    EXPECT_EQ(GameManager::cntTopWindow, 1);
    Do("tap SETTING/btnAudioSetting");
    EXPECT_TRUE(SoundTool::inst().IsMute());
    EXPECT_FALSE(At<ui::Button>("SETTING/btnAudioSetting").selected());
    EXPECT_TRUE(At<ui::Button>("SETTING/btnVibrationSetting").selected());
    std::vector<engine::HapticPattern> felt;
    // Added after the audio tap, so the list holds just what the haptics button causes. Switching
    // off must play nothing, and switching on plays one Medium.
    engine::Haptics::onPlay +=
        engine::Delegate<void(engine::HapticPattern)>::Unowned([&felt](engine::HapticPattern pattern) { felt.push_back(pattern); });
    Do("tap SETTING/btnVibrationSetting");
    EXPECT_TRUE(SoundTool::inst().vibrateMute());
    EXPECT_THAT(felt, testing::IsEmpty());
    // Switched on again, the haptics answer the tap at once.
    Do("tap SETTING/btnVibrationSetting");
    EXPECT_FALSE(SoundTool::inst().vibrateMute());
    EXPECT_THAT(felt, testing::ElementsAre(engine::HapticPattern::Medium));

    Do("tap SETTING/btnReview");
    Do("until RATE_US");
    // The settings window counted as 1, so 0 here shows that it closed on the way to the rating.
    EXPECT_EQ(GameManager::cntTopWindow, 0);
    Do("tap RATE_US/btnUnlike");
    Do("wait 1");
    EXPECT_FALSE(IsShown("RATE_US"));
}

TEST_F(Widgets, ABurstFliesItsItemsInWithARingAndHoldsTheCounterBackUntilTheyArrive) {
    Start();
    // The stage's own children are counted first, so the flying items can be told from them.
    const int resting = ui::Stage::root().childCount();
    // Each pair is the gain and the number of items that fly for it. The number does not grow in
    // step with the gain: 100 coupons send 20 items, 500 send 30.
    for (const auto& [gain, items] : {std::pair{7, 7}, {100, 20}, {500, 30}}) {
        const std::string before = Text("GAME/comCoupon");
        // Forgets the sounds of earlier rounds, so the count below covers this burst alone.
        engine::Audio::ForgetPlayed();
        // The burst starts before the coupons are added, so the counter is already held back when
        // the amount changes.
        UICouponCom::CouponFlyIn(gain);
        GameManager::inst()->AddCoupon(gain);
        // At 0.6 seconds the items are still on the stage and the counter shows the old text. One
        // second later they have been removed.
        Do("wait 0.6");
        EXPECT_EQ(ui::Stage::root().childCount(), resting + items);
        EXPECT_EQ(Text("GAME/comCoupon"), before);
        Do("wait 1");
        EXPECT_EQ(ui::Stage::root().childCount(), resting);
        // They land over half a second, and ring as they do, but not each one of thirty.
        EXPECT_THAT(std::ranges::count(engine::Audio::played(), "money_in", &engine::PlayedSound::clip),
                    testing::AllOf(testing::Gt(0), testing::Le(std::min(items, 11))))
            << gain;
    }
    // The three gains add up: 7 + 100 + 500.
    EXPECT_EQ(Text("GAME/comCoupon"), "607");
}

TEST_F(Widgets, APowerTipGoesBackToThePoolThatShowedIt) {
    Start();
    const engine::Ref<ui::Panel> pane = ui::Create<ui::Panel>();
    ui::Stage::root().AddChild(*pane);
    TipPool<UIPowerUpTipCom> pool;
    int returned = 0;
    // The callback counts the returns. A tip that came back twice could be handed out while it is
    // already in use, so the count must be exactly 1.
    pool.Fill(*pane, {pane, [&] { ++returned; }});
    pool.TakeAt({0, 0}).Show(MuscleType::Calf, UIPowerUpTipCom::RANDOM_GAIN);
    Do("wait 2");
    EXPECT_EQ(returned, 1);
}

TEST_F(Widgets, AnEffectIsFittedAndEndsOnceUnlessItIsReplacedOrDisposed) {
    Start();
    const auto wrapper = UIPrefabEffectWrapper::CreateInstance();
    wrapper->SetSize({200, 100});
    int ends = 0;
    // Each call plays for one second and counts its end, so the number of ends shows which of the
    // plays ran to completion.
    const auto play = [&] { wrapper->Play(UIFrankWrapper::COIN_FX, engine::Action::Unowned([&] { ++ends; }), 1, {100, 100}, true); };

    play();
    const engine::Ref<engine::SceneObject> first = wrapper->FetchNativeObject();
    // The scale follows the wrapper's size of 200 by 100, and the depth equals the width.
    EXPECT_EQ(first->localScale(), engine::Vec3(200, 100, 200));
    Do("wait 0.6");
    // Replaces the first effect at 0.6 seconds. At 1.2 the first would have ended but must not
    // report it, and at 1.8 the second, due at 1.6, has reported once.
    play();
    Do("wait 0.6");
    EXPECT_FALSE(first);
    EXPECT_EQ(ends, 0);
    Do("wait 0.6");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(wrapper->visible());

    wrapper->Show();
    EXPECT_TRUE(wrapper->GetComponentFromNative<engine::ParticleSystem>());
    // Disposed while shown again. Two seconds are more than the effect's length, so an end still
    // pending would raise the count to 2.
    wrapper->Dispose();
    Do("wait 2");
    EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, AnEffectOnTopOfAWindowIsPlacedTintedAndGoneAtItsEnd) {
    Start();
    ui::Package::Add("UI/Gears");
    WindowManager::Open(WindowId::SETTING);
    ui::Window* const window = WindowManager::GetWindow(WindowId::SETTING);
    const engine::Vec2 point{100, 300};
    const engine::Color red{1, 0, 0, 1};

    // Both wrappers have a Play with the same parameters, so one body checks the two through
    // function pointers.
    for (const auto play : {&WinTopPerfabEffectWrapper::Play, &UI::Gears::WinTopPerfabEffectWrapper::Play}) {
        play(window, point, engine::Prefab::Load("Prefabs/StarFX"), 1, red);
        // The effect is expected as the window's last child, which puts it above the other
        // contents.
        const engine::Ref effect = dynamic_cast<PrefabEffect*>(window->children().back());
        EXPECT_LT(glm::distance(effect->gpHolder->globalRect().center(), point), 1);
        EXPECT_EQ(effect->GetComponentFromNative<engine::ParticleSystem>()->startColor, red);
        const engine::Ref particles = effect->FetchNativeObject();
        // Slightly longer than the one second of play, after which both the widget and its
        // particles must be gone.
        Do("wait 1.1");
        EXPECT_FALSE(effect);
        EXPECT_FALSE(particles);
    }
}

TEST_F(Widgets, TheFreeGemButtonPaysOnlyWhenReadyAndThenCountsADayDown) {
    Start();
    ui::Window& hud = *WindowManager::GetWindow(WindowId::GAME);
    const auto counter = UIGemCom::CreateInstance();
    const auto button = UIFreeGemCom::CreateInstance();
    // The name makes the button reachable as GAME/freeGem for the taps below.
    button->name = "freeGem";
    hud.contentPane()->AddChild(*counter);
    hud.contentPane()->AddChild(*button);

    // Not ready yet, so the tap plays the refusal and pays nothing.
    Do("tap GAME/freeGem");
    EXPECT_TRUE(button->tlNoYet->isPlaying());
    EXPECT_EQ(Saved("gem_cnt"), 0);
    EXPECT_EQ(button->lblCD->text(), "0s");

    button->ctrlState->SetPage(0); // The game itself never has one ready.
    Do("tap GAME/freeGem");
    // The second tap comes at once and must find the button no longer ready, so the count stays at
    // 1.
    Do("tap GAME/freeGem");
    Do("wait 3");
    EXPECT_EQ(Saved("gem_cnt"), 1);
    EXPECT_EQ(counter->text(), "1");
    // Three seconds into a day about 23h59m57s remain. The pattern accepts 50 to 59 seconds, so
    // the exact frame does not matter.
    EXPECT_THAT(button->lblCD->text(), testing::MatchesRegex("23h59m5.s"));
}

} // namespace

} // namespace pumvale
