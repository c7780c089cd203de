#pragma once

#include <string_view>

#include "core/rules/RuleSet.h"
#include "engine/storage/Xml.h"
#include "framework/Prelude.h"

// A mode's rules as its rule file holds them: the deck rule, then the others in the file's own order, read and written
// by position.
namespace spades::rule_file {

// Also the name of the root element.
std::string_view NameOf(GameMode mode);

XmlElement Write(GameMode mode, const RuleArray& rules);
// Throws XmlError on a text that is no boolean or when an element before the mercy rule is missing. Older files end
// before it, and leave that rule as it is.
void Read(const XmlElement& root, RuleArray& rules);

}  // namespace spades::rule_file
