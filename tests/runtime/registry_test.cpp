/*
 * Tests the name normalisation and the CharacterRegistry built on it. normaliseCharacterName must
 * strip exactly ten punctuation and space characters in place, and keep case, tabs, underscores
 * and other symbols. The registry tests count live GenericCharacter objects before and after a
 * scope. That shows the registry destroys every prototype and instance it was given or made,
 * including a prototype it did not file. Lookups after normalisation must be exact and
 * case-sensitive, and each instantiate must make a fresh instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/mission_character.h"
#include "runtime/registry.h"

namespace {

using runtime::CharacterRegistry;
using runtime::CharacterSpec;
using runtime::GenericCharacter;
using runtime::MissionCharacter;
using runtime::normaliseCharacterName;

struct NormaliseCase {
  std::string in;
  std::string out;
};

// The ten characters are space, apostrophe, !, -, ., (, ), +, ? and comma, which is why the third
// case empties. Tabs and other symbols are kept.
TEST(NormaliseCharacterName, RemovesExactlyTheTenSeparators) {
  const NormaliseCase cases[] = {
      {"AAA 2Character", "AAA2Character"},
      {"F4-_1NonCharacter", "F4_1NonCharacter"},
      {" '!-.()+?,", ""},
      {"a b'c!d-e.f(g)h+i?j,k", "abcdefghijk"},
      {"  double  spaces  ", "doublespaces"},
      {"Tab\tStays", "Tab\tStays"},
      {"Under_score9", "Under_score9"},
      {"CaseStays", "CaseStays"},
      {"semi;colon:slash/", "semi;colon:slash/"},
      {"", ""},
  };
  for (const NormaliseCase& c : cases) {
    std::string name = c.in;
    normaliseCharacterName(name);
    EXPECT_EQ(name, c.out) << "input: \"" << c.in << "\"";
  }
}

constexpr CharacterSpec kFirst{"F4_1NonCharacter"};
constexpr CharacterSpec kSecond{"F4_1NonCharacter"};
constexpr CharacterSpec kOther{"radarCharacter"};

TEST(CharacterRegistry, FindsNormalisedNamesExactlyAndKeepsEveryInstance) {
  const int before = GenericCharacter::liveCharacterCount();
  {
    CharacterRegistry registry;
    registry.registerPrototype(new MissionCharacter(kFirst));
    registry.registerPrototype(new MissionCharacter(kOther));
    EXPECT_EQ(GenericCharacter::liveCharacterCount(), before + 2);

    std::string hyphenated = "F4-_1NonCharacter";
    // instantiate normalises its argument in place before the lookup, so the caller's string
    // changes too.
    runtime::CharacterInterface* first = registry.instantiate(hyphenated);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hyphenated, "F4_1NonCharacter");  // the caller's string is changed in place
    EXPECT_EQ(first->getName(), "F4_1NonCharacter");

    std::string again = "F4_1NonCharacter";
    runtime::CharacterInterface* second = registry.instantiate(again);
    EXPECT_NE(second, first);
    EXPECT_EQ(registry.instanceCount(), 2u);

    // Each of these misses a prototype. Two differ only in case, the tab is not stripped, and one
    // reduces to a name no prototype has.
    for (std::string missing : {"RadarCharacter", "radar\tCharacter", " '!-", "f4_1NonCharacter"}) {
      EXPECT_EQ(registry.instantiate(missing), nullptr) << missing;
    }
    EXPECT_EQ(registry.instanceCount(), 2u);
    // Two prototypes plus two instances. Failed lookups create nothing.
    EXPECT_EQ(GenericCharacter::liveCharacterCount(), before + 4);
  }
  EXPECT_EQ(GenericCharacter::liveCharacterCount(), before);
}

TEST(CharacterRegistry, SecondPrototypeOfOneNameIsNotFiledButStillDestroyed) {
  const int before = GenericCharacter::liveCharacterCount();
  {
    CharacterRegistry registry;
    auto* first = new MissionCharacter(kFirst);
    registry.registerPrototype(first);
    // The second prototype shares the first one's name, so only the first stays findable. Yet the
    // live count shows the registry destroys both.
    registry.registerPrototype(new MissionCharacter(kSecond));
    EXPECT_EQ(registry.prototypeCount(), 1u);
    EXPECT_EQ(registry.prototype("F4_1NonCharacter"), first);
    EXPECT_EQ(GenericCharacter::liveCharacterCount(), before + 2);
  }
  EXPECT_EQ(GenericCharacter::liveCharacterCount(), before);
}

}  // namespace
