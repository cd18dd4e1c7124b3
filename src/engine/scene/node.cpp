/*
 * Reads YAML text into a tree of nodes and reports what is wrong in it as `ContentError`s that
 * name a file and a line. `Parse` checks the encoding, then lets yaml-cpp send its events to
 * `TreeBuilder`, which keeps the open lists and maps on a stack and hands a finished value to the
 * one around it. The typed readers of `Node` work on the finished tree and end in `Fail` when a
 * value doesn't suit. `File` and `HeldBy` take the text of such a message apart again, so its
 * wording and theirs must change together.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/core/strings.h"

namespace corallune {

std::string ContentError::FirstLine() const {
    const std::vector<std::string> reasons = Split(Trim(what()), '\n');
    // Split gives one piece at least, an empty one for an empty message.
    if (reasons.size() == 1) return reasons.front();
    // A message of three lines gives its first and "(and 2 more)".
    return fmt::format("{} (and {} more)", reasons.front(), reasons.size() - 1);
}

// Reads back the front of what `Where` writes: "a.scene:12: no lid" gives "a.scene". The colon
// must come before the first space or line break, so that one later in a plain sentence isn't
// taken for the end of a file's name. The "?" of a node without a file counts as none.
std::string ContentError::File() const {
    const std::string_view first = Trim(what());
    const std::size_t colon = first.find(':');
    const std::size_t end = first.find_first_of(" \n");
    if (colon == std::string_view::npos || colon == 0 || colon > end) return {};
    const std::string_view file = first.substr(0, colon);
    return file == "?" ? std::string() : std::string(file);
}

namespace {

// Written by `HeldIn` and looked for by `HeldBy`, which finds a file only in a line that ends with
// exactly this.
constexpr std::string_view HOLD_MARK = " should hold it";

}  // namespace

std::string ContentError::HeldBy() const {
    const std::string line = Split(Trim(what()), '\n').front();
    const std::string_view first = line;
    if (!first.ends_with(HOLD_MARK)) return {};
    const std::string_view before = first.substr(0, first.size() - HOLD_MARK.size());
    // The last "; " is the one that `HeldIn` wrote, as the problem before it may hold others:
    // "a.scene:3: x; y; b.yaml should hold it" gives "b.yaml".
    const std::size_t start = before.rfind("; ");
    return start == std::string_view::npos ? std::string() : std::string(before.substr(start + 2));
}

std::string HeldIn(std::string_view file) {
    return fmt::format("; {}{}", file, HOLD_MARK);
}

namespace {

/// Builds nodes from the parser's events. Aliases are copied out, within bounds that no honest file meets.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& fileName) : m_file(std::make_shared<std::string>(fileName)) {
        // A text without any value leaves this null root in place, which reads as an empty list or
        // map.
        m_root = Make(Node::Kind::Null, {});
    }

    Node TakeRoot() { return std::move(m_root); }
    /// The line of the last value, when it was a scalar that may have been quoted. The ends of lists and maps may
    /// follow it.
    std::optional<int> EndingQuote() const { return m_endingQuote; }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(m_started, true)) Make(Node::Kind::Null, mark).Fail("there is more after the document's end");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        m_endingQuote.reset();
        Place(Make(Node::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = m_anchored.find(anchor);
        // `Place` records an anchor once its value is complete, so one that is still open, as in
        // "&a [*a]", isn't found yet.
        if (found == m_anchored.end()) Make(Node::Kind::Null, mark).Fail("an alias can't be used inside its anchor");
        // The whole subtree is charged before it is copied, because aliases to lists of aliases
        // multiply: ten items that each stand for ten more make a hundred from two short lines.
        Spend(found->second, m_open.size());
        m_endingQuote.reset();
        Place(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node.scalar = text;
        Place(std::move(node), anchor);
        // A plain scalar has the tag "?".
        m_endingQuote = tag != "?" ? std::optional(mark.line + 1) : std::nullopt;
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Make(Node::Kind::List, mark), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Make(Node::Kind::Map, mark), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    static constexpr std::size_t DEEPEST = 100, MOST_NODES = 500'000;

    struct Unfinished {
        Node node;
        YAML::anchor_t anchor;
        // The key that was read and still waits for its value; in a list it stays unset.
        std::optional<Node> key;
        /// A map's keys so far, so that a long map is read in linear time.
        std::unordered_set<std::string> keys;
    };

    // The parser counts lines from 0, messages from 1.
    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = m_file, .line = mark.line + 1};
    }

    // Counts a node and all below it against the limits, a long text as several nodes. A node is
    // refused before its children are visited, which also bounds the recursion. Depth is 0 for the
    // root, so 101 lists may be nested and the next is refused.
    void Spend(const Node& node, std::size_t depth) {
        m_spent += 1 + node.scalar.size() / sizeof(Node);
        if (m_spent > MOST_NODES || depth > DEEPEST) node.Fail("the file is too large or too deep");
        for (const Node& child : node.children) Spend(child, depth + 1);
    }

    void Open(Node node, YAML::anchor_t anchor) {
        m_endingQuote.reset();
        Spend(node, m_open.size());
        m_open.push_back({std::move(node), anchor});
    }

    void Close() {
        // Taken off the stack before it is placed, because `Place` puts a value into whatever is
        // last there, which must by now be the parent.
        Unfinished closed = std::move(m_open.back());
        m_open.pop_back();
        Place(std::move(closed.node), closed.anchor);
    }

    // In a map, keys and values arrive by turns, and `parent.key` tells which is due. A value
    // takes over its key's line, so that a complaint about a list written below "size:" points to
    // "size:" itself.
    void Place(Node node, YAML::anchor_t anchor) {
        // Kept before the node gets a key, so that an alias in a map takes the key and line of its
        // own entry.
        if (anchor != YAML::NullAnchor) m_anchored[anchor] = node;
        if (m_open.empty()) {
            m_root = std::move(node);
            return;
        }
        Unfinished& parent = m_open.back();
        if (parent.node.IsMap() && !parent.key) {
            // `Text` refuses a key that is a list, a map or null.
            if (!parent.keys.insert(node.Text()).second) node.Fail(fmt::format("\"{}\" is given twice", node.scalar));
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = parent.key->scalar;
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> m_file;
    Node m_root;
    std::vector<Unfinished> m_open;
    std::map<YAML::anchor_t, Node> m_anchored;
    std::size_t m_spent = 0;
    bool m_started = false;
    std::optional<int> m_endingQuote;
};

// Goes on after the first document, so that a second one reaches `OnDocumentStart` and is refused
// there. Only the parser's own errors are reworded; a `ContentError` from the builder passes
// through as it is.
void Read(const std::string& yaml, const std::string& fileName, TreeBuilder& builder) {
    try {
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

void RequireUtf8(std::string_view yaml, const std::string& fileName) {
    for (std::string_view rest = yaml; !rest.empty();) {
        // Taken before `TakeUtf8` moves `rest` on. With two line breaks before the bad byte, the
        // line is 3.
        const std::size_t at = yaml.size() - rest.size();
        if (TakeUtf8(rest)) continue;
        const auto line = std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        throw ContentError(fmt::format("{}:{}: the file is not valid UTF-8", fileName, line));
    }
}

// `KINDS` follows the order of `Node::Kind`; its blank belongs to scalars, whose text is quoted
// instead. A node "size" that holds "big" gives: expected a number for size, not "big". It must
// not return, as `Int` and `Float` have nothing to give back after it.
[[noreturn]] void Expected(const Node& node, std::string_view what) {
    constexpr const char* KINDS[] = {"nothing", "", "a list", "a map"};
    const std::string found = node.IsScalar() ? '"' + node.scalar + '"' : KINDS[static_cast<int>(node.kind)];
    node.Fail(fmt::format("expected {}{}{}, not {}", what, node.key.empty() ? "" : " for ", node.key, found));
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    RequireUtf8(yaml, fileName);
    TreeBuilder builder(fileName);
    Read(yaml, fileName, builder);
    // The parser takes a quote that is left open at the end of the text as closed there, so that a file cut in a
    // quoted text reads as whole. Only its last value can be such a one. Followed by the end of a document, it is not
    // read past that.
    if (const std::optional<int> line = builder.EndingQuote()) {
        // Only whether this second reading fails matters: its tree is dropped and the first one
        // returned. The first reading got through, so the added end is all that can have made the
        // difference.
        TreeBuilder again(fileName);
        try {
            Read(yaml + "\n...\n", fileName, again);
        } catch (const ContentError&) {
            throw ContentError(fmt::format("{}:{}: this quote is never closed", fileName, *line));
        }
    }
    return builder.TakeRoot();
}

const std::string& Node::Text() const {
    if (!IsScalar()) Expected(*this, "a text");
    return scalar;
}

// Other spellings, such as "yes" or "True", are refused. Lists, maps and null fail too, as the
// builder leaves their `scalar` empty.
bool Node::Bool() const {
    if (scalar != "true" && scalar != "false") Expected(*this, "true or false");
    return scalar == "true";
}

int Node::Int() const {
    if (const auto number = ParseInt(scalar)) return *number;
    Expected(*this, "a whole number");
}

float Node::Float() const {
    if (const auto number = ParseFloat(scalar)) return *number;
    Expected(*this, "a number");
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) Expected(*this, "a list");
    return children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Expected(*this, "a map");
    return children;
}

// The builder refuses a key given twice, so the first match is the only one. The pointer leads
// into this node's `children` and lasts no longer than they do.
const Node* Node::Find(std::string_view name) const {
    for (const Node& entry : Entries()) {
        if (entry.key == name) return &entry;
    }
    return nullptr;
}

const Node& Node::At(std::string_view name) const {
    if (const Node* entry = Find(name)) return *entry;
    // Reported at the map's own line, as a missing entry has none.
    Fail(fmt::format("\"{}\" is missing", name));
}

void Node::AllowOnly(const std::vector<std::string>& names) const {
    for (const Node& entry : Entries()) {
        if (std::find(names.begin(), names.end(), entry.key) != names.end()) continue;
        entry.Fail(fmt::format("unknown key \"{}\"{}", entry.key, Choices(entry.key, names)));
    }
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void Node::Fail(std::string_view problem, std::string_view heldBy) const {
    if (heldBy.empty() || (file && *file == heldBy)) Fail(problem);
    Fail(fmt::format("{}{}", problem, HeldIn(heldBy)));
}

}  // namespace corallune
