#pragma once

#include "core/state/Records.h"
#include "core/state/ThemeType.h"
#include "core/tables/TableRows.h"
#include "engine/scene/Prefab.h"
#include "foundation/base/SingletonMonoBase.h"

#include <cstdint>
#include <span>

namespace pumvale {

enum class MoneyHubID;

/// The offers that pop up over the workout from time to time.
enum class PopupType { Property, Money, Doping, Max };

/// Owns the saved game: currencies, upgrade levels, the theme and its level, and the records of the gym.
class GameManager final : public SingletonMonoBase<GameManager> {
public:
    /// The modal windows that are open.
    static inline int cntTopWindow = 0;
    /// The next timed offer.
    static inline PopupType popupType = PopupType::Money;

    void Describe(engine::Fields& field) override;

    // Life cycle and themes: GameManager.cpp

    ThemeType gameTheme() const { return _gameTheme; }
    /// True from the moment a theme's level stands until the game is entered.
    bool gameReady() const { return _gameReady; }
    /// Seconds played in total.
    float heart_time() const { return static_cast<float>(_heart_time); }
    /// Call it no sooner than the frame after the level was made.
    void EnterGame();
    /// A race has been run, whoever won: the gym grows by a level, and a win over the last rival ends the series. Tells whether it did.
    bool SettleRace(bool isWin);
    /// The last rival is beaten: saves a fresh start in the next theme. The running game goes there with `ChangeTheme`.
    void EndSeries();
    void ChangeTheme();
    void RandomPopupAd();
    void AutoSave();

    static void OpenTopWindow() { ++cntTopWindow; }
    static void CloseTopWindow() { --cntTopWindow; }

    // Currencies: GameManagerCurrencies.cpp

    int money() const { return _money; }
    int gem() const { return _gem; }
    int coupon() const { return _coupon; }
    std::uint32_t utc4FreeGem() const { return _utc4FreeGem; }
    static bool hasFreeGem() { return false; }
    static bool showGem() { return false; }
    static bool showADDollar() { return false; }

    /// Gains or spends, announces it and saves.
    void AddMoney(int amount);
    /// Gains or spends in silence; the autosave writes it.
    void HFT(int amount);
    /// Gains in silence, as `HFT`, but saved at once: the counter waits for the notes, and a game ended while they fly keeps it.
    void HFTAndSave(int amount);
    void ClearMoney();
    /// Saves a race's prize as owed, with the race's advance, so that an end of the game before it is paid still pays it: at the quit,
    /// or at the next start. A later call, as a video that has earned a bigger prize, replaces the amount.
    void OweRacePrize(int amount);
    /// Pays the race's prize in place of what was owed, and saves the two together. Without `announce` the counter waits for the
    /// notes, as after `HFT`.
    void PayRacePrize(int amount, bool announce = true);
    /// Pays what a race still owes, if anything.
    void PayOwedRacePrize();
    /// Writes the ride records too if they have changed, as money moves between the two.
    void SaveMoney();
    void AddGem(int delta);
    void AddCoupon(int delta);
    bool TryUseGem(int cnt);
    bool TryUseCoupon(int cnt);
    void AddFreeGem(int cnt);
    int GetMoneyValue(int idx) const;
    int GetStarLvPrice(int level) const;

    // Upgrade buttons: GameManagerUpgrades.cpp

    /// Gives the level as the player sees it, from 1, and tells whether it is the highest.
    bool GetBtnLv(BtnType type, int& lv) const;
    bool IsMaxLv(BtnType type) const;
    /// Raises the button by `lv` levels. Without `showFx` the bursts wait for `EmojiPlayer::PlayLvUp`.
    void BtnLvUp(BtnType type, int lv, bool showFx);
    /// The price of the zero-based level `lv`.
    int GetBtnCost(BtnType type, int lv) const;
    const MoneyBtnData& GetMoneyBtnData() const;
    const HandBtnData& GetHandBtnData() const;
    const FootBtnData& GetFootBtnData() const;
    int GetInsertAdMoney() const;

    /// Whether the player has come far enough to be shown the right boost column, the left one, and videos on the buttons.
    static bool showAD();
    static bool showAD_ten();
    bool showBtnAd() const { return _showBtnAd; }

    // Slots, piles, item hubs and staff: GameManagerRecords.cpp

    /// Makes a locked record if the slot has none. Keep it as a `Ref`.
    RidesInst& FetchRidesInst(int slot);
    void UnlockRidesSlot(RidesInst& inst);
    void RidesLevelUp(int slot);
    bool HasRidesUnlocked(int slot) const;
    bool HasRidesUnlocked(std::span<const int> slots) const;
    /// Writes the money too.
    void SaveRides();
    /// Call it after changing a record in place: the next save of any kind writes it.
    void InvalidateData() { _isDirty = true; }

    void SetMoneyInHub(MoneyHubID hub, int money);
    void ClearMoneyInHub(MoneyHubID hub);
    /// The money in the pile itself, without what lies loose beside it.
    int GetMoneyInHub(MoneyHubID hub) const;
    /// Notes that lie on the floor, which the pile does not hold: they are saved as part of the pile, so that a close loses none of
    /// them, and the next start finds them in it.
    void AddLooseMoney(MoneyHubID hub, int money);
    /// Loose notes that the player picked up. Saved at once, as a collected pile is.
    void TakeLooseMoney(MoneyHubID hub, int money);
    int GetItemInHub(ItemHubID hub);
    void SetItemInHub(ItemHubID hub, int itemCount);
    NpcInfo& FetchNpcInfo(int npcId);
    void SaveNpcInfo();

    // The walking player: GameManagerGym.cpp

    /// Whether nothing holds the walking player's attention.
    static bool isFreeInIlde();
    /// Pays a reward as notes that fly from `position` to the walking player.
    void AdRewardMoney2Player(int moneyValue, engine::Vec3 position);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void OnQuitPayOwed();
    void LoadGameTheme();
    void ForceSave();

    void InitMoney();
    void AppendMoney(int delta);

    void InitBtnLv();
    void ResetBtnLv();
    int BtnLv(BtnType type) const;
    /// Held within the table and the theme's highest level.
    void SetBtnLv(BtnType type, int lv);
    int GetMaxLv(BtnType type) const;
    bool IsEveryBtnAtMax() const;
    void CheckShowBtnAD();

    void InitAllRidesInst();
    void InitItem();
    void InitNpcInfo();
    void RidesUnlocked(RidesInst& inst);

    /// The slots that are unlocked at the first start, as "101,102".
    std::string _strUnlockSlot;
    std::vector<int> _arrMoneyValue;
    std::vector<int> _arrStarLvPrice;
    /// By `PopupType`.
    std::vector<int> _popupWeight;
    /// By theme. A scene without a workout has none.
    std::vector<engine::Prefab> _levelObjs;
    /// By theme, the highest level of each `BtnType`.
    std::vector<engine::IVec3> _maxLevel;

    int _money = 0;
    int _gem = 0;
    int _coupon = 0;
    std::uint32_t _utc4FreeGem = 0;
    /// By `BtnType`, from 0.
    std::vector<int> _lstBtnLv;
    ThemeType _gameTheme = ThemeType::Squat_Swim;
    engine::Ref<engine::SceneObject> _levelObj;
    bool _gameReady = false;
    bool _showAD = false;
    bool _showBtnAd = false;
    bool _showAD_ten = false;
    double _heart_time = 0;
    bool _isDirty = false;

    RidesInstSet _allRidesInst;
    /// By `MoneyHubID`: what `AddLooseMoney` keeps beside each pile, for this run only.
    std::vector<int> _looseMoneyInHub;
    std::vector<int> _lstUnlockedRidesCache;
    std::vector<int> _itemInHub;
    std::deque<NpcInfo> _lstNpcInfo;
};

} // namespace pumvale
