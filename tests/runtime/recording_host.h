// A few host functions replaced by recorders with scripted answers, for
// testing the runtime's own classes without a host program. Every other entry
// stays the zero stub. Restores the table when it goes out of scope.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/character_event.h"
#include "runtime/host_api.h"

namespace testing_host {

struct Scheduled {
  std::int32_t entityId;
  double delay;
  runtime::CharacterEvent* record;
};

struct RecordingHost {
  RecordingHost();
  ~RecordingHost();

  // Calls in order, as "Name(arg,arg)" with the arguments that matter here.
  std::vector<std::string> calls;
  std::vector<Scheduled> scheduled;
  float callInterval = 1.0f;
  // Answers of the reached and left tests, by (subject, distance, object).
  std::function<bool(std::int32_t, double, std::int32_t)> reached = [](std::int32_t, double, std::int32_t) {
    return false;
  };
  std::function<bool(std::int32_t, double, std::int32_t)> left = [](std::int32_t, double, std::int32_t) {
    return false;
  };
  // Entity and sound ids: the position of the name in these lists plus 100 (entities) or 500 (sounds).
  std::vector<std::string> entities;
  std::vector<std::string> sounds;

  std::size_t countCalls(const std::string& prefix) const;

  static RecordingHost* current;

 private:
  runtime::HostApi saved_;
};

}  // namespace testing_host
