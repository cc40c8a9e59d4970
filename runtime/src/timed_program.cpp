/*
 * Runs a table-driven state machine for a character. reset looks up the table's names into ids and
 * starts at state 1 with a spent timer. Each update subtracts the owner's call interval; once the
 * timer runs out, it runs the actions of the row for the current state, moves to that row's next
 * state and loads its timer. Actions become host script calls, some of them referring to looked-up
 * ids by index. Motion programs also put the owner's entity to sleep on suspend and wake it on
 * resume.
 */
#include "runtime/timed_program.h"

#include "runtime/character.h"
#include "runtime/host_api.h"

namespace runtime {

TimedProgram::TimedProgram(GenericCharacter* owner, const ProgramSpec& table) : Behavior(owner), table(table) {
  name = table.className;
}

void TimedProgram::reset() {
  state = 1;
  timer = 0.0f;
  for (std::size_t i = 0; i < table.lookups.size(); ++i) {
    const Lookup& lookup = table.lookups[i];
    // Sound and entity ids share one array, indexed as the table's look-ups are; actions refer to
    // them by ref.
    ids[i] = lookup.kind == LookupKind::Sound ? hostApi.Sim_Behavior_GetSoundId(lookup.name)
                                              : hostApi.Sim_Behavior_GetEntityId(lookup.name);
  }
}

void TimedProgram::update() {
  if (suspended || state == kStateEnded) return;
  timer -= owner->getCallInterval();
  if (timer > 0.0f) return;  // a timer that is not a number runs out too
  // Only the first row whose state matches runs. With no matching row, state and timer stay as
  // they are, so the spent timer is retried on each update.
  for (const ProgramState& row : table.states) {
    if (row.state != state) continue;
    for (const ProgramAction& action : row.actions) run(action);
    state = row.next;
    // Example: with interval 1.0 and a row timer of 3.0, the timer goes to 2, 1, then 0. The third
    // update therefore runs the next row.
    timer = row.timer;
    return;
  }
}

void TimedProgram::suspend() {
  Behavior::suspend();
  if (table.kind == ProgramKind::Motion) hostApi.Sim_Script_Sleep(owner->getEntityId());
}

void TimedProgram::resume() {
  Behavior::resume();
  // The wake-up is skipped when Behavior::resume left the program suspended because it was
  // terminated.
  if (table.kind == ProgramKind::Motion && !suspended) hostApi.Sim_Script_WakeUp(owner->getEntityId());
}

void TimedProgram::setState(std::int32_t s) {
  state = s;
  // A zero timer makes the update below run the new state's row at once, unless the program is
  // suspended or ended.
  timer = 0.0f;
  update();
}

void TimedProgram::run(const ProgramAction& action) {
  const std::int32_t own = owner->getEntityId();
  switch (action.op) {
    case ProgramOp::None:
      break;
    case ProgramOp::SensorOn:
      hostApi.Sim_Script_TsensorOn(own);
      break;
    case ProgramOp::SensorOff:
      hostApi.Sim_Script_TsensorOff(own);
      break;
    case ProgramOp::ShieldOn:
      hostApi.Sim_Script_TshieldOn(own);
      break;
    case ProgramOp::ShieldOff:
      hostApi.Sim_Script_TshieldOff(own);
      break;
    case ProgramOp::VisibleOn:
      hostApi.Sim_Script_TvisibleOn(own);
      break;
    case ProgramOp::VisibleOff:
      hostApi.Sim_Script_TvisibleOff(own);
      break;
    case ProgramOp::EnableCombat:
      hostApi.Sim_Script_TenableCombat(own);
      break;
    case ProgramOp::DisableCombat:
      hostApi.Sim_Script_TdisableCombat(own);
      break;
    case ProgramOp::Explode:
      hostApi.Sim_Script_Texplode(own);
      break;
    case ProgramOp::MissionPassed:
      hostApi.Sim_Script_TmissionPassed(own);
      break;
    case ProgramOp::MissionFailed:
      hostApi.Sim_Script_TmissionFailed(own);
      break;
    case ProgramOp::DisableATC:
      hostApi.Sim_Actions_DisableATC(own);
      break;
    case ProgramOp::Hover:
      hostApi.Sim_Script_Mhover(own);
      break;
    case ProgramOp::LaunchAtTarget:
      hostApi.Sim_Script_TlaunchAtTarget(own, ids[action.ref], action.value);
      break;
    case ProgramOp::YawToTarget:
      hostApi.Sim_Script_MyawToTarget(own, ids[action.ref]);
      break;
    case ProgramOp::PlayMessage:
      hostApi.Sim_Script_TplayMessage(ids[action.ref]);
      break;
    case ProgramOp::TrackPath:
      hostApi.Sim_Script_MtrackPath(own, action.text, action.value, action.a, action.b, action.c, action.seconds);
      break;
    case ProgramOp::DisplayText:
      hostApi.Sim_Script_TdisplayText(own, action.text);
      break;
    case ProgramOp::FireEvent: {
      CharacterEvent* record = GenericCharacter::makeEvent(kEventFire);
      record->eventIndex = action.value;
      // The fire record is sent to entity 0 with no delay, carrying the action's value as its
      // event number.
      hostApi.Sim_Behavior_Schedule(0, 0.0, record);
      break;
    }
    case ProgramOp::SetDesignation:
      hostApi.Sim_Actions_SetDesignation(own, action.value);
      break;
  }
}

}  // namespace runtime
