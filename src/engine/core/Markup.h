#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A fault in an asset; the message starts with its file and line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of an XML asset after Define, Repeat, If, Include and ${...} have been worked out (docs/assets.md).
struct MarkupElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<MarkupElement> children;
    std::string origin;  // "Prefabs/Card.xml:12"

    // Null when absent.
    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view message) const;
};

using MarkupParameters = std::map<std::string, std::string, std::less<>>;

// The root element of an ".xml" resource; read once per run. Throws AssetError.
const MarkupElement& LoadMarkup(std::string_view path);
MarkupElement ParseMarkup(std::string_view xml, std::string_view fileName);

// Replaces each ${name} by a parameter or a value of "Style", and works out each ${=arithmetic}. Throws AssetError.
std::string Substitute(std::string_view text, const MarkupParameters& parameters);

}  // namespace engine
