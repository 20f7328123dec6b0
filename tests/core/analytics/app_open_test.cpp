/*
 * Checks what is reported when the app opens, comes back or is started from a link, and which
 * reports go out before the services are ready. The fixture launches analytics against local
 * services and records the events, while it also acts as the referral hook. Tests move the
 * calendar instead of waiting, and run the runtime briefly so that pending work can finish.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytics_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/outside_services.h"
#include "platform/services/reporting/local_reporting.h"
#include "platform/storage/local_store.h"
#include "support/recorded_reports.h"

namespace torvane {
namespace {

using Texts = std::vector<std::string>;

class AppOpenTest : public testing::Test, public Owner, public ReferralHooks {
protected:
    // The link, the referral hook and the recorder are in place before the manager is added, so
    // nothing from its start can slip past them. The recorder is optional because it is made only
    // here.
    void Launch(const std::string& link = "") {
        InstallOutsideServices({.launchLink = link});
        ConnectHooks<ReferralHooks>(*this);
        reports.emplace();
        Scenes().Kept().Add<AnalyticsManager>();
    }
    void ComeBackAfterMinutes(int minutes) {
        runtime.SetPaused(true);
        Time().SkipCalendar(minutes * 60);
        runtime.SetPaused(false);
        runtime.RunFor(0.1);
    }
    void SetReferrer(const std::string& backendId) override { referrer = backendId; }

    Runtime runtime{{.startUnixSeconds = 1'800'000'000}};
    std::optional<RecordedReports> reports;
    std::string referrer;
};

TEST_F(AppOpenTest, TheFirstOpenIsReportedOnceAndLaterOnesAtMostEveryTenMinutes) {
    Launch();
    runtime.RunFor(0.1);
    EXPECT_EQ(reports->all.at(0).parameters, R"({"source":"organic","campaign":"none"})");
    EXPECT_EQ(LocalStore::Instance().GetString("originalVersion"), BuildSettings::Instance().version);

    ComeBackAfterMinutes(5);
    EXPECT_EQ(reports->Values("IS-app-open"), Texts{"organic"});
    // Five minutes added no report, and that return did not restart the count: six more make
    // eleven since the first open, which is past the limit.
    ComeBackAfterMinutes(6);
    Service<LocalAttribution>().unreachable = true;
    ComeBackAfterMinutes(0);
    EXPECT_EQ(reports->Values("IS-app-open"), (Texts{"organic", "organic", "1"}));
    EXPECT_EQ(reports->Values("ISM-first-open"), Texts{"organic"});
}

TEST_F(AppOpenTest, AnInvitationLinkNamesTheReferrerAndTheCampaign) {
    // In the link, pid becomes the source, c the campaign and af_sub1 the referrer's id.
    Launch("https://links.example/join?pid=user_invite&c=app-referral&af_sub1=ABC123");
    runtime.RunFor(0.1);
    EXPECT_EQ(referrer, "ABC123");
    EXPECT_EQ(reports->Values("ISM-first-open"), Texts{"user_invite"});

    // One second more than ten minutes, so another open may be reported. The unreadable data then
    // adds nothing, and the valid data after it still counts.
    Time().SkipCalendar(601);
    Service<AttributionService>().conversionDataReceived.Raise("not JSON");
    Service<AttributionService>().conversionDataReceived.Raise(
        R"({"retargeting_conversion_type":"re","campaign":"c"})");
    EXPECT_EQ(reports->Values("IS-app-open"), (Texts{"install-app-referral", "retargeting-c"}));
}

TEST_F(AppOpenTest, OnlyTheAnalyticsServiceMissesWhatIsReportedBeforeItIsReady) {
    Launch();
    AnalyticsManager::Instance().LogXCarSell(3);
    // The runtime has not run since the launch, so two of the three reports listed below go out.
    EXPECT_EQ(reports->all.size(), 2);

    runtime.RunFor(0.1);
    // Drops the early reports and those of the opening itself, leaving only the second sale to
    // compare.
    reports->all.clear();
    AnalyticsManager::Instance().LogXCarSell(3);
    Texts names;
    for (const ReportedEvent& event : reports->all) names.push_back(event.name);
    EXPECT_EQ(names, (Texts{"IS-3th-car-sell", "3th-car-sell", "3th-car-sell"}));
}

}  // namespace
}  // namespace torvane
