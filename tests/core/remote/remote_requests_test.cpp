#include <gtest/gtest.h>

#include "core/analytics/analytics_manager.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/version_handler.h"
#include "core/scene_names.h"
#include "platform/runtime/runtime.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/outside_services.h"
#include "platform/services/reporting/tracker.h"
#include "support/loopback_server.h"
#include "support/recorded_reports.h"

namespace torvane {
namespace {

using Texts = std::vector<std::string>;

class RemoteRequestsTest : public testing::Test {
protected:
    RemoteRequestsTest() {
        InstallOutsideServices({.remoteSettingsUrl = server.Url("/settings")});
        Scenes().Register(kMainScene, [](Node&) {});
        Node& kept = Scenes().Kept();
        kept.Add<AnalyticsManager>();
        kept.Add<RemoteConfigFetcher>().replyReceived.Subscribe(
            kept, [this](const std::string& text) { replies.push_back(text); });
        kept.Add<VersionHandler>().fetchingVersionDataCompleted.Subscribe(
            kept, [this](const auto& info) { versions.push_back(info); });
    }
    void ComeBackAfter(double seconds) {
        runtime.SetPaused(true);
        Time().SkipCalendar(seconds);
        runtime.SetPaused(false);
        runtime.RunFor(2);
    }

    LoopbackServer server;
    Runtime runtime{{.startUnixSeconds = 1'800'000'000}};
    Texts replies;
    std::vector<std::optional<VersionInfo>> versions;
};

TEST_F(RemoteRequestsTest, TheConfigurationWaitsForTheMainSceneAndIsRetriedUntilItArrives) {
    const RecordedReports reports;
    runtime.RunFor(3);
    EXPECT_TRUE(server.Requests("/settings/config").empty());

    Scenes().Load(kMainScene);
    runtime.RunFor(14);
    EXPECT_EQ(server.Requests("/settings/config").size(), 3);
    server.Answer("/settings/config", {"{}"});
    runtime.RunFor(20);
    EXPECT_EQ(replies, Texts{"{}"});
    EXPECT_EQ(reports.Values("IS-get-config-failed"), Texts{"4"});
}

TEST_F(RemoteRequestsTest, OnlyAResumeAfterTheFirstMinuteAsksAgain) {
    const RecordedReports reports;
    server.Answer("/settings/config", {"{}"});
    Scenes().Load(kMainScene);
    runtime.RunFor(2);
    ComeBackAfter(28);
    EXPECT_EQ(replies.size(), 1);
    ComeBackAfter(30);
    EXPECT_EQ(replies.size(), 2);
    EXPECT_EQ(reports.Values("IS-get-config-failed"), Texts{});
}

TEST_F(RemoteRequestsTest, TheVersionRequestNamesThisInstallationAndAlwaysEnds) {
    BuildSettings& build = Service<BuildSettings>();
    build.version = "2.1.300";
    server.Answer("/settings/versionConfig", {R"({"response":{"forceUpdate":true,"unknown":1}})"});
    runtime.RunFor(3);
    ASSERT_EQ(versions.size(), 1);
    EXPECT_TRUE(versions[0] && versions[0]->forceUpdate);
    EXPECT_EQ(
        server.Requests("/settings/versionConfig").at(0).at("X-Parameters"),
        R"({"applicationVersion":"2.1.300","applicationNumber":300,"originalVersion":"2.1.300","originalNumber":300})");

    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{"{}"}, {"<html>"}, {"", 500}}) {
        versions.clear();
        server.Answer("/settings/versionConfig", reply);
        VersionHandler::Instance().FetchVersionInfo(Service<Tracker>());
        runtime.RunFor(2);
        ASSERT_EQ(versions.size(), 1) << reply.body;
        EXPECT_FALSE(versions[0]) << reply.body;
    }
}

}  // namespace
}  // namespace torvane
