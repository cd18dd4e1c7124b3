#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/type.h"

// What all of the shell's picture loaders share. The routines here are awaited, and fill in the waiter's variables.
namespace corallune {

using SpriteMap = std::map<std::string, Asset<Sprite>, std::less<>>;
using TextureMap = std::map<std::string, Asset<Texture>, std::less<>>;

enum class PictureStore { StreamingAssets, Resources };
ENUM_NAMES(PictureStore, StreamingAssets, Resources);

/// `Sprites` is a sheet of named sprites.
enum class PictureType { Sprite, Texture2D, Sprites };
ENUM_NAMES(PictureType, Sprite, Texture2D, Sprites);

/// Both look the same, and both are drawn as a rectangle.
enum class SpriteMesh { FullRect, Tight };
ENUM_NAMES(SpriteMesh, FullRect, Tight);

struct StreamedFile {
    std::string bytes;
    /// Empty when the file was read.
    std::string error;
};

/// Reads a file of the streaming-assets folder in the background; takes at least a frame.
Routine ReadStreamedFile(std::string url, StreamedFile* file);
/// Whether a file of the streaming-assets folder is there and, when the index lists it, as it was shipped, without
/// reading it afresh each time: for a button that is offered only when its picture can be had. Otherwise `why` gets
/// a line that names the file.
bool CanReadStreamedFile(const std::string& url, std::string* why);
/// Leaves `texture` empty, with the reason in the log, when the bytes are no picture.
Routine DecodePicture(std::string bytes, std::string name, bool readable, Asset<Texture>* texture);
/// Both of the above; a file that can't be read is logged too.
Routine LoadStreamedPicture(std::string url, bool readable, Asset<Texture>* texture);
/// Waits for the next frame, and until a picture from the resource store has been decoded.
Routine AwaitDecoded(Asset<Texture> texture);

/// The sprites of a resource-store sheet, by their names within it.
SpriteMap LoadSheet(std::string_view path);

/// These empty the handle, and destroy the picture unless it has other users: the resource store's pictures and
/// the sprites of a sheet do.
void FreePicture(Asset<Texture>& texture);
void FreePicture(Asset<Sprite>& sprite);

}  // namespace corallune
