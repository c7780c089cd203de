#pragma once

#include <string>

namespace engine {

// The language of all texts, as a tag such as "ja", "zh-CN" or "zh-TW" ("en" unless set). Japanese and the two Chinese
// scripts share characters but draw them differently. A change lays every text out again.
void SetTextLanguage(std::string tag);
const std::string& TextLanguage();

}  // namespace engine
