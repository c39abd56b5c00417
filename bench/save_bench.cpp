// Saving and loading a full progress record (11 items, 20 running timers, 200 star results): encoding
// alone, decoding alone, and the whole write (atomic, flushed to disk) and read of the save file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/data_folder.h"
#include "engine/core/date_time.h"
#include "game/core/save_codec.h"
#include "game/core/save_file.h"
#include "tests/game/full_record.h"

namespace {

using sarvoli::SavedData;

// A data folder for one benchmark, removed afterwards.
class BenchFolder {
  public:
    // Creates the folder at once and owns it. Keep to one object per folder: a copy would hold the
    // same path, and the first one destroyed would delete the files under the other.
    BenchFolder() : path_(engine::MakeTemporaryDataFolder()) {}
    ~BenchFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing a filesystem error, which must
        // not leave a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path SavePath() const { return path_ / "savedata.dat"; }

  private:
    std::filesystem::path path_;
};

void ReportFileSize(benchmark::State& state, std::size_t bytes) {
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_EncodeFullRecord(benchmark::State& state) {
    const SavedData record = sarvoli::testkit::FullRecord();
    // Declared outside the loop because the encoded bytes are gone once each iteration ends.
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = sarvoli::EncodeSavedData(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportFileSize(state, size);
}
BENCHMARK(BM_EncodeFullRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullRecord(benchmark::State& state) {
    // Encoded once before the loop, so only decoding is timed.
    const std::vector<std::uint8_t> bytes = sarvoli::EncodeSavedData(sarvoli::testkit::FullRecord());
    for (auto _ : state) {
        sarvoli::SaveDecodeResult decoded = sarvoli::DecodeSavedData(bytes);
        benchmark::DoNotOptimize(decoded.record);
    }
    ReportFileSize(state, bytes.size());
}
BENCHMARK(BM_DecodeFullRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveFullRecordToFile(benchmark::State& state) {
    // Declared before the file object, so the folder is removed last.
    BenchFolder folder;
    const sarvoli::SaveFile file(folder.SavePath());
    const SavedData record = sarvoli::testkit::FullRecord();
    for (auto _ : state) {
        // Every iteration writes to the same path, so all but the first replace an existing file.
        benchmark::DoNotOptimize(file.Write(record));
    }
    // This overload of file_size throws if the file is missing, so it relies on a write having
    // succeeded.
    ReportFileSize(state, std::filesystem::file_size(folder.SavePath()));
}
BENCHMARK(BM_SaveFullRecordToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecordFromFile(benchmark::State& state) {
    BenchFolder folder;
    const sarvoli::SaveFile file(folder.SavePath());
    // Puts the file in place before timing, so the loop measures reading alone.
    file.Write(sarvoli::testkit::FullRecord());
    // A fixed time gives every read the same input, whatever day the benchmark runs.
    const engine::DateTime now(2026, 1, 1);
    for (auto _ : state) {
        sarvoli::SaveFile::ReadOutcome outcome = file.Read(now);
        benchmark::DoNotOptimize(outcome.record);
    }
    ReportFileSize(state, std::filesystem::file_size(folder.SavePath()));
}
BENCHMARK(BM_LoadFullRecordFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
