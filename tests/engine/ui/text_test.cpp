/*
 * Checks how text is read from markup, broken into lines, shrunk to fit, typed out and drawn.
 * Reading and line breaking are checked on the text object and its layout, while drawing is
 * checked by capturing the screen and measuring the box around the pixels of one colour. That is
 * why the tests give the parts they measure pure, distinct colours.
 */
#include "engine/ui/text.h"

#include "canvas_fixture.h"
#include "engine/ui/ui_tweens.h"

namespace corallune {
namespace {

using testing::ElementsAre;

class TextTest : public CanvasFixture {
protected:
    Text& LoadText(const std::string& fields, const std::string& size = "[300, 200]") {
        LoadCanvas(" [{name: Words, RectTransform: {size: " + size + "}, Text: {color: '#ffffff', " + fields + "}}]");
        return RectOf("Words").Need<Text>();
    }

    // Pairs the characters left after markup with their places in the layout by index, and begins
    // a line where the pen's height changes. A line break belongs to the line that it ends.
    static std::vector<std::string> Lines(const Text& text) {
        const auto characters = ReadStyledText(text.GetText(), true);
        const auto& placed = text.Layout().characters;
        std::vector<std::string> lines;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (i == 0 || placed[i].pen.y != placed[i - 1].pen.y) lines.emplace_back();
            AppendUtf8(lines.back(), characters[i].code);
        }
        return lines;
    }

    /// The box around the screen's pixels of one colour, from the middle of the screen.
    static Rect InkOf(Pixel color) {
        const Bitmap shot = Screen::Capture();
        Vec2 min(9999), max(-9999);
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                // The match is exact, so pixels blended at the edge of a letter stay outside the
                // box.
                if (shot.At(x, y) != color) continue;
                min = glm::min(min, Vec2(x, y));
                // The far edge of a pixel is one past its index, so a single pixel gives a box of
                // 1 x 1.
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        return Rect::Between(min - Screen::Size() / 2.f, max - Screen::Size() / 2.f);
    }
};

TEST_F(TextTest, ShowsWhatIsNotMarkupAndSurvivesBadBytes) {
    Text& text = LoadText("bold: false");
    // Tags that are unknown, unopened, badly filled in or cut short are shown as written. Each
    // broken run of bytes gives one replacement mark: after the z come a stray byte, an overlong
    // pair, a surrogate of three bytes and a cut start, so four marks.
    const std::pair<const char*, const char*> CASES[] = {
        {"<b>a<i>é</i></b><size=40>海</size><color=#ff000080>𝄞</color>", "aé海𝄞"},
        {"1 < 2 > 0 <u>x</b> <size=big> <color=#12> <b", "1 < 2 > 0 <u>x</b> <size=big> <color=#12> <b"},
        {"a\xe6\xb5z\x80\xc0\xaf\xed\xa0\x80\xf0", "a\ufffdz\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& [written, shown] : CASES) {
        text.SetText(written);
        EXPECT_EQ(text.ShownText(), shown);
    }
    text.SetText("<b>x</b>");
    // With markup off the tags count as characters too: 3 + 1 + 4 = 8.
    text.richText = false;
    EXPECT_EQ(text.CharacterCount(), 8);
}

TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
    Text& text = LoadText("fontSize: 40", "[165, 400]");
    // At 40 points four Chinese characters would fit into 165, but a full stop may not begin a
    // line, so the character before it moves down with it.
    const std::pair<const char*, std::vector<std::string>> CASES[] = {
        {"The tide sings again", {"The tide ", "sings ", "again"}},
        {"a\n\nb", {"a\n", "\n", "b"}},
        {"sea-shells", {"sea-", "shells"}},
        {"更改完成。好的", {"更改完", "成。好的"}},
    };
    for (const auto& [written, lines] : CASES) {
        text.SetText(written);
        EXPECT_EQ(Lines(text), lines);
        EXPECT_TRUE(text.Layout().fits);
    }
    // A word wider than the box is split and reported as not fitting. Once shrinking is allowed it
    // goes back to one line, while the preferred height stays that of two lines at full size.
    text.SetText("Grandmother");
    EXPECT_EQ(text.Layout().lines, 2);
    EXPECT_FALSE(text.Layout().fits);
    text.minFontSize = 20;
    EXPECT_THAT(Lines(text), ElementsAre("Grandmother"));
    EXPECT_NEAR(text.Layout().size.x, 161, 4) << "it shrinks no further than it must";
    EXPECT_FLOAT_EQ(text.PreferredSize().y, 100);
}

TEST_F(TextTest, AHugeSizeIsRefusedWhereItIsWrittenAndEndsItsShrinkingWhereCodeSetsIt) {
    const std::pair<const char*, const char*> CASES[] = {
        {"fontSize: 1000000000", "big:1: \"fontSize\" must be from 1 to 1000, not 1000000000"},
        {"fontSize: 0", "big:1: \"fontSize\" must be from 1 to 1000, not 0"},
        {"minFontSize: 1e30", "big:1: \"minFontSize\" must be from 0 to 1000, not 1e30"},
    };
    for (const auto& [fields, refusal] : CASES) {
        Resources::AddText("scene", "big", std::string("- {name: Words, RectTransform: {}, Text: {") + fields + "}}");
        EXPECT_FALSE(Scenes::Load("big")) << fields;
        EXPECT_EQ(log.Count(refusal), 1) << fields;
    }
    // A size at which one step down changes nothing still comes to an end.
    Text& text = LoadText("minFontSize: 20", "[165, 400]");
    // Floats near 1e9 lie 64 apart, so taking 1 away gives the same number again and a loop that
    // waits for a smaller size would never end.
    text.fontSize = 1e9f;
    text.SetText("Grandmother");
    EXPECT_FALSE(text.Layout().fits);
}

TEST_F(TextTest, IsDrawnInItsPlaceWithItsColoursAndOutline) {
    Text& text = LoadText("text: 'H<color=#ff0000>H</color>', fontSize: 100, outlineWidth: 6, outlineColor: '#0000ff'");
    const Rect white = InkOf(WHITE), red = InkOf(RED), blue = InkOf(BLUE);
    // The two letters are centred as a pair, so the left edge of the white one mirrors the right
    // edge of the red one. The outline adds 6 points above and 6 below, hence 12.
    EXPECT_NEAR(white.x, -red.Max().x, 2);
    EXPECT_NEAR(white.Center().y, 0, 4);
    EXPECT_NEAR(blue.height, white.height + 12, 2);

    text.alignment = Alignment::TopLeft;
    // The box is 300 x 200, so its corner is at (-150, 100); the letter keeps a small gap to the
    // side and a larger one above it.
    EXPECT_NEAR(InkOf(WHITE).x, -142, 6);
    EXPECT_NEAR(InkOf(WHITE).Max().y, 76, 6);
}

TEST_F(TextTest, TypingCountsCharactersAndNoWordJumps) {
    Text& text = LoadText("text: old, fontSize: 60");
    // Nine characters without markup in 0.9 seconds make 0.1 each. After the delay of 0.5, the
    // time 1.0 is halfway, so five are shown.
    TypeText(text, "HH <b><color=#ff0000>HéHHHH</color></b>", 0.9f).Delay(0.5f).Ease(Ease::Linear);
    Advance(0.4f);
    EXPECT_EQ(text.ShownText(), "old");
    Advance(0.6f);
    EXPECT_EQ(text.ShownText(), "HH Hé");
    const Rect white = InkOf(WHITE), red = InkOf(RED);
    EXPECT_LT(red.Max().y, white.y) << "the word starts on the line where it will end";
    Advance(1);
    EXPECT_EQ(InkOf(WHITE), white);
    EXPECT_EQ(InkOf(RED).x, red.x);
    EXPECT_GT(InkOf(RED).width, red.width + 100);

    text.Reveal(1);
    // Setting the text, even to the same words, shows the whole of it after a Reveal.
    text.SetText(text.GetText());
    EXPECT_EQ(text.ShownText(), "HH HéHHHH");
}

TEST_F(TextTest, AFullGlyphPageSpoilsNoText) {
    LoadCanvas(R"(
    - {name: Steady, position: [0, 400], Text: {text: HIH, fontSize: 60, color: '#ff0000'}}
    - {name: Large, Text: {text: H, fontSize: 250, color: '#ffffff'}})");
    Text& large = RectOf("Large").Need<Text>();
    const Rect steady = InkOf(RED), letter = InkOf(WHITE);
    // Forty different characters at 250 points need a glyph each, which crowds out what was stored
    // before. Both older texts must then look exactly as they did, also Steady, which nobody
    // touched.
    std::string many;
    for (char32_t code = U'海'; code < U'海' + 40; ++code) AppendUtf8(many, code);
    large.SetText(many);
    EXPECT_GT(InkOf(WHITE).width, 700);
    large.SetText("H");
    EXPECT_EQ(InkOf(WHITE), letter);
    EXPECT_EQ(InkOf(RED), steady);
}

}  // namespace
}  // namespace corallune
