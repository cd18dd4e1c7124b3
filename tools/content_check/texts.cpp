#include <set>

#include "checks.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace corallune::ContentCheck {
namespace {

void RequireGlyphs(const FontFamily& fonts, std::string_view text, const std::string& where) {
    for (const StyledCharacter& character : ReadStyledText(text, false)) {
        if (character.code == U'\ufffd') {
            Log::Error("{}: \"{}\" is not valid UTF-8", where, text);
        } else if (character.code > U'~' && !fonts.Has(character.code)) {
            Log::Error("{}: no font has U+{:04X} in \"{}\"", where, static_cast<unsigned>(character.code), text);
        }
    }
}

void RequireGlyphs(const FontFamily& fonts, const Node& node) {
    if (node.IsScalar()) RequireGlyphs(fonts, node.scalar, node.Where());
    for (const Node& child : node.children) RequireGlyphs(fonts, child);
}

/// The objects enter the world below an inactive one, where they get their rectangles but do not wake.
void RequireTextsToFit(Builder& builder, const std::string& key, bool needsCanvas, std::set<std::string>& reported) {
    SceneObject& holder = SceneObject::Create(key);
    holder.SetActive(false);
    if (needsCanvas) holder.Add<Canvas>();
    builder.Enter(&holder);
    LayoutPart::LayOutBelow(holder);
    for (const Text* text : holder.GetAllBelow<Text>(true)) {
        const TextLayout& layout = text->Layout();
        if (text->GetText().empty() || layout.fits || !reported.insert(text->Path()).second) continue;
        const Vec2 box = text->GetRect().Size();
        Log::Error("{}: \"{}\" does not fit {:.0f} x {:.0f} on a screen {} wide: it takes {} line(s), {:.0f} x {:.0f}",
                   text->Path(), text->GetText(), box.x, box.y, Screen::Width(), layout.lines, layout.size.x,
                   layout.size.y);
    }
    holder.DestroyNow();
}

}  // namespace

void CheckCharacters(const std::vector<Literal>& literals) {
    const FontFamily fonts = FontFamily::Load();
    for (const Literal& literal : literals) RequireGlyphs(fonts, literal.text, literal.where);
    for (const char* kind : {"scene", "template", "data"}) {
        ForEachDocument(kind, [&](const std::string&, const Node& document) { RequireGlyphs(fonts, document); });
    }
    for (const std::string& key : Resources::Keys(TextAsset::ASSET_KIND)) {
        int number = 0;
        for (const std::string& line : Split(Resources::Find(TextAsset::ASSET_KIND, key)->Read(), '\n')) {
            RequireGlyphs(fonts, line, fmt::format("script {}:{}", key, ++number));
        }
    }
}

void CheckTextsFit() {
    std::set<std::string> reported;
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Screen::FitTo({width, Screen::HEIGHT});
        ForEachDocument("scene", [&](const std::string& key, const Node& document) {
            Builder builder;
            builder.BuildScene(document);
            RequireTextsToFit(builder, key, false, reported);
        });
        ForEachDocument("template", [&](const std::string& key, const Node& document) {
            const Template source{key, document};
            Builder builder;
            builder.BuildTemplate(source);
            RequireTextsToFit(builder, key, !document.Find("Canvas"), reported);
        });
    }
}

}  // namespace corallune::ContentCheck
