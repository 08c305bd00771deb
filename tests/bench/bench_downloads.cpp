// Package download: N files of 100 KB fetched from the development server, 10 at once, each checked
// against its size and SHA-256 and renamed into the cache; beside the curl program fetching the same
// files with 10 parallel transfers in the same run.
#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"
#include "brickyard/ContentDir.h"
#include "engine/assets/AssetPackage.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Both benchmarks multiply this by the file count for their byte rate: 200 files make 20,480,000
// bytes per iteration.
constexpr std::size_t kFileBytes = 100 * 1024;
// The downloader and curl's --parallel-max both take this number, so the two sides run with the
// same limit on transfers.
constexpr int kParallel = 10;

// The folder is made first because std::ofstream does not create missing ones. The stream is a
// temporary, so the file is closed by the end of the statement, and binary mode keeps the bytes
// exactly as they were hashed.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A package "Bench" of `files` random files served by an in-process development server.
class BenchPackage {
public:
    explicit BenchPackage(int files) : files_(files) {
        // mkdtemp overwrites the trailing X characters in place, so the pattern has to be a
        // writable string, and afterwards it holds the path of the folder created.
        std::string pattern = (fs::temp_directory_path() / "brickyard-bench-downloads-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        // The package is written before the server starts, so its files are already there whenever
        // the server looks for them.
        WritePackage();
        server::ServerOptions options;
        options.dataDir = (root_ / "server").string();
        options.filesDir = (root_ / "files").string();
        options.messagesFile = (root_ / "messages.json").string();
        options.packagesDir = (root_ / "packages").string();
        const auto settings = server::ServerSettings::Load(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json");
        server_ = std::make_unique<server::DevServer>(options, settings);
        server_->Start(0);
        // Origin is asked for only after Start. A file's address is this base, a slash and its
        // FileName, as the curl list spells out.
        base_ = server_->Origin() + settings.downloadPrefix + "/Bench";
    }
    ~BenchPackage() {
        // The server goes first because the folders it was given all lie under root_, which the
        // next line deletes together with the download cache and curl's output.
        server_.reset();
        fs::remove_all(root_);
    }

    int files() const { return files_; }
    const std::string& base() const { return base_; }
    const fs::path& root() const { return root_; }
    static std::string FileName(int index) { return "f" + std::to_string(index) + ".bin"; }

private:
    void WritePackage() {
        engine::PackageManifest manifest;
        manifest.package = "Bench";
        manifest.version = "1";
        // The fixed seed gives the same bytes on every run, and one generator runs on through all
        // the files, so their contents differ from each other.
        std::mt19937 random(11);
        const fs::path folder = root_ / "packages" / "Bench";
        for (int index = 0; index < files_; ++index) {
            std::string bytes(kFileBytes, '\0');
            for (char& byte : bytes) byte = static_cast<char>(random());
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            // Size and hash come from the bytes in memory, the same ones Write stores below, so a
            // correct download has to match both.
            manifest.files.push_back({FileName(index),
                                      static_cast<std::int64_t>(bytes.size()),
                                      engine::crypto::Sha256Hex(engine::crypto::ByteView(data, bytes.size())).Value(),
                                      {"Bench"}});
            Write(folder / FileName(index), bytes);
        }
        // The version is repeated in this text, in the manifest's file name and in its version
        // field, and it has to stay the "1" that the benchmark passes to UpdatePackageManifest.
        Write(folder / "Bench.version", "1\n");
        Write(folder / "Bench_1.json", manifest.ToJson());
    }

    int files_;
    fs::path root_;
    std::unique_ptr<server::DevServer> server_;
    std::string base_;
};

// Keeps one package alive between calls, so benchmarks asking for the same count share its server
// and files. Another count destroys the old package before building the new one, which leaves
// earlier references dangling.
BenchPackage& Package(int files) {
    static std::unique_ptr<BenchPackage> shared;
    if (!shared || shared->files() != files) {
        shared.reset();
        shared = std::make_unique<BenchPackage>(files);
    }
    return *shared;
}

// The operation is polled between engine steps. Being done does not mean success, so callers check
// Succeeded afterwards.
void StepUntilDone(engine::testing::TestEngine& harness, const engine::AssetOperation& operation) {
    while (!operation.IsDone()) harness.Step(1, 1e-3f);
}

void BM_PackageDownloadVerified(benchmark::State& state) {
    BenchPackage& bench = Package(static_cast<int>(state.range(0)));
    engine::testing::TestEngine harness;
    const std::string cache = (bench.root() / "cache").string();
    engine::AssetPackage& package = engine::AssetPackage::FindOrCreate("Bench");
    engine::AssetPackage::InitParameters params;
    params.mode = engine::PackagePlayMode::Host;
    params.mainAddress = bench.base();
    params.cacheFolder = cache;
    package.Initialize(params);
    // Fetching the manifest is setup and stays outside the timed loop.
    auto manifest = package.UpdatePackageManifest("1", 60.0f);
    StepUntilDone(harness, *manifest);
    if (!manifest->Succeeded()) return state.SkipWithError("no manifest");
    for (auto _ : state) {
        state.PauseTiming();
        // An emptied cache makes each iteration fetch all the files again. It is cleared before
        // the downloader is created, so no file of the previous iteration is there to be found,
        // and all of this happens with the timer paused.
        fs::remove_all(cache);
        fs::create_directories(cache);
        auto downloader = package.CreateResourceDownloader("Bench", {kParallel, 0, 60.0f});
        state.ResumeTiming();
        downloader->BeginDownload();
        StepUntilDone(harness, *downloader);
        if (!downloader->Succeeded()) return state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kFileBytes));
}

// The curl program with one configuration file listing every file and where to write it.
void BM_CurlParallelBaseline(benchmark::State& state) {
    BenchPackage& bench = Package(static_cast<int>(state.range(0)));
    const fs::path out = bench.root() / "curl";
    const fs::path config = bench.root() / "curl.config";
    {
        // The inner block closes the stream, so the list is completely written before curl reads
        // it.
        std::ofstream list(config);
        for (int index = 0; index < bench.files(); ++index)
            list << "url = \"" << bench.base() << "/" << BenchPackage::FileName(index) << "\"\noutput = \""
                 << (out / BenchPackage::FileName(index)).string() << "\"\n";
    }
    // With --fail an HTTP error becomes a failed transfer instead of a saved error page, so it
    // shows in the exit status checked below.
    const std::string command = "curl --silent --fail --parallel --parallel-max " + std::to_string(kParallel) +
                                " --config '" + config.string() + "' 2>/dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        // curl is not told to create folders, so the output folder must exist before it starts.
        fs::create_directories(out);
        state.ResumeTiming();
        // std::system waits for the command to end, so the measured time includes starting the
        // shell and curl.
        if (std::system(command.c_str()) != 0) return state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kFileBytes));
}

// Wall time is used because the work is not all done on the benchmark's own thread: curl runs in
// another process, whose CPU time would not be counted.
BENCHMARK(BM_PackageDownloadVerified)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlParallelBaseline)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
