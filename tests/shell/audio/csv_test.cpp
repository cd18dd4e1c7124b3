#include "shell/audio/csv.h"

#include <gtest/gtest.h>

namespace corallune {

TEST(CsvTest, KeepsTheDialectThatScriptsRelyOn) {
    const std::pair<std::string_view, std::vector<CSV::Row>> cases[] = {
        {"", {}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\n\nc\n", {{"a", "b"}, {"c"}}},
        {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
        {"a,\nb,", {{"a", ""}, {"b", ""}}},
        {"a, b\r\n\r\n", {{"a", " b\r"}, {"\r"}}},
        {"\"a,\n\"\"b\",c", {{"a,\n\"b", "c"}}},
        {"a\"b,\"c\"d\"", {{"a\"b", "cd\""}}},
        {"a\n\"\"", {{"a"}}},
        {"\"open,end", {{"open,end"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
}

}  // namespace corallune
