/*
 * Turns a number typed by a tester into an action. The confirm button takes it as a language, a
 * banner group or one of two fixed codes, while the vibrate button takes it as a setting or a
 * pulse pattern. Both read it through TakeNumber, which empties the field even when the text is
 * refused. Strength and times are kept in the shared TestSettings, so a value set by one entry
 * applies to the vibrations that follow.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/AndroidVibration.h"
#include "framework/diagnostics/TestSettings.h"
#include "framework/l10n/LanguageService.h"
#include "framework/ui/UIManager.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

// The testers' command field. A command is a number; docs/testing.md lists them.
// Fields: inputText. Handlers: OnEnsureBtnClick, OnVibrateBtnClick, TestVibrate, TestPlaySound.
class DeTestStr : public Component {
    static constexpr int kWinNextRound = 10086;
    static constexpr int kOpenRateDialog = 10087;
    static constexpr int kFirstBannerGroup = 100000;

    void Load(const Fields& fields) override {
        fields.Require("inputText", inputText_);
        Expose("OnEnsureBtnClick", &DeTestStr::OnEnsureBtnClick);
        Expose("OnVibrateBtnClick", &DeTestStr::OnVibrateBtnClick);
        Expose("TestVibrate", &DeTestStr::TestVibrate);
        Expose("TestPlaySound", &DeTestStr::TestPlaySound);
    }

    // Empties the field. The number's sign is dropped.
    std::optional<int> TakeNumber() {
        // The text is copied before the field is emptied, because the warning below still quotes
        // it.
        const std::string text = inputText_->GetText();
        inputText_->SetText("");
        const std::optional<int> number = ParseInt(Trim(text));
        // The lowest int has no positive counterpart, so std::abs would overflow on it; it is
        // refused like text that is no number. An entry of -5 counts as 5.
        if (number && *number != std::numeric_limits<int>::min()) return std::abs(*number);
        LogWarning("Not a test command: '{0}'", text);
        return std::nullopt;
    }

    void OnEnsureBtnClick() {
        const std::optional<int> command = TakeNumber();
        if (!command) return;
        // The small numbers are language indexes. A number that fits no branch, such as 99999, is
        // dropped without a warning.
        if (*command < kLanguageCount) {
            SpriteManger::ReLoadLanguageDic(*command);
            LanguageService::Instance().SetCurrentLanguage(*command);
        } else if (*command >= kFirstBannerGroup) {
            // The offset keeps groups apart from the other commands: 100003 selects user type 3.
            BannerStrategy::SetUserType(*command - kFirstBannerGroup);
        } else if (*command == kWinNextRound) {
            TestSettings::Get().setEndPoint = true;
        } else if (*command == kOpenRateDialog) {
            UIManager::GetInstance().LoadModule("RateDialog", CanvasType::UICanvas);
        }
    }

    void OnVibrateBtnClick() {
        if (const std::optional<int> value = TakeNumber()) TestVibrate(*value);
    }

    void TestVibrate(int value) {
        constexpr int kLastStrength = 999;
        constexpr int kRange = 10000;
        TestSettings& settings = TestSettings::Get();
        // The size of the value selects its meaning. Up to 999 it is a strength; 10000 to 19999
        // sets the vibration time and 20000 to 29999 the deal time, each from the last four
        // digits, so 10250 gives a time of 250. What is left, 1000 to 9999 and 30000 upwards, is a
        // pattern code.
        if (value <= kLastStrength) {
            settings.strength = value;
            AndroidVibration::Vibrate(settings.vibrateTime, settings.strength);
        } else if (value / kRange == 1) {
            settings.vibrateTime = value % kRange;
            AndroidVibration::Vibrate(settings.vibrateTime, settings.strength);
        } else if (value / kRange == 2) {
            settings.dealTime = value % kRange;
        } else {
            PlayPattern(value);
        }
    }

    // The thousands are a pulse's length and the hundreds a pause's, in steps; the last two digits count the pulses.
    static void PlayPattern(int code) {
        constexpr int kStepMilliseconds = 50;
        // Code 3202 gives a pulse of 3 * 50 = 150, a pause of 2 * 50 = 100 and a count of 2.
        const int pulse = code / 1000 * kStepMilliseconds;
        const int pause = code % 1000 / 100 * kStepMilliseconds;
        const int count = code % 100;
        for (const int figure : {pulse, pause, count}) LogError("{0}", figure);
        std::vector<int> pattern;
        // Each pulse adds a pause and a length. The first pause is zero so that the pattern starts
        // at once: 3202 becomes 0, 150, 100, 150.
        for (int i = 0; i < count; ++i) pattern.insert(pattern.end(), {i == 0 ? 0 : pause, pulse});
        // A code ending in 00 has no pulses and plays nothing. As in Android's own call, -1 means
        // that the pattern is not repeated.
        if (count > 0) AndroidVibration::Vibrate(pattern, TestSettings::Get().strength, -1);
    }

    void TestPlaySound(int /*value*/) {}

    Handle<InputField> inputText_;
};

REGISTER_COMPONENT(DeTestStr);

}  // namespace spades
