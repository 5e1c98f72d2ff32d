#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "playthrough/playthrough.h"

namespace boots {

/// Times frames one by one, since a player feels the slow ones and not the mean.
class FrameTimes {
public:
    /// One frame: `input`, which must let exactly one tick pass, and then the drawing.
    template <class Input>
    double frame(Driver& driver, Input input) {
        const auto start = std::chrono::steady_clock::now();
        input();
        driver.app.draw();
        const double taken =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (milliseconds.empty() || taken > worst) {
            worst = taken;
            worstScreen = driver.screen();
        }
        return milliseconds.emplace_back(taken);
    }

    double frame(Driver& driver) {
        return frame(driver, [&driver] { driver.tick(); });
    }

    void report(benchmark::State& state) {
        std::sort(milliseconds.begin(), milliseconds.end());
        state.counters["frames"] = static_cast<double>(milliseconds.size());
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        state.counters["worst_ms"] = milliseconds.back();
        state.SetLabel("worst on " + worstScreen);
    }

private:
    std::vector<double> milliseconds;
    double worst = 0;
    std::string worstScreen;  ///< the screen that the worst frame showed
};

}  // namespace boots
