#include "framework/diagnostics/TestObj.h"

#include "engine/scene/Node.h"

namespace spades {
namespace {

struct TestMode {
    bool on = false;
};

}  // namespace

REGISTER_COMPONENT(TestObj);

bool TestObj::isTestMode() {
    return PerRun<TestMode>().on;
}

void TestObj::SetTestMode(bool on) {
    PerRun<TestMode>().on = on;
}

void TestObj::OnCreate() {
    GetNode().SetActive(isTestMode());
}

}  // namespace spades
