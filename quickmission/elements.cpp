/*
 * Builds a ScriptedEvent's invokers, conditions and actions from their type key's code, and gives
 * each kind its work against the host API. Each init parses its three text parameters with
 * parseInt, parseFloat or lookupScriptName and resolves names to entity or sound ids. It returns
 * false on an unknown name or a bad value, but ScriptedEvent keeps the element anyway. Observed
 * invokers react through a fire record the host hands back later, approach invokers in poll, and
 * survival invokers in finalCheck, while the timer only schedules the GlobalCharacter's timer
 * record. Conditions are tested by the event's poll; actions run in order on each reaction.
 */
#include "elements.h"

#include "runtime/character_event.h"
#include "runtime/host_api.h"
#include "script_text.h"

namespace vantor47 {

using runtime::GenericCharacter;
using runtime::hostApi;

// InvokerTimer and every other invoker override this default.
bool Invoker::init(const std::string&, const std::string&, const std::string&) { return false; }
// ActionPassMission and ActionFailMission take no parameters and keep this default.
bool Action::init(const std::string&, const std::string&, const std::string&) { return false; }

namespace {

// "<", "==" and ">"; any other code holds never.
template <class T>
bool compare(int op, T value, T operand) {
  // init only rules out code 0 and its result is ignored, so an action operator such as kAdd (4)
  // can reach here and yields false. For example, kLess with value 1.0 and operand 2.5 is true.
  switch (op) {
    case kLess:
      return value < operand;
    case kEqual:
      return value == operand;
    case kGreater:
      return value > operand;
    default:
      return false;
  }
}

// Invokers

// Destroyed and hit: the host hands the event's fire record to the
// GlobalCharacter when the entity is destroyed or hit.
class InvokerObserved final : public Invoker {
 public:
  InvokerObserved(ScriptedEvent& event, bool hit) : Invoker(event), hit_(hit) {}
  bool init(const std::string& p1, const std::string&, const std::string&) override {
    entityName = p1;
    const std::int32_t id = hostApi.Sim_Behavior_GetEntityId(entityName.c_str());
    // An unknown entity stops init before any record is made, so nothing is observed and this
    // invoker never fires.
    if (id < 0) return false;
    runtime::CharacterEvent* record = GenericCharacter::makeEvent(runtime::kEventFire);
    // GlobalCharacter::attach sets the index before load, so it is valid here; handleEvent uses it
    // to route the fire to events[index].
    record->eventIndex = event_.getIndex();
    if (hit_) {
      hostApi.Sim_Actions_ObserveEventHit(event_.missionEntityId(), id, 0, record);
    } else {
      hostApi.Sim_Actions_ObserveEventDestroyed(event_.missionEntityId(), id, record);
    }
    return true;
  }

 private:
  const bool hit_;
  std::string entityName;
};

// Reach and left fire on a change: `latched` is the last state seen, taken
// first at load, so a subject already there when the mission starts fires
// only after it has gone and come back.
class InvokerApproach final : public Invoker {
 public:
  InvokerApproach(ScriptedEvent& event, bool reach) : Invoker(event), reach_(reach) {}
  // p1 and p2 name the subject and object entities, and p3 is the distance, which must be
  // positive. For example, "500" is passed to the host as 500.0. If the subject is already in the
  // watched state at load, latched starts true.
  bool init(const std::string& p1, const std::string& p2, const std::string& p3) override {
    subjectName = p1;
    objectName = p2;
    subjectId = hostApi.Sim_Behavior_GetEntityId(subjectName.c_str());
    objectId = hostApi.Sim_Behavior_GetEntityId(objectName.c_str());
    distance = parseInt(p3);
    if (subjectId < 0 || objectId < 0 || distance <= 0) return false;
    latched = reach_ ? reached() : left();
    return true;
  }
  // Trace for reach: while unlatched, the first poll where reached() holds reacts and latches.
  // Only a later left() unlatches it, after which the next arrival reacts again. reached() and
  // left() are separate host queries, so a poll where neither holds changes nothing.
  bool poll() override {
    if (!latched) {
      if (reach_ ? reached() : left()) {
        event_.react();
        latched = true;
      }
    } else if (reach_ ? left() : reached()) {
      latched = false;
    }
    return false;
  }

 private:
  bool reached() const {
    return hostApi.Sim_Behavior_IsEntityReached(subjectId, static_cast<double>(distance), objectId) != 0;
  }
  bool left() const {
    return hostApi.Sim_Behavior_IsEntityLeft(subjectId, static_cast<double>(distance), objectId) != 0;
  }

  const bool reach_;
  std::string subjectName;
  std::string objectName;
  std::int32_t subjectId = -1;
  std::int32_t objectId = -1;
  std::int32_t distance = 0;
  bool latched = false;
};

class InvokerSurvived final : public Invoker {
 public:
  using Invoker::Invoker;
  bool init(const std::string& p1, const std::string&, const std::string&) override {
    entityName = p1;
    entityId = hostApi.Sim_Behavior_GetEntityId(entityName.c_str());
    return entityId >= 0;
  }
  // Called from ScriptedEvent::terminate, so aliveness is judged at that moment only. The reaction
  // is still subject to suspension and maxExecutions in update.
  bool finalCheck() override {
    if (hostApi.Sim_Conditions_IsEntityAlive(entityId) != 0) event_.react();
    return false;
  }

 private:
  std::string entityName;
  std::int32_t entityId = -1;
};

// Never makes its event react: its tick, after the delay, polls every event.
class InvokerTimer final : public Invoker {
 public:
  using Invoker::Invoker;
  // Each init schedules the shared timer record once, so a timer yields one poll of every event of
  // the GlobalCharacter, not only its own. For example, "30" schedules it 30.0 ahead. A delay of
  // zero or less schedules nothing.
  bool init(const std::string& p1, const std::string&, const std::string&) override {
    const std::int32_t delay = parseInt(p1);
    if (delay <= 0) return false;
    hostApi.Sim_Behavior_Schedule(event_.missionEntityId(), static_cast<double>(delay), event_.global().timerRecord());
    return true;
  }
};

// Conditions

class ConditionVariable final : public Condition {
 public:
  using Condition::Condition;
  // p1 is the variable number, p2 the operator name and p3 a float operand. For example, variable
  // 3 holding 1.0 tested with kLess against 2.5 holds.
  bool init(const std::string& p1, const std::string& p2, const std::string& p3) override {
    variableNumber = parseInt(p1);
    op = lookupScriptName(p2);
    operand = parseFloat(p3);
    return op != 0;
  }
  bool evaluate() override { return compare(op, GenericCharacter::getMissionVariable(variableNumber), operand); }

 private:
  std::int32_t variableNumber = 0;
  int op = -1;
  float operand = 0.0f;
};

class ConditionRandom final : public Condition {
 public:
  using Condition::Condition;
  // The operand must lie in 0 to 100, and the draw is taken fresh on every evaluation, so the test
  // repeats at each poll.
  bool init(const std::string& p1, const std::string& p2, const std::string&) override {
    op = lookupScriptName(p1);
    operand = parseInt(p2);
    return operand >= 0 && operand <= 100 && op != 0;
  }
  bool evaluate() override {
    const float draw = hostApi.Sim_BConditions_Random(event_.missionEntityId());
    return compare(op, draw, static_cast<float>(operand));
  }

 private:
  int op = -1;
  std::int32_t operand = 0;
};

// The integer operand is compared as a float against the host's time. addCondition stores this
// kind apart as the event's gating time condition.
class ConditionTime final : public Condition {
 public:
  using Condition::Condition;
  bool init(const std::string& p1, const std::string& p2, const std::string&) override {
    op = lookupScriptName(p1);
    operand = parseInt(p2);
    return operand >= 0 && op != 0;
  }
  bool evaluate() override { return compare(op, hostApi.Sim_Behavior_GetTime(), static_cast<float>(operand)); }

 private:
  int op = -1;
  std::int32_t operand = 0;
};

// Actions

class ActionSound final : public Action {
 public:
  using Action::Action;
  // The sound id is resolved once here; execute only replays it.
  bool init(const std::string& p1, const std::string&, const std::string&) override {
    soundName = p1;
    soundId = hostApi.Sim_Behavior_GetSoundId(soundName.c_str());
    return soundId >= 0;
  }
  bool execute() override {
    hostApi.Sim_Script_TplayMessage(soundId);
    return true;
  }

 private:
  std::string soundName;
  std::int32_t soundId = -1;
};

// A new record for every execution: the host may still hold the last one.
class ActionCommand final : public Action {
 public:
  using Action::Action;
  // A formation name is required, and the command code comes from lookupScriptName.
  bool init(const std::string& p1, const std::string& p2, const std::string&) override {
    formationName = p1;
    commandCode = lookupScriptName(p2);
    return !formationName.empty() && commandCode != 0;
  }
  bool execute() override {
    runtime::CharacterEvent* record = GenericCharacter::makeEvent(runtime::kEventCommand);
    record->command = commandCode;
    hostApi.Sim_Actions_SendCommandToFormation(formationName.c_str(), record);
    return true;
  }

 private:
  std::string formationName;
  std::int32_t commandCode = -1;
};

class ActionDebrief final : public Action {
 public:
  using Action::Action;
  bool init(const std::string& p1, const std::string&, const std::string&) override {
    debriefText = p1;
    return true;
  }
  bool execute() override {
    hostApi.Sim_Actions_SubmitDebriefEvent(debriefText.c_str());
    return true;
  }

 private:
  std::string debriefText;
};

class ActionVariable final : public Action {
 public:
  using Action::Action;
  // The operator is expected in kAdd to kAssign (4 to 6).
  bool init(const std::string& p1, const std::string& p2, const std::string& p3) override {
    variableNumber = parseInt(p1);
    op = lookupScriptName(p2);
    operand = parseFloat(p3);
    return op != 0;
  }
  // Example: kAdd with operand 1.5 on variable 2 calls addToMissionVariable(2, 1.5). Condition
  // operators 1 to 3 fall to default and change nothing, yet still count as executed.
  bool execute() override {
    switch (op) {
      case kAdd:
        GenericCharacter::addToMissionVariable(variableNumber, operand);
        break;
      case kSubtract:
        GenericCharacter::subtractFromMissionVariable(variableNumber, operand);
        break;
      case kAssign:
        GenericCharacter::setMissionVariable(variableNumber, operand);
        break;
      default:
        break;
    }
    return true;
  }

 private:
  std::int32_t variableNumber = 0;
  int op = -1;
  float operand = 0.0f;
};

class ActionPassMission final : public Action {
 public:
  using Action::Action;
  // Both mission outcomes are reported for the GlobalCharacter's entity id.
  bool execute() override {
    hostApi.Sim_Script_TmissionPassed(event_.missionEntityId());
    return true;
  }
};

class ActionFailMission final : public Action {
 public:
  using Action::Action;
  bool execute() override {
    hostApi.Sim_Script_TmissionFailed(event_.missionEntityId());
    return true;
  }
};

}  // namespace

// Destroy and hit share InvokerObserved and reach and left share InvokerApproach, told apart by
// the flag. A key of another group, such as a condition code 6 placed in the invoker text, returns
// null and addInvoker drops it.
std::unique_ptr<Invoker> makeInvoker(int code, ScriptedEvent& event) {
  switch (code) {
    case kInvokerDestroy:
      return std::make_unique<InvokerObserved>(event, false);
    case kInvokerHit:
      return std::make_unique<InvokerObserved>(event, true);
    case kInvokerReach:
      return std::make_unique<InvokerApproach>(event, true);
    case kInvokerLeft:
      return std::make_unique<InvokerApproach>(event, false);
    case kInvokerSurvived:
      return std::make_unique<InvokerSurvived>(event);
    case kInvokerTimer:
      return std::make_unique<InvokerTimer>(event);
    default:
      return nullptr;
  }
}

std::unique_ptr<Condition> makeCondition(int code, ScriptedEvent& event) {
  switch (code) {
    case kConditionVariable:
      return std::make_unique<ConditionVariable>(event);
    case kConditionRandom:
      return std::make_unique<ConditionRandom>(event);
    case kConditionTime:
      return std::make_unique<ConditionTime>(event);
    default:
      return nullptr;
  }
}

std::unique_ptr<Action> makeAction(int code, ScriptedEvent& event) {
  switch (code) {
    case kActionSound:
      return std::make_unique<ActionSound>(event);
    case kActionCommand:
      return std::make_unique<ActionCommand>(event);
    case kActionDebrief:
      return std::make_unique<ActionDebrief>(event);
    case kActionVariable:
      return std::make_unique<ActionVariable>(event);
    case kActionPassMission:
      return std::make_unique<ActionPassMission>(event);
    case kActionFailMission:
      return std::make_unique<ActionFailMission>(event);
    default:
      return nullptr;
  }
}

}  // namespace vantor47
