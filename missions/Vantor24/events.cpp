// The 11 events of the GlobalCharacter in number order: an approach report,
// four messages that only a fire record from outside sets off, and six
// destroyed fighters.
#include "vantor24.h"

namespace vantor24 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;

}  // namespace

constexpr std::array<EventSpec, 11> kEvents = {{
    /* 1 */
    {.reaction = "sixth",
     .conditions = {reached("Austin_1", 25000.0, "mig11")},
     .sound = "Halvane6",
     .poll = PollMode::Latched},
    /* 2 */ {.reaction = "ninth", .sound = "Halvane9"},
    /* 3 */ {.reaction = "ev15", .sound = "HalVane15"},
    /* 4 */ {.reaction = "ev16", .sound = "HalVane16"},
    /* 5 */ {.reaction = "ev17", .sound = "HalVane17"},
    /* 6 */
    {.reaction = "Mig1_down", .conditions = {destroyed("mig11")}, .sound = "General_16", .debrief = "Mig29_hit"},
    /* 7 */ {.reaction = "Mig2_down", .conditions = {destroyed("mig12")}, .sound = "General71"},
    /* 8 */ {.reaction = "Mig3_down", .conditions = {destroyed("mir1")}, .sound = "General78", .debrief = "F1_hit"},
    /* 9 */ {.reaction = "Mig4_down", .conditions = {destroyed("mir2")}, .sound = "General70"},
    /* 10 */ {.reaction = "Mig5_down", .conditions = {destroyed("mig22")}, .sound = "General_56"},
    /* 11 */ {.reaction = "Mig6_down", .conditions = {destroyed("migw21")}, .sound = "General_31"},
}};

}  // namespace vantor24
