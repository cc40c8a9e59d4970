// The spelling of trace lines: times, numbers, strings, records, results and
// the host's own operations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "fake_character.h"
#include "runtime/host_api.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using ::testing::ElementsAre;
using hosttest::FakeCharacter;
using runtime::hostApi;
using simhost::testing::lines;

// The one line that a call writes, without its time.
template <class F>
std::string lineOf(F&& call, const char* scenario = "{}") {
  std::ostringstream trace;
  // A fresh host for each call. The hostApi calls made inside call() are written to this host's
  // trace, as the tests below rely on.
  simhost::Host host(scenario, trace);
  call();
  const std::string text = trace.str();
  // Exactly one line is expected. The empty-string fallback lets the caller's comparison fail
  // instead of indexing an empty vector.
  EXPECT_EQ(lines(text).size(), 1u) << text;
  // Nothing runs, so the time is always "0.000 ". Dropping those six characters leaves the call
  // itself.
  return lines(text).empty() ? "" : lines(text)[0].substr(6);
}

// Each float is written with the fewest digits that read back to the same float. Exponents use at
// least two digits, as in 1e-07, and infinity is written "inf".
TEST(Trace, FloatsInTheShortestFormThatReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {1.0f, "1"},           {0.5f, "0.5"},       {2999.9f, "2999.9"},
      {0.1f, "0.1"},         {-0.25f, "-0.25"},   {1e-7f, "1e-07"},
      {3.0e38f, "3e+38"},    {16777216.0f, "16777216"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(lineOf([v = value] { hostApi.Sim_Script_MyawToAzimuth(2, v); }),
              std::string("Sim_Script_MyawToAzimuth(2, ") + text + ")");
  }
}

TEST(Trace, DoublesInTheShortestFormThatReadsBack) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "1"}, {0.1, "0.1"}, {2999.9, "2999.9"}, {1.0 / 3.0, "0.3333333333333333"}, {double{0.1f}, "0.10000000149011612"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(lineOf([v = value] { hostApi.Sim_Actions_PlaySound(1, 101, v, 1); }),
              std::string("Sim_Actions_PlaySound(1, 101, ") + text + ", 1)");
  }
}

// A quote or backslash gets a backslash before it. Control characters and every byte from 0x7F up
// become \x with two uppercase hex digits, one byte at a time. A null pointer is written as null,
// without quotes.
TEST(Trace, StringsQuotedWithEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {"SAM site", R"("SAM site")"},
      {"", R"("")"},
      {"say \"go\"", R"("say \"go\"")"},
      {"C:\\maps", R"("C:\\maps")"},
      {"line\nend\t~", R"("line\x0Aend\x09~")"},
      {"\x7F\xFF caf\xC3\xA9", R"("\x7F\xFF caf\xC3\xA9")"},
      {nullptr, "null"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(lineOf([t = text] { hostApi.Sim_Script_TdisplayText(4, t); }),
              std::string("Sim_Script_TdisplayText(4, ") + written + ")");
  }
}

TEST(Trace, RecordsAsTheirFiveFields) {
  // The five fields are written in declaration order. The third field is the command and the fifth
  // the type, as the deliver test below confirms.
  runtime::CharacterEvent record{3, -2, 11, 6, 7};
  EXPECT_EQ(lineOf([&] { hostApi.Sim_Behavior_Schedule(4, 0.5, &record); }),
            "Sim_Behavior_Schedule(4, 0.5, {3,-2,11,6,7})");
  EXPECT_EQ(lineOf([] { hostApi.Sim_Actions_SendCommandToFormation("Blue", nullptr); }),
            "Sim_Actions_SendCommandToFormation(\"Blue\", null)");
}

TEST(Trace, ResultsByType) {
  const char* scenario = R"({"answers": [
    {"call": "Sim_Conditions_IsEntityAlive", "value": true},
    {"call": "Sim_BConditions_FuelLeft", "value": 0.1},
    {"call": "Sim_Conditions_GetAGL", "value": -40}
  ]})";
  // A boolean answer of true is written as 1.
  EXPECT_EQ(lineOf([] { hostApi.Sim_Conditions_IsEntityAlive(5); }, scenario),
            "Sim_Conditions_IsEntityAlive(5) = 1");
  // A float result is rounded to float once, and written as that float.
  EXPECT_EQ(lineOf([] { hostApi.Sim_BConditions_FuelLeft(5); }, scenario), "Sim_BConditions_FuelLeft(5) = 0.1");
  EXPECT_EQ(lineOf([] { hostApi.Sim_Conditions_GetAGL(5); }, scenario), "Sim_Conditions_GetAGL(5) = -40");
  // No entity or answer names "Nobody", so the call returns -1.
  EXPECT_EQ(lineOf([] { hostApi.Sim_Behavior_GetEntityId("Nobody"); }, scenario),
            "Sim_Behavior_GetEntityId(\"Nobody\") = -1");
  // With no answer given, GetTime reports the host's clock, which has not moved from 0.
  EXPECT_EQ(lineOf([] { hostApi.Sim_Behavior_GetTime(); }, scenario), "Sim_Behavior_GetTime() = 0");
}

TEST(Trace, TimeWithThreeDecimals) {
  std::ostringstream trace;
  simhost::Host host("{}", trace);
  // The clock moves to each time even with nothing due. The trace then stamps each line to three
  // decimals, so 0.0004 shows as 0.000.
  for (const double time : {0.0004, 2.5, 12.25, 1234.0}) {
    host.runUntil(time);
    hostApi.Sim_Script_Sleep(1);
  }
  EXPECT_THAT(lines(trace.str()), ElementsAre("0.000 Sim_Script_Sleep(1)", "2.500 Sim_Script_Sleep(1)",
                                              "12.250 Sim_Script_Sleep(1)", "1234.000 Sim_Script_Sleep(1)"));
}

TEST(Trace, HostOperationsOnCharacters) {
  std::ostringstream trace;
  simhost::Host host(R"({"events": [{"at": 1, "suspend": 4}, {"at": 2, "resume": 4}, {"at": 3, "terminate": 4},
                                    {"at": 4, "deliver": {"to": 4, "record": {"type": 3, "command": 11}}},
                                    {"at": 5, "destroy": 8}, {"at": 6, "hit": 8}]})",
                     trace);
  FakeCharacter sam;
  host.add(4, &sam);
  // note writes a "> " line of its own. The character does not see it.
  host.note("checkpoint");
  host.runUntil(6.0);
  EXPECT_THAT(lines(trace.str()),
              ElementsAre("0.000 > attach 4", "0.000 > start 4", "0.000 > checkpoint", "1.000 > suspend 4",
                          "2.000 > resume 4", "3.000 > terminate 4", "4.000 > handleEvent 4 {-2,-2,11,-1,3}",
                          "5.000 > destroy 8", "6.000 > hit 8"));
  // The handleEvent call shows -1, the default eventIndex. The character does not see the destroy
  // and hit at 5 and 6, since nothing observed entity 8.
  EXPECT_THAT(sam.calls,
              ElementsAre("attach 4", "start", "suspend", "resume", "terminate", "handleEvent -1"));
}

// Entity 9 has no character. Scheduling for it is still accepted and traced, but each delivery or
// operation on it is marked instead of reaching a character.
TEST(Trace, OperationsOnAnIdWithoutCharacterAreMarked) {
  std::ostringstream trace;
  simhost::Host host(R"({"events": [{"at": 1, "suspend": 9}]})", trace);
  runtime::CharacterEvent record = hosttest::record(2);
  hostApi.Sim_Behavior_Schedule(9, 0.5, &record);
  host.runUntil(1.0);
  host.start(9);
  EXPECT_THAT(lines(trace.str()),
              ElementsAre("0.000 Sim_Behavior_Schedule(9, 0.5, {-2,-2,0,2,4})",
                          "0.500 > handleEvent 9 {-2,-2,0,2,4} (no character)", "1.000 > suspend 9 (no character)",
                          "1.000 > start 9 (no character)"));
}

TEST(Trace, CharactersFromASourceWithTheirResults) {
  std::ostringstream trace;
  simhost::Host host(R"({"entities": [{"name": "Sam1", "id": 4}, {"name": "Ghost", "id": 6},
                                      {"name": "Global", "character": "GlobalCharacter", "id": 0}]})",
                     trace);
  FakeCharacter sam;
  FakeCharacter global;
  std::vector<std::string> asked;
  // The source is asked once per entity, in scenario order, with the character name the scenario
  // gives or the default name. The trace shows 1 for a character found and 0 for null.
  host.addEntities([&](std::string& name) -> runtime::CharacterInterface* {
    asked.push_back(name);
    if (name == "Sam1Character") return &sam;
    return name == "GlobalCharacter" ? &global : nullptr;
  });
  EXPECT_THAT(asked, ElementsAre("Sam1Character", "GhostCharacter", "GlobalCharacter"));
  EXPECT_THAT(lines(trace.str()),
              ElementsAre("0.000 > getCharacterInterface 4 \"Sam1Character\" = 1", "0.000 > attach 4",
                          "0.000 > start 4", "0.000 > getCharacterInterface 6 \"GhostCharacter\" = 0",
                          "0.000 > getCharacterInterface 0 \"GlobalCharacter\" = 1", "0.000 > attach 0",
                          "0.000 > start 0"));
  // Only the characters returned as non-null are attached, started and registered. Ghost, which
  // got null, has no character.
  EXPECT_EQ(host.character(0), &global);
  EXPECT_EQ(host.character(6), nullptr);
}

}  // namespace
