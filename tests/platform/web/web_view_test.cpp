/*
 * Loads pages from a loopback server and from files into one web view, and checks what they show,
 * where they scroll and what they may reach. Loading is asynchronous: the view's events write a
 * word into a shared string, and the helper that opens a page steps the runtime until that word
 * arrives. After that, tests look at the page's laid out runs and links, at the view's location,
 * or at pixels of the stage. Links are tapped at their place on the stage, so a link has to be
 * scrolled into the window first.
 */
#include "platform/web/web_view.h"

#include <gmock/gmock.h>

#include "platform/services/http.h"
#include "platform/storage/png.h"
#include "tests/support/headless.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using namespace testing;

constexpr double TOP = 84;
const std::string LONG_PAGE =
    R"(<body style="margin: 0"><a href="#end">down</a><div style="height: 900px; background: #f00"></div>
    <a name="end">end</a><div style="height: 900px; background: #00f"></div>)";

class Web : public tests::Headless {
protected:
    Web() {
        server.beTrusted();
        view->setY(TOP);
        view->addEventListener(WebView::COMPLETE, view.get(), [this] { outcome = "complete"; });
        view->addEventListener(WebView::ERROR, view.get(), [this] { outcome = "error"; });
    }

    // Returns "complete" or "error". The outcome is cleared before loading, since one left from an
    // earlier page would end the wait at once.
    std::string open(const std::string& address) {
        outcome.clear();
        view->loadUrl(address);
        tests::stepUntil(runtime, [this] { return !outcome.empty(); });
        return outcome;
    }
    std::string local(const std::string& name, const std::string& text) {
        // The space and the # in the folder's name make each local page depend on the address
        // being escaped; a bare # would begin the anchor.
        writeFile(storage.path() / "my pages #1" / name, text);
        return fileUrl(storage.path() / "my pages #1" / name);
    }
    std::string text() const {
        std::string all;
        for (const Page::Run& run : view->page()->runs) all += run.text;
        return all;
    }
    // Finds the link by its href exactly as the page keeps it, with nothing resolved or decoded.
    // Areas are in page coordinates: a centre at 920 in a page scrolled by 910 is tapped at 920 +
    // 84 - 910 = 94. A missing link fails the test but ends only this helper, not its caller.
    void tapLink(const std::string& href) {
        const auto& links = view->page()->links;
        const auto link = std::ranges::find(links, href, &Page::Link::href);
        ASSERT_NE(link, links.end()) << href;
        tap(link->area.centre() + Point{0, TOP - view->scroll()});
    }

    tests::LoopbackServer server;
    std::shared_ptr<WebView> view = stage.add<WebView>(Size{512, 300});
    std::string outcome;
};

TEST_F(Web, APageOpensAtItsAnchorAndStaysInsideItsWindow) {
    ASSERT_EQ(open(local("a.html", LONG_PAGE) + "#end"), "complete");
    // The anchor lies below one line of text and the red block of 900. With another 900 below it,
    // the end of the page does not limit the scroll.
    EXPECT_NEAR(view->scroll(), 910, 15);
    EXPECT_EQ(pixel(300, 200), 0xFF0000FF);
    EXPECT_EQ(pixel(300, TOP + 2), 0xFFFF0000);
    // Just above the window the red block would go on, so black shows that the page is cut off at
    // the window's edge.
    EXPECT_EQ(pixel(300, TOP - 2), 0xFF000000);
}

TEST_F(Web, ItScrollsByFingerWheelAndLinkButNotBeyondItsEnds) {
    open(local("a.html", LONG_PAGE));
    runtime.touch(0, TouchPhase::Began, {300, 350});
    // The finger moves up by 350 - 310 = 40, and the page follows by the same distance.
    runtime.touch(0, TouchPhase::Moved, {300, 310});
    runtime.step();
    EXPECT_EQ(view->scroll(), 40);
    runtime.touch(0, TouchPhase::Ended, {300, 310});
    runtime.wait(3);
    EXPECT_GT(view->scroll(), 100) << "a fling glides on";

    runtime.turnWheel(-1000);
    // The view is 300 high, so the last scroll position shows the page's final 300 rows.
    EXPECT_EQ(view->scroll(), view->page()->height - 300);
    runtime.turnWheel(1000);
    EXPECT_EQ(view->scroll(), 0);
    // The link is in the page's first line, so the tap depends on the view being back at 0.
    tapLink("#end");
    EXPECT_NEAR(view->scroll(), 910, 15);
}

TEST_F(Web, ARemotePageGetsItsOwnStylesAndPicturesAndRunsNoScript) {
    const auto green = encodePng({1, 1, {0, 255, 0, 255}});
    // The page has to complete although one picture is not served and the style sheet imports
    // itself.
    server.serve("/legal/", {R"(<link rel="stylesheet" href="a.css"><script>document.write("ran")</script>
        <img src="/dot.png" width="100" height="100"><img src="/none.png"><p>Hello, world</p>)"});
    server.serve("/legal/a.css", {"@import 'a.css'; html { background: #00f }"});
    server.serve("/dot.png", {std::string(asText(green))});
    ASSERT_EQ(open(server.url("/legal/")), "complete");
    EXPECT_THAT(text(), AllOf(HasSubstr("Hello, world"), Not(HasSubstr("ran"))));
    // The picture has a single pixel, so green at this distance from the corner shows that it was
    // stretched to 100 by 100.
    EXPECT_EQ(pixel(50, TOP + 50), 0xFF00FF00);
    EXPECT_EQ(pixel(400, 300), 0xFF0000FF);
}

TEST_F(Web, ARemotePageReachesNeitherFilesNorOtherHosts) {
    const tests::LoopbackServer other;
    const std::string file = local("secret.css", "html { background: #f00 }");
    const std::string forbidden[]{file, other.url("/"), "//" + other.host() + "/", "http://" + server.host() + "/",
                                  "javascript:alert(1)"};
    std::string html = "<p><a href='next'>next</a></p>";
    // Each address is tried both as a style sheet, which must leave the background white, and as a
    // link, which must leave the location unchanged. Among them are a file that exists and would
    // turn the page red, an address without a scheme and the server's own host under plain http.
    for (const std::string& address : forbidden)
        html += fmt::format("<link rel='stylesheet' href='{0}'><p><a href='{0}'>link</a></p>", address);
    server.serve("/", {html});
    open(server.url("/"));
    EXPECT_EQ(view->page()->background, WHITE);

    for (const std::string& address : forbidden) {
        tapLink(address);
        EXPECT_EQ(view->location(), server.url("/")) << address;
    }
    // Shows that a tap does follow an allowed link here, without which the unchanged locations
    // above would mean little. The location changes even though nothing is served at that address.
    tapLink("next");
    EXPECT_EQ(view->location(), server.url("/next"));
}

TEST_F(Web, ALocalPageKeepsToItsFolder) {
    writeFile(storage.path() / "secret.css", "html { background: #f00 }");
    const std::string page = local("a.html",
                                   "<link rel='stylesheet' href='../secret.css'><p><a href='../b.html'>up</a>"
                                   "<p><a href='%2E%2E/b.html'>up</a><p><a href='b.html'>beside</a>");
    const std::string beside = local("b.html", "b");
    open(page);
    EXPECT_EQ(view->page()->background, WHITE);
    // One refused style sheet gives exactly one error; the links have not been tapped yet.
    EXPECT_TRUE(logged.count("secret.css") == 1 && logged.errors().size() == 1) << "a line that names what was refused";
    tapLink("../b.html");
    tapLink("%2E%2E/b.html");
    EXPECT_EQ(view->location(), page);
    tapLink("b.html");
    EXPECT_EQ(view->location(), beside);
}

TEST_F(Web, ARightToLeftPageStartsAtTheRight) {
    open(local("a.html", "<html dir='rtl'><body style='margin: 0'>سياسة الخصوصية <a href='b'>هنا</a>"));
    const Page& page = *view->page();
    // Without margins the first run ends at the view's full width of 512, and the link that
    // follows it in the text lies to its left.
    EXPECT_EQ(page.runs.front().area.right(), 512);
    EXPECT_LE(page.links.front().area.right(), page.runs.front().area.left());
}

TEST_F(Web, WhatCannotBeLoadedGivesAnErrorAndANotice) {
    // 2 << 20 is 2,097,152 bytes, too much for a page whether it comes from the server or from a
    // file.
    const std::string huge(2 << 20, ' ');
    server.serve("/huge", {huge});
    for (const std::string& address :
         {server.url("/none"), server.url("/huge"), local("huge.html", huge), fileUrl(storage.path() / "none.html"),
          fileUrl(storage.path()), std::string("::")}) {
        EXPECT_EQ(open(address), "error") << address;
        EXPECT_THAT(text(), HasSubstr("could not be loaded"));
    }
}

TEST_F(Web, AbsurdNumbersInAPageNeitherCrashNorHangIt) {
    // 4294967296 is 2^32 and becomes 0 if cut to 32 bits; -2147483648 is the least 32-bit integer
    // and has no positive counterpart there. The last table spans about 10^16 cells, so work done
    // for each cell would not end.
    for (const char* html : {"<div style='display: inline-block; border: 4294967296px solid'>word",
                             "<p style='font-size: -2147483648px; line-height: 2'>word",
                             "<table><tr><td colspan=-214741>word<td>b</table>",
                             "<table><tr><td COLSPAN=99999999 rowspan=99999999>word<td>b</table>"}) {
        EXPECT_EQ(open(local("a.html", html)), "complete") << html;
        EXPECT_THAT(text(), HasSubstr("word"));
    }
}

TEST_F(Web, ClosingItAbandonsALoad) {
    server.serve("/", {.silent = true});
    view->loadUrl(server.url("/"));
    // Nothing steps the runtime between loading and disposing. The wait then lasts until no
    // request is left, so a late event would have had its chance to set the outcome.
    view->dispose();
    tests::stepUntil(runtime, [] { return Http::inst().idle(); });
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace platform
