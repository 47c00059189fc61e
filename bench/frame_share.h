// The timing loop of the benchmarks that report a frame's share of the 30 ms frame: each
// iteration's step timed by hand, the share as the counter frame_share_pct; what readies the
// next step (a fresh game, a new clock) runs untimed before it and may end the loop.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

template <typename READY, typename STEP>
void MeasureFrameShare(benchmark::State& state, READY ready, STEP step) {
    const double frameMs = 30.0;
    double total = 0.0;
    for (auto _ : state) {
        if (!ready()) break;
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
    }
    const double frames = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["frame_share_pct"] = total * 1000.0 / frames / frameMs * 100.0;
}

template <typename STEP>
void MeasureFrameShare(benchmark::State& state, STEP step) {
    MeasureFrameShare(
        state, [] { return true; }, step);
}
