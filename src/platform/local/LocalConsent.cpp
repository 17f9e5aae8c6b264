#include "platform/local/LocalConsent.h"

#include "engine/storage/Settings.h"
#include "platform/local/Courier.h"
#include "platform/local/Journal.h"
#include "platform/local/OverlayViews.h"

namespace platform {

using engine::Settings;

namespace {
constexpr int UNANSWERED = -1, DECLINED = 0, ACCEPTED = 1;
}

LocalConsent::LocalConsent(Setup::Consent mode, Courier& courier, Journal& journal) : _mode(mode), _courier(courier), _journal(journal) {}

void LocalConsent::UpdateInformation(const Request&, Done done) {
    ApplySavedAnswer();
    std::optional<std::string> error;
    if (_mode == Setup::Consent::error) error = "the consent information could not be fetched";
    _courier.Answer(std::bind_front(std::move(done), error));
}

void LocalConsent::ShowFormIfRequired(Done done) {
    _courier.RunOnMainThread([this, done = std::move(done)] {
        if (_mode == Setup::Consent::required && Settings::GetInt(ANSWER_KEY, UNANSWERED) == UNANSWERED)
            ShowForm(done);
        else
            _courier.Answer(std::bind_front(done, std::nullopt));
    });
}

void LocalConsent::ShowForm(const Done& done) {
    const engine::Ref<ConsentView> form = ConsentView::Show();
    const auto answer = [this, form, done](int choice) {
        Settings::SetInt(ANSWER_KEY, choice);
        Settings::Save();
        ApplySavedAnswer();
        _courier.Answer(std::bind_front(done, std::nullopt));
        form->Dispose();
    };
    form->btnAccept->onClick += {this, [answer] { answer(ACCEPTED); }};
    form->btnDecline->onClick += {this, [answer] { answer(DECLINED); }};
}

void LocalConsent::ApplySavedAnswer() {
    if (Settings::GetInt(ANSWER_KEY, UNANSWERED) == DECLINED) _journal.Close();
}

} // namespace platform
