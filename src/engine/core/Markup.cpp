/*
 * Loads XML resources and expands their preprocessor elements, so that callers get plain elements
 * whose attributes have each ${...} filled in. Reader converts pugixml nodes into elements as
 * written. Scope then walks those with the parameters in force and appends to an output list,
 * since one written element may come to none or to many. Names are looked up in the scope first
 * and then in the Style resource. Written and expanded trees are cached separately, and faults in
 * the markup surface as AssetError.
 */
#include "engine/core/Markup.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Arithmetic.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using Elements = std::vector<MarkupElement>;

constexpr int kMaxIncludeDepth = 32;

struct MarkupCache {
    // Kept apart from the expanded trees because an include expands the written one anew, with its
    // own parameters and slot.
    std::map<std::string, MarkupElement, std::less<>> asWritten;
    std::map<std::string, MarkupElement, std::less<>> expanded;
    std::optional<MarkupParameters> style;
};

// Turns XML text into elements as they are written.
class Reader {
public:
    Reader(std::string_view xml, std::string_view fileName) : xml_(xml), fileName_(fileName) {}

    MarkupElement Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
        if (!result) throw AssetError(Format("{0}: {1}", OriginAt(result.offset), result.description()));
        return Convert(document.document_element());
    }

private:
    MarkupElement Convert(pugi::xml_node node) {
        MarkupElement element{.tag = node.name(), .origin = OriginAt(node.offset_debug())};
        for (const auto attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto child : node.children()) {
            // Text and comments between the elements are dropped here.
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

    // The offsets come in rising order.
    std::string OriginAt(std::size_t offset) {
        for (; counted_ < std::min(offset, xml_.size()); ++counted_) line_ += xml_[counted_] == '\n';
        return Format("{0}:{1}", fileName_, line_);
    }

    std::string_view xml_;
    std::string_view fileName_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

// Null when there is no such resource.
const MarkupElement* FindAsWritten(std::string_view path) {
    auto& cache = PerRun<MarkupCache>().asWritten;
    if (const auto found = cache.find(path); found != cache.end()) return &found->second;
    const auto xml = resources::Load(path, ".xml");
    if (!xml) return nullptr;
    // Map nodes do not move, so the pointer stays good while nested includes add further entries.
    return &cache.emplace(path, Reader(*xml, Format("{0}.xml", path)).Read()).first->second;
}

const MarkupParameters& Style() {
    auto& style = PerRun<MarkupCache>().style;
    if (style) return *style;
    // Must come before the loop: a ${name} in a define's value leads back into Style, which then
    // returns the entries made so far instead of recursing without end.
    style.emplace();
    if (const MarkupElement* root = FindAsWritten("Style")) {
        for (const MarkupElement& define : root->children) {
            (*style)[define.Require("name")] = Substitute(define.Require("value"), {});
        }
    }
    return *style;
}

const std::string& ValueOf(std::string_view name, const MarkupParameters& parameters) {
    // Parameters shadow the style. The list is built first, so Style is loaded even when the name
    // is found among the parameters.
    for (const MarkupParameters* scope : {&parameters, &Style()}) {
        if (const auto found = scope->find(name); found != scope->end()) return found->second;
    }
    throw AssetError(Format("unknown parameter '{0}'", name));
}

std::string Calculate(std::string_view expression, const MarkupParameters& parameters) {
    try {
        const double value = Evaluate(expression, [&](std::string_view name) {
            // Parameters are kept as text and need to be numeric only when a calculation uses
            // them.
            const auto number = ParseFloat(ValueOf(name, parameters));
            if (!number) throw std::invalid_argument(Format("'{0}' is not a number", name));
            return *number;
        });
        return Format("{0:g}", value + 0.0);  // Adding zero turns -0 into 0.
    } catch (const std::invalid_argument& fault) {
        throw AssetError(Format("{0} in '{1}'", fault.what(), expression));
    }
}

// Works out the preprocessor's elements among one list of siblings.
struct Scope {
    // Grows while siblings are expanded in order, so a Define holds for those after it and not for
    // those before.
    MarkupParameters parameters;
    // The include's children, already expanded; null outside an include, where a Slot yields
    // nothing.
    const Elements* slot = nullptr;
    int includeDepth = 0;

    void ExpandChildren(const MarkupElement& parent, Elements& out) const {
        // A copy, so that a Define among the children ends with them and does not reach the
        // parent's siblings.
        Scope inner = *this;
        for (const MarkupElement& child : parent.children) inner.Expand(child, out);
    }

    void Expand(const MarkupElement& written, Elements& out) {
        // Carries the attributes but not the children, which each branch below expands from
        // written if it wants them.
        MarkupElement element = WithValues(written);
        if (element.tag == "Define") {
            parameters[element.Require("name")] = element.Require("value");
        } else if (element.tag == "Default") {
            // Unlike the assignment above, emplace keeps an existing entry, so an include's
            // attribute or an earlier Define wins. A value from Style does not count as existing
            // and is shadowed.
            parameters.emplace(element.Require("name"), element.Require("value"));
        } else if (element.tag == "Repeat") {
            Repeat(element, written, out);
        } else if (element.tag == "If") {
            const std::string& test = element.Require("test");
            const std::string* is = element.Find("is");
            // Without "is" the attribute "not" is required, and the children appear when the test
            // differs from it.
            if (is ? test == *is : test != element.Require("not")) ExpandChildren(written, out);
        } else if (element.tag == "Include") {
            Include(element, written, out);
        } else if (element.tag == "Slot") {
            // Copied rather than moved, because an included file may hold more than one Slot.
            if (slot) out.insert(out.end(), slot->begin(), slot->end());
        } else if (element.tag == "Fragment") {
            ExpandChildren(written, out);
        } else {
            if (!written.children.empty()) ExpandChildren(written, element.children);
            out.push_back(std::move(element));
        }
    }

    MarkupElement WithValues(const MarkupElement& written) const {
        MarkupElement element{.tag = written.tag, .attributes = written.attributes, .origin = written.origin};
        try {
            for (auto& [name, value] : element.attributes) value = Substitute(value, parameters);
        } catch (const AssetError& fault) {
            // Adds the element's origin, which Substitute does not know.
            written.Fail(fault.what());
        }
        return element;
    }

    static std::vector<std::string> RowsOf(const MarkupElement& repeat) {
        // With var="name,n", in="a,1|b,2" runs the body twice, first with name = a and n = 1.
        if (const std::string* rows = repeat.Find("in")) return Split(*rows, "|");
        const auto from = ParseInt(repeat.Require("from"));
        const auto to = ParseInt(repeat.Require("to"));
        if (!from || !to) repeat.Fail("'from' and 'to' must be whole numbers");
        std::vector<std::string> rows;
        // Both ends count: 1 to 3 gives three rows, while 3 to 1 gives none.
        for (int i = *from; i <= *to; ++i) rows.push_back(std::to_string(i));
        return rows;
    }

    void Repeat(const MarkupElement& repeat, const MarkupElement& body, Elements& out) const {
        const std::vector<std::string> names = Split(repeat.Require("var"), ",");
        // One copy serves all rows, each overwriting the loop variables. ExpandChildren copies it
        // again, so a Define in the body does not carry over to the next row.
        Scope inner = *this;
        for (const std::string& row : RowsOf(repeat)) {
            const std::vector<std::string> values = Split(row, ",");
            if (values.size() != names.size()) repeat.Fail(Format("the row '{0}' needs {1} values", row, names.size()));
            for (std::size_t i = 0; i < names.size(); ++i)
                inner.parameters[std::string(Trim(names[i]))] = Trim(values[i]);
            inner.ExpandChildren(body, out);
        }
    }

    void Include(const MarkupElement& include, const MarkupElement& body, Elements& out) const {
        const std::string& path = include.Require("src");
        const MarkupElement* root = FindAsWritten(path);
        if (!root) include.Fail(Format("there is no '{0}' to include", path));
        // Only depth is checked, so a file may include itself if an If stops it in time; 32 nested
        // includes pass and the next fails.
        if (includeDepth == kMaxIncludeDepth) include.Fail("includes itself");

        Elements content;
        // Done in the including scope, so the children see its parameters and not those of the
        // included file.
        ExpandChildren(body, content);
        // Starts from the include's attributes alone, "src" among them; the includer's other
        // parameters stay hidden unless passed on as attributes.
        Scope included{{include.attributes.begin(), include.attributes.end()}, &content, includeDepth + 1};
        try {
            included.Expand(*root, out);
        } catch (const AssetError& fault) {
            // Each level adds its origin, so the message traces nested includes from the innermost
            // outwards.
            throw AssetError(Format("{0} (included from {1})", fault.what(), include.origin));
        }
    }
};

MarkupElement ExpandRoot(const MarkupElement& root) {
    Elements out;
    Scope().Expand(root, out);
    // The written root may itself be an If, a Repeat or an Include, so the count is known only
    // after expansion.
    if (out.size() != 1) root.Fail("must come to exactly one root element");
    return std::move(out.front());
}

}  // namespace

const std::string* MarkupElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return found == attributes.end() ? nullptr : &found->second;
}

const std::string& MarkupElement::Require(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail(Format("<{0}> needs the attribute '{1}'", tag, attribute));
    return *value;
}

void MarkupElement::Fail(std::string_view message) const {
    throw AssetError(Format("{0}: {1}", origin, message));
}

const MarkupElement& LoadMarkup(std::string_view path) {
    auto& cache = PerRun<MarkupCache>().expanded;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const MarkupElement* root = FindAsWritten(path);
    if (!root) throw AssetError(Format("{0}.xml: there is no such resource", path));
    // Expansion comes before the insertion, so one that throws leaves no entry and a later call
    // tries again.
    return cache.emplace(path, ExpandRoot(*root)).first->second;
}

// Not cached; the file name serves only to label origins.
MarkupElement ParseMarkup(std::string_view xml, std::string_view fileName) {
    return ExpandRoot(Reader(xml, fileName).Read());
}

// With n = 2, "a${n}b${=n*3}" becomes "a2b6". Inserted values are not scanned again, so a "${"
// inside one stays as it is.
std::string Substitute(std::string_view text, const MarkupParameters& parameters) {
    std::string result;
    for (std::size_t open = 0; (open = text.find("${")) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw AssetError("'${' is not closed");
        const std::string_view name = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        result += name.starts_with('=') ? Calculate(name.substr(1), parameters) : ValueOf(name, parameters);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace engine
