/*
 * Builds sprites from the rows of the resource index, and works out how densely a texture's
 * sprites are drawn. Texture loading asks for that density before any sprite is loaded, so it is
 * read from the index alone.
 */
#include "engine/render/sprite.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

// Places in an entry's extras. BORDER is the first of four columns, read as BORDER to BORDER + 3.
enum Column { TEXTURE, X, TOP, WIDTH, HEIGHT, PIVOT_X, PIVOT_Y, DENSITY, BORDER };

/// Read from the index when first asked for, once in each world.
class Densities : public Tracked {
public:
    Densities() {
        for (const std::string& key : Resources::Keys(Sprite::ASSET_KIND)) {
            const ResourceEntry* entry = Resources::Find(Sprite::ASSET_KIND, key);
            if (!entry || entry->extras.size() <= DENSITY) continue;
            float density = 0;
            try {
                density = entry->Number(DENSITY) / Sprite::PIXELS_PER_UNIT;
            } catch (const std::exception&) {
                continue;  // Reported when the sprite is loaded.
            }
            // Keys are lower-cased here and in LeastOn, so spellings that differ in case meet in
            // one entry. Sprites of densities 2 and 1.5 on one texture leave 1.5.
            auto [place, added] = m_least.try_emplace(Lowercase(entry->extras[TEXTURE]), density);
            if (!added) place->second = std::min(place->second, density);
        }
    }

    float LeastOn(std::string_view texture) const {
        const auto found = m_least.find(Lowercase(texture));
        return found == m_least.end() ? 0 : found->second;
    }

private:
    std::unordered_map<std::string, float> m_least;
};

}  // namespace

REGISTER_ASSET(Sprite);

Asset<Sprite> Sprite::LoadAsset(const ResourceEntry& entry) {
    const Asset<Texture> texture = Resources::Load<Texture>(entry.extras.at(TEXTURE));
    if (!texture) throw std::runtime_error("its texture " + entry.extras[TEXTURE] + " is missing");
    const float height = entry.Number(HEIGHT);
    // The index measures TOP downwards from the upper edge, while rect counts up from the bottom.
    // In a texture 512 high, a sprite with top 100 and height 50 starts at y = 512 - 100 - 50 =
    // 362.
    return std::make_shared<Sprite>(Sprite{
        .name = entry.key.substr(entry.key.rfind('/') + 1),
        .texture = texture,
        .rect = {entry.Number(X), texture->Height() - entry.Number(TOP) - height, entry.Number(WIDTH), height},
        .pivot = {entry.Number(PIVOT_X), entry.Number(PIVOT_Y)},
        .pixelsPerUnit = entry.Number(DENSITY),
        .border = {entry.Number(BORDER), entry.Number(BORDER + 1), entry.Number(BORDER + 2), entry.Number(BORDER + 3)},
        .stored = true});
}

float Sprite::LeastDensityOn(std::string_view textureKey) {
    return World::Get<Densities>().LeastOn(textureKey);
}

Asset<Sprite> Sprite::Whole(Asset<Texture> texture, Vec2 pivot) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{texture->name, texture, Rect::Between({}, texture->Size()), pivot});
}

}  // namespace corallune
