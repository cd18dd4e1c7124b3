/*
 * Checks the content's texts in three ways: scripts are decoded, characters are looked up in the
 * regular and the bold face, and scenes and templates are built and laid out to see whether their
 * texts fit. Findings go to the log as errors, and nothing is returned. The fit check changes the
 * global screen size and leaves it at the last width that it tried.
 */
#include <algorithm>
#include <set>

#include "checks.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/audio/csv.h"

namespace corallune::ContentCheck {
namespace {

/// A face that can't be loaded has been reported, and the one that stands in for it is asked.
void RequireGlyphs(const FontFamily& fonts, std::string_view text, const std::string& where) {
    // Names are kept in order of first appearance and once each, so a character that a text
    // repeats is listed once.
    std::vector<std::string> lacking;
    for (const StyledCharacter& character : ReadStyledText(text, false)) {
        // One replacement character ends the check of this text, so characters already noted as
        // lacking are not reported with it.
        if (character.code == U'\ufffd') {
            Log::Error("{}: the text is not valid UTF-8", where);
            return;
        }
        // Everything up to '~' (U+007E) is passed over, which takes in spaces, tabs and line
        // breaks as well as the plain letters.
        if (character.code <= U'~') continue;
        const bool lacksRegular = !fonts.Has(character.code), lacksBold = !fonts.Has(character.code, true);
        if (!lacksRegular && !lacksBold) continue;
        // An é that only the bold face lacks gives "U+00E9 in bold"; one that the regular face
        // lacks gives "U+00E9", whatever the bold face has.
        std::string name =
            fmt::format("U+{:04X}{}", static_cast<unsigned>(character.code), lacksRegular ? "" : " in bold");
        if (std::find(lacking.begin(), lacking.end(), name) == lacking.end()) lacking.push_back(std::move(name));
    }
    if (!lacking.empty()) Log::Error("{}: no font has {} in \"{}\"", where, Join(lacking, ", "), text);
}

// Goes down the whole document, so scalars at any depth are checked, whether or not they are texts
// to show.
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
        // The path is inserted last, after the other tests, so only a text that overflows is
        // remembered. One reported on the narrow screen is then passed over on the wide one.
        if (text->GetText().empty() || layout.fits || !reported.insert(text->Path()).second) continue;
        const Vec2 box = text->GetRect().Size();
        Log::Error("{}: \"{}\" does not fit {:.0f} x {:.0f} on a screen {} wide: it takes {} line(s), {:.0f} x {:.0f}",
                   text->Path(), text->GetText(), box.x, box.y, Screen::Width(), layout.lines, layout.size.x,
                   layout.size.y);
    }
    // Destroyed at once, so that the next document is not built beside these objects.
    holder.DestroyNow();
}

}  // namespace

void CheckScripts() {
    for (const Asset<TextAsset>& script : Scripts()) CSV::Decode(script->text, script->name);
}

void CheckCharacters(const std::vector<Literal>& literals) {
    const FontFamily fonts = FontFamily::Load();
    for (const Literal& literal : literals) RequireGlyphs(fonts, literal.text, literal.where);
    for (const char* kind : {"scene", "template", "data"}) {
        ForEachDocument(kind, [&](const std::string&, const Node& document) { RequireGlyphs(fonts, document); });
    }
    for (const Asset<TextAsset>& script : Scripts()) {
        int number = 0;
        // Split into lines so that a finding names its line, counted from 1.
        for (const std::string& line : Split(script->text, '\n')) {
            RequireGlyphs(fonts, line, fmt::format("script {}:{}", script->name, ++number));
        }
    }
}

void CheckTextsFit() {
    // Measured in a face that stands in for a damaged one, the sizes would mean nothing; the damage is reported.
    for (const char* key : {"text", "bold"}) {
        if (!Resources::Load<Font>(key)) return;
    }
    std::set<std::string> reported;
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Screen::FitTo({width, Screen::HEIGHT});
        ForEachDocument("scene", [&](const std::string& key, const Node& document) {
            Builder builder;
            builder.BuildScene(document);
            RequireTextsToFit(builder, key, false, reported);
        });
        // A scene is entered as it is, while a template without a Canvas at its root gets one on
        // the holder.
        ForEachDocument("template", [&](const std::string& key, const Node& document) {
            const Template source{key, document};
            Builder builder;
            builder.BuildTemplate(source);
            RequireTextsToFit(builder, key, !document.Find("Canvas"), reported);
        });
    }
}

}  // namespace corallune::ContentCheck
