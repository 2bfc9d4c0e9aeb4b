// A generated sound: mono samples in [-1, 1] at a fixed rate, with the name of its file.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct Clip {
    std::string name;  // file stem under sound/, as the game's sound table names it
    int sampleRate = 44100;
    std::vector<float> samples;
    bool loops = false;  // music: the last sample must run on into the first

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace soundgen
