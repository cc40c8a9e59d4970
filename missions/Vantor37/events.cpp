// The 16 events of the GlobalCharacter in number order. The launch events
// order the missile boats RedBoat1 and RedBoat2 to launch; the others play a
// radio sound, and the first loss of one of the six gun boats (RedBoat3 to
// RedBoat6, RedBoat8, RedBoat9) goes to the debriefing as a civilian ship
// down. Each event looks up its conditions' entities, then its receivers,
// each name once, before it arms its latches or observes.
#include "vantor37.h"

namespace vantor37 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::ConditionsFirst;
constexpr PollMode kLatched = PollMode::Latched;

}  // namespace

constexpr std::array<EventSpec, 16> kEvents = {{
    /* 1 */
    {.reaction = "StertShoting1",
     .limit = 100,
     .conditions = {reached("RedBoat1", 10000.0, "Austin_1"), reached("RedBoat2", 9000.0, "Austin_1")},
     .receivers = {setTrigger("RedBoat1", 2), setTrigger("RedBoat2", 2)},
     .poll = kLatched,
     .lookups = kListed},
    /* 2 */
    {.reaction = "Sivil_ShipDown",
     .conditions = {destroyed("RedBoat3"), destroyed("RedBoat4"), destroyed("RedBoat5"), destroyed("RedBoat6"),
                    destroyed("RedBoat8"), destroyed("RedBoat9")},
     .sound = "Gorvash3",
     .debrief = "Sivilian_Ship_Down",
     .lookups = kListed},
    /* 3 */
    {.reaction = "lots_of_Ships",
     .conditions = {reached("Austin_1", 16000.0, "RedBoat1"), reached("Austin_3", 13000.0, "RedBoat1"),
                    reached("Austin_4", 12000.0, "RedBoat1")},
     .sound = "Gorvash1",
     .poll = kLatched,
     .lookups = kListed},
    /* 4 */
    {.reaction = "Dont_Hit_sivil",
     .conditions = {reached("AAA1", 18000.0, "Austin_1")},
     .sound = "Gorvash2",
     .poll = kLatched,
     .lookups = kListed},
    /* 5 */
    {.reaction = "LaunchAtBuick",
     .limit = 100,
     .conditions = {reached("Buick_1", 10000.0, "RedBoat3")},
     .receivers = {setTrigger("RedBoat1", 3)},
     .poll = kLatched,
     .lookups = kListed},
    /* 6 */
    {.reaction = "LaunchAtBuick2",
     .conditions = {reached("RedBoat5", 8000.0, "Buick_1"), reached("RedBoat8", 10000.0, "Buick_1")},
     .receivers = {setTrigger("RedBoat2", 4), setTrigger("RedBoat1", 4)},
     .poll = kLatched,
     .lookups = kListed},
    /* 7 */
    {.reaction = "LaunchatAustin2",
     .conditions = {reached("RedBoat7", 7000.0, "Austin_1")},
     .receivers = {setTrigger("RedBoat2", 3), setTrigger("RedBoat1", 3)},
     .poll = kLatched,
     .lookups = kListed},
    /* 8 */
    {.reaction = "Yeha1",
     .conditions = {destroyed("Red_1")},
     .sound = "General_16",
     .soundDelay = 3.0,
     .lookups = kListed},
    /* 9 */
    {.reaction = "Yeha2",
     .conditions = {destroyed("Red_5")},
     .sound = "General80",
     .soundDelay = 2.0,
     .lookups = kListed},
    /* 10 */
    {.reaction = "Yeha3",
     .conditions = {destroyed("RedBoat7"), destroyed("Red_7")},
     .sound = "General79",
     .lookups = kListed},
    /* 11 */
    {.reaction = "LaunchAtBuick3",
     .limit = 100,
     .conditions = {reached("RedBoat6", 6000.0, "Buick_1")},
     .receivers = {setTrigger("RedBoat2", 4), setTrigger("RedBoat1", 3)},
     .poll = kLatched,
     .lookups = kListed},
    /* 12 */
    {.reaction = "LancAtBuick2_1",
     .conditions = {reached("RedBoat3", 7000.0, "Buick_2")},
     .receivers = {setTrigger("RedBoat1", 6)},
     .poll = kLatched,
     .lookups = kListed},
    /* 13 */
    {.reaction = "WichOneFire",
     .conditions = {reached("Austin_2", 10000.0, "RedBoat1"), reached("RedBoat4", 12000.0, "Austin_1"),
                    reached("RedBoat9", 12000.0, "Austin_2")},
     .sound = "Gorvash4",
     .poll = kLatched,
     .lookups = kListed},
    /* 14 */
    {.reaction = "YehaBoat1", .conditions = {destroyed("RedBoat1")}, .sound = "General_34", .lookups = kListed},
    /* 15 */
    {.reaction = "YehaBoat2", .conditions = {destroyed("RedBoat2")}, .sound = "General79", .lookups = kListed},
    /* 16: the class name drops the apostrophe */
    {.reaction = "MiG'sComing",
     .conditions = {reached("Red_5", 20000.0, "Austin_1"), reached("Red_6", 20000.0, "Austin_1")},
     .sound = "Ulvane4",
     .poll = kLatched,
     .lookups = kListed},
}};

}  // namespace vantor37
