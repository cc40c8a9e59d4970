// The keyword table, the number readers and the splitting of the host's
// text, on their own; and the roster's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "interpreter.h"
#include "runtime/host_api.h"
#include "runtime/module.h"
#include "script_text.h"
#include "vantor47.h"

namespace vantor47 {
namespace {

using Tokens = std::vector<std::string>;

// The expectations show how parseInt reads its token. Blanks (space, tab, newline) are skipped
// first, and a sign must touch the digits: "- 5" gives 0. Reading stops at the first non-digit, so
// "+12x" gives 12 and "1.9" gives 1. Values beyond the int32 range clamp to its limits instead of
// wrapping. Leading zeros do not count toward the limit, so 23 characters of "…042" still give 42.
TEST(Vantor47Text, ParseIntReadsBlanksSignAndDigitsAndSaturates) {
  // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int32.
  const struct {
    const char* token;
    std::int32_t value;
  } cases[] = {
      {" +12x", 12},
      {"- 5", 0},
      {"", 0},
      {"word", 0},
      {"\t\n-7", -7},
      {"30", 30},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999", -2147483647 - 1},
      {"00000000000000000000042", 42},
      {"1.9", 1},
  };
  // The token is printed in quotes so that a failure shows blank-only and empty inputs plainly.
  for (const auto& c : cases) EXPECT_EQ(parseInt(c.token), c.value) << '"' << c.token << '"';
}

// parseFloat accepts only optional blanks, a sign, digits with an optional point and an optional
// exponent. Hex, "inf" and "nan" read as 0, and so do "-" or "." alone, which have no digits. An
// incomplete exponent ("3e", "3e+") is dropped and the mantissa kept, and ',' ends the number.
// Overflow gives a signed infinity and underflow gives 0. The combined value decides the result:
// "0.000000000000000000000000000001e30" is exactly 1, "100000e-999" is still 0 and "0.001e999" is
// still infinity.
TEST(Vantor47Text, ParseFloatReadsExactlyTheDecimalGrammar) {
  // EXPECT_EQ compares floats exactly, so each expected value is the float the reader must round
  // to, such as 0.2f for "2E-1x". Infinity compares equal to itself.
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* token;
    float value;
  } cases[] = {
      {"1.5e3", 1500.0f},
      {"1e999", inf},
      {"-1e999", -inf},
      {"1e-999", 0.0f},
      {"0x10", 0.0f},
      {"inf", 0.0f},
      {"nan", 0.0f},
      {"", 0.0f},
      {" 2.5", 2.5f},
      {"+.5", 0.5f},
      {"7.", 7.0f},
      {"3e", 3.0f},
      {"3e+", 3.0f},
      {"2E-1x", 0.2f},
      {"1,5", 1.0f},
      {"-", 0.0f},
      {".", 0.0f},
      {"-0.25", -0.25f},
      {"340282346638528859811704183484516925440", std::numeric_limits<float>::max()},
      {"1e39", inf},
      {"0.000000000000000000000000000001e30", 1.0f},
      {"100000e-999", 0.0f},
      {"0.001e999", inf},
  };
  for (const auto& c : cases) EXPECT_EQ(parseFloat(c.token), c.value) << '"' << c.token << '"';
}

// One table serves every group, and codes repeat across groups. For example, 6 is
// ConditionVariable, "Attack Player Command" and "=". A code therefore means something only
// together with the group its name came from. A name must match exactly: a change of case, an
// added blank at either end, an extended name or an empty string all give -1.
TEST(Vantor47Text, LookupIsExactAndTheGroupsShareOverlappingCodes) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"InvokerDestroy", 0},
      {"InvokerTimer", 5},
      {"ConditionVariable", 6},
      {"ConditionTime", 8},
      {"ActionSound", 9},
      {"ActionFailMission", 14},
      {"ActionEndMission", 15},
      {"Attack Player Command", 6},
      {"Do CAP Command", 7},
      {"Do CAS Command", 8},
      {"Explode Command", 9},
      {"Stop Command", 14},
      {"Weapon Safe Command", 18},
      {"<", 1},
      {"==", 2},
      {">", 3},
      {"+", 4},
      {"-", 5},
      {"=", 6},
      {"do cap command", -1},
      {"Do CAP Command ", -1},
      {" Do CAP Command", -1},
      {"", -1},
      {"InvokerDestroyed", -1},
  };
  // The name is printed in quotes so that a trailing or leading blank shows in a failure.
  for (const auto& c : cases) EXPECT_EQ(lookupScriptName(c.name), c.code) << '"' << c.name << '"';
}

// The count bounds the bytes read, and each NUL ends a token. In "A\0B\0C\0" a count of 4 stops
// after B's NUL with no empty token after it. A count of 3 cuts the text right after 'B', and B is
// still kept. Two NULs in a row yield an empty token, and a lone NUL yields one empty token. A
// zero or negative count yields no tokens.
TEST(Vantor47Text, SplitTokensReadsOnlyTheCountedBytes) {
  using namespace std::string_literals;
  const struct {
    std::string bytes;
    std::int32_t count;
    Tokens tokens;
  } cases[] = {
      {"A\0B\0C\0"s, 6, {"A", "B", "C"}},
      {"A\0B\0C\0"s, 4, {"A", "B"}},
      {"A\0B\0C\0"s, 3, {"A", "B"}},  // the last string ends at the count
      {"A\0\0B\0"s, 5, {"A", "", "B"}},
      {"\0"s, 1, {""}},
      {"AB\0"s, 0, {}},
      {"AB\0"s, -3, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitTokens(c.bytes.data(), c.count), c.tokens) << c.count;
}

TEST(Vantor47Text, SplitTokensClampsTheCountToTheBuffer) {
  // Exactly the buffer's bytes, none of them NUL: a read beyond it is caught
  // by the sanitizers.
  const auto full = std::make_unique<char[]>(kMaxEventTextBytes);
  std::fill_n(full.get(), kMaxEventTextBytes, 'x');
  // A count equal to the buffer size, a count above it and the int32 maximum all clamp alike. Each
  // gives a single token spanning the whole buffer.
  for (std::int32_t count : {kMaxEventTextBytes, 6000, std::numeric_limits<std::int32_t>::max()}) {
    const Tokens tokens = splitTokens(full.get(), count);
    ASSERT_EQ(tokens.size(), 1u) << count;
    EXPECT_EQ(tokens[0].size(), static_cast<std::size_t>(kMaxEventTextBytes)) << count;
  }
  // With a NUL in the last byte, the token stops one byte short, and no empty token follows it.
  full[kMaxEventTextBytes - 1] = '\0';
  EXPECT_EQ(splitTokens(full.get(), 6000), Tokens{std::string(kMaxEventTextBytes - 1, 'x')});
  // The int32 minimum is treated like any other negative count.
  EXPECT_EQ(splitTokens(full.get(), std::numeric_limits<std::int32_t>::min()), Tokens{});
}

// Each kCharacters entry, in this order, builds a MissionCharacter named "<type>Character" whose
// library is named "<type>Behavior". Neither the trigger program nor the motion program is set on
// any of them. The names are matched letter for letter as they stand.
TEST(Vantor47Roster, FifteenGenericCharactersInTypeNameOrderEachOnItsBehaviour) {
  const struct {
    const char* character;
    const char* behavior;
  } expected[] = {
      {"AAACharacter", "AAABehavior"},
      {"BomberCharacter", "BomberBehavior"},
      {"CAPCharacter", "CAPBehavior"},
      {"CASCharacter", "CASBehavior"},
      {"ConvoyCharacter", "ConvoyBehavior"},
      {"GunshipCharacter", "GunshipBehavior"},
      {"MobileSAMCharacter", "MobileSAMBehavior"},
      {"NavigateCharacter", "NavigateBehavior"},
      {"PasiveCharacter", "PasiveBehavior"},
      {"SAMCharacter", "SAMBehavior"},
      {"SAM20milesCharacter", "SAM20milesBehavior"},
      {"SAM_10_UMECharacter", "SAM_10_UMEBehavior"},
      {"SAM_20_UMECharacter", "SAM_20_UMEBehavior"},
      {"StrikeCharacter", "StrikeBehavior"},
      {"VessleCharacter", "VessleBehavior"},
  };
  // The size is asserted first, so the loop never indexes past expected.
  ASSERT_EQ(kCharacters.size(), std::size(expected));
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    runtime::MissionCharacter character(kCharacters[i]);
    EXPECT_EQ(character.getName(), expected[i].character) << i;
    // This is asserted because the next line dereferences library().
    ASSERT_NE(character.library(), nullptr) << i;
    EXPECT_EQ(character.library()->getName(), expected[i].behavior) << i;
    EXPECT_EQ(character.triggerProgram(), nullptr) << i;
    EXPECT_EQ(character.motionProgram(), nullptr) << i;
  }
}

// buildPrototypes files 16 prototypes, GlobalCharacter among them. instantiate drops blanks from
// the name before looking it up, so "SAM20miles Character" finds SAM20milesCharacter. Each call
// returns a new object, distinct from the prototype and from earlier calls. Case, digits and the
// "Character" suffix must all match, or the result is null.
TEST(Vantor47Roster, InitFilesSixteenPrototypesAndHandsOutNewObjectsOnly) {
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 16u);
  ASSERT_NE(registry.prototype("GlobalCharacter"), nullptr);
  EXPECT_EQ(registry.prototype("GlobalCharacter")->getName(), "GlobalCharacter");
  std::string spaced = "SAM20miles Character";
  runtime::CharacterInterface* first = registry.instantiate(spaced);
  std::string again = "SAM20milesCharacter";
  runtime::CharacterInterface* second = registry.instantiate(again);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, registry.prototype("SAM20milesCharacter"));
  EXPECT_EQ(first->getName(), "SAM20milesCharacter");
  // The wrong names cover a lowercase first letter, an uppercase letter inside the name, a
  // different digit and a missing suffix.
  for (std::string wrong : {"sam20milesCharacter", "SAM20MilesCharacter", "SAM21milesCharacter", "SAM_10_UME"}) {
    EXPECT_EQ(registry.instantiate(wrong), nullptr) << wrong;
  }
  std::string global = "Global Character";
  EXPECT_NE(registry.instantiate(global), nullptr);
}

// What the trace cannot show: which record objects the host is handed, and
// a second attach of one GlobalCharacter. A host of a few functions stands in.
namespace in_process {
// The fake command sender records each record pointer here, so the test can compare the identities
// of the records it was handed.
std::vector<runtime::CharacterEvent*> sent;
// copy returns 0 when the text is longer than the capacity. Otherwise it copies the bytes, adds no
// terminator and returns the length. The host's text is therefore counted rather than
// NUL-terminated.
std::int32_t copy(const std::string& text, char* buffer, std::int32_t capacity) {
  const auto length = static_cast<std::int32_t>(text.size());
  if (length > capacity) return 0;
  std::copy(text.begin(), text.end(), buffer);
  return length;
}
std::int32_t names(const char*, char* buffer, std::int32_t capacity) {
  // The explicit length 5 keeps the closing NUL, so the text splits into the single name "Send".
  return copy(std::string("Send\0", 5), buffer, capacity);
}
std::int32_t actions(const char*, char* buffer, std::int32_t capacity) {
  // The 33 bytes hold "ActionCommand", "Blue" and "Stop Command", each ending in a NUL, plus one
  // more NUL: 14 + 5 + 13 + 1. The test expects each sent command to carry 14, the code
  // lookupScriptName gives "Stop Command".
  return copy(std::string("ActionCommand\0Blue\0Stop Command\0\0", 33), buffer, capacity);
}
// Reporting zero bytes leaves the event with no invokers and no conditions.
std::int32_t none(const char*, char*, std::int32_t) { return 0; }
std::int32_t five(const char*) { return 5; }
// Only the pointer is kept; the record is not read here.
void send(const char*, runtime::CharacterEvent* record) { sent.push_back(record); }
}  // namespace in_process

TEST(Vantor47InProcess, EachCommandIsANewRecordAndASecondAttachAppendsTheEventsAgain) {
  // The whole function table is saved so that the fakes installed below last for this test only.
  const runtime::HostApi saved = runtime::hostApi;
  runtime::hostApi.Sim_Conditions_GetEventNames = &in_process::names;
  runtime::hostApi.Sim_Conditions_GetEventInvokers = &in_process::none;
  runtime::hostApi.Sim_Conditions_GetEventConditions = &in_process::none;
  runtime::hostApi.Sim_Conditions_GetEventActions = &in_process::actions;
  runtime::hostApi.Sim_Conditions_GetEventMaxExecutions = &in_process::five;
  runtime::hostApi.Sim_Actions_SendCommandToFormation = &in_process::send;
  {
    // The block ends GlobalCharacter's life before the table is restored, so anything its
    // destruction calls still reaches the fakes.
    GlobalCharacter global;
    global.attach(0);
    global.start();
    ASSERT_EQ(global.eventCount(), 1u);
    EXPECT_EQ(global.event(0).getIndex(), 0);
    EXPECT_EQ(global.event(0).getMaxExecutions(), 5);
    runtime::CharacterEvent fire;
    fire.type = runtime::kEventFire;
    fire.eventIndex = 0;
    // Both fires of event 0 send one command each, and the maximum of 5 allows both. The two
    // pointers differ, so each command goes out as a new record of type kEventCommand with command
    // 14.
    global.handleEvent(&fire);
    global.handleEvent(&fire);
    ASSERT_EQ(in_process::sent.size(), 2u);
    EXPECT_NE(in_process::sent[0], in_process::sent[1]);
    for (const runtime::CharacterEvent* record : in_process::sent) {
      EXPECT_EQ(record->type, runtime::kEventCommand);
      EXPECT_EQ(record->command, 14);
    }
    // A second attach reads the texts again and appends a second event with index 1. The first
    // event keeps its count of 2 executions.
    global.attach(0);
    ASSERT_EQ(global.eventCount(), 2u);
    EXPECT_EQ(global.event(1).getIndex(), 1);
    EXPECT_EQ(global.event(0).getExecutions(), 2);
  }
  runtime::hostApi = saved;
}

}  // namespace
}  // namespace vantor47
