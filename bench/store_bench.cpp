// The save store's cost per call: a progress write (one committed transaction on a WAL file with
// synchronous FULL) and a progress read, on a save file in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/store/store.h"

namespace {

namespace fs = std::filesystem;

// A save file with one profile in a fresh temporary folder, removed afterwards.
class BenchSave {
 public:
  BenchSave() {
    std::string pattern = (fs::temp_directory_path() / "bowline-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_.emplace((dir_ / "save.db").string());
    store_->create_profile("BENCH");
  }
  ~BenchSave() {
    store_.reset();
    fs::remove_all(dir_);
  }
  bowline::store::Store& store() { return *store_; }

 private:
  fs::path dir_;
  std::optional<bowline::store::Store> store_;
};

void BM_ProgressWrite(benchmark::State& state) {
  BenchSave save;
  std::int64_t points = 0;
  for (auto _ : state) {
    points = points % bowline::store::kMaxLevelPoints + 1;  // within what a level scores
    save.store().record_win(static_cast<int>(points % 94) + 1, 2, points);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressWrite)->Unit(benchmark::kMicrosecond);

void BM_ProgressRead(benchmark::State& state) {
  BenchSave save;
  for (int position = 1; position <= 94; ++position) save.store().record_win(position, 3, position);
  int position = 0;
  for (auto _ : state) {
    position = position % 94 + 1;
    benchmark::DoNotOptimize(save.store().get_stars_taken(position));
    benchmark::DoNotOptimize(save.store().get_points_for_level(position));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressRead)->Unit(benchmark::kMicrosecond);

}  // namespace
