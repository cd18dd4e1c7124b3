#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "engine/scene/builder.h"
#include "engine/storage/files.h"
#include "engine/storage/sealed_file.h"

namespace corallune::ContentCheck {
namespace {

/// Between a file's name and its problems: several go below it, one beside it.
const char* Separator(const std::string& problems) {
    return problems.find('\n') == std::string::npos ? " " : "\n";
}

}  // namespace

void ForEachDocument(const char* kind, const std::function<void(const std::string&, const Node&)>& check) {
    for (const std::string& key : Resources::Keys(kind)) {
        // Faults are reported when the document is loaded, and when it is built.
        std::optional<Node> document;
        try {
            document = ParseEntry(*Resources::Find(kind, key));
        } catch (const std::exception&) {
            continue;
        }
        try {
            check(key, *document);
        } catch (const ContentError&) {
            continue;
        }
    }
}

std::vector<Asset<TextAsset>> Scripts() {
    std::vector<Asset<TextAsset>> scripts;
    for (const std::string& key : Resources::Keys(TextAsset::ASSET_KIND)) {
        if (Asset<TextAsset> script = Resources::Load<TextAsset>(key)) scripts.push_back(std::move(script));
    }
    return scripts;
}

bool CheckIndex() {
    const std::string path = Files::ContentFolder() + "/index.tsv";
    // The store refuses a damaged index whole, and then there is nothing else to check.
    const std::string& damage = Resources::IndexDamage();
    if (damage.empty()) return true;
    std::string why;
    if (Files::Read(path, &why))
        Log::Error("The index {} is damaged: {}; there is nothing to check", path, damage);
    else
        Log::Error("{}; there is nothing to check", why);
    return false;
}

void CheckFiles() {
    // The other checks read every file of the other kinds, and report a damaged one as they meet it.
    for (const std::string& key : Resources::Keys(SHIPPED_FILE_KIND)) {
        const ResourceEntry& entry = *Resources::Find(SHIPPED_FILE_KIND, key);
        if (const std::string why = entry.sealed ? entry.sealed->Verdict() : ""; !why.empty()) {
            Log::Error("can't read {}: {}", entry.path, why);
        } else if (key.ends_with(".png") || key.ends_with(".jpg")) {
            // A picture that the game reads when its time comes, and leaves out with a line if it can't be decoded.
            Bitmap::Decode(entry.Read(), entry.path);
        }
    }
    // The game reads no file that the index doesn't list, so one in the install was not shipped: a stray, or one that
    // the bake should have listed. The index itself is the only other file.
    const std::filesystem::path folder = Files::ContentFolder();
    std::error_code failure;
    std::vector<std::string> strays;
    for (auto file = std::filesystem::recursive_directory_iterator(folder, failure);
         !failure && file != std::filesystem::recursive_directory_iterator(); file.increment(failure)) {
        if (!file->is_regular_file()) continue;
        const std::string name = file->path().lexically_relative(folder).generic_string();
        if (name != "index.tsv" && !Resources::SealOf(Files::ContentFolder() + "/" + name)) strays.push_back(name);
    }
    if (failure) Log::Error("Can't look through {}: {}", folder.string(), failure.message());
    std::sort(strays.begin(), strays.end());
    for (const std::string& name : strays)
        Log::Error("{}/{} is in the install, but the index doesn't list it", folder.string(), name);
}

void CheckScenesAndTemplates() {
    std::set<std::string> placed;
    const auto problemsOf = [&](const auto& build) {
        Builder builder;
        std::string problems;
        try {
            build(builder);
        } catch (const std::exception& error) {
            problems = error.what();
        }
        for (const std::string& key : builder.PlacedTemplates()) placed.insert(key);
        return problems;
    };

    for (const std::string& key : Resources::Keys("scene")) {
        const auto problems =
            problemsOf([&](Builder& builder) { builder.BuildScene(ParseEntry(*Resources::Find("scene", key))); });
        if (!problems.empty()) Log::Error("The scene \"{}\":{}{}", key, Separator(problems), problems);
    }

    std::map<std::string, std::string> problemsAlone;
    for (const std::string& key : Resources::Keys(Template::ASSET_KIND)) {
        const Asset<Template> source = Resources::Load<Template>(key);
        if (source) problemsAlone[key] = problemsOf([&](Builder& builder) { builder.BuildTemplate(*source); });
    }
    // A template that others place may lean on them for references and fields; it has been checked in its places.
    for (const auto& [key, problems] : problemsAlone) {
        if (!problems.empty() && !placed.contains(key)) {
            Log::Error("The template \"{}\":{}{}", key, Separator(problems), problems);
        }
    }
}

void CheckAssets() {
    for (const CheckedAssetKind& checked : CheckedAssetKind::All()) {
        for (const std::string& key : Resources::Keys(checked.kind)) checked.load(key);
    }
    // Each data asset is read by the type that asks for it; here it must at least be a document.
    for (const std::string& key : Resources::Keys("data")) {
        try {
            ParseEntry(*Resources::Find("data", key));
        } catch (const std::exception& error) {
            Log::Error("Can't load data \"{}\": {}", key, error.what());
        }
    }
}

}  // namespace corallune::ContentCheck
