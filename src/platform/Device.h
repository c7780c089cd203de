#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace platform {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct GraphicsFacts {
    int id = 0;
    std::string name;
    int vendorId = 0;
    std::string vendor;
    std::string version;
    int memoryMegabytes = 0;
    int shaderLevel = 0;
    bool supportsShadows = false;
};

struct DeviceFacts {
    std::string name;
    std::string model;
    std::string uniqueId;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int processorCount = 0;
    std::string processorType;
    GraphicsFacts graphics;
};

struct Locale {
    std::string language = "en";  // ISO 639-1, lower case.
    std::string country;          // ISO 3166, upper case; may be empty.

    // From a name such as "de_DE.UTF-8"; "C" and whatever cannot be read give English without a country.
    static Locale Parse(std::string_view name);
    bool IsTraditionalChinese() const;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual Locale GetLocale() const = 0;
    // The ISO code of the mobile network's country, in lower case; empty when there is none.
    virtual std::string NetworkCountry() const = 0;
    virtual Orientation GetOrientation() const = 0;
    // In screen pixels, with the origin at the lower left.
    virtual engine::Rect SafeArea() const = 0;
    // In pixels, on old devices whose safe area does not know their notch.
    virtual std::optional<int> NotchHeight() const = 0;
};

}  // namespace platform
