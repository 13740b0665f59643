/*
 * Runs the network services against HTTPS servers on the loopback interface, and the analytics
 * files and house adverts against a scratch storage folder. Requests are answered while the
 * runtime is stepped, so the tests step it until a condition holds instead of sleeping. The
 * Network fixture offers this as fetch() for one answer and settle() for an idle Http, with one
 * owner to which the requests belong. Failures are expected to arrive as responses, events or log
 * lines and not as exceptions.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/services/analytics_service.h"
#include "platform/services/house_adverts.h"
#include "platform/services/http.h"
#include "platform/services/url_monitor.h"
#include "tests/support/headless.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using namespace testing;

class Network : public tests::Headless {
protected:
    Network() { server.beTrusted(); }

    // Turns the callback into a return value by stepping the runtime until it has come. The
    // callback writes to a local variable, so this must not return earlier.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::inst().send(&owner, std::move(request), [&](const HttpResponse& response) { answer = response; });
        tests::stepUntil(runtime, [&] { return answer.has_value(); });
        return *answer;
    }
    void settle() {
        tests::stepUntil(runtime, [] { return Http::inst().idle(); });
    }
    // Goes through a real settings file, so that a test can also pass text that is not valid JSON.
    std::shared_ptr<AnalyticsService> analyticsWith(std::string_view configuration) {
        writeFile(storage.path() / "settings.json", configuration);
        auto analytics = make<AnalyticsService>();
        analytics->initialise(storage.path() / "settings.json");
        return analytics;
    }

    tests::LoopbackServer server;
    Object owner;
};

TEST_F(Network, RedirectionsAreFollowedOnlyWithinTheHost) {
    tests::LoopbackServer other;
    // The location is relative and is resolved against /old, which gives /new.
    server.serve("/old", {.status = 301, .location = "new"});
    server.serve("/new", {"here"});
    server.serve("/away", {.status = 302, .location = other.url("/")});
    server.serve("/local", {.status = 302, .location = "file:///etc/passwd"});
    server.serve("/loop", {.status = 302, .location = "/loop"});

    const HttpResponse moved = fetch({server.url("/old")});
    EXPECT_TRUE(moved.ok());
    EXPECT_EQ(moved.body, "here");
    EXPECT_EQ(moved.url, server.url("/new"));
    // A redirection that is not followed is no error: the caller gets the 302 itself under the
    // address that it asked for. A second loopback server counts as another host, and the loop has
    // to end in the same way.
    for (const char* path : {"/away", "/local", "/loop"})
        EXPECT_THAT(fetch({server.url(path)}),
                    AllOf(Field(&HttpResponse::status, 302), Field(&HttpResponse::url, server.url(path))));
}

TEST_F(Network, WhatIsUnsafeTooLargeOrTooSlowFails) {
    tests::LoopbackServer stranger;
    server.serve("/large", {std::string(5000, 'x')});
    server.serve("/slow", {.silent = true});
    // Only the fixture's server is trusted, so the stranger's certificate is refused. The second
    // case reaches the trusted server by its port but under the name localhost, which its
    // certificate must not cover. The limit of 4999 is one byte less than the body of /large.
    const std::pair<HttpRequest, const char*> cases[]{
        {{stranger.url("/")}, "certificate"},
        {{"https://localhost" + server.host().substr(server.host().find(':'))}, "certificate"},
        {{"http://" + server.host()}, "protocol"},
        {{fileUrl(shippedAsset("web/en.html"))}, "protocol"},
        {{"no address"}, "address"},
        {{.url = server.url("/large"), .maxBytes = 4999}, "too large"},
        {{.url = server.url("/slow"), .timeoutSeconds = 0.1}, "Timeout"},
    };
    for (const auto& [request, reason] : cases) EXPECT_THAT(fetch(request).error, HasSubstr(reason)) << request.url;
    // The connection has to be given up before a request is sent, not merely before the answer is
    // used.
    EXPECT_THAT(stranger.requests(), IsEmpty());
}

TEST_F(Network, ARequestIsAbandonedWithItsOwner) {
    server.serve("/slow", {.silent = true});
    // With an hour to go, a timeout cannot be what ends this request.
    Http::inst().send(&owner, {.url = server.url("/slow"), .timeoutSeconds = 3600},
                      [](const HttpResponse&) { ADD_FAILURE(); });
    // The owner goes only after the server has the request, so that one under way is abandoned and
    // not one still waiting to be sent.
    tests::stepUntil(runtime, [&] { return !server.requests().empty(); });
    owner.dispose();
    settle();
    EXPECT_TRUE(Http::inst().idle());
}

TEST_F(Network, TheMonitorFollowsItsHostComingAndGoing) {
    // Held in an optional so that the server can be shut down in the middle of the test while the
    // monitor goes on.
    std::optional<tests::LoopbackServer> host(std::in_place);
    host->beTrusted();
    const auto monitor = make<UrlMonitor>(host->url("/"), 3);
    std::string status;
    monitor->addEventListener(UrlMonitor::STATUS, &owner, [&](const std::string& code) { status = code; });
    tests::stepUntil(runtime, [&] { return !status.empty(); });
    EXPECT_EQ(status, UrlMonitor::AVAILABLE);
    EXPECT_EQ(host->requests().at(0).method, "HEAD");

    host.reset();
    // No expectation follows, as the wait itself is the check: it ends when the monitor reports
    // the loss.
    tests::stepUntil(runtime, [&] { return status == UrlMonitor::UNAVAILABLE; });
}

TEST_F(Network, AnalyticsGoToTheirEndpointInOrderAndSayNothingOfTheDevice) {
    server.serve("/collect", {});
    const auto analytics =
        analyticsWith(Value(Value::Map{{"endpoint", server.url("/collect")}, {"report", "r"}}).toJson());
    // The launch is sent at once and alone. The four records made while that request is under way
    // are gathered and follow in a second one, which keeps them in order. The second
    // collectLifecycle() comes after a pause and so counts as a resume.
    analytics->collectLifecycle();
    analytics->trackState("title");
    analytics->trackAction("Pick", {{"who", "grumbo"}});
    analytics->pauseLifecycle();
    analytics->collectLifecycle();
    settle();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(Value::fromJson(requests[0].body),
              Value::fromJson(R"({"report":"r","records":[{"type":"lifecycle","name":"launch"}]})"));
    EXPECT_EQ(Value::fromJson(requests[1].body), Value::fromJson(R"({"report":"r","records":[
        {"type":"state","name":"title"}, {"type":"action","name":"Pick","context":{"who":"grumbo"}},
        {"type":"lifecycle","name":"pause"}, {"type":"lifecycle","name":"resume"}]})"));
    EXPECT_THAT(requests[0].headers, AllOf(StartsWith("POST"), Not(HasSubstr("User-Agent")), Not(HasSubstr("Cookie"))));
    EXPECT_FALSE(isFile(storage.path() / AnalyticsService::LOCAL_FILE));
}

TEST_F(Network, WithoutAnEndpointAnalyticsStayInFilesOfBoundedSize) {
    auto analytics = analyticsWith("{}");
    // At least 100,000 characters in all, spread over the current file and the older one, both of
    // which must keep to the limit.
    for (int count = 0; count < 200; ++count) analytics->trackState(std::string(500, 'x'));
    analytics->trackState("last");
    // Letting go of the service waits for its last write, so the files are complete when they are
    // read below.
    analytics.reset();

    EXPECT_TRUE(Http::inst().idle());
    for (const char* file : {AnalyticsService::LOCAL_FILE, AnalyticsService::OLDER_FILE})
        EXPECT_LE(readFile(storage.path() / file).size(), AnalyticsService::MAX_FILE_BYTES);
    // Records take a line each and the newest closes the current file, so "last" must stand in the
    // final line, with its line break written.
    EXPECT_THAT(readText(storage.path() / AnalyticsService::LOCAL_FILE), ContainsRegex("\"last\"[^\n]*\n$"));
}

TEST_F(Network, AnalyticsPassOverAFifoOrALinkInTheirFilesPlaceWithoutWaitingOrWritingThrough) {
    const Path file = storage.path() / AnalyticsService::LOCAL_FILE;
    const ScratchFolder elsewhere;
    const Path outside = elsewhere / "outside.log";
    writeFile(outside, "kept");
    for (const bool fifo : {true, false}) {
        if (fifo) {
            // Opening a FIFO for writing normally blocks until somebody reads from it, and nobody
            // does here, so a careless open would hang the test.
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            std::filesystem::create_symlink(outside, file);
        }
        const log::Capture log;
        auto analytics = analyticsWith("{}");
        // Three records but a single line in the log: the obstacle is reported once and not for
        // each write.
        for (int count = 0; count < 3; ++count) analytics->trackState("title");
        analytics.reset();  // waits for the last write
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(fifo ? "a FIFO" : "a link"))));
        EXPECT_EQ(kindOf(file), fifo ? "a FIFO" : "a link");
        EXPECT_EQ(readText(outside), "kept");
        // Removes the link itself and not its target, and clears the place for the next round.
        std::filesystem::remove(file);
    }
}

TEST_F(Network, ABrokenConfigurationIsLoggedAndRecordsNothing) {
    analyticsWith("[oops")->trackState("title");
    EXPECT_THAT(logged.errors(), ElementsAre(HasSubstr("settings.json")));
    EXPECT_FALSE(isFile(storage.path() / AnalyticsService::LOCAL_FILE));
}

using Adverts = tests::Headless;

TEST_F(Adverts, OneThatCannotBeReadFailsWithoutThrowing) {
    // One pair fails over its sound and the other over its symbol. The failure may come while
    // loading or only on showing, hence the check before showInterstitial(), but it must be
    // announced exactly once.
    for (const auto& [symbol, sound] : {std::pair{"Advert", "audio/none.mp3"}, {"None", "audio/advert.mp3"}}) {
        const auto adverts = make<HouseAdverts>(symbol, sound);
        int failures = 0;
        adverts->addEventListener(AdService::FAILED, adverts.get(), [&] { ++failures; });
        adverts->loadInterstitial({});
        runtime.step();
        if (adverts->interstitialLoaded()) adverts->showInterstitial();
        EXPECT_EQ(failures, 1) << symbol;
        EXPECT_EQ(clipLayer().numChildren(), 0);
    }
}

}  // namespace
}  // namespace platform
