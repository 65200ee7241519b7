// A seeded uniform random source for screen tests, so every run deals the same
// decks and makes the same random choices.
#pragma once

#include "engine/Random.h"

#include <random>

namespace testsupport {

class SeededRandom : public engine::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator(seed) { }

    int Range(int min, int max) override
    {
        if (max <= min)
            return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator);
    }

    std::mt19937 generator;
};

}
