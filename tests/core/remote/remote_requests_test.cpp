/*
 * Runs the configuration and version requests against a local server and checks when they are
 * made, how often they are repeated and what listeners receive. The fixture installs the services,
 * adds the components to the kept node and gathers their events in two lists. Time is simulated by
 * the runtime, so waits of many minutes can be stepped through. The configuration request waits
 * for the main scene and repeats until a reply arrives, while the version request needs no scene
 * and ends with a result even when it fails.
 */
#include <cmath>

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
        // The fetcher waits for a scene of this name; an empty one is enough to let it start.
        Scenes().Register(kMainScene, [](Node&) {});
        Node& kept = Scenes().Kept();
        kept.Add<AnalyticsManager>();
        kept.Add<RemoteConfigFetcher>().replyReceived.Subscribe(
            kept, [this](const std::string& text) { replies.push_back(text); });
        kept.Add<VersionHandler>().fetchingVersionDataCompleted.Subscribe(
            kept, [this](const auto& info) { versions.push_back(info); });
    }
    // The calendar moves while the game is paused, as it does in the background. The 2 seconds
    // afterwards leave time for a request made on resuming to be answered.
    void ComeBackAfter(double seconds) {
        runtime.SetPaused(true);
        Time().SkipCalendar(seconds);
        runtime.SetPaused(false);
        runtime.RunFor(2);
    }

    // Declared before the runtime, so it is there when the constructor asks for its address and is
    // destroyed after the runtime.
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
    // Nothing is set up to answer yet. The waits are 5 and then 10 seconds, so requests fall at
    // about 0, 5 and 15 seconds, and two have been made after 14. The third then finds the reply.
    runtime.RunFor(14);
    EXPECT_EQ(server.Requests("/settings/config").size(), 2);
    server.Answer("/settings/config", {"{}"});
    runtime.RunFor(20);
    EXPECT_EQ(replies, Texts{"{}"});
    EXPECT_EQ(reports.Values("IS-get-config-failed"), Texts{"3"});
}

// A request that keeps failing the same way is made less and less often, up to a limit; a failure of another kind, or a
// reply, starts again from the shortest wait.
TEST_F(RemoteRequestsTest, RetriesOfTheSameFailureBackOff) {
    using Reply = LoopbackServer::Reply;
    using Gaps = std::vector<int>;
    // After a reply, comes back to the game and answers the requests that this makes with the replies in turn. Gives
    // the seconds between them.
    const auto gapsBetweenRequests = [&](const std::vector<Reply>& turns, int seconds) {
        // A reply first, which sets the wait back to its shortest whatever the case before left.
        // The second return then makes the request that fails first. Both stay away 61 seconds,
        // because a return within a minute asks nothing.
        server.Answer("/settings/config", {"{}"});
        ComeBackAfter(61);
        server.Answer("/settings/config", turns[0]);
        ComeBackAfter(61);
        // The request was made on resuming, and ComeBackAfter ran 2 seconds beyond that.
        double last = Time().RealTime() - 2;
        std::size_t made = server.Requests("/settings/config").size();
        // The answer has to be set before its request comes. The remainder lets a case with a
        // single reply repeat it.
        server.Answer("/settings/config", turns[1 % turns.size()]);
        Gaps gaps;
        for (int step = 0; step < seconds * 4; ++step) {
            runtime.RunFor(0.25);
            if (server.Requests("/settings/config").size() == made) continue;
            ++made;
            // The gap of the request just made is not in the list yet, so the index is ahead by
            // two: after the second request the list is empty and turns[2] is prepared, which is
            // turns[0] again for two replies.
            server.Answer("/settings/config", turns[(gaps.size() + 2) % turns.size()]);
            gaps.push_back(static_cast<int>(std::lround(Time().RealTime() - last)));
            last = Time().RealTime();
        }
        return gaps;
    };
    Scenes().Load(kMainScene);
    runtime.RunFor(1);
    struct Case {
        const char* name;
        std::vector<Reply> turns;
        int seconds;
        Gaps gaps;
    };
    // The gaps of the first case add up to 955 seconds, just inside its 960, and show the wait
    // doubling up to 320. In the last case the status changes each time, so the wait stays at 5.
    const Case cases[] = {
        {"down", {{"", 503}}, 960, {5, 10, 20, 40, 80, 160, 320, 320}},
        {"down after a reply", {{"", 503}}, 40, {5, 10, 20}},
        {"too long", {{std::string(5 << 20, ' ')}}, 80, {5, 10, 20, 40}},
        {"changing", {{"", 500}, {"", 404}}, 22, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gapsBetweenRequests(c.turns, c.seconds), c.gaps);
    }
    // One for the good reply that opens each case; the failing ones, the oversized body included,
    // do not reach the listeners.
    EXPECT_EQ(replies.size(), std::size(cases));
}

TEST_F(RemoteRequestsTest, OnlyAResumeAfterTheFirstMinuteAsksAgain) {
    const RecordedReports reports;
    server.Answer("/settings/config", {"{}"});
    Scenes().Load(kMainScene);
    runtime.RunFor(2);
    ComeBackAfter(28);
    EXPECT_EQ(replies.size(), 1);
    // The first return comes 30 seconds after the request, too early to ask again. With the 2
    // seconds run since and these 30, it is 62.
    ComeBackAfter(30);
    EXPECT_EQ(replies.size(), 2);
    EXPECT_EQ(reports.Values("IS-get-config-failed"), Texts{});
}

TEST_F(RemoteRequestsTest, TheVersionRequestNamesThisInstallationAndAlwaysEnds) {
    BuildSettings& build = Service<BuildSettings>();
    // Set before the first frame runs, since the request carries it. The number 300 is the last
    // part of the version, and the original values match because this is the first start.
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
        // A listener waiting for the outcome must hear exactly once, here with an empty result.
        ASSERT_EQ(versions.size(), 1) << reply.body;
        EXPECT_FALSE(versions[0]) << reply.body;
    }
}

}  // namespace
}  // namespace torvane
