#include <regex>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "shell/audio/csv.h"

namespace corallune::ContentCheck {
namespace {

bool IsSoundKey(const std::string& text) {
    static const std::regex PATTERN("(UI|Sounds|Vo|Home|Music)/.*");
    return std::regex_match(text, PATTERN);
}

/// Whether the code hands the text straight to something that makes a template, or names it as one.
bool IsTemplateName(const Literal& literal) {
    static const std::regex PATTERN(
        R"((Template::Create|Load<Template>|(PopUp|Popup|PopUpController)::(Show|Create)(<\w+>)?)\($|TEMPLATE\w*(\[\])? = $)");
    return std::regex_search(literal.before, PATTERN);
}

void Require(std::string_view kind, const std::string& key, const std::string& where) {
    if (Resources::Find(kind, key)) return;
    Log::Error("{}: unknown {} \"{}\"{}", where, kind, key, Choices(key, Resources::Keys(kind)));
}

void RequireSounds(const Node& node) {
    // The picture book's `soundPath` is the stem of a row of numbered voices.
    const bool isStem = node.key == "soundPath" && Resources::Find("sound", node.scalar + "1");
    if (IsSoundKey(node.scalar) && !isStem) Require("sound", node.scalar, node.Where());
    for (const Node& child : node.children) RequireSounds(child);
}

}  // namespace

void CheckKeys(const std::vector<Literal>& literals) {
    for (const Literal& literal : literals) {
        if (IsTemplateName(literal)) Require("template", literal.text, literal.where);
        if (!IsSoundKey(literal.text)) continue;
        // The code may finish a key with a number; some sound must at least begin that way.
        const std::string stem = literal.text.substr(0, literal.text.find('{'));
        const bool unfinished = stem != literal.text || stem.ends_with('/') || stem.ends_with('_');
        if (!unfinished || Resources::Keys("sound", stem).empty()) Require("sound", literal.text, literal.where);
    }

    for (const char* kind : {"scene", "template"}) {
        ForEachDocument(kind, [](const std::string&, const Node& document) { RequireSounds(document); });
    }
    // A script's second column is the voice of its row.
    for (const Asset<TextAsset>& script : Scripts()) {
        const std::vector<CSV::Row> rows = CSV::Decode(script->text, script->name);
        for (std::size_t row = 1; row < rows.size(); ++row) {
            if (rows[row].size() > 1 && IsSoundKey(rows[row][1])) {
                Require("sound", rows[row][1], fmt::format("script {} row {}", script->name, row + 1));
            }
        }
    }
}

}  // namespace corallune::ContentCheck
