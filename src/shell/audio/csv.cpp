#include "shell/audio/csv.h"

#include <utility>

#include "engine/core/log.h"

namespace corallune::CSV {

std::vector<Row> Decode(std::string_view text, std::string_view script) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;
    int line = 1, quoteLine = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == letter;
        if (letter == '\n') ++line;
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
                if (doubled) {
                    ++i;
                    ++line;
                }
            }
        } else if (letter == '"' && atFieldStart) {
            inQuotes = true;
            quoteLine = line;
        } else {
            field += letter;
            atFieldStart = false;
        }
    }

    if (inQuotes) {
        Log::Warning(
            "Script {}:{}: the quote that opens on this line is never closed, so all that follows is one field", script,
            quoteLine);
    }
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace corallune::CSV
