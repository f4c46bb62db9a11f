// What the scripts' limits cost the game: the same fade and the same level entry in a host with the
// heap cap and the time budget, and in one with neither, timed in turn in the same loop so
// that both see the same machine. The counter `ratio` is limited time over unlimited time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/paired.h"
#include "host/game/compose.h"
#include "host/runtime/host.h"

namespace {

using bowline::bench::kGameRoot;

bowline::runtime::HostOptions options(bool limited) {
  bowline::runtime::HostOptions o;
  o.root = kGameRoot;
  if (!limited) o.limits = {.memory_bytes = 0, .call_ms = 0};
  return o;
}

void paired(benchmark::State& state, const char* path, const char* table) {
  // The game's own host, with its services, ad kit and level stand-in: the screens call into them.
  auto limited_host = bowline::game::make_host(options(true)), unlimited_host = bowline::game::make_host(options(false));
  bowline::runtime::Host &limited = *limited_host, &unlimited = *unlimited_host;
  using clock = std::chrono::steady_clock;
  clock::duration with{}, without{};
  for (auto _ : state) {
    auto t0 = clock::now();
    bool ok = limited.fade(path, table);
    auto t1 = clock::now();
    ok = unlimited.fade(path, table) && ok;
    auto t2 = clock::now();
    if (!ok) {
      state.SkipWithError("fade failed");
      break;
    }
    with += t1 - t0;
    without += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["limited_us"] = std::chrono::duration<double, std::micro>(with).count() / n;
  state.counters["unlimited_us"] = std::chrono::duration<double, std::micro>(without).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(with) / std::chrono::duration<double>(without);
}

void BM_LimitsOnFadeToLevelChoice(benchmark::State& state) {
  paired(state, "scripts/screen_menu_choose_level", "g_menu_choose_level_screen");
}
BENCHMARK(BM_LimitsOnFadeToLevelChoice)->Unit(benchmark::kMicrosecond);

void BM_LimitsOnLevelEntry(benchmark::State& state) { paired(state, "levels/Level07", "Level07"); }
BENCHMARK(BM_LimitsOnLevelEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
