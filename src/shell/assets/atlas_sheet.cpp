/*
 * Turns each element below "TextureAtlas" into a sprite that shares the one texture, keyed by its
 * name.
 */
#include "shell/assets/atlas_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace corallune {
namespace {

// A missing attribute reads as an empty text. The error names the entry, so the faulty line can be
// found.
float Number(const pugi::xml_node& entry, const char* attribute) {
    if (const auto number = ParseFloat(entry.attribute(attribute).value())) return *number;
    throw std::runtime_error(fmt::format("the {} of \"{}\" is no number", attribute, entry.attribute("name").value()));
}

}  // namespace

SpriteMap CutAtlasSheet(std::string_view xml, const Asset<Texture>& texture) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    const pugi::xml_node atlas = document.child("TextureAtlas");
    if (!atlas) throw std::runtime_error("there is no TextureAtlas element");

    SpriteMap sprites;
    for (const pugi::xml_node& entry : atlas.children()) {
        if (entry.type() != pugi::node_element) continue;
        const Asset<Sprite> sprite = Sprite::Whole(texture);
        sprite->name = entry.attribute("name").value();
        // "head/idle" is found as "head_idle". If two names come out the same, the later entry
        // wins.
        std::ranges::replace(sprite->name, '/', '_');
        const float height = Number(entry, "height");
        // The sheet measures y from the top, and the rectangle from the bottom: in a texture 256
        // high, y 10 and height 50 give 256 - 10 - 50 = 196.
        const float bottom = texture->Size().y - Number(entry, "y") - height;
        sprite->rect = {Number(entry, "x"), bottom, Number(entry, "width"), height};
        sprites[sprite->name] = sprite;
    }
    return sprites;
}

}  // namespace corallune
