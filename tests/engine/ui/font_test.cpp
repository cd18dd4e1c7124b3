/*
 * Checks that fonts read from disk in pieces draw like fonts held whole in memory, and that
 * damaged files are refused, logged and replaced by another face. Tests find the real font files
 * through the resource table, write cut copies into the data folder and register those under
 * chosen keys. Loading then goes through the same table, so a damaged entry takes the place of a
 * good one. The last test covers the file reader beneath the streaming.
 */
#include "engine/ui/font.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class FontTest : public WorldTest {
protected:
    // The key must be registered, as the result of the lookup is dereferenced unchecked.
    static std::string PathOf(const char* key) { return Resources::Find(Font::ASSET_KIND, key)->path; }

    static void ExpectSame(const GlyphPicture& drawn, const GlyphPicture& expected) {
        EXPECT_EQ(std::tie(drawn.width, drawn.height, drawn.left, drawn.top),
                  std::tie(expected.width, expected.height, expected.left, expected.top));
        EXPECT_EQ(drawn.coverage, expected.coverage);
    }
};

TEST_F(FontTest, AFontReadPieceByPieceDrawsWhatTheWholeFileDraws) {
    for (const auto& [key, code] : {std::pair{"fallback", U'！'}, {"text", U'g'}, {"bold", U'Q'}}) {
        SCOPED_TRACE(key);
        const Asset<Font> streamed = Resources::Load<Font>(key);
        ASSERT_TRUE(streamed);
        const Font whole(*Files::Read(PathOf(key)));
        ASSERT_TRUE(streamed->Has(code));
        EXPECT_EQ(streamed->Advance(code), whole.Advance(code));
        for (const int outline : {0, 3}) {
            const GlyphPicture drawn = streamed->Draw(code, 48, outline);
            // Two empty pictures would also be the same, so the glyph must first cover a real
            // area.
            EXPECT_GT(drawn.width * drawn.height, 100);
            ExpectSame(drawn, whole.Draw(code, 48, outline));
        }
    }
}

TEST_F(FontTest, AFontFileThatIsCutOrIsNoFileIsRefusedAndLoggedOnce) {
    const std::string bytes = *Files::Read(PathOf("text"));
    const std::string cut = dataFolder.path + "/cut.ttf", pipe = dataFolder.path + "/pipe.ttf";
    // Half the file keeps a valid beginning, so the damage lies further in than the first bytes.
    ASSERT_TRUE(Files::Write(cut, std::string_view(bytes).substr(0, bytes.size() / 2)));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(Font(Files::Reader::Open(cut)), std::runtime_error);
    std::string why;
    // Opening a pipe that has no writer for plain reading would block, so a refusal has to come
    // without waiting for one.
    EXPECT_EQ(Files::Reader::Open(pipe, &why), nullptr);
    EXPECT_EQ(why, "it is not a regular file");

    for (const std::string name : {"cut.ttf", "pipe.ttf", "none.ttf"}) {
        Resources::Add({.kind = "font", .key = name, .path = dataFolder.path + "/" + name});
        EXPECT_EQ(Resources::Load<Font>(name), nullptr) << name;
        EXPECT_EQ(log.Count(name), 1) << name;
    }
}

TEST_F(FontTest, AFaceThatCantBeReadIsToldOnceAndAnotherStandsIn) {
    const std::string cut = dataFolder.path + "/cut.ttf";
    ASSERT_TRUE(Files::Write(cut, Files::Read(PathOf("text"))->substr(0, 1000)));
    // Faces are told apart by the width of a letter.
    const auto width = [](const Font* font) { return font ? font->Advance(U'W') : 0.f; };
    const float regular = width(Resources::Load<Font>("text").get());
    const float bold = width(Resources::Load<Font>("bold").get());
    const float fallback = width(Resources::Load<Font>("fallback").get());
    ASSERT_TRUE(regular != bold && bold != fallback && fallback != regular);
    // The damaged faces, and which stand in for regular and bold text.
    const std::tuple<std::vector<const char*>, float, float> cases[] = {
        {{"bold"}, regular, regular},
        {{"text"}, bold, bold},
        {{"text", "bold"}, fallback, fallback},
        {{"text", "bold", "fallback"}, 0, 0},
    };
    for (const auto& [damaged, forRegular, forBold] : cases) {
        SCOPED_TRACE(damaged.size());
        // Each case damages its own set of faces, so those registered by the case before must be
        // gone: the second row needs a sound bold face after the first has broken it.
        Restart();
        // Counted after the restart and subtracted below, so entries left by earlier cases do not
        // matter.
        const int earlier = log.Count("cut.ttf");
        for (const char* key : damaged) Resources::Add({.kind = "font", .key = key, .path = cut});
        const FontFamily family = FontFamily::Load();
        EXPECT_EQ(width(family.For(U'a', false)), forRegular);
        EXPECT_EQ(width(family.For(U'a', true)), forBold);
        // Even one sound face is enough for the letter; only the row with all three damaged has
        // none.
        EXPECT_EQ(family.Has(U'a'), damaged.size() < 3);
        // Each damaged face adds exactly one entry, although the family is then asked for letters
        // several times.
        EXPECT_EQ(log.Count("cut.ttf is not a scalable font"), earlier + static_cast<int>(damaged.size()));
    }
}

TEST_F(FontTest, AReaderGivesTheBytesAtAnyOffsetAndNothingPastTheEnd) {
    const std::string file = dataFolder.path + "/digits";
    ASSERT_TRUE(Files::Write(file, "0123456789"));
    const auto reader = Files::Reader::Open(file);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Size(), 10u);
    char into[8] = {};
    // The offsets also go backwards, from 7 to 2, so reads do not depend on one another. At 8 only
    // two of the six bytes asked for exist, and at or beyond the end there are none.
    for (const auto& [offset, count, expected] :
         {std::tuple{7u, 2u, "78"}, {2u, 3u, "234"}, {8u, 6u, "89"}, {10u, 4u, ""}, {40u, 4u, ""}}) {
        const std::size_t copied = reader->ReadAt(offset, into, count);
        // Only the bytes reported as copied are compared, since the buffer still holds those of
        // earlier reads.
        EXPECT_EQ(std::string(into, copied), expected) << offset;
    }
}

}  // namespace
}  // namespace corallune
