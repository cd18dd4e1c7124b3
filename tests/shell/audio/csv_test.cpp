#include "shell/audio/csv.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace corallune {

TEST(CsvTest, KeepsTheDialectThatScriptsRelyOn) {
    struct Case {
        std::string_view text;
        std::vector<CSV::Row> rows;
        /// Where a quote opens that is never closed, or nothing.
        std::string_view warning = {};
    };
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
        CapturedLog log;
        EXPECT_EQ(CSV::Decode(text, "s.csv"), rows) << text;
        if (!warning.empty()) {
            EXPECT_EQ(log.Count(warning), 1) << text;
        }
    }
}

}  // namespace corallune
