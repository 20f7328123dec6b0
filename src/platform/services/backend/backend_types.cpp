/*
 * Gives backend error codes their names and builds the log line from them, with Report calling
 * ToString for the name part. The names are string literals, so a returned view stays valid for
 * the whole run.
 */
#include "platform/services/backend/backend_types.h"

#include <fmt/format.h>

namespace torvane {

std::string_view ToString(BackendErrorCode code) {
    switch (code) {
        case BackendErrorCode::ConnectionError:
            return "ConnectionError";
        case BackendErrorCode::InvalidParams:
            return "InvalidParams";
        case BackendErrorCode::InvalidToken:
            return "InvalidToken";
        case BackendErrorCode::NotAuthenticated:
            return "NotAuthenticated";
        case BackendErrorCode::AccountNotFound:
            return "AccountNotFound";
        case BackendErrorCode::DeviceAlreadyLinked:
            return "DeviceAlreadyLinked";
        case BackendErrorCode::FunctionNotFound:
            return "FunctionNotFound";
        case BackendErrorCode::NameNotAvailable:
            return "NameNotAvailable";
        case BackendErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

std::string BackendError::Report() const {
    // NameNotAvailable with the message "taken" gives "NameNotAvailable (1058): taken".
    return fmt::format("{} ({}): {}", ToString(code), static_cast<int>(code), message);
}

}  // namespace torvane
