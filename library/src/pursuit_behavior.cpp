/*
 * Gives the character a dogfight sub-behaviour, found or created on reset.
 */
#include "library/pursuit_behavior.h"

#include "library/Sub_DogfightBehavior.h"

namespace library {

void PursuitBehavior::reset() { findOrCreate<Sub_DogfightBehavior>(dogfight); }

}  // namespace library
