// The roster in init order (entity names in byte order): the sites, flights
// and tank columns of both sides, the hill and the two result sensors.
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "vantor33.h"

namespace vantor33 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;
using namespace runtime::roster;

// An SA-6 site: combat on at its first tick, off when its radar falls.
constexpr ProgramSpec sa6Site(const char* className) {
  // Record 1 turns combat on and ends the program, so nothing inside it leads to record 2; the
  // site disables combat only when state 2 is sent to it from outside.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
// A result sensor: blown up when its side wins.
constexpr ProgramSpec resultSensor(const char* className) {
  // Record 1 does nothing and ends, so the sensor stays intact until state 2 is sent to it.
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// A tank of a column: the leader leaves at once, the others after `hover` seconds.
struct Tank {
  // Class-name string the built program carries; each tank passes its own.
  const char* className;
  // Path the tank follows: "Bluepath" for the blue column, "RedPath" for the red one.
  const char* path;
  // Passed unchanged as the last argument of trackPath: 475.0 for every blue tank, 480.0 for every
  // red one.
  double value;
  // Seconds spent hovering in state 1 before state 2 starts the path; zero drops the hover row.
  float hover;
};
// Builds one of two table shapes around the same follow record, chosen by the hover time.
constexpr ProgramSpec tank(Tank t) {
  // Built once so both shapes below follow the same path with the same value.
  const auto follow = trackPath(t.path, 1, 0, 0, 0, t.value);
  // Leader case: the path starts in state 1 at the first tick and the program then ends.
  if (t.hover == 0) return runtime::motion(t.className, {}, {{1, {follow}, kStateEnded, 0}});
  // Follower case: state 1 hovers for t.hover seconds and then moves to state 2. For example,
  // Btank3 hovers 2 s and then follows "Bluepath".
  return runtime::motion(t.className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, t.hover},
                             {2, {follow}, kStateEnded, 0},
                         });
}

// Each side gets its own instance, so the two class names stay distinct.
constexpr ProgramSpec BSA_6Trigger = sa6Site("BSA_6TriggerBehavior");
constexpr ProgramSpec RSA_6Trigger = sa6Site("RSA_6TriggerBehavior");
constexpr ProgramSpec sen1Trigger = resultSensor("sen1TriggerBehavior");
constexpr ProgramSpec sen2Trigger = resultSensor("sen2TriggerBehavior");
// Blue column: tank 1 leaves at once and tanks 2 to 4 wait 1, 2 and 3 s, so they set off one
// second apart.
constexpr ProgramSpec Btank1Motion = tank({"Btank1MotionBehavior", "Bluepath", 475.0, 0});
constexpr ProgramSpec Btank2Motion = tank({"Btank2MotionBehavior", "Bluepath", 475.0, 1});
constexpr ProgramSpec Btank3Motion = tank({"Btank3MotionBehavior", "Bluepath", 475.0, 2});
constexpr ProgramSpec Btank4Motion = tank({"Btank4MotionBehavior", "Bluepath", 475.0, 3});
// The red column mirrors the blue one on "RedPath", with value 480.0 and the same one-second
// spacing.
constexpr ProgramSpec Rtank1Motion = tank({"Rtank1MotionBehavior", "RedPath", 480.0, 0});
constexpr ProgramSpec Rtank2Motion = tank({"Rtank2MotionBehavior", "RedPath", 480.0, 1});
constexpr ProgramSpec Rtank3Motion = tank({"Rtank3MotionBehavior", "RedPath", 480.0, 2});
constexpr ProgramSpec Rtank4Motion = tank({"Rtank4MotionBehavior", "RedPath", 480.0, 3});

// Each factory is shared by one row per side: cap by both CAP planes and navigate by both second
// planes.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// sam3Miles goes to both AAA sites and sam20Miles to both SA-6 characters, where it is paired with
// the site trigger.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;

}  // namespace

// The 21 rows follow the init order, and the size must match the extern declaration in vantor33.h.
// Each row names its character class and the behaviours it gets. Passive rows, such as the SAM
// bodies and the hill, take no factory and no program.
constexpr std::array<runtime::CharacterSpec, 21> kCharacters = {
    libraryOnly("BAAA1Character", sam3Miles),
    passive("BSAMCharacter"),
    libraryAndTrigger("BSA_6Character", sam20Miles, BSA_6Trigger),
    libraryOnly("BluePlaneCharacter", cap),
    libraryOnly("Bplane_2Character", navigate),
    motionOnly("Btank1Character", Btank1Motion),
    motionOnly("Btank2Character", Btank2Motion),
    motionOnly("Btank3Character", Btank3Motion),
    motionOnly("Btank4Character", Btank4Motion),
    passive("OndervekCharacter"),
    libraryOnly("RAAA1Character", sam3Miles),
    passive("RSAMCharacter"),
    libraryAndTrigger("RSA_6Character", sam20Miles, RSA_6Trigger),
    libraryOnly("RedPlaneCharacter", cap),
    libraryOnly("Rplane_2Character", navigate),
    motionOnly("Rtank1Character", Rtank1Motion),
    motionOnly("Rtank2Character", Rtank2Motion),
    motionOnly("Rtank3Character", Rtank3Motion),
    motionOnly("Rtank4Character", Rtank4Motion),
    triggerOnly("sen1Character", sen1Trigger),
    triggerOnly("sen2Character", sen2Trigger),
};

}  // namespace vantor33
