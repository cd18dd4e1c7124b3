#include <fmt/core.h>

#include "checks.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace corallune::ContentCheck {

void ListUnrecordedLines() {
    // The bake writes one line for each: where the line is, its voice's key, and why its recording was set aside.
    int count = 0;
    for (const std::string& line : Split(Files::Read(Files::ContentFolder() + "/unrecorded.tsv").value_or(""), '\n')) {
        const std::vector<std::string> columns = Split(line, '\t');
        if (columns.size() < 3) continue;
        if (count++ == 0) fmt::print("Lines spoken by the synthesiser until they are recorded again (tools/voices):\n");
        fmt::print("{}: {}: {}\n", columns[0], columns[1], columns[2]);
    }
}

}  // namespace corallune::ContentCheck
