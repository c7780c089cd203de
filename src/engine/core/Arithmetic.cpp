/*
 * Evaluates an arithmetic expression by recursive descent straight over the text, without building
 * a tree. Sum calls Product and Product calls Factor, so the deeper function binds tighter, and
 * brackets lead back to Sum. They all consume the front of one shared view, and text left over
 * after the outermost Sum is an error.
 */
#include "engine/core/Arithmetic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {
namespace {

struct Parser {
    std::string_view rest;
    const std::function<double(std::string_view)>& valueOf;

    bool Accept(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double Sum() {
        // Folds to the left: "7 - 2 - 1" becomes 5 and then 4.
        for (double value = Product();;) {
            if (Accept("+")) {
                value += Product();
            } else if (Accept("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept("*")) {
                value *= Factor();
            } else if (Accept("/")) {
                value /= Factor();
            } else if (Accept("%")) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // Accept trims rest even when it fails, which lets the word below start right at its first
        // character.
        if (Accept("-")) return -Factor();
        // The bracket belongs to the token, so a name such as "floors" is still looked up as a
        // name.
        if (Accept("floor(")) return std::floor(Bracketed());
        if (Accept("(")) return Bracketed();

        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; };
        const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, inWord));
        if (word.empty()) throw std::invalid_argument("expected a number or a name");
        rest.remove_prefix(word.size());
        const auto number = ParseFloat(word);
        return number ? *number : valueOf(word);
    }

    double Bracketed() {
        const double value = Sum();
        if (!Accept(")")) throw std::invalid_argument("expected ')'");
        return value;
    }
};

}  // namespace

double Evaluate(std::string_view expression, const std::function<double(std::string_view)>& valueOf) {
    Parser parser{expression, valueOf};
    const double value = parser.Sum();
    if (!Trim(parser.rest).empty()) throw std::invalid_argument(Format("unexpected '{0}'", parser.rest));
    return value;
}

}  // namespace engine
