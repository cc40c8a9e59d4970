// The 22 events of the GlobalCharacter, in number order. They only observe:
// each reaction plays its sound without delay, the four target events submit
// a debriefing event, and every reaction names itself; none has a step
// sequence, sends a record or touches a mission variable. Events 2, 3 and 4
// react twice, every other once.
//
// Above each row, what its reset looks up, in order: the sound, the polled
// pairs' entities, each name once, subject before object; then each
// observed target just before it is handed to the host; then the latches
// are armed.
#include "vantor17.h"

namespace vantor17 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;

constexpr EventSpec event(Conditions conditions, const char* sound, const char* reaction, std::int32_t limit = 1,
                          const char* debrief = nullptr) {
  EventSpec table;
  table.reaction = reaction;
  table.limit = limit;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = 0.0;
  table.debrief = debrief;
  table.poll = PollMode::Latched;
  table.lookups = ResetLookups::OncePerName;
  return table;
}

}  // namespace

constexpr std::array<EventSpec, 22> kEvents = {
    /*  1: "nuclear2"; "Watch5", "redb2", "rtarget1", "redb4", "rtarget2", "redb1", "redb3" */
    event({reached("Watch5", 20000.0, "redb2"), reached("redb2", 20000.0, "rtarget1"),
           reached("redb4", 20000.0, "rtarget2"), reached("rtarget1", 20000.0, "redb1"),
           reached("rtarget2", 20000.0, "redb3")},
          "nuclear2", "Oneisgettingaway!"),
    /*  2: "nuclear3"; "Buick_1", "mig23e3", "Def_14", "interr2", "interr21", "bbr2"; "redb2" */
    event({destroyed("redb2"), reached("Buick_1", 40000.0, "mig23e3"), reached("Def_14", 55000.0, "Buick_1"),
           reached("interr2", 60000.0, "Buick_1"), reached("interr21", 60000.0, "bbr2")},
          "nuclear3", "Buick bandits!", 2),
    /*  3: "nuclear4"; "Corvette_1", "mige21", "Def19", "Def_10", "Watch6", "redb1", "mige1", "rtarget1";
           "mig23e32" */
    event({destroyed("mig23e32"), reached("Corvette_1", 40000.0, "mige21"), reached("Def19", 55000.0, "Corvette_1"),
           reached("Def_10", 55000.0, "Corvette_1"), reached("Watch6", 60000.0, "redb1"),
           reached("mige1", 55000.0, "Corvette_1"), reached("redb1", 55000.0, "rtarget1")},
          "nuclear4", "Corvette bandits!", 2),
    // The fifth pair, (mige21, 55000, Corvette_1), is list C's, as the mission has it.
    /*  4: "nuclear5"; "BlueFac1", "redb4", "DEf18", "Dodge_1", "interr21", "Mig15", "mige21", "Corvette_1",
           "redb3", "rtarget2"; "Kestrow6" */
    event({destroyed("Kestrow6"), reached("BlueFac1", 65000.0, "redb4"), reached("DEf18", 60000.0, "Dodge_1"),
           reached("Dodge_1", 40000.0, "interr21"), reached("Mig15", 55000.0, "Dodge_1"),
           reached("mige21", 55000.0, "Corvette_1"), reached("redb3", 50000.0, "rtarget2")},
          "nuclear5", "Dodge bandits!", 2),
    /*  5: "General_16"; "interr21", "mige1", "mige21" */
    event({destroyed("interr21"), destroyed("mige1"), destroyed("mige21")}, "General_16", "Splash one!"),
    /*  6: "General_17"; "redb1", "redb3" */
    event({destroyed("redb1"), destroyed("redb3")}, "General_17", "B-52 down"),
    /*  7: "General70"; "mig23e3" */
    event({destroyed("mig23e3")}, "General70", "Mig down!"),
    // Events 8, 17, 18 and 20 have no condition: only a record from the host fires them.
    /*  8: "General78" */
    event({}, "General78", "Austin splashed two heavies."),
    /*  9: "General80"; "redb4" */
    event({destroyed("redb4")}, "General80", "Corvette splashed 2 heavies."),
    /* 10: "nuclear8"; "rtarget1" */
    event({destroyed("rtarget1")}, "nuclear8", "Red target 1 des.", 1, "Blue factory hit"),
    /* 11: "nuclear8"; "rtarget2" */
    event({destroyed("rtarget2")}, "nuclear8", "Red target 2 des.", 1, "Blue power plant hit."),
    /* 12: "nuclear6"; "btarget1" */
    event({destroyed("btarget1")}, "nuclear6", "Blue target 1 des.", 1, "Red fac des"),
    /* 13: "nuclear7"; "btarget2" */
    event({destroyed("btarget2")}, "nuclear7", "Blue target 2 des.", 1, "Red power plant des"),
    /* 14: "General_2"; "Buick_2", "Power3" */
    event({reached("Buick_2", 35000.0, "Power3")}, "General_2", "Buick_IP"),
    /* 15: "General_3"; "Corvette_2", "redb3" */
    event({reached("Corvette_2", 40000.0, "redb3")}, "General_3", "Corvette_IP"),
    /* 16: "General_4"; "Dodge_2", "btarget2" */
    event({reached("Dodge_2", 40000.0, "btarget2")}, "General_4", "Dodge_IP"),
    /* 17: "General_32" */
    event({}, "General_32", "DEF1_DWN"),
    /* 18: "General70" */
    event({}, "General70", "Def2_dwn"),
    /* 19: "nuclear1"; "Def_12", "Austin_1", "mig23e3", "mig23e32" */
    event({reached("Def_12", 55000.0, "Austin_1"), reached("mig23e3", 50000.0, "Austin_1"),
           reached("mig23e32", 55000.0, "Austin_1")},
          "nuclear1", "Austin_bandits"),
    /* 20: "General70" */
    event({}, "General70", "Def3_dwn"),
    /* 21: "Quessel10"; "bb21" */
    event({destroyed("bb21")}, "Quessel10", "Bfacdes"),
    /* 22: "Quessel9"; "bbr1" */
    event({destroyed("bbr1")}, "Quessel9", "BPPdes"),
};

}  // namespace vantor17
