#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace corallune {

class GlyphPage;

/// Shows UTF-8 text in the game's typeface. Without a given size, its rectangle is as large as the unwrapped text.
class Text : public Graphic, public SizeSource {
public:
    float fontSize = 32;
    /// When above 0, the text shrinks as far as this size to fit its rectangle.
    float minFontSize = 0;
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;
    /// Obeys the tags that `ReadStyledText` knows.
    bool richText = true;
    float outlineWidth = 0;
    Color outlineColor;

    Text();
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return m_text; }
    /// All of the new text shows.
    void SetText(std::string text);

    /// Markup does not count.
    int CharacterCount() const { return static_cast<int>(Characters().size()); }
    /// Shows only the first characters, each in the place that it has in the whole text.
    void Reveal(int characters) { m_revealed = std::max(characters, 0); }
    /// What can be read at this moment, without markup.
    std::string ShownText() const;

    /// The width of the text unwrapped, and its height at the rectangle's present width.
    Vec2 PreferredSize() const override;
    /// Where the characters stand in the rectangle, and whether they fit.
    const TextLayout& Layout() const;

protected:
    void OnLoaded() override;
    void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) override;
    /// The colour is in the vertices, since markup and the outline have colours of their own.
    Color Tint() const override { return Color::White().WithAlpha(color.a); }

private:
    /// A layout with the format that it was made for.
    struct KeptLayout {
        std::optional<TextFormat> format;
        TextLayout layout;
    };

    /// Everything that the meshes were built for.
    struct Look {
        TextFormat format;
        Color color;
        float outlineWidth = 0;
        float density = 0;

        bool operator==(const Look&) const = default;
    };

    const std::vector<StyledCharacter>& Characters() const;
    TextFormat Format() const;
    const TextLayout& LayOut(KeptLayout& kept, const TextFormat& format) const;
    Vec2 UnwrappedSize() const;
    void FitNaturalSize();
    /// False when the page has no room for all the glyphs.
    bool BuildMeshes(const Look& look);

    std::string m_text;
    std::optional<int> m_revealed;
    bool m_loaded = false;

    /// Holds the `richText` with which `m_characters` were read.
    mutable std::optional<bool> m_readAsRich;
    mutable std::vector<StyledCharacter> m_characters;
    mutable KeptLayout m_shown, m_unwrapped, m_unshrunk;
    mutable std::optional<Look> m_built;
    std::shared_ptr<GlyphPage> m_page;
    /// One quad for each character.
    Mesh m_letters, m_outlines;
};

}  // namespace corallune
