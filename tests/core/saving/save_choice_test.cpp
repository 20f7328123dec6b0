/*
 * Gives the cloud save manager a cloud copy and a local copy of the profile and checks which one
 * becomes the game's data. The cloud copy wins by more spending or a later time, and otherwise the
 * local one stays. An unreadable copy loses to a readable one but is stored under a key of its
 * own.
 */
#include <gtest/gtest.h>

#include "core/profile/saved_documents.h"
#include "core/saving/cloud_save_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/outside_services.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

// Saved that many seconds into some day; a negative number leaves the time out.
std::string Save(const char* name, int spent, int savedAt, int level = 0) {
    constexpr std::int64_t kSomeDayTicks = 638'000'000'000'000'000;
    PlayerProfile profile;
    profile.customizationData.dealershipName = name;
    profile.totalCashSpent = spent;
    profile.level = level;
    // Ten million ticks make a second, so 50 adds 500,000,000; the long literal keeps the product
    // in 64 bits.
    if (savedAt >= 0) profile.lastSaveTimeBinary = std::to_string(kSomeDayTicks + savedAt * 10'000'000LL);
    return ToJson(profile);
}

// Plays one start of the game up to the choice. The local copy must be in the store before the
// cloud data arrives, since that call makes the choice.
struct Start {
    Start(const std::string& cloud, const std::string& local) {
        InstallOutsideServices();
        LocalStore::Instance().SetString(kProfileKey, local);
        CloudSaveManager& saves = Scenes().Kept().Add<CloudSaveManager>();
        saves.OnCloudDataLoaded(cloud);
        chosen = saves.gameData;
    }

    Runtime runtime;
    std::string chosen;
};

// Either advantage is enough for the cloud: 5000 against 4000 wins though 40 seconds older, and 51
// against 50 wins with less spent. At equal spending, a time missing on either side leaves the
// local copy.
TEST(SaveChoice, SpendingThenTimeDecideAndTiesGoToTheLocalCopy) {
    const struct {
        const char* why;
        int cloudSpent, cloudTime, localSpent, localTime;
        bool cloudWins;
    } cases[] = {
        {"a tie", 4000, 50, 4000, 50, false},         {"more spent, though older", 5000, 10, 4000, 50, true},
        {"later", 4000, 51, 4000, 50, true},          {"later, though less spent", 3000, 51, 4000, 50, true},
        {"older", 4000, 49, 4000, 50, false},         {"no cloud time", 4000, -1, 4000, 50, false},
        {"no local time", 4000, 50, 4000, -1, false},
    };
    for (const auto& [why, cloudSpent, cloudTime, localSpent, localTime, cloudWins] : cases) {
        const std::string cloud = Save("cloud", cloudSpent, cloudTime), local = Save("local", localSpent, localTime);
        EXPECT_EQ(Start(cloud, local).chosen, cloudWins ? cloud : local) << why;
    }
}

TEST(SaveChoice, FromTheThirdLevelOnANewDeviceSkipsTheTutorial) {
    // Levels count from 0, so 2 is the third. The cloud copy is taken at both levels, but just the
    // higher one marks the tutorial as completed.
    for (const int level : {1, 2}) {
        const std::string cloud = Save("cloud", 0, 0, level);
        const Start start(cloud, "");
        EXPECT_EQ(start.chosen, cloud);
        EXPECT_EQ(IsTutorialCompleted(), level == 2);
    }
}

TEST(SaveChoice, AnUnreadableCopyIsKeptAndTheOtherOneIsPlayed) {
    const std::string good = Save("good", 10, 10);
    // Half a document, valid JSON that is not an object, and bytes that are not UTF-8.
    for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("[1]"), std::string("\xFF\xFE")}) {
        {
            // The inner block ends this runtime before the next start creates its own.
            const Start start(good, bad);
            EXPECT_EQ(start.chosen, good);
            EXPECT_EQ(LocalStore::Instance().GetString("INVENTORY_UNREADABLE"), bad);
        }
        const Start start(bad, good);
        EXPECT_EQ(start.chosen, good);
        EXPECT_EQ(LocalStore::Instance().GetString("CLOUD_INVENTORY_UNREADABLE"), bad);
    }
}

}  // namespace
}  // namespace torvane
