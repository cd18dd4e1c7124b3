/*
 * Turns a string into glyph quads and draws them, keeping the result of each stage. Characters()
 * reads the text, LayOut() places the characters for a format, BuildMeshes() makes the quads and
 * Draw() hands them to the batcher. SetText() just marks the reading as stale; the next call of
 * Characters() reads again and drops the layouts and meshes, so it has to run before any of them
 * is compared or used. Revealing limits how many quads are drawn and rebuilds nothing.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/glyph_atlas.h"

namespace corallune {

REGISTER_COMPONENT(Text);

namespace {

constexpr float ITALIC_SLANT = 0.2f;
constexpr size_t INDICES_PER_QUAD = 6;
/// As many quads as 16-bit indices reach.
constexpr size_t MAX_CHARACTERS = 16384;

/// Glyphs are drawn at twice their size on the screen: filtering then gives sharp edges wherever they fall
/// between pixels, and they stand a pop or a pulse. The largest have no need of that.
int GlyphPixels(float screenPixels) {
    // 32 pixels become 64, 100 become 176, and 200 stay 200. Rounding to even numbers below lets
    // nearby sizes ask for the same glyph.
    const float pixels = std::max(screenPixels, std::min(2 * screenPixels, 176.f));
    return std::clamp(2 * static_cast<int>(std::round(pixels / 2)), 8, 256);
}

bool AddGlyph(Mesh& mesh, GlyphPage& page, const StyledCharacter& character, const PlacedCharacter& placed,
              float outline, Color color, float density) {
    if (!placed.font) return true;
    const int pixels = GlyphPixels(placed.size * density);
    const float unitsPerPixel = placed.size / pixels;
    // The outline comes in units: 2 units at size 32, drawn with 64 pixels, make 4 pixels. A size
    // of 0 would make the quotient infinite, which no int can hold.
    const int outlinePixels = placed.size > 0 ? static_cast<int>(std::ceil(outline / unitsPerPixel)) : 0;
    // A line end is looked up as a space so that it gets a quad too, since Draw counts quads to
    // reveal characters.
    const auto* glyph = page.Find({placed.font, std::max(character.code, U' '), pixels, std::min(outlinePixels, 64)});
    if (!glyph) return false;
    mesh.AddQuad(Rect::Between(glyph->area.Min() * unitsPerPixel, glyph->area.Max() * unitsPerPixel), glyph->uv, color);
    // The slant is taken from the height before the pen is added, so the glyph leans about its own
    // baseline.
    for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
        vertex.position += placed.pen + Vec2(character.italic ? vertex.position.y * ITALIC_SLANT : 0, 0);
    }
    return true;
}

}  // namespace

Text::Text() {
    color = Color::Bytes(0x38, 0x20, 0x4d);
}

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>();
    type.Field("text", &Text::GetText, &Text::SetText);
    type.Field("fontSize", &Text::fontSize).Range(1, TextFormat::MAX_FONT_SIZE);
    type.Field("minFontSize", &Text::minFontSize).Range(0, TextFormat::MAX_FONT_SIZE);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("alignment", &Text::alignment);
    type.Field("bold", &Text::bold);
    type.Field("wrap", &Text::wrap);
    type.Field("richText", &Text::richText);
    type.Field("outlineWidth", &Text::outlineWidth);
    type.Field("outlineColor", &Text::outlineColor);
    type.Handler("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
    // Comes before the comparison, so that setting the same text again also ends a partial reveal.
    m_revealed.reset();
    if (text == m_text) return;
    m_text = std::move(text);
    m_readAsRich.reset();
    if (m_loaded) FitNaturalSize();
}

void Text::OnLoaded() {
    m_loaded = true;
    FitNaturalSize();
}

void Text::FitNaturalSize() {
    if (GetRect().UsesNaturalSize()) GetRect().SetNaturalSize(UnwrappedSize());
}

std::string Text::ShownText() const {
    std::string shown;
    for (int i = 0; i < std::min(CharacterCount(), m_revealed.value_or(CharacterCount())); ++i) {
        AppendUtf8(shown, m_characters[i].code);
    }
    return shown;
}

const std::vector<StyledCharacter>& Text::Characters() const {
    // An empty m_readAsRich equals neither value, so the reset in SetText forces a new reading, as
    // does a change of richText.
    if (m_readAsRich != richText) {
        m_readAsRich = richText;
        m_characters = ReadStyledText(m_text, richText);
        if (m_characters.size() > MAX_CHARACTERS) m_characters.resize(MAX_CHARACTERS);
        m_shown.format = m_unwrapped.format = m_unshrunk.format = std::nullopt;
        m_built.reset();
    }
    return m_characters;
}

TextFormat Text::Format() const {
    return {fontSize, minFontSize, lineSpacing, bold, wrap, ShareOf(alignment), GetRect().Size()};
}

const TextLayout& Text::LayOut(KeptLayout& kept, const TextFormat& format) const {
    // Has to come before the comparison, since it may clear kept.format.
    const std::vector<StyledCharacter>& characters = Characters();
    if (kept.format != format) kept = {format, LayOutText(characters, World::Get<GlyphAtlas>().fonts, format)};
    return kept.layout;
}

const TextLayout& Text::Layout() const {
    return LayOut(m_shown, Format());
}

Vec2 Text::UnwrappedSize() const {
    return LayOut(m_unwrapped, {fontSize, 0, lineSpacing, bold, false}).size;
}

Vec2 Text::PreferredSize() const {
    // The box's height and the alignment do not matter here: just the text's height is taken, and
    // a minimum size of 0 rules out shrinking.
    const TextFormat unshrunk{fontSize, 0, lineSpacing, bold, wrap, {}, {GetRect().Width(), 0}};
    return {UnwrappedSize().x, LayOut(m_unshrunk, unshrunk).size.y};
}

bool Text::BuildMeshes(const Look& look) {
    m_letters.Clear();
    m_outlines.Clear();
    const TextLayout& layout = Layout();
    for (size_t i = 0; i < m_characters.size(); ++i) {
        const StyledCharacter& character = m_characters[i];
        const auto add = [&](Mesh& mesh, float outline, Color tone) {
            return AddGlyph(mesh, *m_page, character, layout.characters[i], outline, tone, look.density);
        };
        if (!add(m_letters, 0, character.color.value_or(look.color))) return false;
        // White, because Draw multiplies outlineColor in; a new outline colour thus needs no new
        // meshes.
        if (look.outlineWidth > 0 && !add(m_outlines, look.outlineWidth, Color::White())) return false;
    }
    return true;
}

void Text::Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) {
    if (Characters().empty() || m_revealed == 0) return;
    // Density counts in steps, so that dragging the window's edge does not fill page after page.
    const Look look{Format(), color.WithAlpha(1), outlineWidth, std::max(std::round(density * 8), 1.f) / 8};
    if (m_built != look) {
        m_built = look;
        GlyphAtlas& atlas = World::Get<GlyphAtlas>();
        m_page = atlas.Page();
        // When the page is full, the whole text is built again on a new one, twice as large at
        // each further try, because it is drawn with a single texture. BuildMeshes stands first in
        // the condition so that the last page is filled too.
        for (int side = GlyphAtlas::PAGE_SIDE; !BuildMeshes(look) && side <= Bitmap::MAX_SIDE; side *= 2) {
            m_page = atlas.StartPage(side);
        }
    }

    Affine fromCorner = placement;
    fromCorner.origin = placement.Point(GetRect().LocalRect().Min());
    fill.texture = &m_page->GetTexture();
    const Color tint = fill.tint;
    // Outlines go first, so that none covers a neighbouring letter.
    for (const Mesh* mesh : {&m_outlines, &m_letters}) {
        // Quads follow the order of the text: revealing 3 characters draws 12 vertices and 18
        // indices.
        const size_t quads = std::min<size_t>(mesh->vertices.size() / 4, m_revealed.value_or(MAX_CHARACTERS));
        if (quads == 0) continue;
        fill.tint = mesh == &m_outlines ? tint * outlineColor : tint;
        batcher.Add(fromCorner, std::span(mesh->vertices).first(quads * 4),
                    std::span(mesh->indices).first(quads * INDICES_PER_QUAD), fill);
    }
}

}  // namespace corallune
