/*
 * Collects the double-quoted texts of the .h and .cpp files under a folder, line by line, with the
 * place and the code before each.
 */
#include <filesystem>
#include <regex>

#include "checks.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace corallune::ContentCheck {

std::vector<Literal> ReadLiterals(const std::string& sourceFolder) {
    // Comments and character literals are matched first so that quotes inside them open no string.
    // Only the last alternative has a group, which tells a string from the others.
    const std::regex token(R"re(//.*|'(?:[^'\\]|\\.)'|"((?:[^"\\]|\\.)*)")re");
    std::vector<Literal> literals;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        if (file.path().extension() != ".h" && file.path().extension() != ".cpp") continue;
        const std::string name = "src/" + file.path().lexically_relative(sourceFolder).string();
        int number = 0;
        for (const std::string& line : Split(Files::Read(file.path()).value_or(""), '\n')) {
            ++number;
            if (line.starts_with("#include") || line.find('"') == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), token), end; match != end; ++match) {
                if (!(*match)[1].matched) continue;
                literals.push_back(
                    {(*match)[1], name + ":" + std::to_string(number), line.substr(0, match->position())});
            }
        }
    }
    return literals;
}

}  // namespace corallune::ContentCheck
