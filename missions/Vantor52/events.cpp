// The 13 events of the GlobalCharacter, in number order, each with limit 1.
// The loss of the second launcher shows both helicopters and starts their
// flight again; five events are fired by nothing in the module.
#include "vantor52.h"

namespace vantor52 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setStates;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

}  // namespace

constexpr std::array<EventSpec, 13> kEvents = {
    /* 1 */
    row({.reaction = "DesigEast2_4",
         .conditions = {reached("SensDesigEast2", 100.0, "ScudEast_2")},
         .sound = "Pomerak4"}),
    /* 2 */
    row({.reaction = "EastScudRefuling", .conditions = {reached("RefuelTruck", 300.0, "ScudEast_1")}}),
    /* 3 */
    row({.reaction = "ScudWestLaunch"}),
    /* 4 */
    row({.reaction = "SensFirstDestroyed", .conditions = {destroyed("SensFirstLaunch")}, .sound = "Pomerak2"}),
    /* 5 */
    row({.reaction = "SensSecLaunchDest",
         .conditions = {destroyed("SensSecLaunch")},
         .sound = "Pomerak20",
         .debrief = "East scud launch"}),
    /* 6 */
    row({.reaction = "ScudEastDestroyed", .conditions = {destroyed("ScudEast_1")}, .sound = "Pomerak6"}),
    /* 7 */
    row({.reaction = "ScudWestDestroyed", .sound = "Pomerak7"}),
    /* 8 */
    row({.reaction = "SensWestDestroyed", .sound = "Pomerak20"}),
    /* 9 */
    row({.reaction = "ScudEast2Destroyed",
         .conditions = {destroyed("ScudEast_2")},
         .sound = "Pomerak15",
         .receivers = {setStates("Chop1", 2, 1), setStates("Chop2", 2, 1)}}),
    /* 10 */
    row({.reaction = "ChopDestroyed", .conditions = {destroyed("Chop1")}, .sound = "Pomerak9"}),
    /* 11 */
    row({.reaction = "ReachSens19_21"}),
    /* 12 */
    row({.reaction = "FoundScudSite_16"}),
    /* 13 */
    row({.reaction = "Chop2Destroyed", .conditions = {destroyed("Chop2")}, .sound = "Yeeha"}),
};

}  // namespace vantor52
