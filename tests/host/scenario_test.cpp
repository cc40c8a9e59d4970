// Reading scenarios: defaults, and bad input refused with a message that
// names the field.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include "simhost/host.h"

namespace {

// One scenario that the host must refuse, paired with the message it should give.
struct BadScenario {
  const char* name;
  std::string json;
  // For example, "not valid JSON: ..." passes for any message that begins "not valid JSON: ".
  const char* message;  // the whole message, or its start when it ends in "..."
};

// By its name, so that a test's name is the same in every build.
void PrintTo(const BadScenario& bad, std::ostream* os) { *os << bad.name; }

// Each message starts with the path of the field at fault, using 0-based indices such as
// entities[1].id, followed by what was wrong with it. Some limits are worked through here.
// 2147483648 is 2^31, one past the largest int32. 256 is one past the largest byte. 1e309 and
// 2e308 exceed the largest double, about 1.8e308. The last integer entry is 1 followed by 309
// zeros, which is 1e309, so only the start of its message is checked.
const BadScenario kBadScenarios[] = {
    {"NotJson", R"({"until": )", "not valid JSON: ..."},
    {"NotAnObject", R"([1, 2])", "scenario: expected an object, got array"},
    {"MisspeltTopField", R"({"untill": 5})", "untill: unknown field"},
    {"UntilNotANumber", R"({"until": "5"})", "until: expected a number, got \"5\""},
    {"UntilNegative", R"({"until": -1})", "until: expected seconds >= 0, got -1"},
    {"EntitiesNotAList", R"({"entities": {"name": "A"}})", "entities: expected a list, got object"},
    {"EntityNotAnObject", R"({"entities": [5]})", "entities[0]: expected an object, got 5"},
    {"EntityWithoutName", R"({"entities": [{"id": 1}]})", "entities[0].name: missing"},
    {"EntityWithoutId", R"({"entities": [{"name": "A", "id": 1}, {"name": "B"}]})", "entities[1].id: missing"},
    {"EntityIdNotAnInteger", R"({"entities": [{"name": "A", "id": 1.5}]})",
     "entities[0].id: expected an integer, got 1.5"},
    {"EntityIdBeyondInt32", R"({"entities": [{"name": "A", "id": 2147483648}]})",
     "entities[0].id: 2147483648 is out of range"},
    // Read as a signed 64-bit integer, this would be -1.
    {"EntityIdBeyondInt64", R"({"entities": [{"name": "A", "id": 18446744073709551615}]})",
     "entities[0].id: 18446744073709551615 is out of range"},
    {"EntityCallIntervalNotANumber", R"({"entities": [{"name": "A", "id": 1, "callInterval": "2"}]})",
     "entities[0].callInterval: expected a number, got \"2\""},
    {"EntityCharacterNotAString", R"({"entities": [{"name": "A", "id": 1, "character": 3}]})",
     "entities[0].character: expected a string, got 3"},
    {"EntityMisspeltField", R"({"entities": [{"name": "A", "id": 1, "callIntervall": 2}]})",
     "entities[0].callIntervall: unknown field"},
    {"DuplicateEntityId", R"({"entities": [{"name": "A", "id": 5}, {"name": "B", "id": 5}]})",
     "entities[1].id: 5 is already the id of entities[0] (\"A\")"},
    {"DuplicateEntityName", R"({"entities": [{"name": "A", "id": 5}, {"name": "A", "id": 6}]})",
     "entities[1].name: \"A\" is already the name of entities[0]"},
    {"IdNotAnInteger", R"({"ids": {"Bridge": "10"}})", "ids.Bridge: expected an integer, got \"10\""},
    {"IdDisagreesWithEntity", R"({"entities": [{"name": "A", "id": 5}], "ids": {"A": 6}})",
     "ids.A: 6, but the entity of that name has id 5"},
    {"SoundsNotAnObject", R"({"sounds": ["Call"]})", "sounds: expected an object, got array"},
    {"AnswerWithoutCall", R"({"answers": [{"value": 1}]})", "answers[0].call: missing"},
    {"AnswerUnknownCall", R"({"answers": [{"call": "Sim_Behavior_GetTimes"}]})",
     "answers[0].call: unknown host function \"Sim_Behavior_GetTimes\""},
    {"AnswerForFunctionWithoutResult", R"({"answers": [{"call": "Sim_Script_Sleep"}]})",
     "answers[0].call: Sim_Script_Sleep returns nothing to answer"},
    {"AnswerForTheErrorQuery", R"({"answers": [{"call": "Sim_Conditions_GetLastBehaviorApiError", "value": 1}]})",
     "answers[0].call: Sim_Conditions_GetLastBehaviorApiError reports the \"error\" of the query before it..."},
    {"AnswerMisspeltField", R"({"answers": [{"call": "Sim_Behavior_GetTime", "valu": 1}]})",
     "answers[0].valu: unknown field"},
    {"AnswerMoreArgsThanParameters", R"({"answers": [{"call": "Sim_Conditions_IsEntityAlive", "args": [1, 2]}]})",
     "answers[0].args: Sim_Conditions_IsEntityAlive takes 1 argument, got 2"},
    {"AnswerStringForIntegerArg", R"({"answers": [{"call": "Sim_Behavior_IsEntityReached", "args": [1, 50, "B"]}]})",
     "answers[0].args[2]: Sim_Behavior_IsEntityReached's argument 3 is an integer, got \"B\""},
    {"AnswerNumberForStringArg", R"({"answers": [{"call": "Sim_Behavior_GetEntityId", "args": [3]}]})",
     "answers[0].args[0]: Sim_Behavior_GetEntityId's argument 1 is a string, got 3"},
    {"AnswerMatchesABuffer", R"({"answers": [{"call": "Sim_Conditions_GetEventNames", "args": ["", "x"]}]})",
     "answers[0].args[1]: Sim_Conditions_GetEventNames's argument 2 is a text buffer: only null matches it"},
    {"AnswerFractionForInteger", R"({"answers": [{"call": "Sim_Conditions_GetAGL", "value": 1.5}]})",
     "answers[0].value: Sim_Conditions_GetAGL returns an integer, got 1.5"},
    {"AnswerBooleanBeyondByte", R"({"answers": [{"call": "Sim_Conditions_IsEntityAlive", "value": 256}]})",
     "answers[0].value: 256 is out of range"},
    {"AnswerStringForFloat", R"({"answers": [{"call": "Sim_BConditions_Random", "value": "0.5"}]})",
     "answers[0].value: Sim_BConditions_Random returns a number, got \"0.5\""},
    {"AnswerTextWithoutBuffer", R"({"answers": [{"call": "Sim_Conditions_GetAGL", "text": "high"}]})",
     "answers[0].text: Sim_Conditions_GetAGL fills no text buffer"},
    {"AnswerUntilBeforeFrom", R"({"answers": [{"call": "Sim_Behavior_GetTime", "from": 5, "until": 4}]})",
     "answers[0].until: is before \"from\""},
    {"AnswerErrorNotAnInteger", R"({"answers": [{"call": "Sim_Behavior_GetTime", "error": "1"}]})",
     "answers[0].error: expected an integer, got \"1\""},
    {"EventWithoutAt", R"({"events": [{"destroy": 2}]})", "events[0].at: missing"},
    {"EventBeforeTimeZero", R"({"events": [{"at": -0.5, "destroy": 2}]})",
     "events[0].at: expected seconds >= 0, got -0.5"},
    {"EventWithoutAction", R"({"events": [{"at": 1}]})",
     "events[0]: needs one of destroy, hit, deliver, suspend, resume, terminate"},
    {"EventWithTwoActions", R"({"events": [{"at": 1, "destroy": 2, "hit": 2}]})",
     "events[0]: has both destroy and hit; needs one of ..."},
    {"EventEntityByName", R"({"events": [{"at": 1, "suspend": "Heli1"}]})",
     "events[0].suspend: expected an integer, got \"Heli1\""},
    {"DeliverWithoutTo", R"({"events": [{"at": 1, "deliver": {"record": {}}}]})", "events[0].deliver.to: missing"},
    {"DeliverWithoutRecord", R"({"events": [{"at": 1, "deliver": {"to": 4}}]})",
     "events[0].deliver.record: missing"},
    {"DeliverRecordFieldNotAnInteger", R"({"events": [{"at": 1, "deliver": {"to": 4, "record": {"type": "7"}}}]})",
     "events[0].deliver.record.type: expected an integer, got \"7\""},
    {"DeliverRecordMisspeltField", R"({"events": [{"at": 1, "deliver": {"to": 4, "record": {"trigger": 3}}}]})",
     "events[0].deliver.record.trigger: unknown field"},
    // A number too large for a double, wherever it stands.
    {"UntilBeyondADouble", R"({"until": 1e400})", "until: 1e400 does not fit a double"},
    {"EventTimeBeyondADouble", R"({"events": [{"at": -1e999, "hit": 2}]})",
     "events[0].at: -1e999 does not fit a double"},
    {"CallIntervalBeyondADouble",
     R"({"entities": [{"name": "A", "id": 1}, {"name": "B", "id": 2, "callInterval": 1e309}]})",
     "entities[1].callInterval: 1e309 does not fit a double"},
    {"AnswerValueBeyondADouble", R"({"answers": [{"call": "Sim_BConditions_Random", "value": 1e309}]})",
     "answers[0].value: 1e309 does not fit a double"},
    {"AnswerArgBeyondADouble", R"({"answers": [{"call": "Sim_Behavior_IsEntityReached", "args": [1, 2e308]}]})",
     "answers[0].args[1]: 2e308 does not fit a double"},
    {"RecordFieldBeyondADouble", R"({"events": [{"at": 1, "deliver": {"to": 4, "record": {"type": 1E+400}}}]})",
     "events[0].deliver.record.type: 1E+400 does not fit a double"},
    {"IntegerSpellingBeyondADouble", ("{\"until\": 1" + std::string(309, '0') + "}").c_str(), "until: 1000..."},
    {"ScenarioBeyondADouble", "-1e400", "scenario: -1e400 does not fit a double"},
};

// Runs IsRefusedNamingTheField once for each entry of kBadScenarios.
class BadScenarioTest : public ::testing::TestWithParam<BadScenario> {};

// The Host constructor must throw ScenarioError. Any other exception escapes the try block, and
// gtest reports it as a failure of this test.
TEST_P(BadScenarioTest, IsRefusedNamingTheField) {
  const BadScenario& bad = GetParam();
  std::ostringstream trace;
  try {
    simhost::Host host(bad.json, trace);
    // Reached only if construction succeeded, which would mean the bad scenario was accepted.
    FAIL() << "accepted: " << bad.json;
  } catch (const simhost::ScenarioError& e) {
    const std::string message = bad.message;
    // A message ending in "..." is compared as a prefix. The three dots are dropped before
    // comparing.
    if (message.ends_with("...")) {
      EXPECT_TRUE(std::string(e.what()).starts_with(message.substr(0, message.size() - 3))) << e.what();
    } else {
      EXPECT_EQ(e.what(), message);
    }
  }
  // A refused scenario must write nothing to the trace, not even a partial line.
  EXPECT_EQ(trace.str(), "");
}

// The test names come from each entry's name. gtest needs them to be unique and made only of
// letters, digits and underscores, which each name in the table satisfies.
INSTANTIATE_TEST_SUITE_P(Scenario, BadScenarioTest, ::testing::ValuesIn(kBadScenarios),
                         [](const ::testing::TestParamInfo<BadScenario>& info) { return info.param.name; });

TEST(Scenario, TakesItsDefaultsAndAllowsComments) {
  std::ostringstream trace;
  // The scenario text may contain // comments, even though plain JSON has none.
  simhost::Host host(R"({
    // A scenario may say why it is as it is.
    "entities": [{"name": "Sam1", "id": 4}, {"name": "Global", "character": "GlobalCharacter", "id": 0,
                  "callInterval": 2.5}]
  })",
                     trace);
  // With no "until" given, the run goes to 600 seconds.
  EXPECT_EQ(host.until(), 600.0);
  ASSERT_EQ(host.entities().size(), 2u);
  // With no "character" given, the character name is the entity's name followed by "Character".
  EXPECT_EQ(host.entities()[0].character, "Sam1Character");
  // With no "callInterval" given, the interval is 1.0. It is stored as a float.
  EXPECT_EQ(host.entities()[0].callInterval, 1.0f);
  EXPECT_EQ(host.entities()[1].character, "GlobalCharacter");
  EXPECT_EQ(host.entities()[1].callInterval, 2.5f);
}

// Every number is read from its spelling to the nearest double, on every
// platform: these are each just below the midpoint under a power of two,
// which some C runtimes read with the wrong exponent.
TEST(Scenario, ReadsEveryNumberToTheNearestDouble) {
  std::ostringstream trace;
  simhost::Host host(R"({
    "until": 1.99999999999999988897769753748434595763683319091796874999999,
    "entities": [{"name": "A", "id": 1,
                  "callInterval": 3.99999999999999977795539507496869191527366638183593749}]
  })",
                     trace);
  // This spelling lies just below the midpoint between 2.0 and the double just under it. It must
  // therefore round down to that lower double, not up to 2.0.
  EXPECT_EQ(host.until(), std::nextafter(2.0, 0.0));
  // The double just below 4 is stored in a float callInterval, and narrowing it rounds to 4.0f.
  EXPECT_EQ(host.entities()[0].callInterval, 4.0f);

  // Nearer zero than any double: zero, as it always was.
  simhost::Host tiny(R"({"until": 1e-400})", trace);
  // An underflow to zero is accepted. An overflow such as 1e400 is refused, as shown in
  // kBadScenarios.
  EXPECT_EQ(tiny.until(), 0.0);
  // An integer beyond 64 bits is a double.
  simhost::Host huge(R"({"until": 100000000000000000000000})", trace);
  // 10^23 is far above the 64-bit limit of about 1.8e19, so it is read as a double, the nearest
  // double to 1e23.
  EXPECT_EQ(huge.until(), 1e23);
}

// An empty scenario still runs. It takes the default until of 600, and with no entities or events
// it writes no line.
TEST(Scenario, AnEmptyObjectIsAScenario) {
  std::ostringstream trace;
  simhost::Host host("{}", trace);
  EXPECT_TRUE(host.entities().empty());
  host.run();
  EXPECT_EQ(host.now(), 600.0);
  EXPECT_EQ(trace.str(), "");
}

}  // namespace
