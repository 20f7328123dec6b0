/*
 * Holds the accounts, logins, user data, leaderboards, referrals and push messages of a game
 * backend in one SQLite file. A login leads from a kind and subject to a player id, and the other
 * tables hang on that id. Changes that read before they write run in a transaction that takes the
 * write lock first; a refusal is thrown as BackendError, and leaving without a commit rolls back
 * what was done. Leaderboards are computed from the statistics when asked for, and push messages
 * wait in an inbox until a device of the player takes them.
 */
#include "platform/services/backend/backend_database.h"

#include <algorithm>
#include <random>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/test_identity.h"

namespace torvane {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxUrlBytes = 2048;
// The limits count bytes, not characters; this one is 1,048,576.
constexpr std::size_t kMaxValueBytes = 1 << 20;

// Runs at each opening, hence IF NOT EXISTS throughout. Display names are unique whatever the case
// of their ASCII letters, but any number of accounts may have NULL, which UNIQUE does not compare.
// The friends view pairs each social login with each social login, so whoever has one is a friend
// of all who have one, themselves included.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode=WAL;
    PRAGMA synchronous=NORMAL;
    CREATE TABLE IF NOT EXISTS accounts(
        id TEXT PRIMARY KEY, display_name TEXT UNIQUE COLLATE NOCASE, avatar_url TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS logins(kind TEXT, subject TEXT, player_id TEXT NOT NULL, PRIMARY KEY(kind, subject));
    CREATE TABLE IF NOT EXISTS user_data(
        player_id TEXT, key TEXT, value TEXT NOT NULL, public INTEGER NOT NULL, PRIMARY KEY(player_id, key));
    CREATE TABLE IF NOT EXISTS statistics(
        name TEXT, player_id TEXT, value INTEGER NOT NULL, PRIMARY KEY(name, player_id));
    CREATE TABLE IF NOT EXISTS referrals(
        player_id TEXT PRIMARY KEY, referrer_id TEXT NOT NULL, paid INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS script_calls(player_id TEXT NOT NULL, function TEXT NOT NULL, calls INTEGER NOT NULL,
        PRIMARY KEY(player_id, function));
    CREATE TABLE IF NOT EXISTS push_devices(token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS push_inbox(
        id INTEGER PRIMARY KEY, player_id TEXT NOT NULL, text TEXT NOT NULL DEFAULT '', data TEXT NOT NULL DEFAULT '{}');
    CREATE VIEW IF NOT EXISTS friends AS
        SELECT one.player_id AS player_id, other.player_id AS friend_id
        FROM logins one JOIN logins other ON one.kind = 'social' AND other.kind = 'social';
)";

// A statement with its values bound in order.
class Query : public SQLite::Statement {
public:
    // The fold binds from left to right and SQLite counts parameters from 1, so the first value
    // goes to the first `?` or to `?1`. Numbered parameters let one value be used several times.
    template <class... Values>
    Query(SQLite::Database& database, const char* sql, const Values&... values) : Statement(database, sql) {
        int index = 0;
        (bind(++index, values), ...);
    }

    std::string Text(int column) { return getColumn(column).getString(); }
};

// Empty when there is no row.
std::string FirstText(Query&& query) {
    // A NULL also comes back empty, so an account without a name looks the same as no account.
    return query.executeStep() ? query.Text(0) : std::string();
}

// Takes the write lock before reading, so that two installations cannot both act on the same old state.
SQLite::Transaction BeginWrite(SQLite::Database& database) {
    // Unless commit is reached, the destructor rolls back, so an exception thrown halfway leaves
    // nothing behind.
    return SQLite::Transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
}

void Require(bool condition, BackendErrorCode code, const char* message) {
    if (!condition) throw BackendError{code, message};
}

// The order must match the values of LoginKind. These names are stored in the logins table and
// also written out in the SQL of this file, so changing one would cut off existing logins.
const char* KindName(LoginKind kind) {
    constexpr const char* kNames[] = {"device", "social", "platform"};
    return kNames[static_cast<int>(kind)];
}

// An account that has lost its last login can never be opened again. Left as it is, it would haunt the leaderboards
// and keep its own player from using the name, so the account that took the login gets whatever it lacks of the two.
void RetireIfUnreachable(SQLite::Database& database, const std::string& playerId, const std::string& heirId) {
    if (Query(database, "SELECT 1 FROM logins WHERE player_id = ?", playerId).executeStep()) return;
    // Where the heir is already on a board, the update is ignored and the heir's own value stays;
    // the next statement removes the leftover. With 50 on one board and 70 on another, and an heir
    // with 90 on the first, the heir ends with 90 and 70.
    Query(database, "UPDATE OR IGNORE statistics SET player_id = ? WHERE player_id = ?", heirId, playerId).exec();
    Query(database, "DELETE FROM statistics WHERE player_id = ?", playerId).exec();

    const std::string name = FirstText(Query(database, "SELECT display_name FROM accounts WHERE id = ?", playerId));
    if (name.empty()) return;
    // The name is given up first, because it is unique and two accounts cannot hold it even for a
    // moment. An heir that has a name keeps its own, and the old one becomes free.
    Query(database, "UPDATE accounts SET display_name = NULL WHERE id = ?", playerId).exec();
    Query(database, "UPDATE accounts SET display_name = ? WHERE id = ? AND display_name IS NULL", name, heirId).exec();
}

std::string Parameter(const ScriptParameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

}  // namespace

std::uint64_t AccountIds::SystemSeed() {
    // One draw gives 32 bits, so two are joined to fill the seed.
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32U) ^ entropy();
}

// Drawn, not counted, for the reason above.
std::string AccountIds::Next() {
    // Zeros pad the number to sixteen digits: 255 becomes 00000000000000FF.
    return fmt::format("{:016X}", engine());
}

// Without a source of ids, it makes its own, seeded by the system. Inside the initializer `ids` is
// the parameter, not the member.
BackendDatabase::BackendDatabase(const std::filesystem::path& file, std::shared_ptr<AccountIds> ids)
    : database(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                  kBusyTimeoutMs)),
      ids(ids ? std::move(ids) : std::make_shared<AccountIds>(AccountIds::SystemSeed())) {
    database->exec(kSchema);
}

BackendDatabase::~BackendDatabase() = default;

bool BackendDatabase::AccountExists(const std::string& playerId) {
    return Query(*database, "SELECT 1 FROM accounts WHERE id = ?", playerId).executeStep();
}

// Returns the player of a known login, or creates an account for a new one. The lock is taken
// before the search, so two first logins of one subject cannot each create an account. A known
// login returns without a commit, as nothing was written.
std::string BackendDatabase::Login(LoginKind kind, const std::string& subject) {
    Require(!subject.empty(), BackendErrorCode::InvalidToken, "The login names nobody");
    SQLite::Transaction transaction = BeginWrite(*database);
    Query known(*database, "SELECT player_id FROM logins WHERE kind = ? AND subject = ?", KindName(kind), subject);
    if (known.executeStep()) return known.Text(0);

    std::string playerId;
    do {
        playerId = ids->Next();
    } while (AccountExists(playerId));
    // The name stays NULL until SetDisplayName, so that new accounts do not collide on it.
    Query(*database, "INSERT INTO accounts(id) VALUES(?)", playerId).exec();
    Query(*database, "INSERT INTO logins VALUES(?, ?, ?)", KindName(kind), subject, playerId).exec();
    transaction.commit();
    return playerId;
}

void BackendDatabase::LinkDevice(const std::string& playerId, const std::string& deviceId, bool forceLink) {
    SQLite::Transaction transaction = BeginWrite(*database);
    // Must be read before the insert below, which overwrites the former owner.
    const std::string formerId =
        FirstText(Query(*database, "SELECT player_id FROM logins WHERE kind = 'device' AND subject = ?", deviceId));
    // A new device is inserted, and one that is already this player's is rewritten as it was; both
    // count as one change. A device of another account changes only with `forceLink`; otherwise no
    // row changes, and the check below throws.
    const int changed = Query(*database,
                              "INSERT INTO logins VALUES('device', ?1, ?2) "
                              "ON CONFLICT DO UPDATE SET player_id = ?2 WHERE ?3 OR player_id = ?2",
                              deviceId, playerId, int{forceLink})
                            .exec();
    Require(changed > 0, BackendErrorCode::DeviceAlreadyLinked, "The device belongs to another account");
    // When the device was already this player's, the login just written still exists, so nothing
    // is retired.
    if (!formerId.empty()) RetireIfUnreachable(*database, formerId, playerId);
    transaction.commit();
}

AccountInfo BackendDatabase::GetAccountInfo(const std::string& playerId) {
    // The left join keeps players without a social login; their missing name or subject reads as
    // empty text.
    Query account(*database,
                  "SELECT display_name, avatar_url, subject FROM accounts "
                  "LEFT JOIN logins ON player_id = id AND kind = 'social' WHERE id = ?",
                  playerId);
    Require(account.executeStep(), BackendErrorCode::AccountNotFound, "There is no such player");
    return {playerId, account.Text(0), account.Text(1), account.Text(2)};
}

void BackendDatabase::SetDisplayName(const std::string& playerId, const std::string& name) {
    Require(!name.empty() && name.size() <= kMaxNameBytes, BackendErrorCode::InvalidParams, "The name does not fit");
    // Another account's name makes the update skip the row instead of failing, and an unknown
    // player matches no row. Both give 0, so the lines below tell them apart. A player may change
    // the case of their own name, since a row does not conflict with itself.
    const int changed =
        Query(*database, "UPDATE OR IGNORE accounts SET display_name = ? WHERE id = ?", name, playerId).exec();
    if (changed > 0) return;
    Require(AccountExists(playerId), BackendErrorCode::AccountNotFound, "There is no such player");
    throw BackendError{BackendErrorCode::NameNotAvailable, "The name is taken"};
}

void BackendDatabase::SetAvatarUrl(const std::string& playerId, const std::string& url) {
    Require(url.size() <= kMaxUrlBytes, BackendErrorCode::InvalidParams, "The address is too long");
    Query(*database, "UPDATE accounts SET avatar_url = ? WHERE id = ?", url, playerId).exec();
}

UserData BackendDatabase::GetUserData(const std::string& readerId, const std::string& playerId,
                                      const std::vector<std::string>& keys) {
    Require(AccountExists(playerId), BackendErrorCode::AccountNotFound, "There is no such player");
    UserData data;
    // Owners read all of their data, others only what is public. Private keys are left out without
    // an error, just like keys that do not exist.
    Query rows(*database, "SELECT key, value FROM user_data WHERE player_id = ?1 AND (public OR ?1 = ?2)", playerId,
               readerId);
    while (rows.executeStep()) {
        const std::string key = rows.Text(0);
        // No keys asked for means all of them.
        if (keys.empty() || std::ranges::count(keys, key) > 0) data[key] = rows.Text(1);
    }
    return data;
}

void BackendDatabase::UpdateUserData(const std::string& playerId, const UserDataChanges& changes,
                                     UserDataPermission permission) {
    SQLite::Transaction transaction = BeginWrite(*database);
    // A change without a value deletes its key. The permission applies to each value written here,
    // also to a key that had another before. If one value is too long, the changes before it are
    // undone as well.
    for (const auto& [key, value] : changes) {
        if (!value) {
            Query(*database, "DELETE FROM user_data WHERE player_id = ? AND key = ?", playerId, key).exec();
            continue;
        }
        Require(value->size() <= kMaxValueBytes, BackendErrorCode::InvalidParams, "The value is too long");
        Query(*database, "INSERT OR REPLACE INTO user_data VALUES(?, ?, ?, ?)", playerId, key, *value,
              int{permission == UserDataPermission::Public})
            .exec();
    }
    transaction.commit();
}

// The latest value stands, even a lower one. Updating in place keeps the row's rowid, by which
// Ranking settles ties; replacing the row would give it a new one and move the player behind
// others of equal value.
void BackendDatabase::SetStatistic(const std::string& playerId, const std::string& name, int value) {
    Query(*database, "INSERT INTO statistics VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3", name, playerId,
          value)
        .exec();
}

// Among equal values, whoever joined the board first ranks higher.
LeaderboardEntries BackendDatabase::Ranking(const std::string& name, const std::string& friendsOf, int start,
                                            int count) {
    // `start` counts from 0.
    Require(start >= 0 && count > 0, BackendErrorCode::InvalidParams, "The range is empty");
    // An empty `?2` equals the first item of the list for every row and so lets the whole board
    // through. With a player's id, the list matches that player, who thus appears even without
    // friends, and the subquery adds the friends.
    Query rows(*database,
               "SELECT id, display_name, avatar_url, value FROM statistics JOIN accounts ON id = player_id "
               "WHERE name = ?1 AND (?2 IN ('', id) OR id IN (SELECT friend_id FROM friends WHERE player_id = ?2)) "
               "ORDER BY value DESC, statistics.rowid LIMIT ?3 OFFSET ?4",
               name, friendsOf, count, start);
    LeaderboardEntries entries;
    while (rows.executeStep()) {
        // Positions go on from `start` and count within the rows asked for: from 10, the entries
        // get 10, 11 and so on. On a friend leaderboard they are places among friends, not on the
        // whole board.
        entries.push_back({rows.Text(0), rows.Text(1), rows.Text(2), start++, rows.getColumn(3).getInt()});
    }
    return entries;
}

LeaderboardEntries BackendDatabase::GetLeaderboard(const std::string& name, int start, int count) {
    return Ranking(name, "", start, count);
}

LeaderboardEntries BackendDatabase::GetFriendLeaderboard(const std::string& playerId, const std::string& name,
                                                         int start, int count) {
    return Ranking(name, playerId, start, count);
}

LeaderboardEntries BackendDatabase::GetLeaderboardAround(const std::string& playerId, const std::string& name,
                                                         int count) {
    // Holds both reads to one state of the board, so that the position found still fits the rows
    // fetched. It only reads, so it ends without a commit.
    SQLite::Transaction snapshot(*database);
    // The order must be the same as in Ranking, or the window would miss the player. Subtracting 1
    // makes the position count from 0.
    Query own(*database,
              "SELECT position FROM (SELECT player_id, row_number() OVER (ORDER BY value DESC, rowid) - 1 AS position "
              "FROM statistics WHERE name = ?) WHERE player_id = ?",
              name, playerId);
    if (!own.executeStep()) return {};
    // At position 7 with a count of 5, it starts at 7 - 2 = 5 and covers 5 to 9, the player in the
    // middle. At position 1, the start would be -1 and is held at 0.
    return Ranking(name, "", std::max(0, own.getColumn(0).getInt() - count / 2), count);
}

ScriptResult BackendDatabase::ExecuteScript(const std::string& playerId, const std::string& function,
                                            const ScriptParameters& parameters) {
    // Anybody can write any id into the parameters; only the session says who is calling.
    Require(Parameter(parameters, "currentPlayerPlayFabId") == playerId, BackendErrorCode::InvalidParams,
            "A player can only claim their own rewards");
    SQLite::Transaction transaction = BeginWrite(*database);
    ScriptResult result;
    if (function == "getAndClaimReferralRewards") {
        result = ClaimReferrals(playerId);
    } else if (function == "referralRewardGranted") {
        result = GrantReferral(playerId, Parameter(parameters, "referrerPlayFabId"));
    } else {
        throw BackendError{BackendErrorCode::FunctionNotFound, "There is no such function"};
    }
    // Counts only calls that got this far: an unknown function has thrown before. An answer such
    // as "already granted" is counted too.
    Query(*database, "INSERT INTO script_calls VALUES(?, ?, 1) ON CONFLICT DO UPDATE SET calls = calls + 1", playerId,
          function)
        .exec();
    transaction.commit();
    return result;
}

// Records who brought this player in. The player is the table's primary key, so only the first
// referrer counts: a later call, even with another referrer, is ignored and gets "already
// granted". Runs inside the transaction of ExecuteScript.
std::string BackendDatabase::GrantReferral(const std::string& playerId, const std::string& referrerId) {
    if (referrerId == playerId || !AccountExists(referrerId)) return "invalid referrer";
    const int added =
        Query(*database, "INSERT OR IGNORE INTO referrals(player_id, referrer_id) VALUES(?, ?)", playerId, referrerId)
            .exec();
    return added > 0 ? "success" : "already granted";
}

int BackendDatabase::ClaimReferrals(const std::string& playerId) {
    // Marks and counts in one statement, since exec returns the number of changed rows. With two
    // unpaid referrals, the first claim gives 2 and the next gives 0.
    return Query(*database, "UPDATE referrals SET paid = 1 WHERE referrer_id = ? AND NOT paid", playerId).exec();
}

void BackendDatabase::RegisterPushToken(const std::string& playerId, const std::string& token,
                                        const std::string& confirmation) {
    Require(!token.empty(), BackendErrorCode::InvalidToken, "The push token is empty");
    // Only a digest of the token is stored. Registering it again for the same player changes no
    // row, so the confirmation is sent only when a device is new or comes over from another
    // player.
    const int changed = Query(*database,
                              "INSERT INTO push_devices VALUES(?1, ?2) "
                              "ON CONFLICT DO UPDATE SET player_id = ?2 WHERE player_id <> ?2",
                              Digest(token), playerId)
                            .exec();
    if (changed > 0 && !confirmation.empty()) SendPush(playerId, {.text = confirmation});
}

// Leaves the message in the player's inbox, not a device's: with several devices, the first to ask
// takes it. If a key is repeated in the data, its last value wins.
void BackendDatabase::SendPush(const std::string& playerId, const PushMessage& message) {
    auto data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : message.data) data[key] = value;
    Query(*database, "INSERT INTO push_inbox(player_id, text, data) VALUES(?, ?, ?)", playerId, message.text,
          data.dump())
        .exec();
}

std::vector<PushMessage> BackendDatabase::TakePushMessages(const std::string& token) {
    // SQLite returns deleted rows in no promised order. The map sorts them by id, which puts the
    // messages in the order they were sent.
    std::map<std::int64_t, PushMessage> taken;
    Query rows(*database,
               "DELETE FROM push_inbox WHERE player_id = (SELECT player_id FROM push_devices WHERE token_digest = ?) "
               "RETURNING id, text, data",
               Digest(token));
    while (rows.executeStep()) {
        PushMessage& message = taken[rows.getColumn(0).getInt64()];
        message.text = rows.Text(1);
        // Only a flat object is data, so deeper levels are dropped while parsing.
        const auto flat = [](int depth, auto, auto&) { return depth <= 1; };
        // Parsing is told not to throw. Text that is not valid JSON yields a value that is no
        // object, and the message then keeps its text and has no data.
        const auto data = nlohmann::ordered_json::parse(rows.Text(2), flat, false);
        if (!data.is_object()) continue;
        for (const auto& [key, value] : data.items()) {
            // Strings are passed on without quotes, other values as their JSON text: 5 becomes "5"
            // and true becomes "true".
            if (value.is_primitive())
                message.data.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    std::vector<PushMessage> messages;
    messages.reserve(taken.size());
    for (auto& [id, message] : taken) messages.push_back(std::move(message));
    return messages;
}

}  // namespace torvane
