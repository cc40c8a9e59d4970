// The 11 events of the GlobalCharacter, in number order. Three counters keep
// the losses in mission variables: column vehicles in 3, blue fighters in 1,
// red fighters in 2; two proximity events call the column past the base.
#include "vantor16.h"

namespace vantor16 {

namespace {

using runtime::CountAndFire;
using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

// The fifth destroyed vehicle, and the fourth fighter of a side, fire the closing event.
constexpr CountAndFire kColumnLosses{3, 5.0f, 2};
constexpr CountAndFire kBlueLosses{1, 4.0f, 9};
constexpr CountAndFire kRedLosses{2, 4.0f, 11};

}  // namespace

constexpr std::array<EventSpec, 11> kEvents = {
    /* 1 */
    row({.reaction = "Count_Convoy",
         .limit = 5,
         .conditions = {destroyed("Convoy1"), destroyed("Convoy2"), destroyed("Convoy3"), destroyed("Convoy4"),
                        destroyed("Convoy5")},
         .steps = &countAndFire<kColumnLosses>}),
    /* 2 */
    // Fired by event 1 only.
    row({.reaction = "Exlode_Blue_Win_Sensor",
         .debrief = "Convoy destroyed",
         .receivers = {setTrigger("Blue_Win_Sensor", 2)}}),
    /* 3 */
    // The third pair is a column vehicle and a blue fighter; its vehicle's id is the second pair's.
    row({.reaction = "covoy_3_Miles",
         .conditions = {reached("Base_Antenna1", 5400.0, "Convoy1"), reached("Base_Radom", 5400.0, "Convoy3"),
                        reached("Convoy3", 5400.0, "Austin1")},
         .sound = "Kesmor1"}),
    /* 4 */
    row({.reaction = "Convoy_1_Mile",
         .conditions = {reached("Base_Antenna2", 1800.0, "Convoy2"), reached("Base_jeep1", 1800.0, "Convoy4"),
                        reached("Base_jeep2", 1800.0, "Convoy5")},
         .sound = "Kesmor3"}),
    /* 5 */
    // The red win sensor's own timed explosion, however much of the column is left.
    row({.reaction = "Convoy reached home",
         .conditions = {destroyed("Red_Win_Sensor")},
         .sound = "Kesmor8",
         .debrief = "Convoy reach"}),
    /* 6 */
    row({.reaction = "Disabe Red SA3 Launcher1",
         .conditions = {destroyed("Red_SA3_Radar")},
         .sound = "Kesmor7",
         .debrief = "SA3 Destroyed",
         .receivers = {setTrigger("Red_SA3_Launcher1", 2)}}),
    /* 7 */
    row({.reaction = "Disable red SA6 Launcher1",
         .conditions = {destroyed("Red_SA6_Radar")},
         .sound = "Kesmor6",
         .debrief = "SA6 Eliminitaed",
         .receivers = {setTrigger("Red_SA6_Launcher1", 2)}}),
    /* 8 */
    row({.reaction = "C Blue down",
         .limit = 4,
         .conditions = {destroyed("Austin1"), destroyed("Austin2"), destroyed("Buick1"), destroyed("Buick2")},
         .steps = &countAndFire<kBlueLosses>}),
    /* 9 */
    // Fired by event 8 only.
    row({.reaction = "react blues downed", .debrief = "All blues down"}),
    /* 10 */
    row({.reaction = "C red downed",
         .limit = 4,
         .conditions = {destroyed("Corvette1"), destroyed("Corvette2"), destroyed("Dodge1"), destroyed("Dodge2")},
         .steps = &countAndFire<kRedLosses>}),
    /* 11 */
    // Fired by event 10 only.
    row({.reaction = "react red downed", .debrief = "All reds down"}),
};

}  // namespace vantor16
