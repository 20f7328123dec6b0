/*
 * Walks through the settings window and the windows that belong to it: sound, login, privacy,
 * account, rating and news. The fixture starts a game ready to play and records every address the
 * game asks the desktop to open, so a test can check both which links lead out and that others do
 * not. Outside services such as consent and reviews are local ones whose switches a test sets
 * before the step that uses them.
 */
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/save_data.h"
#include "platform/host/desktop.h"
#include "platform/services/consent/local_consent.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/review/local_review.h"
#include "services/settings/rate_window.h"
#include "services/settings/whats_new_window.h"
#include "support/installation.h"
#include "ui/consent/google_ump.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class SettingsTest : public testing::Test {
protected:
    SettingsTest() {
        game.StartReadyToPlay();
        Desktop::Instance().urlOpened.Subscribe(listener, [this](const std::string& url) { opened.push_back(url); });
    }
    // Taps the targets strictly in order, so a list also states that each step makes the next
    // target available.
    void TapAll(std::initializer_list<const char*> targets) {
        for (const char* target : targets) game.Tap(target);
    }

    GameDriver game;
    Owner listener;
    std::vector<std::string> opened;
};

TEST_F(SettingsTest, ChangesActAtOnceAreReportedOnClosingAndLast) {
    TapAll({"settings", "vibration-switch"});
    const Vec2 handle = game.Find("sound-slider")->point;
    // Dragging the handle to the left edge of the screen takes the slider to its minimum. The
    // volume is checked before the window closes, because it has to act at once.
    game.Drag(handle, {0, handle.y});
    EXPECT_EQ(AudioManager::SoundVolume(), 0);
    game.Tap("close");
    EXPECT_THAT(TagValues(game, "ISM-settings"), ElementsAre("0"));

    // The restart shows that the values were stored and not merely applied. The music volume,
    // which nobody touched, must still be 1.
    game.Restart();
    EXPECT_EQ(SaveData::SoundVolume(), 0);
    EXPECT_EQ(SaveData::MusicVolume(), 1);
    EXPECT_FALSE(SaveData::Vibrations());
}

TEST_F(SettingsTest, TheSocialButtonFollowsTheLogin) {
    // The last tap is a check as well: the log out button can be tapped only if the login has
    // replaced the first button.
    TapAll({"settings", "Log in with Facebook", "sheet-accept", "Facebook log out"});
    EXPECT_TRUE(game.CanTap("Log in with Facebook"));
}

TEST_F(SettingsTest, ThePanelsOpenTheMakersPages) {
    TapAll({"settings", "settings-privacy", "Privacy Policy", "Terms of Service"});
    // No consent entry is offered here. The test that sets gdprApplies does find one.
    EXPECT_FALSE(game.CanTap("privacy-consent"));
    // The deletion is declined first and then confirmed. The single address expected at the end
    // shows that NO opened nothing.
    TapAll({"close", "settings-account", "account-delete", "NO", "settings-account", "account-delete", "YES"});
    EXPECT_THAT(opened, ElementsAre(EndsWith("/privacy-policy/"), EndsWith("/terms-of-service-torvane/"),
                                    EndsWith("/delete-account")));
}

TEST_F(SettingsTest, ConsentIsAskedForOnceAndCanBeChanged) {
    Service<LocalConsent>().gdprApplies = true;
    std::vector<ConsentStatus> answers;
    // The second call must not answer again. It leaves one error instead, so two calls give one
    // status.
    for (int call = 0; call < 2; ++call) {
        GoogleUMP::Initialize([&](ConsentStatus status) { answers.push_back(status); });
        game.Wait(0.1);
    }
    EXPECT_THAT(answers, ElementsAre(ConsentStatus::Required));
    EXPECT_THAT(game.Errors(), ElementsAre("GoogleUMP already initialized!"));

    TapAll({"settings", "settings-privacy", "privacy-consent", "sheet-accept"});
    EXPECT_TRUE(GoogleUMP::GetConsentForVendor(1));
    TapAll({"privacy-consent", "sheet-decline"});
    EXPECT_FALSE(GoogleUMP::CanShowPersonalizedAds());
    // Declining is an answer too, so the form is not required any more.
    EXPECT_FALSE(GoogleUMP::IsCMPFormRequired());
}

TEST_F(SettingsTest, OnlyAReviewThatOpensCountsAsARating) {
    Hooks<RateHooks>().ShowRateWindow();
    TapAll({"NO", "rate-feedback"});
    game.Type("More vans");
    game.Tap("SEND");
    game.Wait(1);
    EXPECT_THAT(TagValues(game, "IS-rate-popup-feedback"), ElementsAre("More vans"));

    Service<LocalReview>().unreachable = true;
    RateWindow::Instance().Show();
    TapAll({"YES", "RATE"});
    game.WaitFor("Play Store unavailable");
    // Agreeing to rate is not enough: the review could not open, so the profile must not count it.
    EXPECT_FALSE(InventoryManager::Profile().didUserRateApp);
    Service<LocalReview>().unreachable = false;
    // The rating window is still there behind the message, so RATE can be tapped again without
    // showing it anew.
    TapAll({"OK", "RATE", "sheet-accept"});
    EXPECT_TRUE(InventoryManager::Profile().didUserRateApp);
    EXPECT_FALSE(RateWindow::Instance().IsShown());
}

TEST_F(SettingsTest, TheNewsOfThisVersionStayAndTheirLinksLeadOnlyToTheWeb) {
    const auto publish = [](const std::string& version, const char* text) {
        // The doubled braces are fmt's escape for single ones. Version and text go into the JSON
        // as they are, so neither may contain a quote or a backslash.
        RemoteConfigManager::Instance().ApplyReply(
            fmt::format(R"({{"response": {{"whatsNewMessages": {{"{}": "{}"}}}}}})", version, text));
    };
    // The text has one link to a local file, one to the web and one that is never closed. The
    // first two words must show without their markup, and only the web link may reach the desktop.
    publish(BuildSettings::Instance().version,
            "New <link=file:///etc/passwd>trucks</link> <link=https://a.example>here</link> <link=unclosed");
    // Arrives after the news of the running version and must not take their place.
    publish("0.0.1", "Old news");
    WhatsNewWindow::Instance().Show();
    game.WaitFor("New trucks");
    game.Tap("file:///etc/passwd");
    game.Tap("https://a.example");
    EXPECT_THAT(opened, ElementsAre("https://a.example"));
}

}  // namespace
}  // namespace torvane
