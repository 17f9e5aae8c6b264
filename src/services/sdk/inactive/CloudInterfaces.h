/*
 * Defines the contract for cloud files, accounts, documents and a value tree, together with the
 * results they hand back. Operations that take a callback return void, so both success and failure
 * have to travel in the result given to that callback. Most results extend CloudResult, which lets
 * shared code fill in the outcome without knowing the operation. The state of the account is the
 * exception: it is read directly through const getters.
 */
#pragma once

#include "services/sdk/ThirdSDK.h"

#include <cstdint>
#include <string>
#include <vector>

// Accounts and cloud data, as the facade offers them.
namespace pumvale::ThirdSdk {

using Bytes = std::vector<std::uint8_t>;
using ProgressHandler = engine::Delegate<void(float progress)>;
/// Called on the main thread.
template <class T>
using Answer = engine::Delegate<void(const T&)>;

// Passed to both forms of SetData; UpdateData takes no such choice.
enum class FirestoreSetOpt { OverWrite, MergeAll };

/// How a cloud operation went.
struct CloudResult {
    // A fresh result counts as failed until an implementation says otherwise, so a forgotten
    // assignment cannot pass for success.
    bool succeed = false;
    int errCode = 0;
    // Code and text sit beside the flag, so a caller should test succeed first: a default result
    // has code 0 and is still a failure.
    std::string errMsg;
};

// These add no fields, but being separate types they keep the callbacks apart: an Answer for an
// upload is a different type from one for a deletion.
struct FirebaseStorageUploadResult : CloudResult {};
struct FirebaseStorageDeleteDataResult : CloudResult {};
struct FirebaseAuthResult : CloudResult {};
struct FirebaseFirestoreSetResult : CloudResult {};
struct FirebaseFirestoreUpdateResult : CloudResult {};
struct FirebaseFirestoreDelDataResult : CloudResult {};
struct FirebaseDatabaseSetResult : CloudResult {};
struct FirebaseStorageDownloadResult : CloudResult {
    // Empty by default, so an empty file and a failed download look alike here; succeed tells them
    // apart.
    Bytes fileContent;
};
struct FirebaseStorageGetMetaDataResult : CloudResult {
    // The counterpart of the metadataCustom map that UploadData takes.
    StringMap customData;
};
struct FirebaseFirestoreGetDataResult : CloudResult {
    engine::Json dicData;
};
struct FirebaseFirestoreIncrementResult : CloudResult {
    // 0 is also the default, so it means something only when succeed is true.
    std::int64_t value = 0;
};
struct FirebaseFirestoreTryCreateFileResult : CloudResult {
    // Separate from succeed, so an answer can report that the operation worked and yet no file was
    // created.
    bool isCreate = false;
};
struct FirebaseDatabaseGetResult : CloudResult {
    engine::Json value;
};
struct FirebaseDatabaseIncResult : CloudResult {
    // Wider than the int step that IQuonFirebaseDatabase::Increment accepts, so the total may
    // outgrow the step's range.
    std::int64_t value = 0;
};

/// Files in the cloud.
class IQuonFirebaseStorage {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface; the
    // other interfaces do the same.
    virtual ~IQuonFirebaseStorage() = default;

    virtual void SetBucket(const std::string& bucket) = 0;
    // Uploading and downloading take two delegates: one hears progress as a float, the other gets
    // the final result.
    virtual void UploadData(const std::string& filePath, const Bytes& uploadBytes, const StringMap& metadataCustom,
                            ProgressHandler progressHandler, Answer<FirebaseStorageUploadResult> callback) = 0;
    virtual void DownloadData(const std::string& filePath, ProgressHandler progressHandler,
                              Answer<FirebaseStorageDownloadResult> callback) = 0;
    // Reads the metadata without delivering the file's bytes, which come only with DownloadData.
    virtual void GetMetaData(const std::string& filePath, Answer<FirebaseStorageGetMetaDataResult> callback) = 0;
    virtual void DeleteData(const std::string& filePath, Answer<FirebaseStorageDeleteDataResult> callback) = 0;
};

/// The player's account.
class IQuonFirebaseAuth {
public:
    virtual ~IQuonFirebaseAuth() = default;

    virtual void Update() = 0;
    // The getters below return plain values with no error channel, so an empty string is the one
    // way to say that there is nothing to tell.
    virtual bool LoggedIn() const = 0;
    virtual std::string GetDisplayName(const std::string& providerId) const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserEmail() const = 0;
    virtual bool EmailVerified() const = 0;
    virtual std::string GetUserPhotoUrl() const = 0;
    virtual std::string GetUserToken() const = 0;
    virtual std::string GetProviderId() const = 0;
    virtual bool HasProvider(const std::string& providerId) const = 0;
    virtual std::vector<std::string> GetProviderIds() const = 0;
    // The three ways to sign in share one result type, so a single handler can serve them. The
    // result carries only the outcome; who signed in is read from the getters.
    virtual void SignInAnonymous(Answer<FirebaseAuthResult> callback) = 0;
    virtual void SignInWithGoogle(const std::string& webClientId, bool bSilently, bool linkWithCurrentAnonUser,
                                  Answer<FirebaseAuthResult> callback) = 0;
    virtual void SignInWithApple(bool linkWithCurrentAnonUser, Answer<FirebaseAuthResult> callback) = 0;
    // Takes no callback, so the caller gets no report of how it went.
    virtual void SignOut() = 0;
};

/// Documents in the cloud.
class IQuonFirebaseFirestore {
public:
    virtual ~IQuonFirebaseFirestore() = default;

    // A document is named either by collection and document or by a single path. The argument
    // counts differ, which keeps the two overloads apart.
    virtual void SetData(const std::string& collection, const std::string& document, const engine::Json& docData, FirestoreSetOpt setOption,
                         Answer<FirebaseFirestoreSetResult> callback) = 0;
    virtual void SetData(const std::string& path, const engine::Json& docData, FirestoreSetOpt setOption,
                         Answer<FirebaseFirestoreSetResult> callback) = 0;
    virtual void UpdateData(const std::string& collection, const std::string& document, const engine::Json& docData,
                            Answer<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void UpdateData(const std::string& path, const engine::Json& docData, Answer<FirebaseFirestoreUpdateResult> callback) = 0;
    // Reading, incrementing, deleting and creating take only the pair of names; there is no form
    // with a single path.
    virtual void GetData(const std::string& collection, const std::string& document, Answer<FirebaseFirestoreGetDataResult> callback) = 0;
    // The step is 64 bits wide, like the value in the answer.
    virtual void Increment(const std::string& collection, const std::string& document, const std::string& field, std::int64_t incValue,
                           Answer<FirebaseFirestoreIncrementResult> callback) = 0;
    // Answers with a bare bool instead of a CloudResult, so a failed check cannot be told from a
    // missing document.
    virtual void ExistFile(const std::string& collection, const std::string& document, Answer<bool> callback) = 0;
    virtual void ExistFile(const std::string& path, Answer<bool> callback) = 0;
    virtual void DeleteFile(const std::string& collection, const std::string& document,
                            Answer<FirebaseFirestoreDelDataResult> callback) = 0;
    // Whether the document was created comes back in isCreate, beside the usual outcome.
    virtual void TryCreateFile(const std::string& collection, const std::string& document, const engine::Json& docData,
                               Answer<FirebaseFirestoreTryCreateFileResult> callback) = 0;
};

/// A tree of values in the cloud.
class IQuonFirebaseDatabase {
public:
    virtual ~IQuonFirebaseDatabase() = default;

    virtual void SetValue(const std::string& path, const engine::Json& value, Answer<FirebaseDatabaseSetResult> callback) = 0;
    // Takes the value as JSON text, where SetValue takes a parsed engine::Json; both answer with
    // the same result type.
    virtual void SetJsonRawValue(const std::string& path, const std::string& jsonValue, Answer<FirebaseDatabaseSetResult> callback) = 0;
    virtual void GetValue(const std::string& path, Answer<FirebaseDatabaseGetResult> callback) = 0;
    // The step is an int here, unlike the 64-bit step of the Firestore interface.
    virtual void Increment(const std::string& path, int value, Answer<FirebaseDatabaseIncResult> callback) = 0;
};

} // namespace pumvale::ThirdSdk
