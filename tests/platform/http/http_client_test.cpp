/*
 * Sends real requests to a server on this machine and checks the replies, then tests the escaping
 * of addresses without any network. The fixture holds the server, the runtime, the client and an
 * owner for the requests. Answers arrive while frames run, so Fetch runs frames until its callback
 * has been called. A test must set its server answers before it fetches.
 */
#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include "platform/http/url.h"
#include "platform/runtime/runtime.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(const std::string& url, const HttpOptions& options = {}) {
        std::optional<HttpResponse> answer;
        // The callback writes to a local variable, which is why Fetch may not return before it has
        // run.
        http.Get(
            owner, url, [&](const HttpResponse& response) { answer = response; }, options);
        EXPECT_FALSE(answer) << "answered before the next frame";
        while (!answer) runtime.RunFrame(0.01);
        return *answer;
    }

    // Members are destroyed in reverse order: first the owner, then the client, then the runtime
    // and the server.
    LoopbackServer server;
    Runtime runtime;
    HttpClient http{20ms};
    Owner owner;
};

TEST_F(HttpClientTest, CarriesHeadersBothWaysAndFollowsRedirects) {
    // Both replies carry a date under differently written names. The lookup must ignore case and
    // find the one from the final reply, not the redirect's.
    server.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}, {"Date", "stale"}}});
    server.Answer("/new", {.body = "hello", .headers = {{"DATE", "today"}}});

    const HttpResponse response = Fetch(server.Url("/old"), {.headers = {"X-Question: why"}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.Header("date"), "today");
    EXPECT_EQ(server.Requests("/old").at(0).at("X-Question"), "why");
}

TEST_F(HttpClientTest, BadAddressesAndBadRepliesAreErrors) {
    server.Answer("/fine", {.body = "fine"});
    server.Answer("/long", {.body = std::string(2000, 'x')});
    server.Answer("/slow", {.body = "late", .delay = 600ms});
    server.Answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.Answer("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

    const std::string withoutScheme = server.Url("/fine").substr(std::string("http://").size());
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/long"), server.Url("/slow"), server.Url("/loop"), server.Url("/escape"),
          withoutScheme, std::string("file:///etc/passwd"), std::string()}) {
        // These limits turn two of the replies into errors: /long has 2000 bytes where 1000 are
        // allowed, and /slow waits 600 ms where 200 are. What had arrived by then must not be left
        // in the body.
        const HttpResponse response = Fetch(url, {.timeout = 200ms, .maxBodyBytes = 1000});
        EXPECT_FALSE(response.Ok()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwner) {
    server.Answer("/slow", {.delay = 300ms});
    http.Get(owner, server.Url("/slow"), [](const HttpResponse&) { ADD_FAILURE() << "answered a dead owner"; });
    owner.CancelAll();
    // One frame after the cancelling the request is no longer pending, though the server holds its
    // reply back for 300 ms.
    runtime.RunFrame(0.01);
    EXPECT_EQ(http.PendingRequests(), 0);
}

TEST(UrlTest, QueriesAreSplitThenUnescaped) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Splitting comes first, so the escaped & in a's value does not begin a new pair. A name
    // without = is left out, and # ends the query, which leaves c empty and d unread.
    EXPECT_EQ(UrlQuery("app://open?a=1%262&bare&b=x+y%zz&c=#d=4"), (Pairs{{"a", "1&2"}, {"b", "x y%zz"}, {"c", ""}}));
    EXPECT_EQ(UrlQuery("app://open/a=1&b=2"), Pairs{});
    EXPECT_EQ(UrlUnescape(UrlEscape("a+b &/é")), "a+b &/é");
}

TEST(UrlTest, EscapesAllButLettersDigitsAndFourMarks) {
    EXPECT_EQ(UrlEscape(""), "");
    EXPECT_EQ(UrlEscape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(UrlEscape("a b&/=?+%é"), "a%20b%26%2F%3D%3F%2B%25%C3%A9");
    // The length is given because the text begins with a zero byte, which would otherwise end it.
    EXPECT_EQ(UrlEscape(std::string("\0\x7F\xFF", 3)), "%00%7F%FF");
    std::string everyByte;
    for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
    EXPECT_EQ(UrlUnescape(UrlEscape(everyByte)), everyByte);
}

TEST(UrlTest, UnescapingLeavesBrokenEscapesAsTheyAre) {
    // A percent sign without two hex digits after it stays, and reading goes on at the next
    // character: in %%41 the first sign is kept and %41 becomes A.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"%4a%4A%c3%A9", "JJé"}, {"a+b", "a b"}, {"100%", "100%"}, {"%4", "%4"},
        {"%g1%1g", "%g1%1g"},    {"%%41", "%A"}, {"%2B", "+"},     {"%00", std::string(1, '\0')},
    };
    for (const auto& [escaped, plain] : cases) EXPECT_EQ(UrlUnescape(escaped), plain) << escaped;
}

}  // namespace
}  // namespace torvane
