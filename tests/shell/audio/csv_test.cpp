/*
 * Pins how CSV scripts are split into rows, checked against the table of their kind, and refused.
 * The first two tests call the decoder and the checker directly on text. The later ones register
 * scripts as resources and show the same checks deciding whether a scene or a text asset loads.
 * Messages name the script and a line counted from 1 in its text, so a caption that spans lines
 * shifts the numbers of the rows after it.
 */
#include "shell/audio/csv.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/captured_log.h"
#include "support/world_test.h"

namespace corallune {

TEST(CsvTest, KeepsTheDialectThatScriptsRelyOn) {
    struct Case {
        std::string_view text;
        std::vector<CSV::Row> rows;
        /// Where a quote opens that is never closed, or nothing.
        std::string_view warning = {};
    };
    // One blank line between rows adds nothing, but two add a row with a single empty cell. A
    // carriage return is kept as text, so cells at the end of a "\r\n" line end in "\r". A quote
    // opens a quoted cell at the cell's start; later in a plain cell, as in a"b, it is an ordinary
    // character.
    const Case cases[] = {
        {"", {}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\n\nc\n", {{"a", "b"}, {"c"}}},
        {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
        {"a,\nb,", {{"a", ""}, {"b", ""}}},
        {"a, b\r\n\r\n", {{"a", " b\r"}, {"\r"}}},
        {"\"a,\n\"\"b\",c", {{"a,\n\"b", "c"}}},
        {"a\"b,\"c\"d\"", {{"a\"b", "cd\""}}},
        {"a\n\"\"", {{"a"}}},
        {"\"open,end", {{"open,end"}}, "Script s.csv:1: the quote"},
        // A script cut in a caption keeps what it could read, and says on which line the caption began.
        {"h\n\n1,\"x\ny\n\n2,z\n", {{"h"}, {"1", "x\ny\n\n2,z\n"}}, "Script s.csv:3: the quote"},
        {"h\n1,\"a \"\"b\"\"\",\"c\nd\"\ne", {{"h"}, {"1", "a \"b\"", "c\nd"}, {"e"}}},
    };
    for (const auto& [text, rows, warning] : cases) {
        // The log is made anew for each case, so a warning counted below belongs to this text
        // alone.
        CapturedLog log;
        EXPECT_EQ(CSV::Decode(text, "s.csv"), rows) << text;
        if (!warning.empty()) {
            EXPECT_EQ(log.Count(warning), 1) << text;
        }
    }
}

}  // namespace corallune

namespace corallune {

TEST(CsvTest, EachKindOfScriptIsCheckedByItsTableWithTheFileAndLineOfEachRow) {
    const std::string story = "icon,voice,caption,speaker,gesture,face\n";
    struct Case {
        std::string text;
        // Null asks for no particular kind: the voice time line's header then passes, while
        // "time,voice" is still refused.
        const CSV::ScriptKind* expected;
        /// Empty when the script is sound; else each line of the error.
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {story + "0,Vo/1,\"Hello, you.\",sereth,wave,glad\n\n2,Vo/2,Hi,grandmother,nod,glad", &CSV::STORY, {}},
        {"start,voice,caption,speaker\n0.5,Vo/1,Far out,grandmother\n", nullptr, {}},
        {"role,voice,text\n1,Vo/1,Hi\n", &CSV::CHAT, {}},
        {story + "0,Vo/1,Hi,sereth,wave\n1,Vo/2,Hi,sereth,wave,glad,more\n",
         &CSV::STORY,
         {"s.csv:2: the row has 5 column(s), not the 6 of a story script: icon,voice,caption,speaker,gesture,face",
          "s.csv:3: the row has 7 column(s), not the 6 of a story script"}},
        // A caption that spans lines: the next row starts below it.
        {story + "0,Vo/1,\"Hi,\nthere\",sereth,wave,glad\nx,Vo/2,Hi,sereth,wave,glad\n1.5,Vo/3,Hi,a,b,c\n",
         &CSV::STORY,
         {"s.csv:4: its icon must be a whole number, not \"x\"",
          "s.csv:5: its icon must be a whole number, not \"1.5\""}},
        {"start,voice,caption,speaker\nsoon,Vo/1,Far out,grandmother\n",
         &CSV::VOICE_TIME_LINE,
         {"s.csv:2: its start must be a number, not \"soon\""}},
        {"start,voice,caption,speaker\n1,Vo/1,Far out,grandmother\n",
         &CSV::STORY,
         {"s.csv:1: the header \"start,voice,caption,speaker\" is not \"icon,voice,caption,speaker,gesture,face\" of a "
          "story script"}},
        {"role,voice,text\n1,Vo/1,\"Hi\n2,Vo/2,there\n",
         &CSV::CHAT,
         {"s.csv:2: the quote that opens on this line is never closed"}},
        {"time,voice\n1,Vo/1\n",
         nullptr,
         {"s.csv:1: the header \"time,voice\" is not \"start,voice,caption,speaker\""}},
    };
    for (const auto& [text, expected, problems] : cases) {
        SCOPED_TRACE(text);
        if (problems.empty()) {
            EXPECT_NO_THROW(CSV::Check(text, "s.csv", expected));
            continue;
        }
        try {
            CSV::Check(text, "s.csv", expected);
            // Reached when Check returns without throwing; without it a wrongly accepted script
            // would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            const std::vector<std::string> lines = Split(error.what(), '\n');
            // The loop below indexes both lists together, so a difference in length has to end the
            // test first.
            ASSERT_EQ(lines.size(), problems.size()) << error.what();
            // Comparing the beginning lets a case leave out the tail of a message, such as the
            // list of columns.
            for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with(problems[i])) << lines[i];
        }
    }
}

using CsvScripts = WorldTest;

/// Reads one script as a chat and a list of them as voice time lines.
class Reader : public Component {
public:
    Asset<TextAsset> chat;
    std::vector<Asset<TextAsset>> lines;

    // Holds ties a field to the kind its reader takes, so a wrong script fails the scene's load.
    // On the list it applies to the elements: [time, story] is refused because of its second
    // entry.
    static void Describe(Type<Reader>& type) {
        type.Field("chat", &Reader::chat).Holds(CSV::Of(CSV::CHAT));
        type.Field("lines", &Reader::lines).Holds(CSV::Of(CSV::VOICE_TIME_LINE));
    }
};
REGISTER_COMPONENT(Reader);

TEST_F(CsvScripts, AFieldRefusesAScriptOfAnotherKindThanItsReaderTakesNamingTheScriptsLine) {
    Resources::AddText("text", "chat", "role,voice,text\n1,Vo/1,Hello\n");
    Resources::AddText("text", "time", "start,voice,caption,speaker\n0,Vo/1,Far out,grandmother\n");
    Resources::AddText("text", "story", "icon,voice,caption,speaker,gesture,face\n0,Vo/1,Hi,sereth,wave,glad\n");
    struct Case {
        const char* fields;
        /// Empty when the scene loads.
        const char* refusal;
    };
    const Case cases[] = {
        {"chat: chat, lines: [time, time]", ""},
        // Sound scripts, each read as another kind.
        {"chat: time",
         "time:1: the header \"start,voice,caption,speaker\" is not \"role,voice,text\" of a chat script"},
        {"chat: story", "story:1: the header \"icon,voice,caption,speaker,gesture,face\" is not \"role,voice,text\""},
        {"lines: [time,\n    story]",
         "story:1: the header \"icon,voice,caption,speaker,gesture,face\" is not \"start,"},
    };
    for (const auto& [fields, refusal] : cases) {
        SCOPED_TRACE(fields);
        const int earlier = log.Count(refusal);
        // Doubled braces stand for literal ones in the format string, so the fields end up inside
        // "Reader: {...}".
        Resources::AddText("scene", "reading", fmt::format("- name: Holder\n  Reader: {{{}}}\n", fields));
        // An empty refusal begins with the terminating zero, so the negation expects a successful
        // load exactly for the case with no message.
        EXPECT_EQ(Scenes::Load("reading"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
            // The script is the file to mend, not the scene that names it.
            const std::string script(refusal);
            // The text before the first colon is the script's name: "time:1: the header" gives
            // "time".
            EXPECT_EQ(Application::Current().TakeRefusal().file, script.substr(0, script.find(':')));
        }
    }
}

TEST_F(CsvScripts, AScriptThatItsTableRefusesIsRefusedAsItLoads) {
    Resources::AddText("text", "good", "start,voice,caption,speaker\n0,Vo/1,Far out,grandmother\n");
    // The row lacks its speaker, 3 columns against 4. No field asks for a kind here, so the header
    // alone selects the table.
    Resources::AddText("text", "bad", "start,voice,caption,speaker\n0,Vo/1,Far out\n");
    EXPECT_TRUE(Resources::Load<TextAsset>("good"));
    EXPECT_FALSE(Resources::Load<TextAsset>("bad"));
    EXPECT_EQ(log.Count("the row has 3 column(s), not the 4 of a voice time line"), 1);
}

}  // namespace corallune
