#include "ai/library/nodes/BaseAction.h"

#include "engine/core/Log.h"

namespace Vantrel::Exp::AI {

void BaseFilter::LogView() const {
    engine::Log("[AI]{0}: {1}", Name(), Cards().ToString());
}

void Read(TaskParameters& parameters, std::string_view name, Suit& suit) {
    parameters.ReadEnum(name, suit, kSuitNames);
}

void Read(TaskParameters& parameters, std::string_view name, OtherPlayerType& type) {
    constexpr std::string_view kNames[]{"Up", "Down", "Partner", "Self"};
    parameters.ReadEnum(name, type, kNames);
}

}  // namespace Vantrel::Exp::AI
