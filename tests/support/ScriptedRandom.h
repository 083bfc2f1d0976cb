// A random source that hands out given numbers and records what it was asked for.
#pragma once

#include "scene/RandomSource.h"

#include <deque>
#include <stdexcept>
#include <vector>

class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(std::deque<int> values = {})
        : values(std::move(values))
    {}

    void Reseed() override { ++reseeds; }
    int Next(int n) override
    {
        ranges.push_back(n);
        if (values.empty())
            throw std::logic_error("no scripted random number left");
        const int value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<int> values;
    std::vector<int> ranges; // the n of every call, in order
    int reseeds = 0;
};
