#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "framework/SingletonMono.h"

namespace spades {

// In test mode, appends every exception to a file that is named for the hour in which the scene was loaded.
class GlobalExceptionHandler : public SingletonMono<GlobalExceptionHandler> {
public:
    void HandleException(const std::exception& e, std::string_view source) const;
    void LogException(const std::exception& e, std::string_view source) const { HandleException(e, source); }

private:
    void OnCreate() override;

    std::filesystem::path logFilePath_;
};

}  // namespace spades
