// The platform's uniform random integer generator. Every random choice of the
// game goes through the installed source so tests can script it.
#pragma once

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [min, max), max excluded; min when max <= min.
    virtual int Range(int min, int max) = 0;
};

}
