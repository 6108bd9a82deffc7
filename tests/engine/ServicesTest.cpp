/*
 * Fills a service container with objects that write to a list when they die, and compares that
 * list with the expected order. The container holds the sole owner of each object, so dropping an
 * entry destroys it at once. Later services die first and can still reach the earlier ones from
 * their destructors.
 */
#include "engine/Services.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Deaths = std::vector<std::string>;

// A service that notes its death and, while dying, whether the one it uses is still reachable.
template <int N>
struct Recorder {
    Recorder(Deaths& into, engine::Services& of, std::string called)
        : deaths(into), services(of), name(std::move(called)) {}
    ~Recorder() {
        // Number 0 stands for the service the others depend on and does not look itself up. Any
        // other number that no longer finds it adds " (alone)" to its entry.
        const bool earlierThere = N == 0 || services.get<Recorder<0>>() != nullptr;
        deaths.push_back(name + (earlierThere ? "" : " (alone)"));
    }
    Deaths& deaths;
    engine::Services& services;
    std::string name;
};

TEST(ServicesTest, DieInTheReverseOrderOfTheirCreationAndSeeTheEarlierOnesWhileDying) {
    // Declared before the container because the destructors write into it and it has to outlive
    // them.
    Deaths deaths;
    {
        engine::Services services;
        services.set(std::make_shared<Recorder<0>>(deaths, services, "first"));
        services.set(std::make_shared<Recorder<1>>(deaths, services, "second"));
        services.set(std::make_shared<Recorder<2>>(deaths, services, "third"));
    }
    EXPECT_EQ(deaths, (Deaths{"third", "second", "first"}));

    deaths.clear();
    engine::Services services;
    services.set(std::make_shared<Recorder<0>>(deaths, services, "first"));
    services.set(std::make_shared<Recorder<1>>(deaths, services, "second"));
    // Clearing by hand follows the same order as the destructor and leaves a container that can
    // still be asked.
    services.clear();
    EXPECT_EQ(deaths, (Deaths{"second", "first"}));
    EXPECT_EQ(services.get<Recorder<0>>(), nullptr);
}

TEST(ServicesTest, AServiceSetAgainReplacesTheOldOneAtOnceAndCountsAsMadeAnew) {
    Deaths deaths;
    {
        engine::Services services;
        services.set(std::make_shared<Recorder<1>>(deaths, services, "old second"));
        services.set(std::make_shared<Recorder<0>>(deaths, services, "first"));
        services.set(std::make_shared<Recorder<1>>(deaths, services, "new second"));
        // The old one dies inside set() while "first" is still there, hence no " (alone)". The new
        // one counts as made after "first", although its type was set earlier.
        EXPECT_EQ(deaths, (Deaths{"old second"}));
        EXPECT_EQ(services.get<Recorder<1>>()->name, "new second");
        services.remove<Recorder<0>>();
        EXPECT_EQ(deaths, (Deaths{"old second", "first"}));
    }
    EXPECT_EQ(deaths, (Deaths{"old second", "first", "new second (alone)"}));
}

} // namespace
