/*
 * Converts one mode's rules to and from an XML element. The deck rule is child 0, and the entries
 * of kElements follow as children 1 to 6. Reading ignores the children's names, so reordering
 * kElements would assign the values of existing files to the wrong rules.
 */
#include "core/rules/RuleFile.h"

#include <array>
#include <string>
#include <utility>

namespace spades::rule_file {

namespace {

// By mode.
constexpr std::array<std::string_view, 3> kNames{"SoloGameRule", "PartnerGameRule", "CompetitionGameRule"};

// What follows the deck rule.
constexpr std::array<std::pair<std::string_view, RuleSlot>, 6> kElements{{{"isHighDifficulty", kSeniorAi},
                                                                          {"bigGoalPartner", kBigGoal},
                                                                          {"bagPenaltyOpen", kBagPenalty},
                                                                          {"canBlindNil", kBlindNil},
                                                                          {"bigNilBonus", kBigNilBonus},
                                                                          {"MercyRule", kMercyRule}}};

}  // namespace

std::string_view NameOf(GameMode mode) {
    return kNames.at(static_cast<std::size_t>(mode));
}

XmlElement Write(GameMode mode, const RuleArray& rules) {
    XmlElement root{std::string(NameOf(mode))};
    root.Add("gameRule", "N");
    for (const auto& [name, slot] : kElements) root.Add(std::string(name), rules[slot] ? "True" : "False");
    return root;
}

void Read(const XmlElement& root, RuleArray& rules) {
    // Any other text leaves the deck slot as the caller passed it.
    if (root.At(0).text == "N" || root.At(0).text == "n") rules[kNewYorkDeck] = false;
    for (std::size_t position = 1; position <= kElements.size(); ++position) {
        const RuleSlot slot = kElements[position - 1].second;
        // In a file of six children the mercy rule's position 6 is not below 6, so its slot is
        // kept. An error thrown here leaves the slots read before it already changed.
        if (slot != kMercyRule || position < root.children.size()) rules[slot] = root.At(position).AsBool();
    }
}

}  // namespace spades::rule_file
