// The host simulator's exported functions, in binding order, each with its one
// signature. Everything that names a host function expands this list: the
// module's table and its binding, and the stand-in host's exports, so the two
// sides cannot disagree on a name, an order or a type.
//
// X(result, name, (parameters), (argument names))
#pragma once

#include <cstdint>

namespace runtime {
// Only declared here, because every row of the list takes the record by pointer, so an incomplete
// type is enough. That way a file that expands the list does not have to include
// character_event.h. The rows write runtime::CharacterEvent in full because the list is expanded
// in whatever scope the expanding file chooses, not only inside this namespace.
struct CharacterEvent;
}

// An 8-bit host boolean; callers compare it as their step says (is 1 / is 0).
using bool8 = std::uint8_t;

// Each row gives X four things: the result type, the exported name, the parenthesised parameter
// list, and the bare argument names. With these an expansion can declare a function pointer
// (HostApi writes result(*name) params;) and forward a call with args. A row's position is its
// binding order, so inserting a row mid-list moves every later one. The host keeps the record
// pointers given to the Observe, Unobserve, Schedule and SendCommandToFormation rows, so those
// records come from eventPool. The four GetEvent text rows fill the caller's buffer up to capacity
// and return the count that splitTokens takes.
#define VANTOR_HOST_FUNCTIONS(X) \
  X(void, Sim_BActions_Straight, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Shandel, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Himelman, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Split_s, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_DogChase, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Horizontal, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_RunAway, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions__90Deg, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_TailClear, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_CloseFormation, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_TacticalFormation, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Popup, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_LevelRelease, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_DiveBomb, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_HoldPosition, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Navigate, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_GoHome, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Waypoint, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_LandPattern, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_Takeoff, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_LaunchWeapon, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_DropFlares, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_DropChaff, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_NextAAMissile, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_NextAGMissile, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_RadarMissile, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_HeatMissile, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_Gun, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_IronBomb, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_LaserGuided, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_BActions_NextAirTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_NextGroundTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_FindBestTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_RadarActive, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_RadarPassive, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_ResponseVal, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_StartCombat, (int32_t entityId), (entityId)) \
  X(void, Sim_BActions_StopCombat, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_ResumePrevMotion, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_ObserveEventDestroyed, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_ObserveEventHit, (int32_t observerId, int32_t observedId, int32_t flag, runtime::CharacterEvent* record), (observerId, observedId, flag, record)) \
  X(void, Sim_Actions_ObserveEventEnemyAALaunch, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_ObserveEventAAGunHits, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_ObserveEventSAMLaunch, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_ObserveEventAAAFire, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_ObserveEventRWRSAMWarning, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_Unobserve, (int32_t observerId, int32_t observedId, runtime::CharacterEvent* record), (observerId, observedId, record)) \
  X(void, Sim_Actions_SubmitDebrief, (const char* text), (text)) \
  X(void, Sim_Actions_SubmitDebriefEvent, (const char* text), (text)) \
  X(void, Sim_Actions_ResetWingmanCommand, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SetLights, (int32_t entityId, int32_t on), (entityId, on)) \
  X(void, Sim_Actions_PlaySound, (int32_t speakerId, int32_t soundId, double delaySeconds, int32_t flag), (speakerId, soundId, delaySeconds, flag)) \
  X(void, Sim_Actions_BreakFromFormation, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SetRWRAppearanceMode, (int32_t entityId, int32_t mode), (entityId, mode)) \
  X(void, Sim_Actions_SortAirTargets, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_DropBombFromHeight, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_Strafe, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnPlayer, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnAirThreat, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnGroundThreat, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnPrimaryTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnSecondaryTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LockOnPrimaryTargetClosestAirThreat, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SetFormationType, (int32_t entityId, int32_t hostFormationType, int32_t flag), (entityId, hostFormationType, flag)) \
  X(void, Sim_Actions_SetFormationSpreadDistanceMode, (int32_t entityId, int32_t on), (entityId, on)) \
  X(void, Sim_Actions_PlayFrase, (int32_t entityId, const char* phraseName, int32_t variant), (entityId, phraseName, variant)) \
  X(void, Sim_Actions_ChangeToHARM, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_Actions_DropFuelTanks, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_LogMessage, (const char* text), (text)) \
  X(void, Sim_Actions_SetDesignation, (int32_t entityId, int32_t on), (entityId, on)) \
  X(void, Sim_Actions_SetTargetDesignation, (int32_t entityId, int32_t on), (entityId, on)) \
  X(void, Sim_Actions_ChangeToLGB, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_Actions_ChangeToTV, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_Actions_ChangeToMavrik, (int32_t entityId, int32_t arg1, int32_t arg2, int32_t arg3), (entityId, arg1, arg2, arg3)) \
  X(void, Sim_Actions_PassControlToPlayer, (int32_t entityId, int32_t value), (entityId, value)) \
  X(void, Sim_Actions_MakeWSOLockOnAirTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_MakeWSOLockOnGroundTarget, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_MakeWSODesignatePrimary, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_HandleILSSounds, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_DisableATC, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SetATC, (int32_t entityId, int32_t on), (entityId, on)) \
  X(void, Sim_Actions_Refuel, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SkipWaypoints, (int32_t entityId, int32_t count), (entityId, count)) \
  X(void, Sim_Actions_SetNewCharacter, (int32_t entityId, const char* hostCharacterName), (entityId, hostCharacterName)) \
  X(void, Sim_Actions_SetInitialCharacter, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_RescheduleTakeoffToNow, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SetMissionFailedIfNotPassed, (int32_t entityId), (entityId)) \
  X(void, Sim_Actions_SendCommandToFormation, (const char* formationName, runtime::CharacterEvent* record), (formationName, record)) \
  X(bool8, Sim_BConditions_TargetIsAnAirTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_PrimaryTarget, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_ResponseValue, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_EntityAltitude, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_Heading, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_Velocity, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_G, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_LineOfSight, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetAltitude, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetAspectAngle, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetHeading, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetVelocity, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetRange, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetClosingVelocity, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_Random, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetDeltaHight, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_TargetG, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_LowerThanTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_WingmanDistroyed, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_DistanceToPrimaryTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_PrimaryTargetDestroyed, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_BConditions_LastWingmanCommand, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_BConditions_FlightStageCondition, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetNotInCombat, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetDestroyed, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_BConditions_CurrentWayPoint, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetIsHuman, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_DamageValue, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetLocked, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetMissed, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_RwrWarning, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_SomeoneLockedOnTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_SomeoneLockedOnWingman, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetLockedOnWingman, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetIsWingmanSelectedTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_TargetInCurrentMissileDLZ, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_BConditions_WeaponCount, (int32_t entityId), (entityId)) \
  X(float, Sim_BConditions_FuelLeft, (int32_t entityId), (entityId)) \
  X(bool8, Sim_BConditions_WingmanOnGround, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsEntityAlive, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetLastBehaviorApiError, (), ()) \
  X(bool8, Sim_Conditions_IsLightsOn, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsControlledByPlayer, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetMyFormationPosition, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetSecondaryTargetDistance, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetLeaderPrimaryTargetDistance, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsSecondaryTargetAlive, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsFormationMemberAirborne, (int32_t entityId, int32_t memberIndex), (entityId, memberIndex)) \
  X(int32_t, Sim_Conditions_GetNearestTankerDistance, (int32_t entityId, int32_t selector), (entityId, selector)) \
  X(bool8, Sim_Conditions_AreElementsSeparated, (int32_t entityId), (entityId)) \
  X(float, Sim_Conditions_GetCharacterCallInterval, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetDistanceToClosestAirThreat, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsSAMLaunched, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsAAMissileLaunched, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetDistanceToClosingMissile, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfBullets, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfHeatMissiles, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfRadarMissiles, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfGPBombs, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfTVMissiles, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfMavrikMissiles, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfHARMMissiles, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfLGBBombs, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfAGWeapons, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetNumberOfAAMissiles, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsLaserPodAvailable, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsLeaderControlledByPlayer, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_AreFuelTanksCarried, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsLeaderLockedOnAirTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsLeaderLockedOnGroundTarget, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsAnyTargetInPlayerRadar, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsAnyMemberOnMyPrimary, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsAnyMemberOnMySecondary, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsAnyMemberOnMyTarget, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetDistanceToPrimaryAirThreat, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetFormationSize, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetTargetFormationPosition, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsTargetLockedOnMyFormation, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Conditions_GetAGL, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsSpeedBrakeOn, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_AreFlapsExtended, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsGearDown, (int32_t entityId), (entityId)) \
  X(float, Sim_Conditions_GetRoll, (int32_t entityId), (entityId)) \
  X(float, Sim_Conditions_GetPitch, (int32_t entityId), (entityId)) \
  X(float, Sim_Conditions_GetThrust, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsTargetDesignated, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsTwoSeater, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsCurrentWeaponType, (int32_t entityId, const char* weaponTypeName), (entityId, weaponTypeName)) \
  X(bool8, Sim_Conditions_IsPlayerRadarLocked, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsGMTCurrentRadarMode, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsMAPCurrentRadarMode, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsLRSCurrentRadarMode, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsACMCurrentRadarMode, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsTWSCurrentRadarMode, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsMemberRefueling, (int32_t entityId, int32_t memberIndex), (entityId, memberIndex)) \
  X(bool8, Sim_Conditions_IsTargetVehicle, (int32_t entityId), (entityId)) \
  X(bool8, Sim_Conditions_IsMemberAlive, (int32_t entityId, int32_t memberIndex), (entityId, memberIndex)) \
  X(bool8, Sim_Conditions_IsTargetSubtype, (int32_t entityId, const char* subtypeName), (entityId, subtypeName)) \
  X(bool8, Sim_Conditions_IsTargetType, (int32_t entityId, const char* typeName), (entityId, typeName)) \
  X(int32_t, Sim_Conditions_GetEventMaxExecutions, (const char* eventName), (eventName)) \
  X(int32_t, Sim_Conditions_GetEventNames, (const char* unusedName, char* buffer, int32_t capacity), (unusedName, buffer, capacity)) \
  X(int32_t, Sim_Conditions_GetEventInvokers, (const char* eventName, char* buffer, int32_t capacity), (eventName, buffer, capacity)) \
  X(int32_t, Sim_Conditions_GetEventConditions, (const char* eventName, char* buffer, int32_t capacity), (eventName, buffer, capacity)) \
  X(int32_t, Sim_Conditions_GetEventActions, (const char* eventName, char* buffer, int32_t capacity), (eventName, buffer, capacity)) \
  X(void, Sim_Script_Sleep, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_WakeUp, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_Mhover, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_MturnHead, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_Mturn, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_MyawToAzimuth, (int32_t entityId, float azimuth), (entityId, azimuth)) \
  X(void, Sim_Script_MyawToTarget, (int32_t entityId, int32_t targetId), (entityId, targetId)) \
  X(void, Sim_Script_Mchase, (int32_t entityId, int32_t targetId), (entityId, targetId)) \
  X(void, Sim_Script_MrunAway, (int32_t entityId, int32_t fromId), (entityId, fromId)) \
  X(void, Sim_Script_Msteer, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_Maccelerate, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_MtrackPath, (int32_t entityId, const char* pathName, int32_t mode, float a, float b, int32_t c, double seconds), (entityId, pathName, mode, a, b, c, seconds)) \
  X(void, Sim_Script_TlaunchAtLocation, (int32_t shooterId, float x, float y, int32_t flag), (shooterId, x, y, flag)) \
  X(void, Sim_Script_TlaunchAtTarget, (int32_t shooterId, int32_t targetId, int32_t flag), (shooterId, targetId, flag)) \
  X(void, Sim_Script_Texplode, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TscenarioEvent, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TplayMessage, (int32_t soundId), (soundId)) \
  X(void, Sim_Script_TdisplayText, (int32_t entityId, const char* text), (entityId, text)) \
  X(void, Sim_Script_TdamageEntity, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TkillScenario, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TshieldOn, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TshieldOff, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TvisibleOn, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TvisibleOff, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TsensorOn, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TsensorOff, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TenableCombat, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TdisableCombat, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TmissionPassed, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TmissionFailed, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TignoreEntity, (int32_t entityId), (entityId)) \
  X(void, Sim_Script_TscoringStatus, (int32_t entityId), (entityId)) \
  X(int32_t, Sim_Behavior_GetEntityId, (const char* entityName), (entityName)) \
  X(int32_t, Sim_Behavior_GetSoundId, (const char* soundName), (soundName)) \
  X(void, Sim_Behavior_Schedule, (int32_t entityId, double delaySeconds, runtime::CharacterEvent* record), (entityId, delaySeconds, record)) \
  X(void, Sim_Behavior_ScheduleInterval, (int32_t entityId, double intervalSeconds, runtime::CharacterEvent* record), (entityId, intervalSeconds, record)) \
  X(float, Sim_Behavior_GetTime, (), ()) \
  X(bool8, Sim_Behavior_IsEntityReached, (int32_t subjectId, double distance, int32_t objectId), (subjectId, distance, objectId)) \
  X(bool8, Sim_Behavior_IsWayPointReached, (int32_t entityId, double distance, int32_t waypointIndex), (entityId, distance, waypointIndex)) \
  X(bool8, Sim_Behavior_IsEntityLeft, (int32_t subjectId, double distance, int32_t objectId), (subjectId, distance, objectId)) \
  X(bool8, Sim_Behavior_IsWayPointLeft, (int32_t entityId, double distance, int32_t waypointIndex), (entityId, distance, waypointIndex)) \
  X(void, Sim_Behavior_SetEndCycle, (int32_t entityId), (entityId)) \
  X(void, Sim_Behavior_SetReactionOccurred, (const char* reactionName), (reactionName))

// This equals the 235 rows of VANTOR_HOST_FUNCTIONS, counting from Sim_BActions_Straight to
// Sim_Behavior_SetReactionOccurred. The list carries no count of its own, so adding or removing a
// row means changing this constant by hand to keep the two in step.
constexpr int kHostFunctionCount = 235;
