#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corallune {

/// Something wrong in a content file. Each line of the message starts with the file and the line in it.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;

    /// The first line and how many more there are, for the player's log. The content check lists them all.
    std::string FirstLine() const;
    /// The file that its first line names, which is the one to mend: a template that a scene places, say, rather
    /// than the scene. Empty when it names none.
    std::string File() const;
    /// The file that should have held what the first line finds missing, when that is another than `File()`: the
    /// template that an object was placed from, say, or the rig whose clip is played. Empty when there is none.
    std::string HeldBy() const;
};

/// What `Node::Fail` adds to a problem to name the file that should have held what is missing.
std::string HeldIn(std::string_view file);

/// A piece of a YAML document that knows where it was written. Asking it for what it is not throws `ContentError`.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    static Node Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// A list's items, or a map's values (each with its `key`) in the file's order. Null counts as empty.
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    const Node* Find(std::string_view name) const;
    const Node& At(std::string_view name) const;
    /// Refuses a map that has any other key.
    void AllowOnly(const std::vector<std::string>& names) const;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The same, about something that `heldBy` should have held; left unsaid when that is this node's own file.
    [[noreturn]] void Fail(std::string_view problem, std::string_view heldBy) const;

    Kind kind = Kind::Null;
    std::string key, scalar;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace corallune
