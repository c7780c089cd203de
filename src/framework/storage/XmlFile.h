#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/Xml.h"
#include "framework/Prelude.h"

// Records in the data folder that are named for their root element: <RankData> lives in "RankData.xml".
namespace spades {

// False when the file is missing or `use` cannot make sense of it; a damaged file is set aside.
bool ReadXmlFile(std::string_view rootName, const std::function<void(const XmlElement&)>& use);
void WriteXmlFile(const XmlElement& root, XmlDeclaration declaration = XmlDeclaration::With);

}  // namespace spades
