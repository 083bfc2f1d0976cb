// Where random segment ends come from: reseeded from the clock on every press, and replaceable
// by tests.
#pragma once

#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // A uniform integer in [0, n).
    virtual int Next(int n) = 0;
};

class ClockRandomSource : public RandomSource
{
public:
    void Reseed() override;
    int Next(int n) override;

private:
    std::mt19937 m_engine;
};
