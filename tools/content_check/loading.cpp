#include <map>
#include <set>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/scene/builder.h"

namespace corallune::ContentCheck {

void ForEachDocument(const char* kind, const std::function<void(const std::string&, const Node&)>& check) {
    for (const std::string& key : Resources::Keys(kind)) {
        try {
            check(key, ParseEntry(*Resources::Find(kind, key)));
        } catch (const ContentError&) {
            continue;  // Reported when it was loaded.
        }
    }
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
        if (!problems.empty()) Log::Error("The scene \"{}\":\n{}", key, problems);
    }

    std::map<std::string, std::string> problemsAlone;
    for (const std::string& key : Resources::Keys(Template::ASSET_KIND)) {
        const Asset<Template> source = Resources::Load<Template>(key);
        if (source) problemsAlone[key] = problemsOf([&](Builder& builder) { builder.BuildTemplate(*source); });
    }
    // A template that others place may lean on them for references and fields; it has been checked in its places.
    for (const auto& [key, problems] : problemsAlone) {
        if (!problems.empty() && !placed.contains(key)) Log::Error("The template \"{}\":\n{}", key, problems);
    }
}

void CheckAssets() {
    for (const CheckedAssetKind& checked : CheckedAssetKind::All()) {
        for (const std::string& key : Resources::Keys(checked.kind)) checked.load(key);
    }
}

}  // namespace corallune::ContentCheck
