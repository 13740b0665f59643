// A screen descriptor as the screen manager reads it, with every resource entry that it names, or the manifest,
// which brings in every descriptor that it lists.
//
// The first byte chooses which; the rest is the file, which takes the place of the shipped one. A damaged shipped
// file may stop the game at start with the reason, but must not bring it down.

#include "framework/app/statics.h"
#include "framework/screendata/screen_data.h"
#include "framework/screens/screen_mgr.h"
#include "framework/startup.h"
#include "platform/core/error.h"
#include "platform/display/container.h"
#include "tests/fuzz/support.h"

using namespace platform;
using namespace framework;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::readAfterChoices(data, size, 1, [&](auto choice, std::string_view file, const fuzz::Sandbox& sandbox) {
        Statics::inst().IDE = true;  // no device to follow
        installServices();
        try {
            if (choice[0] % 2 == 0) {
                sandbox.store("assets/screen_xml/fuzz.xml", file);
                const auto screen = make<ScreenData>();
                screen->synchronousLoadXML(std::string(Statics::SCREEN_XML_FOLDER) + "fuzz.xml");
                screen->processData();
            } else {
                sandbox.store("assets/screen_xml/_screen_manifest.xml", file);
                const auto content = make<Container>();
                const auto manager = make<ScreenMgr>(*content, nullptr, nullptr);
                manager->synchronousLoadXML(std::string(Statics::SCREEN_XML_FOLDER) + "_screen_manifest.xml");
                manager->dispose();
            }
        } catch (const Error&) {
        }
    });
}
