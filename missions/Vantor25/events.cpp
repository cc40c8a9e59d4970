// The 7 events of the GlobalCharacter in number order. Each comments on the
// destruction of an aircraft it watches, or of a runway sensor, with a sound
// and its reaction name; none polls, counts or steers anything. Each looks up
// its sound, then every watched entity right before observing it.
#include "vantor25.h"

namespace vantor25 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;

constexpr double kKill = 1.0;

}  // namespace

constexpr std::array<EventSpec, 7> kEvents = {{
    /* 1 */
    {.reaction = "Yeehaa",
     .limit = 10000,
     .conditions = {destroyed("F16Aggres_2"), destroyed("Mirage_2")},
     .sound = "General_32",
     .soundDelay = kKill},
    /* 2 */
    {.reaction = "LittleRuskie",
     .limit = 10000,
     .conditions = {destroyed("Mirage_1"), destroyed("SU35_2"), destroyed("TU22_4")},
     .sound = "General_37",
     .soundDelay = kKill},
    /* 3 */
    {.reaction = "SieraHotel",
     .limit = 10000,
     .conditions = {destroyed("F16Aggres_1"), destroyed("F4G_2"), destroyed("TU22_3")},
     .sound = "General70",
     .soundDelay = kKill},
    /* 4 */
    {.reaction = "Fantastic",
     .limit = 10000,
     .conditions = {destroyed("F4G_1"), destroyed("TU22_1")},
     .sound = "General79",
     .soundDelay = kKill},
    /* 5 */
    {.reaction = "SplashMig",
     .limit = 10000,
     .conditions = {destroyed("SU35_1")},
     .sound = "General71",
     .soundDelay = kKill},
    /* 6: the four runway sensors */
    {.reaction = "HitRunway",
     .limit = 1000,
     .conditions = {destroyed("SensorA1_1"), destroyed("SensorA1_3"), destroyed("SensorA1_5"), destroyed("SensorA1_7")},
     .sound = "General_47",
     .soundDelay = 3.0},
    /* 7 */
    {.reaction = "LightShow",
     .limit = 10000,
     .conditions = {destroyed("TU22_2")},
     .sound = "General81",
     .soundDelay = 2.0},
}};

}  // namespace vantor25
