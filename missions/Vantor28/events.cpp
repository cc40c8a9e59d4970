// The 11 events of the GlobalCharacter, in number order: the warning of
// helicopters closing on the first AAA site, and the sounds answering the
// destruction of helicopters, fighters, boats, tanks and sites. Every sound
// plays with 1.0.
#include "vantor28.h"

namespace vantor28 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;

// Every event of this module polls with latches, looks each literal up once,
// and plays its sound with 1.0; events 1 to 8 react up to 10000 times.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  event.soundDelay = 1.0;
  return event;
}
constexpr std::int32_t kRepeated = 10000;

}  // namespace

constexpr std::array<EventSpec, 11> kEvents = {
    /* 1 */
    // Each helicopter re-arms by itself; both in one tick react twice, "Mi241" first.
    row({.reaction = "HostileChoppers",
         .limit = kRepeated,
         .conditions = {reached("Mi241", 3000.0, "AAA501"), reached("Mi243", 5000.0, "AAA501")},
         .sound = "General_36"}),
    /* 2 */
    row({.reaction = "CharlyShip",
         .limit = kRepeated,
         .conditions = {destroyed("MerBoat1"), destroyed("MerBoat3"), destroyed("OsaBoat3")},
         .sound = "General_34"}),
    /* 3 */
    row({.reaction = "Oskeval",
         .limit = kRepeated,
         .conditions = {destroyed("Mi241"), destroyed("Mi83"), destroyed("Mig212"), destroyed("Mig213"),
                        destroyed("Mig214"), destroyed("SU272")},
         .sound = "General_24"}),
    /* 4 */
    row({.reaction = "HolyCow",
         .limit = kRepeated,
         .conditions = {destroyed("Mi242"), destroyed("Mi87"), destroyed("SU271")},
         .sound = "General80"}),
    /* 5 */
    row({.reaction = "UncleSam",
         .limit = kRepeated,
         .conditions = {destroyed("Mi243"), destroyed("Mirage1"), destroyed("T556")},
         .sound = "General_56"}),
    /* 6 */
    row({.reaction = "TargetDestroyed",
         .limit = kRepeated,
         .conditions = {destroyed("AAA501"), destroyed("AAA502"), destroyed("OsaBoat1"), destroyed("T551")},
         .sound = "General_54"}),
    /* 7 */
    row({.reaction = "YeehaCharly",
         .limit = kRepeated,
         .conditions = {destroyed("Mi245"), destroyed("Mig172"), destroyed("SU221")},
         .sound = "General_11"}),
    /* 8 */
    row({.reaction = "RicePaddy",
         .limit = kRepeated,
         .conditions = {destroyed("Mi85"), destroyed("SU222")},
         .sound = "General_15"}),
    /* 9 */
    // Fired by nothing in the module: only a fire record from outside.
    row({.reaction = "AustinTwoDown", .sound = "General_13"}),
    /* 10 */
    row({.reaction = "Beautiful",
         .conditions = {destroyed("Mi81"), destroyed("Mig211"), destroyed("T553")},
         .sound = "General78"}),
    /* 11 */
    row({.reaction = "SplashMig", .conditions = {destroyed("Mig171")}, .sound = "General71"}),
};

}  // namespace vantor28
