// The 10 events of the GlobalCharacter, in number order: the radio calls of
// the flight into the SAM area, and each site silenced when its radar falls.
#include "vantor26.h"

namespace vantor26 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  // This is assigned after the caller's row is copied in, so it overwrites any .poll written in a
  // row's initializer; every event ends up Latched.
  event.poll = PollMode::Latched;
  // This is forced the same way for every row, so a .lookups given in an initializer has no
  // effect.
  event.lookups = ResetLookups::OncePerName;
  return event;
}

}  // namespace

// Events 3 and 4 set no limit and pair each radar with its site's armed launcher: SA2Radar sends 3
// to SA2Launcher1, and SA3Radar sends 3 to SA3Launcher1. Those are the two rows that carry
// kLauncherTriggers in roster.cpp, so renaming a launcher row there must be matched here. Events 1
// and 9 measure from ContF15E1 at 2500 and 10000, each with limit 5. Event 2 is the only row
// without a soundDelay. Event 6 fires on any of its five entities, BMP1 among them.
constexpr std::array<EventSpec, 10> kEvents = {
    /* 1 */
    row({.reaction = "BanditsBandits",
         .limit = 5,
         .conditions = {reached("Mig171", 2500.0, "ContF15E1")},
         .sound = "General_27",
         .soundDelay = 2.0}),
    /* 2 */
    row({.reaction = "Yeeha,oneIraqi",
         .limit = 100,
         .conditions = {destroyed("Mig212"), destroyed("Mig23_C1"), destroyed("Mig252")},
         .sound = "General_31"}),
    /* 3 */
    row({.reaction = "SA2Destroyed",
         .conditions = {destroyed("SA2Radar")},
         .sound = "General_63",
         .soundDelay = 2.0,
         .receivers = {setTrigger("SA2Launcher1", 3)}}),
    /* 4 */
    row({.reaction = "SA3Destroyed",
         .conditions = {destroyed("SA3Radar")},
         .sound = "General_64",
         .soundDelay = 2.0,
         .receivers = {setTrigger("SA3Launcher1", 3)}}),
    /* 5 */
    row({.reaction = "SplashThatMig",
         .limit = 100,
         .conditions = {destroyed("Mig172"), destroyed("Mig251")},
         .sound = "General71",
         .soundDelay = 1.0}),
    /* 6 */
    row({.reaction = "Beutiful",
         .limit = 100,
         .conditions = {destroyed("BMP1"), destroyed("IL761"), destroyed("Mig231"), destroyed("Mig292"),
                        destroyed("T623")},
         .sound = "General78",
         .soundDelay = 1.0}),
    /* 7 */
    row({.reaction = "Fantastic",
         .limit = 100,
         .conditions = {destroyed("Mig29_C1")},
         .sound = "General79",
         .soundDelay = 1.0}),
    /* 8 */
    row({.reaction = "GotHim",
         .limit = 100,
         .conditions = {destroyed("BMP6"), destroyed("Mig171"), destroyed("Mig232"), destroyed("Mig23_C2"),
                        destroyed("Mig291"), destroyed("Zil1")},
         .sound = "General_16",
         .soundDelay = 1.0}),
    /* 9 */
    row({.reaction = "SAMArea",
         .limit = 5,
         .conditions = {reached("SA2Radar", 10000.0, "ContF15E1")},
         .sound = "General68",
         .soundDelay = 2.0}),
    /* 10 */
    row({.reaction = "SieraHotel",
         .limit = 10000,
         .conditions = {destroyed("Mig211"), destroyed("Mig29_C2")},
         .sound = "General70",
         .soundDelay = 2.0}),
};

}  // namespace vantor26
