/*
 * Reads and writes one XML file for each root name; both directions build the path with PathOf, so
 * a written record is found again under its root's name.
 */
#include "framework/storage/XmlFile.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace spades {

namespace {

std::filesystem::path PathOf(std::string_view rootName) {
    return files::InDataFolder(Format("{0}.xml", rootName));
}

}  // namespace

bool ReadXmlFile(std::string_view rootName, const std::function<void(const XmlElement&)>& use) {
    try {
        const std::optional<std::string> text = files::Read(PathOf(rootName));
        if (text) use(XmlElement::Parse(*text, rootName));
        return text.has_value();
    } catch (const std::runtime_error& error) {
        files::SetAside(PathOf(rootName), error.what());
        return false;
    }
}

void WriteXmlFile(const XmlElement& root, XmlDeclaration declaration) {
    files::Replace(PathOf(root.name), root.Write(declaration));
}

}  // namespace spades
