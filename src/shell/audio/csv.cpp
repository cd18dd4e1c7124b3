#include "shell/audio/csv.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace corallune::CSV {
namespace {

/// `quoteLine` gets the line of a quote that is never closed, or 0.
std::vector<Row> Rows(std::string_view text, int& quoteLine) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;
    int line = 1;
    quoteLine = 0;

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

    if (!inQuotes) quoteLine = 0;
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every script is a text asset, so one that has nothing after its header is refused as it loads, and whatever needs it
// goes without it as it would without a missing file.
[[maybe_unused]] const bool RULED = TextAsset::SetRule([](const TextAsset& script) {
    int quoteLine = 0;
    if (Rows(script.text, quoteLine).size() < 2) throw std::runtime_error("the script has no rows after its header");
});

}  // namespace

std::vector<Row> Decode(std::string_view text, std::string_view script) {
    int quoteLine = 0;
    std::vector<Row> rows = Rows(text, quoteLine);
    if (quoteLine > 0) {
        Log::Warning(
            "Script {}:{}: the quote that opens on this line is never closed, so all that follows is one field", script,
            quoteLine);
    }
    return rows;
}

}  // namespace corallune::CSV
