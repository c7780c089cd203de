/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * the writing. Parse loads a document and copies it through FromNode, so the result owns its
 * strings and outlives the document; Write goes the other way through AppendTo. The getters read
 * an element's text on demand and report failures as XmlError, through FailToRead, with the
 * element's name.
 */
#include "engine/storage/Xml.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Bounds the recursion in FromNode. The root is at depth 0, so 33 levels are accepted and the next
// one throws.
constexpr int kMaxDepth = 32;
// Line ends and texts of nothing but blanks stay as they are.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

XmlElement FromNode(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw XmlError("nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(FromNode(child, depth + 1));
        } else {
            // Joins the pieces of text around child elements: <a>x<b/>y</a> gives "xy". CDATA
            // sections are added in the same way; comments never get here, as the parse options
            // leave them out.
            element.text += child.value();
        }
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Text is written only for an element without children. One that has both writes its children
    // alone.
    if (element.children.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) AppendTo(node, child);
}

[[noreturn]] void FailToRead(const XmlElement& element, std::string_view wanted) {
    throw XmlError(Format("<{0}> does not hold {1}", element.name, wanted));
}

}  // namespace

// An empty root name accepts any root. The parser's errors carry the byte offset at which it
// stopped.
XmlElement XmlElement::Parse(std::string_view xml, std::string_view rootName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), kParseOptions);
    if (!result) throw XmlError(Format("{0} at byte {1}", result.description(), result.offset));
    XmlElement root = FromNode(document.document_element(), 0);
    if (!rootName.empty() && root.name != rootName) throw XmlError(Format("the root is not <{0}>", rootName));
    return root;
}

std::string XmlElement::Write(XmlDeclaration declaration) const {
    pugi::xml_document document;
    if (declaration == XmlDeclaration::With) {
        // The declaration has to be appended before the root element, since nodes are written in
        // the order they were added.
        pugi::xml_node head = document.append_child(pugi::node_declaration);
        head.append_attribute("version") = "1.0";
        head.append_attribute("encoding") = "UTF-8";
    }
    AppendTo(document, *this);
    std::ostringstream out;
    // The flag only stops the library from adding a declaration by itself. One appended above is a
    // node of the document and is still written.
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out).str();
}

XmlElement& XmlElement::Add(std::string childName, std::string childText) {
    // The reference lasts until the next Add to this element, which may move its children. Finish
    // filling a child before adding its sibling.
    return children.emplace_back(XmlElement{std::move(childName), std::move(childText)});
}

const XmlElement& XmlElement::At(std::size_t position) const {
    if (position >= children.size()) FailToRead(*this, Format("an element at position {0}", position));
    return children[position];
}

XmlElement& XmlElement::At(std::size_t position) {
    // Casting const away is allowed because this overload is called only on an element that is not
    // const.
    return const_cast<XmlElement&>(std::as_const(*this).At(position));
}

const std::string* XmlElement::FindAttribute(std::string_view attribute) const {
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == attribute) return &value;
    }
    return nullptr;
}

int XmlElement::AsInt() const {
    const std::optional<int> value = ParseInt(text);
    if (!value) FailToRead(*this, "an integer");
    return *value;
}

float XmlElement::AsFloat() const {
    const std::optional<float> value = ParseFloat(text);
    // Infinity and NaN are refused as well, so callers get a finite number or an XmlError.
    if (!value || !std::isfinite(*value)) FailToRead(*this, "a number");
    return *value;
}

bool XmlElement::AsBool() const {
    const std::string word = ToLower(Trim(text));
    // The lower-case form is compared, so "TRUE" is accepted, but "1" and "yes" throw, as does an
    // empty text.
    if (word != "true" && word != "false") FailToRead(*this, "True or False");
    return word == "true";
}

}  // namespace engine
