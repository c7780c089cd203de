/*
 * Offers the platform's locale, network country and mail services as plain static calls, and saves
 * captures of the screen. Nothing is kept between calls, so each answer is the platform's current
 * one. The path that ScreenCapture returns can go straight to ShareImageByEmail as the attachment.
 */
#include "framework/device/AndroidUtils.h"

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "framework/Prelude.h"
#include "platform/Platform.h"

namespace spades {

using platform::Platform;

std::string AndroidUtils::GetISOCountryCode() {
    const std::string code = Platform::Get().device->NetworkCountry();
    Log("iso Code:{0}", code);
    // Callers have to compare with the text "null", as the result is never an empty string.
    return code.empty() ? "null" : code;
}

std::string AndroidUtils::GetCountryAndroid() {
    return Platform::Get().device->GetLocale().country;
}

std::string AndroidUtils::GetLanguageAndroid() {
    return Platform::Get().device->GetLocale().language;
}

std::filesystem::path AndroidUtils::ScreenCapture(const std::string& saveName) {
    const std::filesystem::path& external = Platform::Get().externalFilesFolder;
    // Falls back to the application's own data folder when the platform names no external one.
    const std::filesystem::path file = (external.empty() ? Application::DataFolder() : external) / saveName;
    files::ReplaceAlone(file, CaptureScreen().EncodeJpeg());
    return file;
}

bool AndroidUtils::ShareImageByEmail(const std::filesystem::path& path, const std::vector<std::string>& to,
                                     const std::string& title, const std::string& text) {
    if (!files::Exists(path)) return false;
    return Platform::Get().mailer->Compose({.to = to, .subject = title, .body = text, .attachment = path});
}

}  // namespace spades
