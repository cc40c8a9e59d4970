#include "library/Sam3MilesBehavior.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void Sam3MilesBehavior::reset() {
  findOrCreate<SUB_SAM_AAA_CommandsBehavior>(samAaaCommands);
}

std::int32_t Sam3MilesBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
