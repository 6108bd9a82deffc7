/*
 * Records the order in which the engine calls a component, so tests can compare it with what they
 * expect. Probes given the same journal append to one list, so their entries interleave in call
 * order, and a journal held by the test still has the entries of probes that are gone.
 */
#pragma once

#include "engine/Component.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testkit {

// Writes every lifecycle call it gets into a journal shared between probes, as "label.call".
class Probe : public engine::ComponentOf<Probe> {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    Probe() = default;
    Probe(Journal shared, std::string name) : journal(std::move(shared)), label(std::move(name)) {}

    static void declareOperations(engine::OperationTable& table) {
        table.add("Ping", &Probe::ping);
        table.add("Note", &Probe::note);
    }

    void awake() override { write("awake"); }
    void onEnable() override { write("onEnable"); }
    void start() override { write("start"); }
    void update() override { write("update"); }
    void onDisable() override { write("onDisable"); }
    void onDestroy() override { write("onDestroy"); }
    void onApplicationQuit() override { write("onApplicationQuit"); }

    void ping() { write("Ping"); }
    void note(const engine::Notification& n) { write("Note:" + n.name); }

    // A default-made probe has no journal and stays silent. Otherwise the label "a" and the call
    // "awake" give "a.awake".
    void write(const std::string& what) {
        if (journal) {
            journal->push_back(label + "." + what);
        }
    }

    Journal journal;
    std::string label;
    int value = 0;
};

inline Probe::Journal makeJournal() {
    return std::make_shared<std::vector<std::string>>();
}

} // namespace testkit
