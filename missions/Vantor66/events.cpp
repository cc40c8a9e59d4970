// The 34 events of the GlobalCharacter, in number order, and the step
// sequences of the nine that count in mission variables or fire further
// events. Fired events react when the host delivers their record, never
// within the reaction that fired them.
#include "vantor66.h"

namespace vantor66 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setStates;
using runtime::setTrigger;

// Mission variables of this module; nothing in the module resets them.
constexpr int kBuickMidArea = 1;           // 2.0 once event 6 has run
// Each constant is a mission-variable slot passed to variable, setVariable and addToVariable. Two
// events share a count only when they name the same slot, so renumbering one can merge or split
// counters.
constexpr int kNorthTanksDestroyed = 6;    // event 30
constexpr int kJollyLosses = 7;            // event 13
// Event 22 adds 1.0f per crossing, and event 3 compares the total with exact equality. Whole
// numbers stay exact in a float far beyond eight, so the comparison holds.
constexpr int kTanksCrossed = 8;           // event 22, read by event 3
constexpr int kMidRedTanksDestroyed = 9;   // event 8
constexpr int kRedChoppersDestroyed = 10;  // event 9

// Event 3: each step tests the crossing count once and goes on to the next
// step whatever it gave, so at most one passed-count event fires.
struct PassedCount {
  // The crossing count this row matches. All values in kPassedCounts differ, which is what keeps
  // the at-most-one rule.
  float tanks;
  // The event number passed to fire, counted from 1 as in kEvents.
  std::int32_t fires;
};
// Row k - 1 belongs to step k. With a count of 3, steps 1 and 2 miss, step 3 fires 25
// ("ThreeTanksPassed"), steps 4 to 8 miss and step 9 ends. A count of 8, or of any value not
// listed, fires nothing.
constexpr PassedCount kPassedCounts[] = {
    {1.0f, 16},  // "OneTankPassed"
    {2.0f, 26},  // "TwoTankPassed"
    {3.0f, 25},  // "ThreeTanksPassed"
    {4.0f, 11},  // "FourTanksPassed"
    {5.0f, 10},  // "FiveTanksPassed"
    {6.0f, 24},  // "SixTanksPassed"
    {7.0f, 23},  // "SevenTanksPassed"
    {0.0f, 15},  // "NoTankPassed"
};

// Each call handles one step and returns the next step number or kStateEnded. Every step from 1 to
// 8 returns step + 1, so a full run makes eight tests and ends on step 9.
std::int32_t bridgeDestroyed(Reaction& r, std::int32_t step) {
  // std::size yields an unsigned 8, which is cast so the comparison stays signed. Step 0, a
  // negative step or step 9 ends the sequence.
  if (step < 1 || step > static_cast<std::int32_t>(std::size(kPassedCounts))) return kStateEnded;
  const PassedCount& row = kPassedCounts[step - 1];
  // A match does not stop the sequence; the step still advances through the remaining rows.
  if (r.variable(kTanksCrossed) == row.tanks) r.fire(row.fires);
  return step + 1;
}

// Event 6.
std::int32_t buickTowardsMidArea(Reaction& r, std::int32_t step) {
  // Only step 1 acts, and any later step ends the sequence, so the variable is written once per
  // reaction.
  if (step != 1) return kStateEnded;
  // Sets rather than adds, so the slot holds exactly 2.0 however many times this runs.
  r.setVariable(kBuickMidArea, 2.0f);
  // Step 2 falls to the guard above and ends.
  return 2;
}

// Events 8, 9, 13 and 22: add one to V; when V then equals K, fire N.
struct Counter {
  // The mission-variable slot that the counter adds to and tests.
  int variable;
  // The value the slot must equal right after an increment. The test is exact equality, not
  // at-least.
  float threshold;
  // The event number fired once the threshold is met.
  std::int32_t fires;
};

// A class-type template parameter (C++20) bakes each Counter into its own function, so the kEvents
// table can point at &countAndFire<k> like any plain step function. Counter qualifies as such a
// parameter because all its members are public scalars.
template <Counter c>
std::int32_t countAndFire(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      // Step 1 only counts; the threshold test waits for the next step.
      r.addToVariable(c.variable, 1.0f);
      return 2;
    case 2:
      // Because the test is equality, only the increment that lands exactly on the threshold
      // fires. Later increments pass it by and fire nothing.
      if (r.variable(c.variable) != c.threshold) return kStateEnded;
      r.fire(c.fires);
      // Returning 3 sends the next call to default, which ends the sequence.
      return 3;
    default:
      return kStateEnded;
  }
}

// Event 8 watches 20 targets with a limit of 50. The tenth counted destruction fires event 2,
// which moves SensorMidPass and the eight northern tanks to state 2.
constexpr Counter kCountingMidRedChoppers{kMidRedTanksDestroyed, 10.0f, 2};
// Event 9 watches twelve targets with a limit of twelve, and it fires event 6 on the twelfth
// count.
constexpr Counter kCountingRedChoppers{kRedChoppersDestroyed, 12.0f, 6};
// Event 13 is fired by events 27 and 28 and has a limit of 2. The second loss fires event 29,
// "BothNevadaDown".
constexpr Counter kJollyGreenShotDown{kJollyLosses, 2.0f, 29};
// A threshold of 1.0 makes the first crossing fire event 20. The count keeps rising for event 3 to
// read.
constexpr Counter kRedTanksCrossed{kTanksCrossed, 1.0f, 20};

// Events 27 and 28.
std::int32_t nevadaShotDown(Reaction& r, std::int32_t step) {
  // Only step 1 acts: it fires event 13, whose counter tallies the losses.
  if (step != 1) return kStateEnded;
  r.fire(13);
  return 2;
}

// Event 30: the second destroyed northern tank fires 32, the eighth 31.
std::int32_t countingNorth(Reaction& r, std::int32_t step) {
  // Each step tests one value, and the two tested values differ, so one reaction fires at most one
  // of events 31 and 32.
  switch (step) {
    case 1:
      r.addToVariable(kNorthTanksDestroyed, 1.0f);
      return 2;
    case 2:
      // The eighth destruction fires 31 ("AllNorthTanksDestroy") here; step 3 then sees 8, not 2,
      // and ends.
      if (r.variable(kNorthTanksDestroyed) == 8.0f) r.fire(31);
      return 3;
    case 3:
      // The second destruction misses at step 2 and fires 32 ("PlayGen56") here; every other count
      // ends the sequence.
      if (r.variable(kNorthTanksDestroyed) != 2.0f) return kStateEnded;
      r.fire(32);
      return 4;
    default:
      return kStateEnded;
  }
}

}  // namespace

// Row k - 1 is event k. Every number passed to fire, whether in kPassedCounts, in the Counter
// constants or in the step functions, points into this order, so inserting or moving a row shifts
// their meaning. Designated initializers must follow the member declaration order of EventSpec,
// which is why the fields appear in one fixed order in every row; omitted fields keep their
// defaults. The outer braces initialize std::array and the inner ones its built-in array. Events
// 27 and 28 share nevadaShotDown, and both fire event 13.
constexpr std::array<EventSpec, 34> kEvents = {{
    /* 1 */ {.reaction = "Austin Towards the Landing Area", .limit = 1, .sound = "Veleth2", .soundDelay = 0.0},
    /* 2 */
    {.reaction = "BlowSensMidRed",
     .limit = 1,
     .sound = "Veleth5",
     .soundDelay = 3.0,
     .debrief = "More Than Ten Red Tanks Destroyed",
     .receivers = {setTrigger("SensorMidPass", 2), setStates("NorthRedTank1", 2, 2), setStates("NorthRedTank2", 2, 2),
                   setStates("NorthRedTank3", 2, 2), setStates("NorthRedTank4", 2, 2), setStates("NorthRedTank5", 2, 2),
                   setStates("NorthRedTank6", 2, 2), setStates("NorthRedTank7", 2, 2), setStates("NorthRedTank8", 2, 2),
                   setTrigger("PlaySound", 5)}},
    /* 3 */
    {.reaction = "BridgeIsDetroyed",
     .limit = 1,
     .conditions = {destroyed("Bridge1"), destroyed("Bridge2")},
     .debrief = "Red Bridge Destroyed",
     .steps = &bridgeDestroyed},
    /* 4 */
    {.reaction = "Buick IP Inbound",
     .limit = 1,
     .conditions = {reached("Sensor_MidArea5", 17000, "Buick1"), reached("Sensor_MidArea5", 17000, "Buick2")},
     .sound = "General_2",
     .soundDelay = 0.0,
     .receivers = {setTrigger("MidRedTank21", 2),  setTrigger("MidRedTank22", 2),  setTrigger("MidRedTank23", 2),
                   setTrigger("MidRedTank24", 2),  setTrigger("MidRedTank25", 2),  setTrigger("MidRedTank26", 2),
                   setTrigger("MidRedTank27", 2),  setTrigger("MidBlueTank10", 3), setTrigger("MidBlueTank11", 3),
                   setTrigger("MidBlueTank12", 3), setTrigger("MidBlueTank13", 3), setTrigger("MidBlueTank14", 3),
                   setTrigger("MidBlueTank15", 3), setTrigger("MidBlueTank17", 3), setTrigger("MidBlueTank18", 3),
                   setTrigger("MidBlueTank19", 3), setTrigger("MidBlueTank2", 3),  setTrigger("MidBlueTank4", 3),
                   setTrigger("MidBlueTank7", 3),  setTrigger("MidBlueTank8", 3),  setTrigger("MidBlueTank9", 3)}},
    /* 5 */
    {.reaction = "Buick TowNorth Area",
     .limit = 1,
     .sound = "Veleth5",
     .soundDelay = 0.0,
     .receivers = {setMotion("NorthRedTank1", 2), setMotion("NorthRedTank2", 2), setMotion("NorthRedTank3", 2)}},
    /* 6 */
    {.reaction = "Buick Towards the MidArea",
     .limit = 1,
     .sound = "Veleth4",
     .soundDelay = 4.0,
     .receivers = {setTrigger("PlaySound", 2)},
     .steps = &buickTowardsMidArea},
    /* 7 */
    {.reaction = "Commanhe1 Is Shooting at Tanks",
     .limit = 1,
     .conditions = {reached("SoutRedTank3", 3000, "Comanche_1")}},
    /* 8: observed in the byte order of the names, 1, 10 to 19, 2, 20, 3 to 9 */
    {.reaction = "Counting Mid Red Choppers",
     .limit = 50,
     .conditions = {destroyed("MidRedTank1"),  destroyed("MidRedTank10"), destroyed("MidRedTank11"),
                    destroyed("MidRedTank12"), destroyed("MidRedTank13"), destroyed("MidRedTank14"),
                    destroyed("MidRedTank15"), destroyed("MidRedTank16"), destroyed("MidRedTank17"),
                    destroyed("MidRedTank18"), destroyed("MidRedTank19"), destroyed("MidRedTank2"),
                    destroyed("MidRedTank20"), destroyed("MidRedTank3"),  destroyed("MidRedTank4"),
                    destroyed("MidRedTank5"),  destroyed("MidRedTank6"),  destroyed("MidRedTank7"),
                    destroyed("MidRedTank8"),  destroyed("MidRedTank9")},
     .steps = &countAndFire<kCountingMidRedChoppers>},
    /* 9 */
    {.reaction = "Counting Red Choppers",
     .limit = 12,
     .conditions = {destroyed("RedChop1"), destroyed("RedChop2"), destroyed("RedChop3"), destroyed("SoutRedTank1"),
                    destroyed("SoutRedTank2"), destroyed("SoutRedTank3"), destroyed("SoutRedTank4"),
                    destroyed("SoutRedTank5"), destroyed("SoutRedTank6"), destroyed("SoutRedTank7"),
                    destroyed("SoutRedTank8"), destroyed("SoutRedTank9")},
     .steps = &countAndFire<kCountingRedChoppers>},
    /* 10 */
    {.reaction = "FiveTanksPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank6", 1), setMotion("NorthRedTank7", 1), setMotion("NorthRedTank8", 1)}},
    /* 11 */
    {.reaction = "FourTanksPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank5", 1), setMotion("NorthRedTank6", 1), setMotion("NorthRedTank7", 1),
                   setMotion("NorthRedTank8", 1)}},
    /* 12 */
    {.reaction = "Jolly is being fired on",
     .limit = 1,
     .conditions = {hit("Comanche_1", 1), hit("Comanche_2", 1), hit("Comanche_3", 1), hit("Comanche_4", 1),
                    hit("Comanche_5", 1), hit("Jolly_1", 1), hit("Jolly_2", 1)},
     .sound = "Veleth1",
     .soundDelay = 0.0},
    /* 13 */ {.reaction = "JollyGreen was Shot Down", .limit = 2, .steps = &countAndFire<kJollyGreenShotDown>},
    /* 14 */
    {.reaction = "Minute to Landing",
     .limit = 1,
     .conditions = {reached("Smoker1", 6000, "Jolly_1"), reached("Smoker2", 6000, "Jolly_2")},
     .sound = "Veleth7",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Smoker1", 2), setTrigger("Smoker2", 2), setTrigger("Smoker3", 2),
                   setTrigger("Smoker4", 2), setTrigger("Smoker5", 2)}},
    /* 15 */
    {.reaction = "NoTankPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank1", 1), setMotion("NorthRedTank2", 1), setMotion("NorthRedTank3", 1),
                   setMotion("NorthRedTank4", 1), setMotion("NorthRedTank5", 1), setMotion("NorthRedTank6", 1),
                   setMotion("NorthRedTank7", 1), setMotion("NorthRedTank8", 1)}},
    /* 16 */
    {.reaction = "OneTankPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank2", 1), setMotion("NorthRedTank3", 1), setMotion("NorthRedTank4", 1),
                   setMotion("NorthRedTank5", 1), setMotion("NorthRedTank6", 1), setMotion("NorthRedTank7", 1),
                   setMotion("NorthRedTank8", 1)}},
    /* 17 */
    {.reaction = "Play10",
     .limit = 1,
     .conditions = {reached("Sensor_MidArea2", 10000, "Buick1"), reached("Sensor_MidArea2", 10000, "Buick2"),
                    reached("Sensor_MidArea3", 10000, "Buick3"), reached("Sensor_MidArea3", 10000, "Buick4")},
     .sound = "Veleth10",
     .soundDelay = 0.0},
    /* 18 */
    {.reaction = "Play11",
     .limit = 1,
     .conditions = {reached("SoutRedTank4", 10000, "Austin1"), reached("SoutRedTank4", 4000, "Austin2"),
                    reached("SoutRedTank5", 10000, "Austin3"), reached("SoutRedTank5", 4000, "Austin4")},
     .sound = "Veleth11",
     .soundDelay = 0.0},
    /* 19 */
    {.reaction = "Play9",
     .limit = 1,
     .conditions = {reached("Sensor_MidArea1", 3000, "Buick3"), reached("Sensor_MidArea1", 3000, "Buick4"),
                    reached("Sensor_MidArea4", 3000, "Buick1"), reached("Sensor_MidArea4", 3000, "Buick2")},
     .sound = "Veleth9",
     .soundDelay = 0.0},
    /* 20 */ {.reaction = "PlayGeneral21", .limit = 1, .sound = "Veleth8", .soundDelay = 0.0},
    /* 21 */
    {.reaction = "Red Choppers are shooting",
     .limit = 1,
     .conditions = {reached("RedChop1", 1000, "Jolly_1"), reached("RedChop1", 1000, "Comanche_1"),
                    reached("RedChop2", 1000, "Jolly_1"), reached("RedChop2", 1000, "Comanche_1"),
                    reached("RedChop3", 1000, "Jolly_1"), reached("RedChop3", 1000, "Comanche_1")}},
    /* 22: a limit of 10 for eight tanks, as the mission has it */
    {.reaction = "RedTanksCrossedTheBridge",
     .limit = 10,
     .conditions = {reached("NorthRedTank1", 50, "Sensor_NW"), reached("NorthRedTank2", 50, "Sensor_NW"),
                    reached("NorthRedTank3", 50, "Sensor_NW"), reached("NorthRedTank4", 50, "Sensor_NW"),
                    reached("NorthRedTank5", 50, "Sensor_NW"), reached("NorthRedTank6", 50, "Sensor_NW"),
                    reached("NorthRedTank7", 50, "Sensor_NW"), reached("NorthRedTank8", 50, "Sensor_NW")},
     .debrief = "Red Tanks Crossed The Bridge",
     .steps = &countAndFire<kRedTanksCrossed>},
    /* 23 */ {.reaction = "SevenTanksPassed", .limit = 1, .receivers = {setMotion("NorthRedTank8", 1)}},
    /* 24 */
    {.reaction = "SixTanksPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank7", 1), setMotion("NorthRedTank8", 1)}},
    /* 25 */
    {.reaction = "ThreeTanksPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank4", 1), setMotion("NorthRedTank5", 1), setMotion("NorthRedTank6", 1),
                   setMotion("NorthRedTank7", 1), setMotion("NorthRedTank8", 1)}},
    /* 26 */
    {.reaction = "TwoTankPassed",
     .limit = 1,
     .receivers = {setMotion("NorthRedTank3", 1), setMotion("NorthRedTank4", 1), setMotion("NorthRedTank5", 1),
                   setMotion("NorthRedTank6", 1), setMotion("NorthRedTank7", 1), setMotion("NorthRedTank8", 1)}},
    /* 27 */
    {.reaction = "Nevada1ShotDown",
     .limit = 2,
     .conditions = {destroyed("Jolly_1"), destroyed("Jolly_2")},
     .debrief = "Nevada1Was Shot Down",
     .receivers = {setTrigger("SensorNevadaS", 2)},
     .steps = &nevadaShotDown},
    /* 28 */
    {.reaction = "Nevada2ShotDown",
     .limit = 1,
     .debrief = "Nevada2Was Shot Down",
     .receivers = {setTrigger("SensorNevadaS", 2)},
     .steps = &nevadaShotDown},
    /* 29 */ {.reaction = "BothNevadaDown", .limit = 1, .sound = "Veleth3", .soundDelay = 2.0},
    /* 30 */
    {.reaction = "CountingNorth",
     .limit = 10,
     .conditions = {destroyed("NorthRedTank1"), destroyed("NorthRedTank2"), destroyed("NorthRedTank3"),
                    destroyed("NorthRedTank4"), destroyed("NorthRedTank5"), destroyed("NorthRedTank6"),
                    destroyed("NorthRedTank7"), destroyed("NorthRedTank8")},
     .steps = &countingNorth},
    /* 31 */
    {.reaction = "AllNorthTanksDestroy",
     .limit = 1,
     .sound = "General79",
     .soundDelay = 1.0,
     .debrief = "NorthTanksDestroyed"},
    /* 32 */ {.reaction = "PlayGen56", .limit = 1, .sound = "General_56", .soundDelay = 2.0},
    /* 33 */
    {.reaction = "PlayVeleth6",
     .limit = 1,
     .conditions = {reached("Austin1", 2000, "Jolly_1"), reached("Austin2", 2000, "Jolly_2"),
                    reached("Austin4", 2000, "Jolly_1")},
     .sound = "Veleth6",
     .soundDelay = 0.0},
    /* 34 */
    {.reaction = "NorthBlueTankDes",
     .limit = 1,
     .conditions = {destroyed("NorthBlueTank1"), destroyed("NorthBlueTank2"), destroyed("NorthBlueTank3"),
                    destroyed("NorthBlueTank4"), destroyed("NorthBlueTank5")},
     .sound = "General_40",
     .soundDelay = 0.0,
     .debrief = "NorthBlueDestroyed"},
}};

}  // namespace vantor66
