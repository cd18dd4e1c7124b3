#include "shell/audio/csv.h"

#include <utility>

namespace corallune::CSV {

std::vector<Row> Decode(std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == letter;
        if (inQuotes) {
            if (letter != '"')
                field += letter;
            else if (doubled)
                field += text[++i];
            else
                inQuotes = false;
        } else if (letter == ',' || letter == '\n') {
            row.push_back(std::exchange(field, {}));
            atFieldStart = true;
            if (letter == '\n') {
                rows.push_back(std::exchange(row, {}));
                if (doubled) ++i;
            }
        } else if (letter == '"' && atFieldStart) {
            inQuotes = true;
        } else {
            field += letter;
            atFieldStart = false;
        }
    }

    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace corallune::CSV
