// The base of every behaviour: owner, flags, class name and the two links
// with which behaviours of one character pass control to each other.
#pragma once

#include <string>

namespace runtime {

class GenericCharacter;

class Behavior {
 public:
  explicit Behavior(GenericCharacter* owner) : owner(owner) {}
  Behavior(const Behavior&) = delete;
  Behavior& operator=(const Behavior&) = delete;

  virtual void reset() = 0;
  virtual void update() = 0;
  virtual void suspend();
  virtual void resume();
  virtual void terminate();
  virtual ~Behavior() = default;

  const std::string& getName() const { return name; }
  GenericCharacter* getOwner() const { return owner; }
  bool isSuspended() const { return suspended; }
  bool isTerminated() const { return terminated; }

  void delegateTo(Behavior* target);
  Behavior* getDelegate() const { return delegate; }
  Behavior* getParent() const { return parent; }
  void adoptParent(Behavior* candidate);
  void returnToParent();
  void returnToRoot();

 protected:
  GenericCharacter* owner;
  bool suspended = false;
  bool terminated = false;
  std::string name;
  Behavior* parent = nullptr;
  Behavior* delegate = nullptr;
};

}  // namespace runtime
