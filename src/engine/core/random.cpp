#include "engine/core/random.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace corallune::Random {
namespace {

struct Streams : Tracked {
    RandomStream play{World::Options().seed};
    /// Apart, so that naming a sound channel does not change what the dice give next.
    RandomStream names{~World::Options().seed};
};

}  // namespace

RandomStream& Stream() {
    return World::Get<Streams>().play;
}

std::string Guid() {
    RandomStream& stream = World::Get<Streams>().names;
    const std::uint32_t a = stream.Next(), b = stream.Next(), c = stream.Next(), d = stream.Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, 0x8000 | c >> 18, c & 0xffff,
                       d);
}

}  // namespace corallune::Random
