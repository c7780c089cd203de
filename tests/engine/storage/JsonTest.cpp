/*
 * Checks the conversion between structs and JSON text in both directions. A struct passes its
 * members to a JsonRecord in Describe, which serves writing and reading alike, so the order of
 * those calls is the order in the text. Round holds a vector of Seat, so that defaults and errors
 * are also tested through an array into an inner record, where a message lists the members on the
 * way, as in seats: bid.
 */
#include <gmock/gmock.h>

#include "engine/storage/JsonRecord.h"

namespace {

using namespace engine;

enum class Suit { Clubs, Hearts };

struct Seat {
    // Differs from zero, so a default that was kept can be told from a number that was merely
    // cleared.
    int bid = -1;
    Suit suit = Suit::Clubs;

    void Describe(JsonRecord& r) {
        r("bid", bid);
        r("suit", suit);
    }
};

struct Round {
    std::string name = "none";
    long long ticks = 0;
    float share = 0;
    Vec2 spot{0};
    std::array<bool, 2> flags{};
    std::vector<Seat> seats;

    void Describe(JsonRecord& r) {
        r("name", name);
        r("ticks", ticks);
        r("share", share);
        r("spot", spot);
        r("flags", flags);
        r("seats", seats);
    }
};

TEST(Json, ARecordIsWrittenInItsOwnOrderAndReadBack) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass through
    // one. The float 0.1 has to appear in its short form and not with the digits of its nearest
    // double.
    const std::string text = R"({"name":"é\"","ticks":9007199254740993,"share":0.1,"spot":{"x":1.0,"y":-2.5},)"
                             R"("flags":[true,false],"seats":[{"bid":3,"suit":1}]})";
    const Round round{"é\"", 9007199254740993, 0.1f, {1, -2.5f}, {true, false}, {{3, Suit::Hearts}}};
    EXPECT_EQ(WriteJson(round), text);
    EXPECT_EQ(WriteJson(ReadJson<Round>(WriteJson(round, JsonStyle::Indented))), text);
    EXPECT_EQ(WriteJson(Seat{}, JsonStyle::Indented), "{\n    \"bid\": -1,\n    \"suit\": 0\n}");
}

TEST(Json, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto round = ReadJson<Round>(
        "\xEF\xBB\xBF"
        R"({"other": [1], "share": 2, "spot": {"x": null, "y": 3}, "seats": [{}]})");
    EXPECT_EQ(round.name, "none");
    EXPECT_EQ(round.share, 2);
    // A float that is not a number is written as null.
    EXPECT_EQ(round.spot, Vec2(0, 3));
    EXPECT_EQ(ReadJson<Round>(R"({"share": null})").share, 0);
    EXPECT_EQ(round.seats.at(0).bid, -1);
}

TEST(Json, WhatDoesNotFitIsAnErrorThatSaysWhy) {
    // The numbers sit just past a limit: 2147483648 is one more than an int holds,
    // 9223372036854775808 one more than a long long. 1e39 fits a double but not a float, and 1e999
    // fits neither. The million brackets would exhaust the stack of a parser that recursed without
    // a bound.
    const std::pair<std::string, std::string> cases[] = {
        {"", "unexpected end"},
        {"{} x", "parse error"},
        {"null", "expected an object"},
        {R"({"name": 1})", "name: expected a text"},
        {R"({"name": null})", "name: expected a value but found null"},
        {R"({"seats": [{"bid": null}]})", "seats: bid: expected a value but found null"},
        {R"({"seats": null})", "seats: expected a value"},
        {R"({"flags": [true, null]})", "flags: expected a boolean but found null"},
        {R"({"seats": [{"bid": 1.5}]})", "seats: bid: expected an integer"},
        {R"({"seats": [{"bid": 2147483648}]})", "out of range"},
        {R"({"ticks": 9223372036854775808})", "ticks"},
        {R"({"share": 1e39})", "out of range"},
        {R"({"share": 1e999})", "overflow"},
        {R"({"flags": [true]})", "expected 2 items"},
        {std::string(1'000'000, '['), "too deeply"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ReadJson<Round>(c.first); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(c.second)));
    }
}

TEST(Json, InvalidUtf8IsStillWrittenAsJson) {
    // The byte FF occurs nowhere in valid UTF-8, so it comes back as the replacement character.
    EXPECT_EQ(Json::Parse(Json("a\xFF").Write()).AsText(), "a\uFFFD");
}

}  // namespace
