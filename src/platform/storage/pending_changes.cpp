/*
 * Turns a list of key changes into one line of JSON with a digest line beneath it, and back again.
 * WritePendingChanges builds each entry with ToJson, writes both lines to a temporary file and
 * renames it over the real one. ReadPendingChanges checks the digest before it parses, then
 * rebuilds the entries with FromJson, whose exceptions it turns into std::nullopt. One hash,
 * Fnv1a, serves both the file's second line and Digest, which marks the value that a change was
 * made over.
 */
#include "platform/storage/pending_changes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace torvane {
namespace {

using Json = nlohmann::json;

// The first line is the changes, the second a digest of the first, so that a file cut short or garbled is known.
constexpr std::string_view kKind = "torvane-pending-changes";
// ReadPendingChanges refuses a file with any other number, so a new entry format needs a new one.
constexpr int kVersion = 1;

// The starting hash lets calls be chained: Fnv1a("7", Fnv1a("int:")) equals Fnv1a("int:7"). An
// empty text returns the starting hash unchanged.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14'695'981'039'346'656'037ULL) {
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // the digest would differ between devices.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1'099'511'628'211ULL;
    }
    return hash;
}

std::string Hex(std::uint64_t number) {
    return fmt::format("{:016x}", number);
}

// Takes only what Hex writes, sixteen lower-case digits, so std::stoull can neither overflow nor
// throw.
std::optional<std::uint64_t> FromHex(const std::string& text) {
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return std::stoull(text, nullptr, 16);
}

void SyncOrThrow(const std::filesystem::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    // Closed before the throw, so that a failed fsync leaks no descriptor.
    if (descriptor >= 0) close(descriptor);
    if (!isSynced) throw std::runtime_error(fmt::format("cannot make {} lasting", path.string()));
}

// Texts go in hexadecimal, so that any bytes that the store holds come back as they were.
std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) fmt::format_to(std::back_inserter(hex), "{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string FromHexBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("odd hexadecimal");
    const auto nibble = [](char digit) {
        if (digit >= '0' && digit <= '9') return digit - '0';
        if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
        throw std::runtime_error("bad hexadecimal");
    };
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The first digit is the high half: "4a" gives 4 * 16 + 10 = 74, the letter J.
        bytes[i] = static_cast<char>(nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]));
    }
    return bytes;
}

// The field's name carries the type, so a whole number and a real one come back as the
// alternatives they were. An unknown base is written as null, which differs from the digest of an
// absent key.
Json ToJson(const PendingChange& change) {
    Json entry{{"key", change.key}, {"base", change.base ? Json(Hex(*change.base)) : Json()}};
    if (!change.value) {
        entry["deleted"] = true;
    } else if (const auto* whole = std::get_if<std::int64_t>(&*change.value)) {
        entry["int"] = *whole;
    } else if (const auto* real = std::get_if<double>(&*change.value)) {
        entry["real"] = *real;
    } else {
        entry["text"] = ToHex(std::get<std::string>(*change.value));
    }
    return entry;
}

PendingChange FromJson(const Json& entry) {
    PendingChange change{.key = entry.at("key").get<std::string>()};
    if (const Json& base = entry.at("base"); !base.is_null()) {
        change.base = FromHex(base.get<std::string>());
        if (!change.base) throw std::runtime_error("bad base");
    }
    if (entry.contains("int")) {
        change.value = entry.at("int").get<std::int64_t>();
    } else if (entry.contains("real")) {
        change.value = entry.at("real").get<double>();
    } else if (entry.contains("text")) {
        // Stays a std::string, the variant's text alternative, with the hexadecimal undone.
        change.value = FromHexBytes(entry.at("text").get<std::string>());
    } else if (!entry.at("deleted").get<bool>()) {
        throw std::runtime_error("no value");
    }
    return change;
}

}  // namespace

// The type goes into the hash ahead of the value: the whole number 1 and the real 1.0 both print
// as "1", but are hashed as "int:1" and "real:1".
std::uint64_t Digest(const StoredValue* value) {
    if (!value) return Fnv1a("none");
    return std::visit(
        [](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) return Fnv1a(held, Fnv1a("text:"));
            if constexpr (std::is_same_v<Held, std::int64_t>) return Fnv1a(std::to_string(held), Fnv1a("int:"));
            if constexpr (std::is_same_v<Held, double>) return Fnv1a(fmt::format("{}", held), Fnv1a("real:"));
        },
        *value);
}

void WritePendingChanges(const std::filesystem::path& file, const std::vector<PendingChange>& changes) {
    Json list = Json::array();
    for (const PendingChange& change : changes) list.push_back(ToJson(change));
    // dump() without an indent puts no line break in the body, and escapes those inside keys, so
    // the body stays the single line that the reader expects.
    const std::string body = Json{{"kind", kKind}, {"version", kVersion}, {"changes", std::move(list)}}.dump();
    std::filesystem::path temporary = file;
    // In the same folder as the file, so that the rename stays within one file system and replaces
    // the old file in one step.
    temporary += ".new";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << body << '\n' << Hex(Fnv1a(body)) << '\n';
        stream.flush();
        if (!stream) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    SyncOrThrow(temporary, O_RDONLY);
    std::filesystem::rename(temporary, file);
    // The rename is an entry in the folder, which needs its own sync. A bare file name has no
    // parent path, so the current folder stands in.
    SyncOrThrow(file.parent_path().empty() ? "." : file.parent_path(), O_RDONLY | O_DIRECTORY);
}

std::optional<std::vector<PendingChange>> ReadPendingChanges(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return std::vector<PendingChange>{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string body;
    std::string digest;
    std::string rest;
    // Exactly two lines: a missing digest or a third line counts as damage.
    if (!std::getline(stream, body) || !std::getline(stream, digest) || std::getline(stream, rest)) return std::nullopt;
    // A malformed digest gives std::nullopt, which is unequal to any number, so it is refused here
    // too.
    if (FromHex(digest) != Fnv1a(body)) return std::nullopt;
    try {
        const Json document = Json::parse(body);
        if (document.at("kind") != kKind || document.at("version") != kVersion) return std::nullopt;
        std::vector<PendingChange> changes;
        for (const Json& entry : document.at("changes")) changes.push_back(FromJson(entry));
        return changes;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace torvane
