/*
 * Builds a `Transition` from an XML element in one pass. `Read` takes the element's own attributes
 * first, then hands each child to `ReadPart`, which resolves its targets through the scope and
 * adds tracks or cues. Both kinds of part can lengthen the duration, so the attribute has to be
 * read before them. Targets, controllers and other transitions are looked up right here and must
 * therefore exist already.
 */
#include "engine/ui/package/TransitionReader.h"

#include "engine/ui/Stage.h"
#include "engine/ui/motion/Controller.h"
#include "engine/ui/package/Element.h"
#include "engine/ui/package/Syntax.h"
#include "engine/ui/widgets/Panel.h"

#include <fmt/core.h>

namespace engine::ui {

namespace {

int Repeats(std::string_view text) {
    return text == "forever" ? Transition::FOR_EVER : syntax::Count(text);
}

} // namespace

std::unique_ptr<Transition> TransitionReader::Read(const Element& element, const Scope& scope) {
    element.Allow({"name", "ease", "repeat", "auto", "on", "duration"});
    auto transition = std::make_unique<Transition>(scope.panel, std::string(element.Find("name").value_or("")));
    transition->_repeat = element.Get("repeat", Repeats, 1);
    transition->_duration = element.Get("duration", syntax::Seconds, 0.0f);
    transition->_playsByItself = element.Get("auto", syntax::Flag, false);
    if (const auto condition = element.Find("on")) {
        PageSet set = scope.FindPages(*condition, element);
        // The subscription holds the address of the `Transition` itself, which stays the same when
        // the `unique_ptr` is returned.
        set.controller->onChanged += {transition.get(), &Transition::RefreshAutoPlay};
        transition->_controller = set.controller;
        transition->_pages = std::move(set.pages);
        // Having "on" implies playing by itself, even with auto="false".
        transition->_playsByItself = true;
    }

    TransitionReader reader(*transition, scope, element.Get("ease", syntax::Easing, Ease::OutQuad));
    for (const Element& part : element.children) reader.ReadPart(part);
    // Parts may come in any order of time. The stable sort keeps cues of the same time in the
    // order of the file.
    std::ranges::stable_sort(transition->_cues, {}, &Transition::Cue::time);
    return transition;
}

void TransitionReader::ReadPart(const Element& part) {
    if (part.tag == "hook") {
        part.Allow({"name", "time"});
        AddCue(part, part.Require("name"), nullptr);
    } else if (part.tag == "sound") {
        part.Allow({"src", "time"});
        // The closure owns a copy of the name, as it runs long after the element has been read.
        AddCue(part, "", Action::Unowned([src = std::string(part.Require("src"))] { Stage::playSound(src); }));
    } else if (part.tag == "play") {
        part.Allow({"target", "transition", "time"});
        for (Widget* target : _scope.FindTargets(part)) {
            const auto* component = dynamic_cast<Panel*>(target);
            // The lookup happens once, while reading; the cue keeps the pointer and starts the
            // transition through it. Each target gets a cue of its own.
            Transition* other = component ? component->GetTransition(part.Require("transition")) : nullptr;
            if (!other) part.Fail(fmt::format("\"{}\" has no transition \"{}\"", target->name, part.Require("transition")));
            AddCue(part, "", {other, [other] { other->Play(); }});
        }
    } else if (part.tag == "page") {
        part.Allow({"target", "controller", "keys"});
        for (Widget* target : _scope.FindTargets(part)) AddTrack(part, FindSlot(*target, part.Require("controller"), part));
    } else {
        // Any other tag is itself the name of an attribute, so a misspelt tag fails in `FindSlot`
        // as an unknown attribute.
        part.Allow({"target", "keys"});
        for (Widget* target : _scope.FindTargets(part)) AddTrack(part, FindSlot(*target, part.tag, part));
    }
}

void TransitionReader::AddTrack(const Element& part, const Slot& slot) {
    Transition::Track track{slot};
    part.Blame("keys", [&] {
        for (const syntax::Key& key : syntax::Keys(part.Require("keys"))) {
            // "~" is not parsed: the key gets an empty value and the flag that marks it as the
            // start value. "0: ~; 0.3: 1,1" thus makes a flagged key at 0 and a parsed one at 0.3,
            // and both take the transition's ease.
            const bool isStartValue = key.value == "~";
            track.keys.push_back({key.time, isStartValue ? Value() : slot.Parse(key.value), key.ease.value_or(_ease), isStartValue});
        }
    });
    // Has to run before this track is added, or the track would find itself. Of two tracks for the
    // same attribute of the same widget, only the second is marked.
    track.followsAnother = std::ranges::any_of(_transition._tracks, [&slot](const Transition::Track& other) {
        return other.slot.property == slot.property && other.slot.target.get() == slot.target.get();
    });
    // The "duration" attribute acts as a minimum: with 0.5 and a last key at 0.8 the result is
    // 0.8, with 1 it stays 1. `Keys` refuses an empty list, so there is a last key.
    _transition._duration = std::max(_transition._duration, track.keys.back().time);
    _transition._tracks.push_back(std::move(track));
}

void TransitionReader::AddCue(const Element& part, std::string_view hook, Action action) {
    const float time = part.Get("time", syntax::Seconds, 0.0f);
    _transition._duration = std::max(_transition._duration, time);
    _transition._cues.push_back({time, std::string(hook), std::move(action)});
}

} // namespace engine::ui
