/*
 * Runs a driven game on a backend file in a test's folder and lets the test read or write that
 * same file beside the game. The player is identified through the game's own manager, so the
 * helpers that need the id make their game current first.
 */
#include "support/installation.h"

#include "platform/kit/text_field.h"
#include "platform/runtime/scene_tree.h"
#include "platform/services/backend/backend_database.h"
#include "services/backend/play_fab_manager.h"

namespace torvane {
namespace {

std::filesystem::path BackendFile(const TemporaryFolder& server) {
    return server.Path() / "backend.db";
}

}  // namespace

GameOptions SharingBackend(const TemporaryFolder& server) {
    return {.services = {.backend = BackendFile(server)}};
}

void GiveSocialName(GameDriver& game, const std::string& name) {
    if (!game.CanTap("sheet-input")) game.Tap("SocialLogin");
    game.Tap("sheet-input");
    // Emptied before typing, so that a name already in the field does not mix with the new one.
    Scenes().Kept().FindFirst<TextField>("sheet-input")->SetText("");
    game.Type(name);
    game.Tap("sheet-accept");
}

UserData CloudData(const TemporaryFolder& server, GameDriver& game) {
    // Has to come before the id is read: with two installations, the singleton could otherwise
    // answer for the other one.
    game.MakeCurrent();
    const std::string id = PlayFabManager::Instance().GetPlayFabId();
    return BackendDatabase(BackendFile(server)).GetUserData(id, id, {});
}

void SendPush(const TemporaryFolder& server, GameDriver& game, const PushMessage& message) {
    game.MakeCurrent();
    BackendDatabase(BackendFile(server)).SendPush(PlayFabManager::Instance().GetPlayFabId(), message);
}

std::vector<std::string> TagValues(const GameDriver& game, const std::string& tag) {
    std::vector<std::string> values;
    for (const ReportedEvent& event : game.Events()) {
        if (event.channel == ReportedEvent::Channel::Tracker && event.name == tag) values.push_back(event.value);
    }
    return values;
}

}  // namespace torvane
