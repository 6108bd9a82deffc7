#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of a game. Integer ranges exclude the upper bound, float ranges include it.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // min..max-1; min when the range is empty.
    int range(int min, int max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }
    // min..max, both included.
    float range(float min, float max) {
        if (max <= min) {
            return min;
        }
        float t = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(generator_) /
                  static_cast<float>(kSteps);
        return min + (max - min) * t;
    }
    // 0..1, both included.
    float value() { return range(0.0f, 1.0f); }

    std::mt19937_64& generator() { return generator_; }

private:
    static constexpr std::uint32_t kSteps = 1u << 24;
    std::mt19937_64 generator_;
};

} // namespace engine
