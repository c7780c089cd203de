#pragma once

#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "framework/Singleton.h"

namespace spades {

struct ReflectionTool : Singleton<ReflectionTool> {
    // A field, by name, of a class that keeps its fields in Get() and lists them in Describe.
    template <class T, class Owner>
    T GetStaticFieldValue(std::string_view fieldName) const {
        Log(fieldName);
        T value{};
        FromJson(ToJson(Owner::Get()).At(fieldName), value);
        return value;
    }
};

}  // namespace spades
