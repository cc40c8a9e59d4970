// The 6 events of the GlobalCharacter in number order, every limit 100: the
// warning near "Mig23_1C" and the kill calls, each for its own group. The
// entity names keep their hyphens.
#include "vantor27.h"

namespace vantor27 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::reached;

}  // namespace

constexpr std::array<EventSpec, 6> kEvents = {{
    /* 1 */
    {.reaction = "Migs!Migs!",
     .limit = 100,
     .conditions = {reached("ControllableF-22", 10000, "Mig23_1C")},
     .sound = "General_25",
     .soundDelay = 5.0},
    /* 2 */
    {.reaction = "Yeeehaaa!!!",
     .limit = 100,
     .conditions = {destroyed("Mig23_2C"), destroyed("Mig29_1"), destroyed("MirageF-1_1C"), destroyed("SU-35_1")},
     .sound = "General_32",
     .soundDelay = 1.0},
    /* 3 */
    {.reaction = "SplashThatMig",
     .limit = 100,
     .conditions = {destroyed("Mig21_1"), destroyed("Mig23_1C"), destroyed("Mig29_2")},
     .sound = "General71",
     .soundDelay = 1.0},
    /* 4 */
    {.reaction = "HolyCow",
     .limit = 100,
     .conditions = {destroyed("Mig25_2"), destroyed("SU-22_2")},
     .sound = "General80",
     .soundDelay = 1.0},
    /* 5 */
    {.reaction = "GotHim",
     .limit = 100,
     .conditions = {destroyed("Mig21_2"), destroyed("Mig25_1"), destroyed("Mig29_4C"), destroyed("MirageF-1_2C"),
                    destroyed("SU-22_1")},
     .sound = "General_16",
     .soundDelay = 1.0},
    /* 6 */
    {.reaction = "WowWhatABlast",
     .limit = 100,
     .conditions = {destroyed("Mig23_3C"), destroyed("Mig29_3C"), destroyed("SU-35_2")},
     .sound = "General_17",
     .soundDelay = 1.0},
}};

}  // namespace vantor27
