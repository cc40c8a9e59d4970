#include "library/SAMBehavior.h"

#include "library/Sam10MilesBehavior.h"

namespace library {

void SAMBehavior::reset() { findOrCreate<Sam10MilesBehavior>(site); }

std::int32_t SAMBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the list ends here, delegate or not
      runInline(site, kStateEnded);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
