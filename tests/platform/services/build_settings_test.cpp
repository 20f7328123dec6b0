/*
 * Starts from a set of keys that a strict read accepts, then spoils one key at a time and reads
 * again through ReadJson. The rejection must be a JsonError whose message holds that key's name,
 * so whoever edits the settings learns which entry to correct.
 */
#include "platform/services/device/build_settings.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::HasSubstr;

BuildSettings WellFormed() {
    return {.version = "1.0.7",
            .trackerApplicationId = "0123456789abcdef0123456789ABCDEF",
            .trackerClientKey = "abcdefghij0123456789",
            .attributionDeveloperKey = "abcdefghijklmnopqrstu1",
            .backendTitleId = "07E57",
            .adsApplicationKey = "00c0ffee"};
}

// A key of the wrong form would only be noticed when its service refuses the game, far from the file.
TEST(BuildSettingsTest, KeysOfTheWrongFormStopTheStart) {
    BuildSettings read;
    EXPECT_NO_THROW(ReadJson(ToJson(WellFormed()), read, JsonMode::Strict));

    // trackerClientKey grows from 20 characters to 21 and backendTitleId shrinks from five to
    // four. The other three keep their length and gain one unfitting character, so a check of
    // length alone would miss them.
    const std::pair<void (*)(BuildSettings&), const char*> cases[] = {
        {[](BuildSettings& b) { b.trackerApplicationId.back() = 'g'; }, "trackerApplicationId"},
        {[](BuildSettings& b) { b.trackerClientKey += "0"; }, "trackerClientKey"},
        {[](BuildSettings& b) { b.attributionDeveloperKey.front() = '-'; }, "attributionDeveloperKey"},
        {[](BuildSettings& b) { b.backendTitleId = "7E57"; }, "backendTitleId"},
        {[](BuildSettings& b) { b.adsApplicationKey = "0000 e57"; }, "adsApplicationKey"},
    };
    for (const auto& [spoil, key] : cases) {
        BuildSettings settings = WellFormed();
        spoil(settings);
        EXPECT_THAT([&] { ReadJson(ToJson(settings), read, JsonMode::Strict); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(key)));
    }
}

}  // namespace
}  // namespace torvane
