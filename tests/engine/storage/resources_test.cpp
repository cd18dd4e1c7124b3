/*
 * Tests how the index of an install is checked when a world starts on it, and how a file is
 * checked against its index line when it is read or streamed. The fixture writes a small install
 * whose index lines hold a kind, key, path, size and CRC, with optional extras, under a closing
 * line that seals them. The tests damage the index or a file, start a World on the result and
 * compare the reason given. Entries are reached through static calls, so each World is kept alive
 * while its entries are in use.
 */
#include "engine/storage/resources.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/sealed_file.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using testing::HasSubstr;

/// A tiny install: two files, and an index that seals them as the bake does.
class IndexTest : public testing::Test {
protected:
    IndexTest() {
        Write("scenes/Home.yaml", HOME);
        Write("sounds/Ring.ogg", RING);
        Files::Write(content.path + "/index.tsv",
                     Sealed(Line("scene", "Home", HOME) + Line("sound", "Ring", RING, "\t1.5")));
    }

    void Write(const std::string& file, std::string_view bytes) const {
        Files::Write(content.path + "/" + file, bytes);
    }

    // The path follows the kind alone, so scenes of different keys share one file. Extras go
    // straight after the CRC and bring their own tabs. For HOME the fields are scene, Home,
    // scenes/Home.yaml, 29 and eight hex digits.
    static std::string Line(std::string_view kind, std::string_view key, std::string_view bytes,
                            std::string_view extras = "") {
        const std::string file = kind == "scene" ? "scenes/Home.yaml" : "sounds/Ring.ogg";
        return fmt::format("{}\t{}\t{}\t{}\t{:08x}{}\n", kind, key, file, bytes.size(), SealedFile::Crc(bytes), extras);
    }

    /// The lines with the closing line that the bake writes after them.
    static std::string Sealed(const std::string& lines) {
        const auto count = std::count(lines.begin(), lines.end(), '\n');
        // The count and the CRC cover the lines above, not the closing line itself.
        return lines + fmt::format("#end\t{}\t{:08x}\n", count, SealedFile::Crc(lines));
    }

    std::string Index() const { return *Files::Read(content.path + "/index.tsv"); }

    /// What a world on the install makes of it: why the index is damaged, or, when it is sound, how the scene reads.
    std::string Verdict() const {
        // A new World on every call takes in what the test has just written to the install.
        const World world(clock, {.dataFolder = data.path, .contentFolder = content.path});
        if (!Resources::IndexDamage().empty()) {
            EXPECT_EQ(Resources::Find("scene", "Home"), nullptr) << "a damaged index lists nothing";
            return "index: " + Resources::IndexDamage();
        }
        try {
            // Asked for in small letters, although the index says "Home", as case doesn't matter
            // in a key.
            return Resources::Find("scene", "home")->Read();
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    static constexpr std::string_view HOME = "- {name: Home}\n- {name: Sky}\n";
    static constexpr std::string_view RING = "OggS and what follows";
    TemporaryFolder content, data;
    VirtualClock clock;
};

TEST_F(IndexTest, ADamagedIndexIsRefusedWholeSayingWhy) {
    const std::string sound = Index();
    // Two spellings of one key under a good seal, so it is the lines themselves that are at fault.
    const std::string twice = Sealed(Line("scene", "Home", HOME) + Line("scene", "HOME", HOME));
    std::string changed = sound;
    // The key "Ring" becomes "Wing". The length, the line count and the closing line stay as they
    // were, so only the CRC can tell.
    changed[changed.find("Ring")] = 'W';
    // One digit of a line's size changed to a letter: the line can't be read, but the seal tells first.
    std::string digit = sound;
    digit[digit.find(fmt::format("\t{}\t", HOME.size())) + 1] = 'x';
    std::string crlf;
    for (const char letter : sound) crlf += letter == '\n' ? std::string("\r\n") : std::string(1, letter);
    // The verdicts also fix the order of the checks. A closing line that is missing, or has lost
    // its line break and last two digits, means cut short, whatever else is wrong. The count comes
    // before the CRC: the last case has a made-up CRC, yet is refused for having 1 line and not 2.
    // A line is parsed only once the seal holds.
    const struct {
        std::string index, verdict;
    } cases[] = {
        {sound, std::string(HOME)},
        {"", "index: it is empty"},
        {sound.substr(0, sound.find("#end")), "index: it is cut short"},
        {sound.substr(0, sound.size() - 3), "index: it is cut short"},
        {changed, "index: it has been changed: its CRC is not the one on its last line"},
        {digit, "index: it has been changed: its CRC is not the one on its last line"},
        {std::string(sound.size(), 'x'), "index: it is cut short"},
        {crlf, "index: its lines end in CR LF"},
        {twice, "index: it lists the scene \"HOME\" twice, on lines 1 and 2"},
        {Sealed("scene\tHome\tscenes/Home.yaml\n"), "index: line 1 is damaged"},
        {Line("scene", "Home", HOME) + "#end\t2\t00000000\n",
         "index: it has been changed: it has 1 lines, not the 2 that its last line gives"},
    };
    for (const auto& [index, verdict] : cases) {
        Files::Write(content.path + "/index.tsv", index);
        EXPECT_EQ(Verdict(), verdict) << index;
    }
    std::filesystem::remove(content.path + "/index.tsv");
    EXPECT_THAT(Verdict(), HasSubstr("index: Couldn't open"));
}

TEST_F(IndexTest, AFileThatIsNotAsTheIndexSaysIsRefusedBeforeAnythingReadsIt) {
    const std::string path = content.path + "/scenes/Home.yaml";
    std::string oneByte(HOME);
    oneByte[3] = '[';
    // A shorter file is reported as cut short: the first line alone is 15 of 29 bytes. A longer
    // one, at 29 + 5 = 34 bytes, is reported as changed. With the size right, it is left to the
    // CRC to tell.
    const struct {
        std::string file, reason;
    } cases[] = {
        {"", "it is empty"},
        {std::string(HOME.substr(0, HOME.find('\n') + 1)), "it has been cut short, to 15 of its 29 bytes"},
        {oneByte, "it has been changed: its CRC is not the one that the index gives"},
        {std::string(HOME) + "- {}\n", "it has been changed: it has 34 bytes, not 29"},
    };
    for (const auto& [file, reason] : cases) {
        Write("scenes/Home.yaml", file);
        EXPECT_EQ(Verdict(), "can't read " + path + ": " + reason);
    }
    std::filesystem::remove(path);
    EXPECT_THAT(Verdict(), HasSubstr("can't read " + path + ": Couldn't open"));
}

TEST_F(IndexTest, AFileOverTheLimitIsRefusedSayingSo) {
    const std::string path = content.path + "/sounds/Ring.ogg";
    // The file grows to 65 MiB, just over the limit. Its size no longer matches the 21 bytes in
    // the index either, but the message has to name the limit.
    std::filesystem::resize_file(path, 65 << 20);
    const World world(clock, {.dataFolder = data.path, .contentFolder = content.path});
    const ResourceEntry entry = *Resources::Find("sound", "Ring");
    try {
        entry.Read();
        ADD_FAILURE() << "it was read";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "can't read " + path + ": it is larger than 64 MiB");
    }
}

TEST_F(IndexTest, AStreamedFileIsCheckedWholeOnceInARunAndItsExtrasKeepTheirPlace) {
    std::string changed(RING);
    // The length stays the same, so only the CRC of the whole file can show this change.
    changed[0] = 'X';
    {
        const World world(clock, {.dataFolder = data.path, .contentFolder = content.path});
        const ResourceEntry& ring = *Resources::Find("sound", "Ring");
        // The first extra on the line. 1.5 is exact as a float, so a plain comparison will do.
        EXPECT_EQ(ring.Number(0), 1.5f);
        std::string bytes(RING.size(), '\0');
        ASSERT_EQ(ring.Open()->ReadAt(0, bytes.data(), bytes.size()), RING.size());
        EXPECT_EQ(bytes, RING);
        // Changed in place after the check, it is not read whole again; a whole read still sees the change.
        Write("sounds/Ring.ogg", changed);
        EXPECT_NE(ring.Open(), nullptr);
        EXPECT_THROW(ring.Read(), std::runtime_error);
    }
    // A new World counts as a new run, so its first Open checks the file again and refuses the
    // change that the earlier run let pass.
    const World world(clock, {.dataFolder = data.path, .contentFolder = content.path});
    EXPECT_THROW(Resources::Find("sound", "Ring")->Open(), std::runtime_error);
}

}  // namespace
}  // namespace corallune
