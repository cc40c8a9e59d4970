// The Vantor53 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor53_test {

// The 33 mission entities in init order; the GlobalCharacter follows them.
inline const std::vector<std::string> kInitOrder = {
    "AAA",          "AAA2",          "AudioTimer",   "Player",  "Roland1", "Roland2", "Roland4",
    "SA2L1",        "SA2L2",         "SA2L3",        "SA2R",    "SA3L1",   "SA3L2",   "SA3L3",
    "SA3R",         "SA6L1",         "SA6L2",        "SA6L3",   "SA6R",    "SA8_1",   "SensorToReach",
    "SensorTofail", "dipun1",        "dipun2",       "dipun3",  "dipun4",  "dipun5",  "dipun6",
    "dipun7",       "dipun8",        "sensortoEnd",  "sensorwpt3", "sensorwpt4"};

inline const std::vector<std::string> kSounds = {"Ambrel25",  "Dunmoral4", "Plendis1",  "Plendis2",  "Plendis3",
                                                 "Plendis4",  "Plendis5",  "Plendis6",  "Plendis7",  "Plendis8",
                                                 "Plendis9",  "Plendis10", "Plendis11", "Plendis12", "Plendis13",
                                                 "Plendis14"};

}  // namespace vantor53_test
