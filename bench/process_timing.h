#pragma once
// Peers that are programs of their own: each run is a process, timed from its start to its
// end, with its peak memory and processor time. Included by the benchmarks that compare the
// program with such tools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system: steadier than wall time on a busy machine
  double peakBytes = 0;
  bool ok = false;
};

// Runs a program (found on the PATH unless the name holds a "/") to its end, its standard
// output thrown away.
inline Run Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Run run;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakBytes = double(usage.ru_maxrss) * 1024;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// Times each iteration as one run of the program (manual time), and reports its peak
// memory (maxrss_MiB) and processor time (cpu_ms).
inline void TimeProcess(benchmark::State& state, const std::vector<std::string>& argv) {
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const Run run = Spawn(argv);
    if (!run.ok) {
      state.SkipWithError((argv[0] + " failed or is missing").c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakBytes);
    cpu += run.cpuSeconds;
  }
  state.counters["maxrss_MiB"] = peak / (1024 * 1024);
  state.counters["cpu_ms"] = 1000 * cpu / double(state.iterations());
}

}  // namespace bench
