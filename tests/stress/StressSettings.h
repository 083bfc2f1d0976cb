// The randomized tests' run settings from the environment: CYRUSBECK_STRESS_SEED (one seed or a
// comma-separated list) and CYRUSBECK_STRESS_EVENTS (events per seed).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// Turns two environment variables into the seeds and event count of a stress run, keeping the
// caller's defaults for a variable that is unset or empty. settingsFromEnvironment stops at the
// first value it cannot read and sets error, so callers must test error before they use the other
// fields.
struct StressSettings
{
    std::vector<std::uint32_t> seeds;
    int events = 0;
    std::string error; // set when a variable cannot be read
};

template <std::size_t N>
StressSettings settingsFromEnvironment(const std::uint32_t (&defaultSeeds)[N], int defaultEvents)
{
    StressSettings settings;
    settings.seeds.assign(std::begin(defaultSeeds), std::end(defaultSeeds));
    settings.events = defaultEvents;
    if (const char *text = std::getenv("CYRUSBECK_STRESS_SEED"); text && *text) {
        // A given list replaces the defaults instead of adding to them.
        settings.seeds.clear();
        std::stringstream list(text);
        std::string item;
        while (std::getline(list, item, ',')) {
            char *end = nullptr;
            const unsigned long long value = std::strtoull(item.c_str(), &end, 10);
            // An empty item, as in "1,,2", is refused, and so is "12x", where reading stops at the
            // x. A number too long for strtoull comes back as its largest value and fails the
            // range test.
            if (item.empty() || *end != '\0' || value > std::numeric_limits<std::uint32_t>::max()) {
                settings.error =
                    "CYRUSBECK_STRESS_SEED must be unsigned 32-bit numbers separated by commas, not \""
                    + std::string(text) + "\"";
                return settings;
            }
            settings.seeds.push_back(static_cast<std::uint32_t>(value));
        }
    }
    if (const char *text = std::getenv("CYRUSBECK_STRESS_EVENTS"); text && *text) {
        char *end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // The upper limit also keeps the cast to int below from losing anything.
        if (*end != '\0' || value < 1 || value > 100000000) {
            settings.error =
                "CYRUSBECK_STRESS_EVENTS must be a positive number, not \"" + std::string(text) + "\"";
            return settings;
        }
        settings.events = static_cast<int>(value);
    }
    return settings;
}
