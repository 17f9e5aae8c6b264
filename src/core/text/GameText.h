/*
 * Gives the game's messages as functions that look up their text at the moment of the call. The
 * literal in a function is both the dictionary key and the fallback, so what a player reads
 * depends on the dictionary loaded by then. Because nothing is cached here, a later call follows a
 * newly loaded language, while a string already returned keeps the old one. Entries without text
 * share one lambda that returns an empty string, so callers use the same call syntax for both
 * kinds.
 */
#pragma once

#include <string>
#include <string_view>

namespace pumvale {

/// The texts that code shows, in the current language. `{0}` and `{1}` are for the caller to fill.
class GameText {
public:
    /// Translates a source text of the code.
    static std::string _(std::string_view text);
    /// Translates a source text of a template.
    static std::string TemplateText(std::string_view text);

    // The literal must match the key in the language file exactly. Changing even a punctuation
    // mark makes the lookup miss, and the source text is then shown untranslated.
    static std::string TIPS_0() { return _("厉害啦！"); }
    static std::string TIPS_1() { return _("真棒！"); }
    static std::string TIPS_2() { return _("不错！"); }
    // The placeholder is part of the key, so it is filled after translation: filling in 5 first
    // would look up a text with "5" in it and miss.
    static std::string TIPS_3() { return _("第{0}关解锁"); }
    static std::string TIPS_22() { return _("当前网络不可用，请检查后重试。"); }
    static std::string COMMON_2() { return _("长按3秒退出游戏"); }
    static std::string UI_0() { return _("点击开始游戏"); }
    static std::string UI_1() { return _("重置游戏"); }
    static std::string UI_2() { return _("（长按3秒）"); }
    static std::string UI_3() { return _("（重置完毕）"); }
    /// The title.
    static std::string UI_4() { return _("PUMVALE[br][/br][size=40]Train hard. Grow huge. Win the race![/size]"); }
    static std::string UI_5() { return _("当前无可播放视频，请检查网络后重试。"); }
    // The colour tags enclose just the placeholder, so the number is coloured and the words around
    // it are not.
    static std::string UI_6() { return _("用时[color=#FFFF00]{0}[/color]秒"); }
    static std::string UI_7() { return _("超越[color=#00FF00]{0}%[/color]的玩家！"); }
    static std::string UI_8() { return _("找茬[br][/br][size=24](第{0}关)[/size]"); }
    // Needs two values in this order: `{0}` is the seconds, `{1}` the percentage without its sign,
    // since the `%` is already in the text.
    static std::string UI_9() { return _("用时[color=#FFFF00]{0}[/color]秒,[br][/br]超越[color=#00FF00]{1}%[/color]的玩家！"); }
    static std::string UI_10() { return _("关卡{0}[br][/br]完成！"); }
    /// Not enough money.
    static std::string UI_11() { return _("金钱不足，继续锻炼赚取更多金钱吧！"); }
    static std::string UI_12() { return _("解锁[br][/br][size=24](第{0}关)[/size]"); }

    // Entries that have no text, called like the others.
    static constexpr auto BLANK = [] { return std::string(); };
    // clang-format off
    static constexpr auto
        TIPS_4 = BLANK, TIPS_5 = BLANK, TIPS_6 = BLANK, TIPS_7 = BLANK, TIPS_8 = BLANK, TIPS_9 = BLANK, TIPS_10 = BLANK, TIPS_11 = BLANK,
        TIPS_12 = BLANK, TIPS_13 = BLANK, TIPS_14 = BLANK, TIPS_15 = BLANK, TIPS_16 = BLANK, TIPS_17 = BLANK, TIPS_18 = BLANK,
        TIPS_19 = BLANK, TIPS_20 = BLANK, TIPS_21 = BLANK, TIPS_23 = BLANK, TIPS_25 = BLANK, TIPS_26 = BLANK, TIPS_27 = BLANK,
        TIPS_28 = BLANK, TIPS_29 = BLANK, TIPS_30 = BLANK, TIPS_31 = BLANK, TIPS_32 = BLANK, TIPS_33 = BLANK, TIPS_34 = BLANK,
        TIPS_35 = BLANK, TIPS_36 = BLANK, TIPS_37 = BLANK, TIPS_38 = BLANK, TIPS_39 = BLANK, TIPS_40 = BLANK, TIPS_41 = BLANK,
        TIPS_42 = BLANK, TIPS_43 = BLANK, TIPS_44 = BLANK, TIPS_45 = BLANK, TIPS_46 = BLANK, TIPS_47 = BLANK, TIPS_48 = BLANK,
        TIPS_49 = BLANK, TIPS_50 = BLANK, TIPS_51 = BLANK, TIPS_52 = BLANK, TIPS_53 = BLANK, TIPS_54 = BLANK, TIPS_55 = BLANK,
        TIPS_61 = BLANK, TIPS_62 = BLANK, TIPS_63 = BLANK, TIPS_64 = BLANK, TIPS_65 = BLANK, TIPS_66 = BLANK, TIPS_67 = BLANK,
        TIPS_68 = BLANK, TIPS_69 = BLANK, TIPS_70 = BLANK, TIPS_71 = BLANK, TIPS_72 = BLANK, TIPS_73 = BLANK, TIPS_74 = BLANK,
        TIPS_77 = BLANK, TIPS_78 = BLANK, TIPS_79 = BLANK, TIPS_80 = BLANK, TIPS_81 = BLANK, TIPS_82 = BLANK, STORE_TEXT_1 = BLANK,
        STORE_TEXT_2 = BLANK, STORE_TEXT_3 = BLANK, STORE_TEXT_4 = BLANK, COMMON_1 = BLANK, COMMON_7 = BLANK, COMMON_15 = BLANK,
        COMMON_16 = BLANK, TIME_0 = BLANK, TIME_1 = BLANK, TIME_2 = BLANK, NOTIFY_0 = BLANK;
    // clang-format on
};

} // namespace pumvale
