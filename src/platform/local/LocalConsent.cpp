#include "platform/local/LocalConsent.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/Settings.h"
#include "platform/local/Courier.h"
#include "platform/local/Journal.h"
#include "platform/local/OverlayViews.h"

#include <fstream>

namespace platform {

namespace {
constexpr char ACCEPTED[] = "accepted", DECLINED[] = "declined";
/// A script can answer in advance by saving 1 or 0 under this key.
constexpr char ADVANCE_ANSWER_KEY[] = "consent_answer";

/// Not in a save, as the workout and the gym have one each and the answer holds for both.
std::filesystem::path AnswerFile() {
    return engine::Application::dataFolder / "consent.txt";
}

std::optional<bool> EarlierAnswer() {
    std::string word;
    // Opening a FIFO in its place would hold up the start.
    if (!engine::NotAFile(AnswerFile())) std::ifstream(AnswerFile()) >> word;
    if (word == ACCEPTED || word == DECLINED) return word == ACCEPTED;
    if (engine::Settings::HasKey(ADVANCE_ANSWER_KEY)) return engine::Settings::GetInt(ADVANCE_ANSWER_KEY) == 1;
    return std::nullopt;
}
} // namespace

LocalConsent::LocalConsent(Setup::Consent mode, Courier& courier, Journal& journal) : _mode(mode), _courier(courier), _journal(journal) {}

void LocalConsent::UpdateInformation(const Request&, Done done) {
    if (const std::optional<bool> accepted = EarlierAnswer()) TakeAnswer(*accepted);
    std::optional<std::string> error;
    if (_mode == Setup::Consent::error) error = "the consent information could not be fetched";
    _courier.Answer(std::bind_front(std::move(done), error));
}

void LocalConsent::ShowFormIfRequired(Done done) {
    _courier.RunOnMainThread([this, done = std::move(done)] {
        if (_mode == Setup::Consent::required && !_isAnswered)
            ShowForm(done);
        else
            _courier.Answer(std::bind_front(done, std::nullopt));
    });
}

void LocalConsent::ShowForm(const Done& done) {
    const engine::Ref<ConsentView> form = ConsentView::Show();
    const auto answer = [this, form, done](bool accepted) {
        TakeAnswer(accepted);
        try {
            engine::ReplaceFile(AnswerFile(), accepted ? ACCEPTED : DECLINED);
        } catch (const std::system_error& error) {
            // The save has reported the disk already; this only means that the question comes again at the next start.
            engine::Log::Warning("the consent answer is not kept: {}", error.what());
        }
        _courier.Answer(std::bind_front(done, std::nullopt));
        form->Dispose();
    };
    form->btnAccept->onClick += {this, [answer] { answer(true); }};
    form->btnDecline->onClick += {this, [answer] { answer(false); }};
}

void LocalConsent::TakeAnswer(bool accepted) {
    _isAnswered = true;
    if (!accepted) _journal.Close();
}

} // namespace platform
