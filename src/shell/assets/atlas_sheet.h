#pragma once

#include "shell/assets/picture_loading.h"

namespace corallune {

/// Cuts `texture` into the sprites that a "TextureAtlas" document lists. Throws when the document is faulty.
SpriteMap CutAtlasSheet(std::string_view xml, const Asset<Texture>& texture);

}  // namespace corallune
