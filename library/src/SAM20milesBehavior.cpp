#include "library/SAM20milesBehavior.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void SAM20milesBehavior::reset() {
  findOrCreate<SUB_SAM_AAA_CommandsBehavior>(samAaaCommands);
}

std::int32_t SAM20milesBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
