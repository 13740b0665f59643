/*
 * Tests what reaches the disk and what comes back from it: records with their spare copies, the
 * checks on paths and folders, the lock on the storage folder, and the PNG, XML and packing code.
 * The record tests share a fixture that has saved 170 coins, then spoil the file, its spare, its
 * temporary or the folder and look at which value a fresh Record reads. That number tells where
 * the value came from, since the spoilt or foreign files hold others or none. Obstacles of the
 * file system are real FIFOs, links, folders and modes, and some tests need a second process.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/packer.h"
#include "platform/storage/png.h"
#include "platform/storage/record.h"
#include "platform/storage/scratch_folder.h"
#include "platform/storage/xml.h"
#include "tests/support/child_process.h"
#include "tests/support/full_disk.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;
using testing::AllOf, testing::HasSubstr, testing::Test, testing::ThrowsMessage;

class Records : public Test {
protected:
    // A single flush leaves both the record and a good spare of it, on which the tests below that
    // damage the file rely.
    Records() {
        Singletons::create<Directories>(dir.path(), dir / "storage");
        record = Record::open("save");
        record->set("coins", 170);
        record->flush();
    }

    // Members are destroyed from the last to the first, so the record goes before the singletons,
    // and the folder outlives both.
    platform::ScratchFolder dir;
    Singletons app;
    std::shared_ptr<Record> record;
    const Path file = dir / "storage/save.json";
};

TEST_F(Records, EveryKindOfValueOutlastsTheRun) {
    // The awkward values: quotes, a line break and a letter outside ASCII in a string, a null, an
    // integer past 2^53, where a double no longer holds every whole number, and a double that
    // happens to be whole.
    const Value car =
        Value::Map{{"name", "Zoë \"1\"\n"}, {"parts", Value::List{nullptr, true, int64_t{1} << 60, 0.1, 2.0}}};
    record->set("car", car);
    record->flush();
    // Constructing a Record from a path reads the disk, whereas open() returns the object already
    // in use and would prove nothing about the file.
    EXPECT_EQ(Record(file).get("car"), car);
    EXPECT_EQ(Record::open("save"), record);
}

TEST_F(Records, ANameCannotLeadOutOfTheStorageFolder) {
    // The length of 3 keeps the null byte inside the last name. Without it the string would end at
    // "a", which is a harmless name.
    for (const std::string& name : std::vector<std::string>{"", "../save", "/tmp/save", {"a\0b", 3}})
        EXPECT_THROW(Record::open(name), Error);
}

TEST_F(Records, ADamagedFileIsSetAsideAndTheLastGoodCopyServesUntilTheNextSave) {
    // An empty file, one cut short, valid JSON that is no object, and nesting so deep that a
    // parser recursing without a limit could run out of stack.
    const std::string damage[] = {"", "{\"coins\":1", "[1]", std::string(100000, '[')};
    for (int number = 1; const std::string& text : damage) {
        writeFile(file, text);
        EXPECT_EQ(Record(file).get("coins"), Value(170));
        // The second read finds no file at all, as the first has moved it away, and must still get
        // the spare. It sets nothing aside, so the number goes up by one a round.
        EXPECT_EQ(Record(file).get("coins"), Value(170));
        EXPECT_EQ(readText(fmt::format("{}.damaged-{}", file.string(), number++)), text);
    }
}

/// Things that can come to lie in a file's place, each made by a call at a path, with the kind that it is.
struct Intruder {
    // Compared with the words that kindOf() returns and looked for in the log, so it has to match
    // them exactly.
    const char* kind;
    // Only the link makes use of `outside`, as its target. A plain function pointer is enough
    // because none of the makers captures anything.
    void (*make)(const Path& at, const Path& outside);
};
const Intruder INTRUDERS[]{
    {"a FIFO", [](const Path& at, const Path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    {"a folder", [](const Path& at, const Path&) { writeFile(at / "inside", "x"); }},
    {"a link", [](const Path& at, const Path& outside) { std::filesystem::create_symlink(outside, at); }},
};

TEST_F(Records, AnythingButARegularFileInItsPlaceIsSetAsideUnreadAndTheLastGoodCopyServes) {
    const Path outside = dir / "outside.json";
    // A valid record with another number: following the link would yield 5 instead of 170.
    writeFile(outside, R"({"coins":5})");
    for (int number = 1; const auto& [kind, make] : INTRUDERS) {
        SCOPED_TRACE(kind);
        // From the second round on, the regular file that the last flush put here has to make
        // room.
        std::filesystem::remove(file);
        make(file, outside);
        const log::Capture log;
        Record read(file);
        EXPECT_EQ(read.get("coins"), Value(170));
        const Path aside = fmt::format("{}.damaged-{}", file.string(), number++);
        EXPECT_EQ(kindOf(aside), kind);
        // One line in the log names the file and one names the kind, so the reader is told once
        // and not at every attempt.
        EXPECT_EQ(log.count(file.string()), 1);
        EXPECT_EQ(log.count(kind), 1);
        // Nothing was set since reading, yet after the flush a regular file is back in place, and
        // it was not written through the link.
        read.flush();
        EXPECT_EQ(kindOf(file), "a regular file");
        EXPECT_EQ(readText(outside), R"({"coins":5})");
    }
}

TEST_F(Records, OneLargerThanAnyRecordCanBeIsSetAside) {
    // The list gets one item more than `count`, the last without a comma. With "0," taking two
    // bytes, MAX_BYTES / 2 of them fill the byte limit and the text around them goes beyond it.
    const auto withList = [](const std::string& item, size_t count) {
        std::string text = R"({"coins":1,"more":[)";
        for (size_t i = 0; i < count; ++i) text += item + ",";
        return text + item + "]}";
    };
    // The second text must break the limit on values while staying within that on bytes, or the
    // log would give the other cause. Both hold 1 coin, so reading 170 shows that the spare was
    // used.
    const std::pair<std::string, const char*> large[]{{withList("0", Record::MAX_BYTES / 2), "bytes"},
                                                      {withList("0", Record::MAX_VALUES), "values"}};
    for (int number = 1; const auto& [text, cause] : large) {
        SCOPED_TRACE(cause);
        writeFile(file, text);
        const log::Capture log;
        EXPECT_EQ(Record(file).get("coins"), Value(170));
        EXPECT_EQ(readText(fmt::format("{}.damaged-{}", file.string(), number++)), text);
        EXPECT_THAT(log.errors(), testing::ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(cause))));
    }
    // The same shape with 1001 items is read as it stands, so it was the size that was refused and
    // not the list.
    writeFile(file, withList("0", 1000));
    EXPECT_EQ(Record(file).get("coins"), Value(1));
}

TEST_F(Records, NothingInTheTemporaryFilesPlaceIsWrittenThroughOrWaitedFor) {
    const Path outside = dir / "outside.json";
    // The name that a flush uses for its temporary file before the finished text takes the
    // record's place.
    const Path temporary = file.string() + ".part";
    for (const auto& [kind, make] : INTRUDERS) {
        SCOPED_TRACE(kind);
        writeFile(outside, "kept");
        make(temporary, outside);
        record->set("coins", 171);
        // With a FIFO here a plain open for writing would wait for a reader, and with a link the
        // text would land in the file outside.
        record->flush();
        EXPECT_EQ(kindOf(file), "a regular file");
        EXPECT_EQ(Record(file).get("coins"), Value(171));
        EXPECT_EQ(readText(outside), "kept");
        EXPECT_FALSE(isPresent(temporary));
    }
    // The FIFO came first, so had it been set aside it would bear the number 1. That the folder
    // bears it shows that the FIFO was simply removed.
    EXPECT_EQ(kindOf(temporary.string() + ".damaged-1"), "a folder");
}

TEST_F(Records, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    record->set("coins", 999);
    EXPECT_THAT(
        [&] {
            // The disk is full only within this lambda, so the checks after it run under normal
            // conditions.
            const FullDisk full;
            record->flush();
        },
        ThrowsMessage<Error>(HasSubstr("save.json")));
    // The record in memory still holds 999. A fresh one shows what is on the disk.
    EXPECT_EQ(Record(file).get("coins"), Value(170));
    EXPECT_FALSE(isFile(file.string() + ".part"));
}

TEST_F(Records, OnlyTheNewestFewSetAsideCopiesAreKept) {
    for (int start = 0; start < MAX_SET_ASIDE + 2; ++start) {
        writeFile(file, fmt::format("damaged {}", start));
        // Constructed only for its effect: reading the damaged file sets it aside under the next
        // number.
        Record read(file);
    }
    for (int number = 1; number <= MAX_SET_ASIDE + 2; ++number) {
        const Path aside = fmt::format("{}.damaged-{}", file.string(), number);
        // Two more than the limit were made, so 1 and 2 are gone. The numbers go on rising and
        // those set free are not used again.
        EXPECT_EQ(isPresent(aside), number > 2) << number;
    }
    // Contents are counted from 0 and copies from 1, so the fifth copy holds "damaged 4". There is
    // a fifth only if MAX_SET_ASIDE is at least 3.
    EXPECT_EQ(readText(file.string() + ".damaged-5"), "damaged 4");
}

TEST_F(Records, AnotherWritersTemporaryIsLeftAloneUnlessTheFolderIsHeld) {
    // A temporary with a suffix of its own, as another process might be writing at this moment.
    const Path others = file.string() + ".part-999999-1";
    writeFile(others, "another copy's");
    record->flush();
    EXPECT_EQ(readText(others), "another copy's");
    // Whoever holds the lock is the only writer, so a temporary left by somebody else can only be
    // a remnant, and the next flush clears it away.
    const StorageLock lock(dir / "storage");
    record->flush();
    EXPECT_FALSE(isPresent(others));
}

/// Files that cannot be read, or a folder that cannot be written, each made so by `make` in the storage folder.
struct Obstacle {
    const char* what;
    // A std::function and not a plain pointer, because some of the makers capture what they need.
    std::function<void(const Path& storage)> make;
    Value coins;  ///< what the record reads as
};

TEST_F(Records, WhatCannotBeReadIsNeverSetAsideNorWrittenAndAGoodSpareStillServes) {
    // Returns a maker for the given file name. Mode 0 takes away every permission, though a
    // privileged user could still read the file, which is why the reading is done in an
    // unprivileged child.
    const auto unreadable = [](const char* name) {
        return [name](const Path& storage) { ::chmod((storage / name).c_str(), 0); };
    };
    // Where either the record or the spare is good and readable, 170 is expected. In the third
    // case neither is, so the value reads as null.
    const Obstacle obstacles[]{
        {"an unreadable record", unreadable("save.json"), 170},
        {"an unreadable spare", unreadable("save.json.bak"), 170},
        {"a damaged record beside an unreadable spare",
         [&](const Path& storage) {
             writeFile(storage / "save.json", "{");
             unreadable("save.json.bak")(storage);
         },
         nullptr},
        {"a damaged record in a folder that cannot be written",
         [](const Path& storage) {
             writeFile(storage / "save.json", "{");
             ::chmod(storage.c_str(), 0555);
         },
         170},
    };
    // The child runs as another user and has to get through the scratch folder to the storage, so
    // that folder is opened to it first.
    const Path storage = dir / "storage";
    ::chmod(dir.path().c_str(), 0755);
    for (const auto& [what, make, coins] : obstacles) {
        SCOPED_TRACE(what);
        // Puts a good record back after the round before, while the modes still allow it.
        record->flush();
        setModes(storage, 0777, 0644);
        make(storage);
        // Taken after the obstacle is in place, so that it shows what the child found.
        const auto before = contentsOf(storage);
        EXPECT_TRUE(inChild(
            [&, &coins = coins] {
                const log::Capture log;
                Record read(file);
                EXPECT_EQ(read.get("coins"), coins);
                EXPECT_TRUE(read.kept());
                read.set("coins", 1);
                // Although a value was set, the flush declines and says so once. Saving here could
                // replace contents that nobody was able to read.
                EXPECT_FALSE(read.flush());
                EXPECT_EQ(log.count("nothing is saved"), 1);
            },
            tests::As::Unprivileged));
        // The modes are put right again so that the contents can be compared, whatever the
        // obstacle changed.
        setModes(storage, 0777, 0644);
        // Not const, because looking up a missing name with [] adds an empty entry. A file that
        // has vanished thus differs from its earlier bytes and fails the comparison below.
        auto after = contentsOf(storage);
        for (const auto& [name, bytes] : before) {
            // A damaged record may go aside, where the folder lets it; nothing else changes.
            const bool setAside = name == "save.json" && !after.contains(name) && after[name + ".damaged-1"] == bytes;
            if (!setAside) {
                EXPECT_EQ(after[name], bytes) << name;
            }
        }
        EXPECT_EQ(Record(file).get("coins"), Value(170));  // and all is there once it can be read
        // Clears the copies set aside, so that the next round starts again at ".damaged-1".
        for (const auto& entry : std::filesystem::directory_iterator(storage)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) std::filesystem::remove(entry);
        }
    }
}

/// What can come to stand in the place of a folder on the way to a stored file.
struct InTheWay {
    // Relative to the storage folder, and always a folder on the way to assets/gfx/car/car1.png.
    const char* place;
    bool link;  ///< or a plain file
};

TEST(Folders, ALinkOrAFileInAFoldersPlaceIsNeverFollowedAndAWriteSetsItAside) {
    const InTheWay intruders[]{{"assets", true}, {"assets/gfx/car", true}, {"assets/gfx/car", false}};
    for (const auto& [place, link] : intruders) {
        SCOPED_TRACE(testing::Message() << place << (link ? " link" : " file"));
        const ScratchFolder dir;
        const Singletons app;
        Singletons::create<Directories>(dir.path(), dir / "storage");
        const Path outside = dir / "outside";
        writeFile(outside / "gfx/car/car1.png", "outside");
        writeFile(outside / "car1.png", "outside");
        const Path in = dir / "storage" / place;
        std::filesystem::create_directories(in.parent_path());
        if (link) {
            // Either link makes the stored path lead to gfx/car/car1.png outside, a file that
            // exists. Following it would therefore succeed and return "outside" instead of
            // failing.
            std::filesystem::create_symlink(std::string_view(place) == "assets" ? outside : outside / "gfx/car", in);
        } else {
            writeFile(in, "in the way");
        }
        const Path stored = dir / "storage/assets/gfx/car/car1.png";
        // Reading refuses and changes nothing. Only the write below moves the intruder away and
        // makes a true folder in its place.
        EXPECT_THAT([&] { readFile(stored); }, ThrowsMessage<Error>(HasSubstr("not a folder")));
        EXPECT_FALSE(isPresent(stored));
        writeFile(stored, "new");
        EXPECT_EQ(readText(stored), "new");
        EXPECT_EQ(kindOf(in), "a folder");
        EXPECT_EQ(kindOf(in.string() + ".damaged-1"), link ? "a link" : "a regular file");
        EXPECT_EQ(readText(outside / "gfx/car/car1.png"), "outside");
        EXPECT_EQ(readText(outside / "car1.png"), "outside");
        EXPECT_EQ(contentsOf(outside).size(), 4U);  // two folders and two files
    }
}

TEST(Folders, TheStorageFolderItselfMayBeALink) {
    const ScratchFolder dir;
    const Singletons app;
    std::filesystem::create_directory(dir / "moved");
    // The rule against links holds for the folders below the storage folder. The storage folder
    // itself may be one, and both the lock and the writes go through it.
    std::filesystem::create_symlink(dir / "moved", dir / "storage");
    Singletons::create<Directories>(dir.path(), dir / "storage");
    const StorageLock lock(dir / "storage");
    writeFile(dir / "storage/assets/gfx/car/car1.png", "kept");
    EXPECT_EQ(readText(dir / "moved/assets/gfx/car/car1.png"), "kept");
}

TEST(StorageFolder, OneCopyAtATimeHoldsItAndOneThatIsKilledLetsItGo) {
    const ScratchFolder dir;
    const Path storage = dir / "storage";
    {
        // Another process takes the lock and then waits. The lock is static there so that it
        // outlives the lambda and is held until the process is killed. Nothing has made the folder
        // beforehand, so taking the lock has to create it.
        tests::Waiting first([&] { static const StorageLock held(storage); });
        EXPECT_THAT([&] { StorageLock second(storage); },
                    ThrowsMessage<FolderInUse>(AllOf(HasSubstr(storage.string()), HasSubstr("another copy"))));
        // A killed process runs no destructors, so the lock must be of a kind that ends with its
        // process and leaves nothing that keeps others out.
        first.kill();
        EXPECT_NO_THROW(StorageLock again(storage));
    }

    // The last link points to a path below itself and can never be resolved. It has to be reported
    // like the one whose target is missing and must not be followed without end.
    const std::pair<std::function<void(const Path&)>, const char*> refused[]{
        {[](const Path& at) { writeFile(at, "x"); }, "it is a regular file, not a folder"},
        {[&](const Path& at) { std::filesystem::create_symlink(dir / "gone", at); }, "which is not there"},
        {[&](const Path& at) { std::filesystem::create_symlink(at / "below", at); }, "which is not there"},
    };
    for (int number = 0; const auto& [make, reason] : refused) {
        const Path at = dir / fmt::format("not-{}", number++);
        make(at);
        EXPECT_THAT([&] { StorageLock lock(at); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(at.string()), HasSubstr(reason))));
    }
}

TEST(Paths, APathThatAFileNamesStaysInItsFolder) {
    // Only where the path ends up counts: "../car/car1.png" leaves the folder and comes back into
    // it, and is accepted.
    const std::pair<const char*, const char*> kept[]{{"car1.png", "gfx/car/car1.png"},
                                                     {"./a/../car1.png", "gfx/car/car1.png"},
                                                     {"../car/car1.png", "gfx/car/car1.png"},
                                                     {"a/b.png", "gfx/car/a/b.png"}};
    for (const auto& [named, path] : kept) EXPECT_EQ(pathWithin("gfx/car/", named), path);
    EXPECT_EQ(pathWithin("", "title/gfx.png"), "title/gfx.png");

    // The 19 bytes of the last name contain a null byte. Taken whole, the path comes back to
    // gfx/z, inside the folder, but a system call would stop at the null byte and see
    // gfx/a/../../y, which lies outside.
    const std::pair<const char*, std::string> refused[]{{"gfx/car/", "../../../tobbler_3.json"},
                                                        {"gfx/car/", "../title/gfx.png"},
                                                        {"gfx/car/", "a/../../b.png"},
                                                        {"gfx/car/", "/etc/passwd"},
                                                        {"", ".."},
                                                        {"", "../x.mp3"},
                                                        {"gfx/", {"a/../../y\0/../gfx/z", 19}}};
    for (const auto& [folder, named] : refused) {
        const std::string shown = named.substr(0, named.find('\0'));  // as far as a message can show it
        EXPECT_THAT([&] { pathWithin(folder, named); }, ThrowsMessage<Error>(HasSubstr(shown))) << shown;
    }
}

TEST(Png, KeepsItsPixelsAndItsChunks) {
    const Picture picture = blocks({{RED, 0x80402010}, {CLEAR, 0x01010000}});
    const Bytes png = encodePng(picture, {{"teXt", "hello"}});
    EXPECT_EQ(decodePng(png, "a.png"), picture);
    EXPECT_EQ(findPngChunk(png, "teXt"), "hello");
}

TEST(Png, OneThatIsCutShortOrHugeIsAnErrorThatNamesIt) {
    // Four bytes of checksum after the pixel data and twelve for the empty IEND chunk.
    constexpr size_t ENDING = 16;  // the last checksum and the end mark, which the pixels can do without
    const Picture picture = blocks({{RED, GREEN}}, 4);
    const Bytes png = encodePng(picture);
    // One pixel too wide: the encoder writes it, and the decoder has to refuse it.
    std::vector<Bytes> malformed{encodePng(Picture::blank(MAX_PICTURE_SIDE + 1, 1))};
    // Every beginning of the file from no bytes at all up to 17 short of the whole.
    for (size_t size = 0; size < png.size() - ENDING; ++size) malformed.emplace_back(png.data(), png.data() + size);
    for (const Bytes& bytes : malformed) {
        EXPECT_THAT([&] { decodePng(bytes, "bad.png"); }, ThrowsMessage<Error>(HasSubstr("bad.png")));
        // Looking for a chunk in a broken file finds nothing and must not throw or read past the
        // end.
        EXPECT_FALSE(findPngChunk(bytes, "skEl"));
    }
    // Cut within those, with every pixel there: refused in the same way, or read whole.
    for (size_t cut = 1; cut <= ENDING; ++cut) {
        const Bytes bytes(png.begin(), png.end() - static_cast<ptrdiff_t>(cut));
        // Both outcomes are allowed, but a picture that is returned must be complete.
        try {
            EXPECT_EQ(decodePng(bytes, "cut.png"), picture) << cut;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cut.png")) << cut;
        }
    }
}

TEST(Xml, SurvivesBeingWrittenAndNamesTheLineOfAMistake) {
    XmlNode written("car");
    // The name holds characters that XML must escape, and -0.125 has an exact binary form, so it
    // can be compared without a tolerance.
    written.append("part").set("name", "<\"é\" & co>").set("x", -0.125);
    const XmlNode read = XmlNode::parse(written.toString(), "a.xml");
    EXPECT_EQ(read.element("part")->attribute("name"), "<\"é\" & co>");
    EXPECT_EQ(read.element("part")->number("x"), -0.125);

    EXPECT_THAT([] { XmlNode::parse("<a>\n<b></a>", "bad.xml"); }, ThrowsMessage<Error>(HasSubstr("bad.xml:2")));
    std::string opening, closing;
    // The tags match, so only the depth is wrong. It has to end in an error that can be caught and
    // not in an exhausted stack.
    for (int depth = 0; depth < 100000; ++depth) opening += "<a>", closing += "</a>";
    for (const std::string& text : {std::string(), opening + closing})
        EXPECT_THAT([&] { XmlNode::parse(text, "bad.xml"); }, ThrowsMessage<Error>(HasSubstr("bad.xml")));
}

TEST(Packer, KeepsRectanglesApartAndInsideAndLeavesOutWhatCannotFit) {
    // The fifth is one pixel taller than the space of 40 and must be left out. It would fit lying
    // on its side, but rectangles are not turned. The index serves as the id, which leads back
    // from a placement to its size.
    const std::vector<Size> sizes{{30, 10}, {10, 30}, {60, 20}, {25, 15}, {5, 41}, {8, 8}};
    RectanglePacker packer({100, 40});
    for (int id = 0; id < std::ssize(sizes); ++id) packer.insert(id, sizes[id]);
    std::vector<Rect> taken;
    for (const auto& [id, x, y] : packer.pack()) {
        const Rect place{1.0 * x, 1.0 * y, 1.0 * sizes[id].width, 1.0 * sizes[id].height};
        // Cutting a rectangle to the space leaves it unchanged only if it lies wholly inside.
        EXPECT_EQ(place.intersection({0, 0, 100, 40}), place);
        for (const Rect& other : taken) EXPECT_FALSE(place.intersects(other));
        taken.push_back(place);
    }
    EXPECT_EQ(taken.size(), 5U);
}

}  // namespace

}  // namespace tests
