#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void SUB_SAM_AAA_CommandsBehavior::reset() {
}

std::int32_t SUB_SAM_AAA_CommandsBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
