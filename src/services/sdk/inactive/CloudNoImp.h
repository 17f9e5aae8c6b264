/*
 * Stands in for the cloud services where a game has none, so callers can use the interfaces
 * without testing for null. Each operation with a callback passes it to NotImplemented, which
 * builds a result and hands both to ThirdThread; getters return empty values or false, and setters
 * do nothing. The overrides are private because a class defaults to that, so they are reached
 * through the interface and not through the concrete type. No class here holds state.
 */
#pragma once

#include "services/sdk/inactive/CloudInterfaces.h"

// This game has no accounts and no cloud data: these answer every call with nothing, or with the same failure.
namespace pumvale::ThirdSdk {

// The type of the callback decides Result, so callers name no template argument. Whoever waits for
// an answer is still given one, and does not wait for ever.
template <class Result>
void NotImplemented(const Answer<Result>& callback) {
    // The braces value-initialise the result, which matters for a plain bool: it becomes false
    // instead of being indeterminate.
    Result result{};
    // Only the CloudResult part is assigned, so the fields of a derived result keep their
    // defaults: an increment answers with value 0 and code -1. For bool the branch is dropped at
    // compile time, since the cast would not compile.
    if constexpr (std::is_base_of_v<CloudResult, Result>) static_cast<CloudResult&>(result) = {false, -1, "interface not implement"};
    // Goes through MainThreadRun because an Answer is promised on the main thread, whichever
    // thread made the request.
    ThirdThread::inst().MainThreadRun(callback, result);
}

// Defaults passed to SetDefault are dropped, so Find returns nullopt even for a key that was given
// one. Callers need a value of their own to fall back on.
class FirebaseRemoteConfigNoImp final : public IQuonFirebaseRemoteConfig {
    void SetDefault(const engine::Json::Members&) override {}
    std::optional<std::string> Find(const std::string&) const override { return std::nullopt; }
};

// Both progress handlers are ignored, so a progress display must end on the final callback and not
// wait for a last step.
class FirebaseStorageWrapperNoImp final : public IQuonFirebaseStorage {
    void SetBucket(const std::string&) override {}
    void UploadData(const std::string&, const Bytes&, const StringMap&, ProgressHandler,
                    Answer<FirebaseStorageUploadResult> callback) override {
        NotImplemented(callback);
    }
    // The answer carries empty fileContent along with the failure.
    void DownloadData(const std::string&, ProgressHandler, Answer<FirebaseStorageDownloadResult> callback) override {
        NotImplemented(callback);
    }
    void GetMetaData(const std::string&, Answer<FirebaseStorageGetMetaDataResult> callback) override { NotImplemented(callback); }
    void DeleteData(const std::string&, Answer<FirebaseStorageDeleteDataResult> callback) override { NotImplemented(callback); }
};

// Describes a player who is never signed in: the getters, the provider checks and the failed
// sign-ins agree with one another, so callers see one consistent state.
class FirebaseAuthWrapperNoImp final : public IQuonFirebaseAuth {
    void Update() override {}
    bool LoggedIn() const override { return false; }
    std::string GetDisplayName(const std::string&) const override { return {}; }
    std::string GetUserId() const override { return {}; }
    std::string GetUserEmail() const override { return {}; }
    bool EmailVerified() const override { return false; }
    std::string GetUserPhotoUrl() const override { return {}; }
    std::string GetUserToken() const override { return {}; }
    std::string GetProviderId() const override { return {}; }
    bool HasProvider(const std::string&) const override { return false; }
    // An empty list, in keeping with HasProvider, which returns false for any id.
    std::vector<std::string> GetProviderIds() const override { return {}; }
    // The sign-in methods fail through the callback and leave LoggedIn() false, so code that
    // checks either one reaches the same conclusion.
    void SignInAnonymous(Answer<FirebaseAuthResult> callback) override { NotImplemented(callback); }
    void SignInWithGoogle(const std::string&, bool, bool, Answer<FirebaseAuthResult> callback) override { NotImplemented(callback); }
    void SignInWithApple(bool, Answer<FirebaseAuthResult> callback) override { NotImplemented(callback); }
    void SignOut() override {}
};

// Writes fail and reads find nothing. The overloads by path and by pair of names behave alike, so
// it makes no difference which one a caller picks.
class FirebaseFirestoreWrapperNoImp final : public IQuonFirebaseFirestore {
    void SetData(const std::string&, const std::string&, const engine::Json&, FirestoreSetOpt,
                 Answer<FirebaseFirestoreSetResult> callback) override {
        NotImplemented(callback);
    }
    void SetData(const std::string&, const engine::Json&, FirestoreSetOpt, Answer<FirebaseFirestoreSetResult> callback) override {
        NotImplemented(callback);
    }
    void UpdateData(const std::string&, const std::string&, const engine::Json&, Answer<FirebaseFirestoreUpdateResult> callback) override {
        NotImplemented(callback);
    }
    void UpdateData(const std::string&, const engine::Json&, Answer<FirebaseFirestoreUpdateResult> callback) override {
        NotImplemented(callback);
    }
    // dicData stays a default engine::Json, so a caller must look at succeed before reading fields
    // from it.
    void GetData(const std::string&, const std::string&, Answer<FirebaseFirestoreGetDataResult> callback) override {
        NotImplemented(callback);
    }
    void Increment(const std::string&, const std::string&, const std::string&, std::int64_t,
                   Answer<FirebaseFirestoreIncrementResult> callback) override {
        NotImplemented(callback);
    }
    // Here Result is bool, so the answer is a plain false with no error code: the document is
    // reported as absent.
    void ExistFile(const std::string&, const std::string&, Answer<bool> callback) override { NotImplemented(callback); }
    void ExistFile(const std::string&, Answer<bool> callback) override { NotImplemented(callback); }
    void DeleteFile(const std::string&, const std::string&, Answer<FirebaseFirestoreDelDataResult> callback) override {
        NotImplemented(callback);
    }
    // isCreate stays false, beside a succeed that is false as well.
    void TryCreateFile(const std::string&, const std::string&, const engine::Json&,
                       Answer<FirebaseFirestoreTryCreateFileResult> callback) override {
        NotImplemented(callback);
    }
};

// Nothing is stored, so a value that was set cannot be read back; both calls report the same
// failure.
class FirebaseDatabaseWrapperNoImp final : public IQuonFirebaseDatabase {
    void SetValue(const std::string&, const engine::Json&, Answer<FirebaseDatabaseSetResult> callback) override {
        NotImplemented(callback);
    }
    void SetJsonRawValue(const std::string&, const std::string&, Answer<FirebaseDatabaseSetResult> callback) override {
        NotImplemented(callback);
    }
    void GetValue(const std::string&, Answer<FirebaseDatabaseGetResult> callback) override { NotImplemented(callback); }
    // The step is ignored and the answer's value stays 0, whatever was added before.
    void Increment(const std::string&, int, Answer<FirebaseDatabaseIncResult> callback) override { NotImplemented(callback); }
};

} // namespace pumvale::ThirdSdk
