// What the game backend answers with.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvane {

enum class BackendErrorCode {
    ConnectionError = 2,
    InvalidParams = 10,
    InvalidToken = 11,
    NotAuthenticated = 12,
    AccountNotFound = 13,
    DeviceAlreadyLinked = 14,
    FunctionNotFound = 15,
    NameNotAvailable = 1058,
    ServiceUnavailable = 1123,
};

std::string_view ToString(BackendErrorCode code);

struct BackendError {
    BackendErrorCode code;
    std::string message;

    // One line for the log.
    std::string Report() const;
};

// `value` means something only when there is no error.
template <class T = std::monostate>
struct BackendReply {
    std::optional<BackendError> error;
    T value{};
};

// May be left empty by a caller that ignores the answer.
template <class T = std::monostate>
using BackendCallback = std::function<void(const BackendReply<T>&)>;

using UserData = std::map<std::string, std::string>;
// A key without a value is removed.
using UserDataChanges = std::map<std::string, std::optional<std::string>>;
enum class UserDataPermission { Private, Public };

using ScriptParameters = std::map<std::string, std::string>;
using ScriptResult = std::variant<std::monostate, int, std::string>;

struct BackendDevice {
    std::string id;
    std::string model;
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string socialId;  // Empty for an account that is not linked to the social network.
};

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    int position = 0;  // From 0.
    int statValue = 0;
};
using LeaderboardEntries = std::vector<LeaderboardEntry>;

}  // namespace torvane
