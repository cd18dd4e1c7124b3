/*
 * Splits script text into rows of fields and checks them against the column tables of the known
 * script kinds. Rows does the parsing for the load rule, Check and Decode. The load rule and Check
 * refuse a faulty script by throwing, while Decode only warns of an open quote and returns what it
 * could read. Of wraps Check as a rule for fields that accept one kind.
 */
#include "shell/audio/csv.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/resources.h"

namespace corallune::CSV {
namespace {

/// `quoteLine` gets the line of a quote that is never closed, or 0, and `starts` the line on which each row starts.
std::vector<Row> Rows(std::string_view text, int& quoteLine, std::vector<int>* starts = nullptr) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;
    int line = 1;
    quoteLine = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (starts && starts->size() == rows.size()) starts->push_back(line);
        const char letter = text[i];
        // Serves two cases: a doubled quote inside quotes, and an empty line after a row.
        const bool doubled = i + 1 < text.size() && text[i + 1] == letter;
        // Line ends inside quotes count too, or later messages would name the wrong line.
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
                // Only one empty line is swallowed: "a\n\nb" gives two rows, but "a\n\n\nb" has a
                // row with a single empty field between them.
                if (doubled) {
                    ++i;
                    ++line;
                }
            }
        } else if (letter == '"' && atFieldStart) {
            inQuotes = true;
            quoteLine = line;
        } else {
            // A quote in mid-field lands here as text, so ab"c stays as it is.
            field += letter;
            atFieldStart = false;
        }
    }

    // Each opening quote has left its line here, and only one still open at the end is to be
    // reported.
    if (!inQuotes) quoteLine = 0;
    // Takes in a last row without a line end. Text that ends in LF adds no row, while "a," still
    // gives two fields, the second empty.
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every script is a text asset, so one that has nothing after its header is refused as it loads, and whatever needs it
// goes without it as it would without a missing file. So is one whose rows are not as its kind's table says.
[[maybe_unused]] const bool RULED = TextAsset::SetRule([](const TextAsset& script) {
    int quoteLine = 0;
    if (Rows(script.text, quoteLine).size() < 2) throw std::runtime_error("the script has no rows after its header");
    // No kind is expected here, so a script of any known kind passes; Of is what narrows it for a
    // single field.
    Check(script.text, Resources::FileOf(TextAsset::ASSET_KIND, script.name));
});

bool Holds(Cell cell, const std::string& field) {
    switch (cell) {
        case Cell::Number: return ParseFloat(field).has_value();
        case Cell::WholeNumber: return ParseInt(field).has_value();
        case Cell::Text: return true;
    }
    return false;
}

// The tables are the one place for column names: CHAT gives "role,voice,text", which Check
// compares with the first row.
std::string Header(const ScriptKind& kind) {
    std::vector<std::string> names;
    for (const Column& column : kind.columns) names.emplace_back(column.name);
    return Join(names, ",");
}

}  // namespace

const ScriptKind VOICE_TIME_LINE{
    "voice time line",
    {{"start", Cell::Number}, {"voice", Cell::Text}, {"caption", Cell::Text}, {"speaker", Cell::Text}}};
const ScriptKind STORY{"story script",
                       {{"icon", Cell::WholeNumber},
                        {"voice", Cell::Text},
                        {"caption", Cell::Text},
                        {"speaker", Cell::Text},
                        {"gesture", Cell::Text},
                        {"face", Cell::Text}}};
const ScriptKind CHAT{"chat script", {{"role", Cell::WholeNumber}, {"voice", Cell::Text}, {"text", Cell::Text}}};

const ScriptKind& Check(std::string_view text, std::string_view file, const ScriptKind* expected) {
    int quoteLine = 0;
    std::vector<int> starts;
    const std::vector<Row> rows = Rows(text, quoteLine, &starts);
    // Its row, and any after it, are cut short: the quote is the cause to mend.
    if (quoteLine > 0) {
        throw ContentError(fmt::format("{}:{}: the quote that opens on this line is never closed", file, quoteLine));
    }
    // Empty text has no first row to read; its empty header then matches no kind.
    const std::string header = rows.empty() ? std::string() : Join(rows.front(), ",");
    const ScriptKind* kind = nullptr;
    for (const ScriptKind* each : {&VOICE_TIME_LINE, &STORY, &CHAT}) {
        // The match is exact, so another order, an added space or a CR at the end of the header is
        // refused.
        if (Header(*each) == header) kind = each;
    }
    if (!kind || (expected && kind != expected)) {
        std::vector<std::string> headers;
        for (const ScriptKind* each : {&VOICE_TIME_LINE, &STORY, &CHAT}) {
            if (!expected || each == expected)
                headers.push_back(fmt::format("\"{}\" of a {}", Header(*each), each->name));
        }
        // With no expected kind the message lists the headers of all three, joined by "nor".
        throw ContentError(fmt::format("{}:1: the header \"{}\" is not {}", file, header, Join(headers, ", nor ")));
    }
    // Faults are gathered over the whole script, so one error reports them together.
    std::vector<std::string> problems;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::string where = fmt::format("{}:{}", file, starts[i]);
        if (row.size() != kind->columns.size()) {
            problems.push_back(fmt::format("{}: the row has {} column(s), not the {} of a {}: {}", where, row.size(),
                                           kind->columns.size(), kind->name, Header(*kind)));
            // Without the right number of fields they can't be paired with columns, and the loop
            // below would index past the table.
            continue;
        }
        for (std::size_t column = 0; column < row.size(); ++column) {
            const Column& wanted = kind->columns[column];
            if (Holds(wanted.cell, row[column])) continue;
            // Text columns accept anything, so only the two number kinds get here.
            problems.push_back(fmt::format("{}: its {} must be {}, not \"{}\"", where, wanted.name,
                                           wanted.cell == Cell::Number ? "a number" : "a whole number", row[column]));
        }
    }
    if (!problems.empty()) throw ContentError(Join(problems, "\n"));
    return *kind;
}

std::function<void(const Asset<TextAsset>&)> Of(const ScriptKind& kind) {
    // Holds the kind by reference, so it must outlive the returned function, as the constants
    // above do. An empty script passes.
    return [&kind](const Asset<TextAsset>& script) {
        if (script) Check(script->text, Resources::FileOf(TextAsset::ASSET_KIND, script->name), &kind);
    };
}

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
