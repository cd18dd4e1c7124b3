#pragma once

#include <string>
#include <vector>

/// Each check logs an error for everything that it finds wrong.
namespace corallune::ContentCheck {

/// A text in double quotes in the game's code.
struct Literal {
    std::string text;
    /// "file:line"
    std::string where;
    /// The line's code up to the opening quote.
    std::string before;
};

std::vector<Literal> ReadLiterals(const std::string& sourceFolder);

/// Builds every scene and template without waking it.
void CheckScenesAndTemplates();
/// Loads every asset of the kinds that have asked for it.
void CheckAssets();
/// Sound keys, wherever they are written, and the template names in the code must be in the content.
void CheckKeys(const std::vector<Literal>& literals);

}  // namespace corallune::ContentCheck
