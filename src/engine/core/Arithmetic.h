#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Works out "+ - * / %", brackets and floor() on numbers and names. Throws std::invalid_argument.
double Evaluate(std::string_view expression, const std::function<double(std::string_view name)>& valueOf);

}  // namespace engine
