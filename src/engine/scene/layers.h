#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corallune {

/// Object layers are numbered in the order in which the data asset "project" lists them.
namespace Layers {

const std::vector<std::string>& Names();
/// -1 for an unknown name.
int Index(std::string_view name);
/// The file that lists them, which should hold a name that is unknown; empty when there is none.
std::string File();

}  // namespace Layers

/// A set of object layers; all of them unless told otherwise. In a scene: a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(int layer) { return {layer < 0 ? 0 : 1u << layer}; }
    bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace corallune
