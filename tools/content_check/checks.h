#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/storage/resources.h"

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
/// Calls `check` with the key and the document of each entry of a kind, passing over those that are faulty.
void ForEachDocument(const char* kind, const std::function<void(const std::string&, const Node&)>& check);

/// The scripts as text, leaving out those that can't be read, which the resource store reports.
std::vector<Asset<TextAsset>> Scripts();

/// The index must be whole and sound. False when it is not, so that there is nothing more to check.
bool CheckIndex();
/// Every shipped file that is no asset, such as a streamed picture or a page, must be as the index says.
void CheckFiles();
/// Builds every scene and template without waking it.
void CheckScenesAndTemplates();
/// Every scene and template that the game's code needs things of by name (`Needs`) must be listed and hold them.
void CheckNeeds();
/// Loads every asset of the kinds that have asked for it.
void CheckAssets();
/// Decodes every picture and sound that the index lists, whole, as a player's device would.
void CheckPicturesAndSounds();
/// Sound keys, wherever they are written (scripts included), and the template names in the code must be in the
/// content.
void CheckKeys(const std::vector<Literal>& literals);
/// Every script must read as the game reads it: no quote may be left open.
void CheckScripts();
/// Every font must load, and every character in the code's literals, the scenes, templates, data and scripts must be in
/// the regular and the bold face, or else in the fallback.
void CheckCharacters(const std::vector<Literal>& literals);
/// The texts of scenes and templates must fit their rectangles, on the narrowest screen and on the widest.
void CheckTextsFit();
/// Every shipped recording must still be the one that its record describes: its CRC-32 and its length in samples.
void CheckRecordings();
/// Prints the voiced lines whose recording the bake set aside because their words or speaker changed. They are no
/// fault: the synthesiser speaks them meanwhile.
void ListUnrecordedLines();

}  // namespace corallune::ContentCheck
