#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "framework/SingletonMono.h"

namespace spades {

// In test mode, appends every exception to a file that is named for the hour in which the scene was loaded.
class GlobalExceptionHandler : public SingletonMono<GlobalExceptionHandler> {
public:
    // The stack trace is that of the throw, which only an exception that nothing caught still has.
    void HandleException(const std::exception& e, std::string_view source, std::string_view stackTrace = {}) const;
    void LogException(const std::exception& e, std::string_view source) const { HandleException(e, source); }

private:
    void OnCreate() override;

    std::filesystem::path logFilePath_;
};

}  // namespace spades
