/*
 * Waits for the analytics logger, lets AttributionStatus find the install's source, then logs it
 * and compares it with what Prefs remembers. The start of the component and the exposed handler
 * run the same routine, so a repeated check takes the same path. Two stored flags carry state
 * between runs: the first answer, written once, and the latest, rewritten by each report.
 */
#include "engine/storage/Prefs.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/attribution/AttributionStatus.h"

namespace spades {

// Reports at every start where the install came from, and whether that has changed.
// Handlers: onGetAndPrintAttribute (checks again).
class AttributeToTool : public Component {
    static constexpr const char* kFirstKey = "FirstAttributeValue.Ostrel";
    static constexpr const char* kCurrentKey = "CurrentAttributeValue.Ostrel";
    static constexpr int kFramesPerReminder = 1000;

    void Load(const Fields& /*fields*/) override {
        Expose("onGetAndPrintAttribute", &AttributeToTool::onGetAndPrintAttribute);
    }
    void OnStart() override { onGetAndPrintAttribute(); }
    void onGetAndPrintAttribute() { StartRoutine(initializeAttribute()); }

    Routine initializeAttribute() {
        while (!FireBaseLogManger::Instance()->GetHasInitState()) co_await NextFrame();
        // Lives in this routine's frame, which the loop below keeps alive until the task using it
        // has ended.
        AttributionStatus status;
        const RoutineHandle task = StartRoutine(status.intitializeAsync());
        for (int frames = 1; task.IsRunning(); ++frames) {
            if (frames % kFramesPerReminder == 0) Log("wait attribution");
            co_await NextFrame();
        }
        status.printStatus();
        Report(status);
    }

    static void Report(const AttributionStatus& status) {
        FireBaseLogManger& logger = *FireBaseLogManger::Instance();
        const bool offerwall = status.isOfferWallUser();
        if (!Prefs::HasKey(kFirstKey)) {
            logger.FireBaseLog("offerwall_attribution", "para_1", offerwall ? "yes" : "no");
            Prefs::SetInt(kFirstKey, offerwall ? 1 : 0);
        }
        // Has to run before kCurrentKey is overwritten below. Without a stored value there is
        // nothing to compare; a stored 0 and an offerwall user now give "no2yes".
        if (Prefs::HasKey(kCurrentKey) && offerwall != (Prefs::GetInt(kCurrentKey, -1) == 1)) {
            logger.FireBaseLog("offerwall_attribution_changed", "para_1", offerwall ? "no2yes" : "yes2no");
        }
        logger.FireBaseLog("attribution_platform", "para_1", status.getPlatform());
        Prefs::SetInt(kCurrentKey, offerwall ? 1 : 0);
    }
};

REGISTER_COMPONENT(AttributeToTool);

}  // namespace spades
