#pragma once

#include "engine/base/Object.h"
#include "platform/ConsentService.h"
#include "platform/local/Setup.h"

namespace platform {

class Courier;
class Journal;

/// Shows the consent form until it has been answered once. A decline closes the journal, in this run and in every later one.
class LocalConsent final : public ConsentService, public engine::Object {
public:
    LocalConsent(Setup::Consent mode, Courier& courier, Journal& journal);

    void UpdateInformation(const Request& request, Done done) override;
    void ShowFormIfRequired(Done done) override;

private:
    void ShowForm(const Done& done);
    void TakeAnswer(bool accepted);

    const Setup::Consent _mode;
    Courier& _courier;
    Journal& _journal;
    bool _isAnswered = false;
};

} // namespace platform
