// The 7 events of the GlobalCharacter in number order. Mission variable 1
// counts the supply carriers destroyed, 2 the intruders downed. Each event
// looks its literals up in the order listed, before it observes anything.
#include "vantor30.h"

namespace vantor30 {

namespace {

using runtime::CountAndFire;
using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::AllFirst;
constexpr CountAndFire kSuppliesDown{1, 2.0f, 5};
constexpr CountAndFire kIntrudersDown{2, 7.0f, 7};

}  // namespace

constexpr std::array<EventSpec, 7> kEvents = {{
    /* 1 */
    {.reaction = "Scramble Buick",
     .conditions = {reached("Buick1", 25000, "IntruderB1")},
     .sound = "Felmark3.wav",
     .lookups = kListed},
    /* 2 */ {.reaction = "Supply Hit", .conditions = {hit("Supply1")}, .sound = "Felmark7.wav", .lookups = kListed},
    /* 3: the second pair is IntruderA2 and Austin1 */
    {.reaction = "Close to Supply",
     .limit = 3,
     .conditions = {reached("IntruderA1", 7200, "Supply1"), reached("IntruderA2", 7200, "Austin1"),
                    reached("IntruderA3", 7200, "Supply1"), reached("IntruderB1", 7200, "Supply1"),
                    reached("IntruderB2", 7200, "Supply1"), reached("IntruderC1", 7200, "Supply1"),
                    reached("IntruderC2", 7200, "Supply1")},
     .sound = "Felmark5.wav",
     .lookups = kListed},
    /* 4 */
    {.reaction = "Count supply down",
     .limit = 2,
     .conditions = {destroyed("Supply1"), destroyed("Supply2")},
     .steps = &countAndFire<kSuppliesDown>,
     .lookups = kListed},
    /* 5 */
    {.reaction = "Mission lose",
     .debrief = "both cargos down",
     .receivers = {setTrigger("Lose_Sensor", 2)},
     .lookups = kListed},
    /* 6 */
    {.reaction = "C enemies downed",
     .limit = 7,
     .conditions = {destroyed("IntruderA1"), destroyed("IntruderA2"), destroyed("IntruderA3"), destroyed("IntruderB1"),
                    destroyed("IntruderB2"), destroyed("IntruderC1"), destroyed("IntruderC2")},
     .steps = &countAndFire<kIntrudersDown>,
     .lookups = kListed},
    /* 7 */
    {.reaction = "Exploe left snsr", .receivers = {setTrigger("Enemies_left_snsr", 2)}, .lookups = kListed},
}};

}  // namespace vantor30
