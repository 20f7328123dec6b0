/*
 * Serves backend requests and push messages from one SQLite file, opened by the first use that
 * needs it. A request method wraps its database call in a lambda and hands it to Serve, which
 * checks for set failures and for a login, connects, runs the lambda and turns what is thrown into
 * an error reply for the next frame. A login goes the same way, but its answer also sets playerId,
 * which the other requests read as the current player. The push inbox is polled by a routine that
 * goes straight to Connect, so it needs no login and does not use up a failure set by FailOnce.
 */
#include "platform/services/backend/local_backend.h"

#include "platform/runtime/log.h"
#include "platform/services/backend/backend_database.h"
#include "platform/services/device/device.h"
#include "platform/services/test_identity.h"

namespace torvane {
namespace {

constexpr double kInboxPollSeconds = 2;
constexpr bool kWithoutLogin = false;

// GetToken hands this token out and PollInbox looks up the inbox by it, so both must build it here
// or registered messages would not be found.
std::string PushToken() {
    return IssueTestToken(kPushIssuer, Digest(Device::Instance().UniqueId()));
}

}  // namespace

// The file is not opened here. The id generator is made once and shared with the database, so a
// failed opening that is tried again does not restart its sequence.
LocalBackend::LocalBackend(std::filesystem::path file, std::uint64_t idSeed)
    : file(std::move(file)), ids(std::make_shared<AccountIds>(idSeed)) {}

// Defined here because the header only declares BackendDatabase, and unique_ptr needs the complete
// type to delete it.
LocalBackend::~LocalBackend() = default;

// Replaces a single failure that is still pending, along with its count.
void LocalBackend::FailOnce(BackendErrorCode code, int successesFirst) {
    singleFailure = code;
    successesBeforeFailure = successesFirst;
}

BackendDatabase& LocalBackend::Connect() {
    if (failure) throw BackendError{*failure, "The test backend is set to fail"};
    if (file.empty()) throw BackendError{BackendErrorCode::ConnectionError, "The backend is switched off"};
    // If opening throws, the pointer stays empty and the next call tries again. Once open, the
    // database is kept, even while `failure` blocks access to it.
    if (!database) database = std::make_unique<BackendDatabase>(file, ids);
    return *database;
}

template <class T, class Work>
void LocalBackend::Serve(const Owner& owner, BackendCallback<T> done, Work work, bool needsLogin) {
    BackendReply<T> reply;
    try {
        // Counts requests only while a failure is pending. With successesFirst = 2 the count is
        // seen as 2, 1 and 0, so the third request fails. A request refused further down still
        // counts.
        if (singleFailure && successesBeforeFailure-- == 0) {
            // The exchange clears the pending failure before the throw, so the next request goes
            // through again.
            throw BackendError{*std::exchange(singleFailure, std::nullopt), "The test backend was set to fail once"};
        }
        if (needsLogin && !IsLoggedIn()) throw BackendError{BackendErrorCode::NotAuthenticated, "Nobody is logged in"};
        // Must come before work(), as the lambdas use `database` without checking it.
        Connect();
        // Work that returns nothing leaves reply.value at its default.
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
        } else {
            reply.value = work();
        }
    } catch (const BackendError& error) {
        reply.error = error;
    } catch (const std::exception& error) {
        // Other installations may be using the file, so a damaged one is left where it is.
        reply.error = {BackendErrorCode::ServiceUnavailable, error.what()};
    }
    // The reply moves into the callback because this call has returned by the time it runs.
    // Without a callback the work is still done, but nothing is scheduled.
    if (done) owner.After(0, [done = std::move(done), reply = std::move(reply)] { done(reply); });
}

void LocalBackend::Login(const Owner& owner, LoginKind kind, const std::string& subject,
                         BackendCallback<std::string> done) {
    // The session changes with the answer, so that nothing is written to an account its caller has not heard of yet.
    const auto answer = [this, done = std::move(done)](const BackendReply<std::string>& reply) {
        // A failed login leaves the earlier session in place.
        if (!reply.error) playerId = reply.value;
        if (done) done(reply);
    };
    // `answer` is passed even when the caller gave no callback, since it is what sets playerId. T
    // is spelled out because it cannot be deduced from a lambda.
    Serve<std::string>(
        owner, answer, [&] { return database->Login(kind, subject); }, kWithoutLogin);
}

void LocalBackend::LoginWithDevice(const Owner& owner, const BackendDevice& device, BackendCallback<std::string> done) {
    Login(owner, LoginKind::Device, device.id, std::move(done));
}

void LocalBackend::LoginWithSocial(const Owner& owner, const std::string& accessToken,
                                   BackendCallback<std::string> done) {
    Login(owner, LoginKind::Social, TestTokenSubject(kSocialIssuer, accessToken), std::move(done));
}

void LocalBackend::LoginWithPlatform(const Owner& owner, const std::string& identityToken,
                                     BackendCallback<std::string> done) {
    Login(owner, LoginKind::Platform, TestTokenSubject(kPlatformIssuer, identityToken), std::move(done));
}

void LocalBackend::LinkDevice(const Owner& owner, const BackendDevice& device, bool forceLink, BackendCallback<> done) {
    // Capturing by reference is sound here and in the requests below, because Serve runs the
    // lambda before it returns. playerId is therefore the player at the time of the request: one
    // made between a login and its answer still sees the old session.
    Serve(owner, std::move(done), [&] { database->LinkDevice(playerId, device.id, forceLink); });
}

void LocalBackend::GetAccountInfo(const Owner& owner, const std::string& ofPlayerId,
                                  BackendCallback<AccountInfo> done) {
    Serve(owner, std::move(done), [&] { return database->GetAccountInfo(ofPlayerId); });
}

void LocalBackend::UpdateDisplayName(const Owner& owner, const std::string& name, BackendCallback<> done) {
    Serve(owner, std::move(done), [&] { database->SetDisplayName(playerId, name); });
}

void LocalBackend::UpdateAvatarUrl(const Owner& owner, const std::string& url, BackendCallback<> done) {
    Serve(owner, std::move(done), [&] { database->SetAvatarUrl(playerId, url); });
}

void LocalBackend::GetUserData(const Owner& owner, const std::string& ofPlayerId, const std::vector<std::string>& keys,
                               BackendCallback<UserData> done) {
    // The reader comes first and the player being read second. Swapping them would apply the
    // permissions to the wrong player.
    Serve(owner, std::move(done), [&] { return database->GetUserData(playerId, ofPlayerId, keys); });
}

void LocalBackend::UpdateUserData(const Owner& owner, const UserDataChanges& changes, UserDataPermission permission,
                                  BackendCallback<> done) {
    Serve(owner, std::move(done), [&] { database->UpdateUserData(playerId, changes, permission); });
}

void LocalBackend::UpdateStatistic(const Owner& owner, const std::string& name, int value, BackendCallback<> done) {
    Serve(owner, std::move(done), [&] { database->SetStatistic(playerId, name, value); });
}

void LocalBackend::GetLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                                  BackendCallback<LeaderboardEntries> done) {
    Serve(owner, std::move(done), [&] { return database->GetLeaderboard(statistic, start, maxCount); });
}

void LocalBackend::GetFriendLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                                        BackendCallback<LeaderboardEntries> done) {
    Serve(owner, std::move(done), [&] { return database->GetFriendLeaderboard(playerId, statistic, start, maxCount); });
}

void LocalBackend::GetLeaderboardAroundPlayer(const Owner& owner, const std::string& statistic, int maxCount,
                                              BackendCallback<LeaderboardEntries> done) {
    Serve(owner, std::move(done), [&] { return database->GetLeaderboardAround(playerId, statistic, maxCount); });
}

void LocalBackend::ExecuteCloudScript(const Owner& owner, const std::string& function,
                                      const ScriptParameters& parameters, BackendCallback<ScriptResult> done) {
    Serve(owner, std::move(done), [&] { return database->ExecuteScript(playerId, function, parameters); });
}

void LocalBackend::RegisterForPush(const Owner& owner, const std::string& deviceToken, const std::string& confirmation,
                                   BackendCallback<> done) {
    Serve(owner, std::move(done), [&] { database->RegisterPushToken(playerId, deviceToken, confirmation); });
}

void LocalBackend::GetToken(const Owner& owner, std::function<void(const std::string&)> done) {
    // The token is settled now, not when the answer arrives. With no file it is empty, which tells
    // the caller there is none.
    owner.After(0, [done = std::move(done), token = file.empty() ? std::string() : PushToken()] { done(token); });
}

void LocalBackend::StartListening() {
    // Calling this again while the routine runs does nothing, so there is never a second poller
    // raising messages. With no file nothing starts, and tokenReceived is not raised either.
    if (!file.empty() && !inboxPolling.IsRunning()) inboxPolling = StartRoutine(PollInbox());
}

Routine LocalBackend::PollInbox() {
    // Waiting a frame lets the code that called StartListening finish before the first event is
    // raised.
    co_await NextFrame();
    tokenReceived.Raise();
    while (true) {
        // Fresh on each round, so a failed read raises nothing and earlier messages are not raised
        // twice.
        std::vector<PushMessage> messages;
        try {
            messages = Connect().TakePushMessages(PushToken());
        } catch (const BackendError&) {
            // The messages wait for the next try.
        } catch (const std::exception& error) {
            LogDebug("The push inbox cannot be read: {}", error.what());
        }
        // Taking the messages has already removed them from the database, so each is raised once.
        // This stands outside the try so that an exception from a subscriber is not logged as a
        // failed read.
        for (const PushMessage& message : messages) messageReceived.Raise(message);
        co_await RealSeconds(kInboxPollSeconds);
    }
}

}  // namespace torvane
