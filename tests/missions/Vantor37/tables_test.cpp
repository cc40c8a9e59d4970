// The module's tables against the mission text: the init order of the
// roster, what each class embeds, the programs' names and look-ups, and the
// names, limits, conditions, reactions, polls and look-up order of the events.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/BoatBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor37.h"

namespace vantor37_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// A class name is the entity name with "Character" appended, as in RedBoat1 to RedBoat1Character.
std::string classOf(const std::string& entity) { return entity + "Character"; }

// kCharacters must match the init order row by row. buildPrototypes files one prototype per row
// plus the GlobalCharacter, giving 36 + 1 = 37.
TEST(Vantor37Roster, InitFilesThirtySevenPrototypesInTheTextsOrderTheGlobalCharacterLast) {
  ASSERT_EQ(vantor37::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor37::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i;
  }
  // Spot rows: 0 is the first entity, 10 and 18 bound the RedBoats, and 35 is the last.
  EXPECT_STREQ(vantor37::kCharacters[0].className, "AAA1Character");
  EXPECT_STREQ(vantor37::kCharacters[10].className, "RedBoat1Character");
  EXPECT_STREQ(vantor37::kCharacters[18].className, "RedBoat9Character");
  EXPECT_STREQ(vantor37::kCharacters[35].className, "Dipon2Character");
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 37u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
  // dynamic_cast yields null if the prototype is not a GlobalCharacter, hence the ASSERT before it
  // is used.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 16u);
}

TEST(Vantor37Roster, EachCharacterEmbedsWhatTheTextListsInFourShapes) {
  std::map<std::string, std::string> library;
  // Each entity has at most one library behaviour. The map's size, 10 + 6 + 3 + 6 + 2 = 27, shows
  // no entity appears in two lists.
  for (const std::string& e : kCap) library[e] = library::CAPBehavior::kClassName;
  for (const std::string& e : kAgBlue) library[e] = library::AG_BlueBehavior::kClassName;
  for (const std::string& e : kSam3Miles) library[e] = library::Sam3MilesBehavior::kClassName;
  for (const std::string& e : kBoats) library[e] = library::BoatBehavior::kClassName;
  for (const std::string& e : kSam10Miles) library[e] = library::Sam10MilesBehavior::kClassName;
  EXPECT_EQ(library.size(), 27u);
  std::set<std::string> moving;
  for (const TextPath& p : kPaths) moving.insert(p.boat);
  std::map<std::string, int> shapes;
  for (const runtime::CharacterSpec& row : vantor37::kCharacters) {
    std::string entity = row.className;
    // Strips the "Character" suffix to get back the entity name used by the text tables.
    entity.resize(entity.size() - std::string("Character").size());
    SCOPED_TRACE(entity);
    MissionCharacter character(row);
    const std::string embedded = character.library() == nullptr ? "" : character.library()->getName();
    EXPECT_EQ(embedded, library.count(entity) ? library[entity] : "");
    const bool trigger = character.triggerProgram() != nullptr;
    const bool motion = character.motionProgram() != nullptr;
    // Only the two missile boats carry a trigger program.
    EXPECT_EQ(trigger, entity == "RedBoat1" || entity == "RedBoat2");
    EXPECT_EQ(motion, moving.count(entity) == 1);
    if (trigger) {
      EXPECT_EQ(character.triggerProgram()->getName(), entity + "TriggerBehavior");
    }
    if (motion) {
      EXPECT_EQ(character.motionProgram()->getName(), entity + "MotionBehavior");
    }
    // The shape counts must total the 36 rows: 20 + 2 + 5 = 27 library entities, 2 + 5 = 7 moving
    // boats, and 9 with nothing, the huts and the Dipons.
    std::string shape = embedded.empty() ? "none" : "library";
    if (trigger) shape += "+trigger";
    if (motion) shape += "+motion";
    ++shapes[shape];
  }
  EXPECT_EQ(shapes, (std::map<std::string, int>{
                        {"library", 20}, {"library+trigger+motion", 2}, {"library+motion", 5}, {"none", 9}}));
}

TEST(Vantor37Programs, TheTriggerProgramsLookUpTheirTargetsInTheTextsOrder) {
  const auto names = [](const runtime::ProgramSpec& program) {
    std::vector<std::string> out;
    for (const runtime::Lookup& l : program.lookups) out.push_back(l.name);
    return out;
  };
  EXPECT_EQ(names(vantor37::RedBoat1Trigger), (std::vector<std::string>{"Austin_1", "Buick_1", "Austin_2", "Buick_2"}));
  EXPECT_EQ(names(vantor37::RedBoat2Trigger), (std::vector<std::string>{"Austin_1", "Buick_1"}));
  // RedBoat1 has six states, state 1 plus five launching states; RedBoat2 has four, state 1 plus
  // three.
  EXPECT_EQ(vantor37::RedBoat1Trigger.states.size(), 6u);
  EXPECT_EQ(vantor37::RedBoat2Trigger.states.size(), 4u);
  // Every launching state repeats itself after 10 s.
  for (const runtime::ProgramSpec* program : {&vantor37::RedBoat1Trigger, &vantor37::RedBoat2Trigger}) {
    for (const runtime::ProgramState& row : program->states) {
      // State 1 is the stopping state, so it is not expected to loop.
      if (row.state == 1) continue;
      EXPECT_EQ(row.next, row.state);
      EXPECT_EQ(row.timer, 10.0f);
    }
  }
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    SCOPED_TRACE(kPaths[i].boat);
    // kBoatMotions runs parallel to kPaths, one program per moving boat.
    const runtime::ProgramSpec& program = vantor37::kBoatMotions[i];
    EXPECT_EQ(program.className, kPaths[i].boat + "MotionBehavior");
    // A final hover adds a third state after the hover and the path; RedBoat6 is the only boat
    // without one.
    EXPECT_EQ(program.states.size(), kPaths[i].finalHover ? 3u : 2u);
    // The path state is the second, and its first action's text is the path name.
    EXPECT_STREQ(program.states[1].actions[0].text, kPaths[i].path.c_str());
  }
}

TEST(Vantor37Events, NamesLimitsConditionsAndReactionsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor37::kEvents.size());
  GlobalCharacter global(vantor37::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const TextEvent& text = kTextEvents[i];
    const runtime::EventSpec& event = vantor37::kEvents[i];
    // GlobalCharacter::event counts from 1 while the tables count from 0.
    EXPECT_EQ(global.event(i + 1).getName(), text.className);
    EXPECT_EQ(event.reaction, text.reaction);
    EXPECT_EQ(global.event(i + 1).getLimit(), text.limit);
    ASSERT_EQ(event.conditions.size(), text.conditions.size());
    bool polls = false;
    for (std::size_t k = 0; k < text.conditions.size(); ++k) {
      const TextCondition& c = text.conditions[k];
      const runtime::Condition& built = event.conditions[k];
      // A 'R' text condition is built as Reached, and any other is built as Destroyed.
      EXPECT_EQ(built.kind, c.kind == 'R' ? runtime::ConditionKind::Reached : runtime::ConditionKind::Destroyed);
      EXPECT_EQ(built.subject, c.subject);
      if (c.kind == 'R') {
        polls = true;
        EXPECT_EQ(built.distance, c.distance);
        EXPECT_EQ(built.object, c.object);
      }
    }
    // An event polls if and only if it has a reached condition; every such event is latched.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(event.poll, runtime::PollMode::Latched);
    }
    EXPECT_EQ(event.sound == nullptr ? "" : std::string(event.sound), text.sound);
    EXPECT_EQ(event.soundDelay, text.delay);
    // Only row 1, event 2, carries a debrief.
    EXPECT_EQ(event.debrief == nullptr ? "" : std::string(event.debrief), i == 1 ? "Sivilian_Ship_Down" : "");
    ASSERT_EQ(event.receivers.size(), text.receivers.size());
    for (std::size_t k = 0; k < text.receivers.size(); ++k) {
      EXPECT_EQ(event.receivers[k].entity, text.receivers[k].boat);
      EXPECT_EQ(event.receivers[k].triggerState, text.receivers[k].triggerState);
      // Every receiver record also ends the receiver's motion program and arrives without delay.
      EXPECT_EQ(event.receivers[k].motionState, runtime::kStateEnded);
      EXPECT_EQ(event.receivers[k].delay, 0.0);
    }
    // Every event resolves its conditions' entities before its receivers, as the reset test
    // expects.
    EXPECT_EQ(event.lookups, runtime::ResetLookups::ConditionsFirst);
    EXPECT_EQ(event.steps, nullptr);
  }
}

}  // namespace
}  // namespace vantor37_test
