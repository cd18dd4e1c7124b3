#include "engine/render/sprite.h"

#include <stdexcept>

namespace corallune {

REGISTER_ASSET(Sprite);

Asset<Sprite> Sprite::LoadAsset(const ResourceEntry& entry) {
    enum Column { TEXTURE, X, TOP, WIDTH, HEIGHT, PIVOT_X, PIVOT_Y, DENSITY, BORDER };
    const Asset<Texture> texture = Resources::Load<Texture>(entry.extras.at(TEXTURE));
    if (!texture) throw std::runtime_error("its texture " + entry.extras[TEXTURE] + " is missing");
    const float height = entry.Number(HEIGHT);
    return std::make_shared<Sprite>(Sprite{
        .name = entry.key.substr(entry.key.rfind('/') + 1),
        .texture = texture,
        .rect = {entry.Number(X), texture->Height() - entry.Number(TOP) - height, entry.Number(WIDTH), height},
        .pivot = {entry.Number(PIVOT_X), entry.Number(PIVOT_Y)},
        .pixelsPerUnit = entry.Number(DENSITY),
        .border = {entry.Number(BORDER), entry.Number(BORDER + 1), entry.Number(BORDER + 2), entry.Number(BORDER + 3)},
        .stored = true});
}

Asset<Sprite> Sprite::Whole(Asset<Texture> texture, Vec2 pivot) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{texture->name, texture, Rect::Between({}, texture->Size()), pivot});
}

}  // namespace corallune
