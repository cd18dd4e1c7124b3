/*
 * Reads single values out of file nodes for the `Codec` templates: plain types, layers,
 * enumeration values, asset keys and references. `ReadPlain` chooses the reader by type at compile
 * time, while `Resolver::Resolve` leaves the search to the virtual `Candidates` and only picks the
 * one that fits. Input that can't be read ends in `Node::Fail`, mostly with the expected form or
 * the possible choices.
 */
#include "engine/scene/codec.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/strings.h"
#include "engine/scene/type.h"

namespace corallune {
namespace {

/// Reads a list of `least` to `N` numbers over the start of `values`.
template <int N>
glm::vec<N, float> ReadNumbers(const Node& node, int least, glm::vec<N, float> values) {
    const int count = static_cast<int>(node.Items().size());
    if (count < least || count > N) {
        node.Fail(least == N ? fmt::format("expected {} numbers", N)
                             : fmt::format("expected {} or {} numbers", least, N));
    }
    // Parts beyond `count` keep what the caller passed: [1, 2] over (7, 8, 9) gives (1, 2, 9).
    for (int i = 0; i < count; ++i) values[i] = node.children[i].Float();
    return values;
}

Color ReadColor(const Node& node) {
    if (node.IsList()) {
        // Starting from 1 makes a colour of three numbers opaque.
        const Vec4 parts = ReadNumbers(node, 3, Vec4(1));
        return {parts.r, parts.g, parts.b, parts.a};
    }
    // "#rrggbb" has seven characters and gets full alpha, so that below only the nine of
    // "#rrggbbaa" need handling.
    const std::string hex = node.scalar + (node.scalar.size() == 7 ? "ff" : "");
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // `from_chars` stops at the first character that is no hex digit, so the end must be reached.
    // Eight digits just fill 32 bits and can't overflow.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        node.Fail(R"(expected a colour: "#rrggbb" or "#rrggbbaa" in quotes, or [r, g, b, a])");
    }
    // "#ff8000" has become ff8000ff here, which gives 255, 128, 0, 255.
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 255); };
    return Color::Bytes(byte(24), byte(16), byte(8), byte(0));
}

LayerMask ReadLayerMask(const Node& node) {
    // A single name counts as a list of one. An empty list gives a mask with no layers.
    LayerMask mask{0};
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items())
        mask.bits |= LayerMask::Only(ReadLayer(item)).bits;
    return mask;
}

// Applied to both the known name and the file's text, so that either may have capitals or hyphens.
std::string Simplified(std::string_view name) {
    std::string simple = Lowercase(name);
    std::erase(simple, '-');
    return simple;
}

}  // namespace

int ReadLayer(const Node& node) {
    const int layer = Layers::Index(node.Text());
    if (layer < 0) {
        node.Fail(fmt::format("unknown layer \"{}\"{}", node.scalar, Choices(node.scalar, Layers::Names())),
                  Layers::File());
    }
    return layer;
}

template <PlainValue T>
void ReadPlain(T& value, const Node& node) {
    if constexpr (std::same_as<T, bool>) {
        value = node.Bool();
    } else if constexpr (std::same_as<T, int>) {
        value = node.Int();
    } else if constexpr (std::same_as<T, float>) {
        value = node.Float();
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.Text();
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(node);
    } else if constexpr (std::same_as<T, LayerMask>) {
        value = ReadLayerMask(node);
    } else if constexpr (std::same_as<T, Rect>) {
        const Vec4 parts = ReadNumbers(node, 4, Vec4());
        value = {parts.x, parts.y, parts.z, parts.w};
    } else {
        // One number fills every part. A list needs exactly two for `Vec2` and four for `Vec4`,
        // but two or three for `Vec3`, whose z otherwise stays as it was.
        value = node.IsScalar() ? T(node.Float()) : ReadNumbers(node, T::length() == 4 ? 4 : 2, value);
    }
}

// The header only declares the template, so each type that `PlainValue` allows needs its line
// here, or its users won't link.
template void ReadPlain(bool&, const Node&);
template void ReadPlain(int&, const Node&);
template void ReadPlain(float&, const Node&);
template void ReadPlain(std::string&, const Node&);
template void ReadPlain(Vec2&, const Node&);
template void ReadPlain(Vec3&, const Node&);
template void ReadPlain(Vec4&, const Node&);
template void ReadPlain(Color&, const Node&);
template void ReadPlain(Rect&, const Node&);
template void ReadPlain(LayerMask&, const Node&);

EnumNames::EnumNames(std::string_view commaSeparated) {
    // Trimming removes the space after each comma in the macro's text. The public constructor adds
    // the values in the same order, and names and values are matched by index.
    for (const std::string& name : Split(commaSeparated, ',')) m_names.emplace_back(Trim(name));
}

int EnumNames::Read(const Node& node) const {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (Simplified(m_names[i]) == Simplified(node.Text())) return m_values[i];
    }
    node.Fail(fmt::format("unknown value \"{}\"{}", node.scalar, Choices(node.scalar, m_names)));
}

std::string EnumNames::NameOf(int value) const {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // If two names share a value, the first is given.
        if (m_values[i] == value) return m_names[i];
    }
    return {};
}

std::vector<Tracked*> Resolver::Candidates(const Node& where, std::string_view) const {
    where.Fail("this file can't refer to scene objects");
}

Tracked* Resolver::Resolve(const Node& path, Wanted wanted) const {
    std::vector<std::string> present;
    const std::vector<Tracked*> candidates = Candidates(path, path.Text());
    for (Tracked* candidate : candidates) {
        // The first fit wins, so the order of the candidates matters. The classes passed over are
        // gathered only for the message.
        if (wanted.fits(candidate)) return candidate;
        present.push_back(ClassName(typeid(*candidate)));
    }
    // `front` relies on the rule that `Candidates` never returns an empty list.
    path.Fail(fmt::format("\"{}\" has no {}, only {}", path.scalar, ClassName(wanted.type), Join(present, ", ")),
              MadeIn(*candidates.front(), path));
}

const std::string& ReadAssetKey(const Node& node, std::string_view kind) {
    // Only checks that the key is listed; loading is left to the caller. The result refers to the
    // node's own text and must not outlive it.
    if (Resources::Find(kind, node.Text())) return node.scalar;
    node.Fail(fmt::format("unknown {} \"{}\"{}", kind, node.scalar, Choices(node.scalar, Resources::Keys(kind))));
}

}  // namespace corallune
