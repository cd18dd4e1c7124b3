#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/resources.h"

namespace corallune::CSV {

using Row = std::vector<std::string>;

/// Reads the dialect of every script file. Lines end with LF alone (a CR is ordinary text), one empty line after a
/// row is swallowed, quotes count only at the start of a field, and nothing is trimmed. A quote that is never closed
/// takes the rest of the text into its field, with a warning that names `script` and the quote's line.
std::vector<Row> Decode(std::string_view text, std::string_view script);

/// What each field of a column must hold.
enum class Cell { Text, Number, WholeNumber };

struct Column {
    const char* name;
    Cell cell;
};

/// A kind of script, which its header tells: the names of its columns, in order. Each row has them all and no more.
struct ScriptKind {
    const char* name;
    std::vector<Column> columns;
};

/// `SoundTimeLinePlayer`'s: a row starts so many seconds after the script.
extern const ScriptKind VOICE_TIME_LINE;
/// A level's story, a row to each line, beside the picture of its speaker's icon.
extern const ScriptKind STORY;
/// `MessageView`'s: a row to each message, beside the picture of its speaker's role.
extern const ScriptKind CHAT;

/// The kind of the script `text` from `file`, which must be `expected` if that is given. Throws `ContentError` with
/// a line for each row that has columns missing or extra, or a field that is not what its column holds, each
/// starting with the file and the line of the row.
const ScriptKind& Check(std::string_view text, std::string_view file, const ScriptKind* expected = nullptr);

/// The rule of a field that names scripts which its component reads as `kind`, for `FieldInfo::Holds`: a script of
/// another kind, or with faulty rows, can't be read into the field, and the file that names it is refused with the
/// script's line, in the game and in the content check alike. One that could not be loaded has said why.
std::function<void(const Asset<TextAsset>&)> Of(const ScriptKind& kind);

}  // namespace corallune::CSV
