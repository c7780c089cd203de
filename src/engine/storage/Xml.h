#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class XmlDeclaration { Without, With };

// An element of a stored XML record; it holds either a text or child elements. Any text survives writing and reading.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The root element. Throws XmlError when the text is no XML or, if a name is given, the root has another.
    static XmlElement Parse(std::string_view xml, std::string_view rootName = {});
    // Indented UTF-8, with this element as the root.
    std::string Write(XmlDeclaration declaration) const;

    // Appends a child and gives it back.
    XmlElement& Add(std::string childName, std::string childText = {});
    // The child at a position. Throws XmlError when there are too few.
    const XmlElement& At(std::size_t position) const;
    XmlElement& At(std::size_t position);
    // Null when absent.
    const std::string* FindAttribute(std::string_view attribute) const;

    // The text as a value; these throw XmlError when it is none. A bool is "True" or "False", in any case.
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;

    bool operator==(const XmlElement&) const = default;
};

}  // namespace engine
