#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The addresses, ids and tokens of one publisher: a flat JSON object of texts.
class Deployment {
public:
    // Throws engine::JsonError, which names the key of a value that is not a text.
    static Deployment Parse(std::string_view json);

    // Empty when the key is absent.
    std::string Get(std::string_view key) const;
    void Set(std::string key, std::string value);

    std::string StrategyServer() const { return Get("strategyServer"); }
    std::string SupportAddress() const { return Get("supportAddress"); }
    std::string PrivacyUrl() const { return Get("privacyUrl"); }
    std::string StoreUrl() const { return Get("storeUrl"); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
