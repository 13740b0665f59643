/*
 * Feeds play scripts to runScript() as streams, one command to a line, and checks what they print,
 * the picture they save or the error they stop with.
 */
#include "tools/play/script.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace tests {
namespace {

using namespace play;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string outputOf(Player& player, const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream output;
    runScript(player, commands, output);
    return output.str();
}

TEST(Script, PlaysAFirstRunAndPrintsItsState) {
    Player player;
    const Path shot = player.storage() / "shot.png";
    const std::string output = outputOf(player, R"(
        # Comments and empty lines are passed over.

        wait 2
        tap de
        tap MenuPopup/tickButton
        wait 2
        background
        foreground
        goto title
        until title
        state
        resize 640 480
        shot )" + shot.string());

    // The state is printed before the resize, so it still holds the first stage size.
    EXPECT_EQ(output,
              R"({"screen":"title","stage":[683,384],"language":"de","accepted":false,"coins":0,"wins":0,"making":0,)"
              R"("cars":[null,null,null,null,null,null,null,null,null,null]})"
              "\n");
    // The shot follows the resize, so its width shows that both were carried out.
    EXPECT_EQ(decodePng(readFile(shot), "shot").width, 640);
}

TEST(Script, FailsAtTheLineThatCannotBeDone) {
    Player player;
    for (const std::string line :
         {"dance", "tap", "tap nothing", "tap 1 2 3", "down one 2 3", "wait -1", "wait 1e300", "resize 0 0"}) {
        EXPECT_THAT([&] { outputOf(player, "wait 0\n" + line); },
                    ThrowsMessage<Error>(HasSubstr("line 2, '" + line + "'")));
    }
}

TEST(Script, OneThatCannotBeReadIsNotTakenForAnEmptyOne) {
    Player player;
    std::filesystem::create_directories(player.storage());
    // On Linux a folder opens like a file and fails only when it is read, which looks like the end
    // of an empty script unless the stream's state is checked.
    std::ifstream folder(player.storage());
    std::ostringstream output;
    EXPECT_THROW(runScript(player, folder, output), Error);
}

}  // namespace
}  // namespace tests
