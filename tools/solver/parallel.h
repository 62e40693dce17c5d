// Runs n jobs on a number of threads; job(i, worker) with worker in
// [0, threads), so each worker can keep its own scratch space.
#pragma once
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace solver {

inline void parallelFor(int n, int threads, const std::function<void(int job, int worker)>& job) {
    std::atomic<int> next{0};
    auto work = [&](int worker) {
        for (int i = next++; i < n; i = next++) job(i, worker);
    };
    std::vector<std::jthread> pool;
    for (int w = 1; w < threads; ++w) pool.emplace_back(work, w);
    work(0);
}

}  // namespace solver
