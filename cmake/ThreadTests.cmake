# ThreadSanitizer needs a build of its own, so it gets only the tests that run threads, and the code below them.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB threaded_sources CONFIGURE_DEPENDS
    src/services/ads/sdk/*.cpp tests/services/ads/sdk/*.cpp tests/engine/net/*.cpp tests/framework/net/*.cpp
    tests/engine/storage/TransactionTest.cpp tests/engine/text/*.cpp tests/engine/render/*.cpp)
spades_program(spades-thread-tests USES framework
    SOURCES ${threaded_sources} src/app/BuildInfo.cpp tests/support/EngineTest.cpp tests/support/LoopbackServer.cpp
    tests/support/ThreadSanitizerOptions.cpp)
target_include_directories(spades-thread-tests PRIVATE src tests)
target_link_libraries(spades-thread-tests PRIVATE GTest::gmock GTest::gtest_main)
gtest_discover_tests(spades-thread-tests DISCOVERY_MODE PRE_TEST)
