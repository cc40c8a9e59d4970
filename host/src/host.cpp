/*
 * Host's public methods forward to the one Engine it owns. The scenario is parsed in the
 * constructor, before the Engine exists, so a scenario that fails to parse throws and leaves no
 * engine registered for the exports.
 */
#include "simhost/host.h"

#include "engine.h"

namespace simhost {

Host::Host(std::string_view scenarioJson, std::ostream& trace)
    : engine_(std::make_unique<detail::Engine>(detail::parseScenario(scenarioJson), trace)) {}

Host::~Host() = default;

const std::vector<Entity>& Host::entities() const { return engine_->scenario().entities; }
double Host::until() const { return engine_->scenario().until; }
double Host::now() const { return engine_->now(); }

void Host::attach(std::int32_t entityId, runtime::CharacterInterface* character) {
  engine_->attach(entityId, character);
}
void Host::start(std::int32_t entityId) { engine_->start(entityId); }
// Attach, then start: the same order addEntities uses for each scenario entity.
void Host::add(std::int32_t entityId, runtime::CharacterInterface* character) {
  engine_->attach(entityId, character);
  engine_->start(entityId);
}
void Host::addEntities(const CharacterSource& source) { engine_->addEntities(source); }
void Host::runUntil(double time) { engine_->runUntil(time); }

void Host::destroy(std::int32_t entityId) { engine_->destroy(entityId); }
void Host::hit(std::int32_t entityId) { engine_->hit(entityId); }
void Host::deliver(std::int32_t entityId, runtime::CharacterEvent* record) { engine_->deliver(entityId, record); }
void Host::suspend(std::int32_t entityId) { engine_->suspend(entityId); }
void Host::resume(std::int32_t entityId) { engine_->resume(entityId); }
void Host::terminate(std::int32_t entityId) { engine_->terminate(entityId); }
void Host::note(std::string_view text) { engine_->note(text); }

runtime::CharacterInterface* Host::character(std::int32_t entityId) const { return engine_->character(entityId); }

}  // namespace simhost
