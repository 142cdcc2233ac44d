// setupcheck against the wizard's own walk, on an install.dat of 100,000
// entries, in one run: the walk alone (what the progress page does before
// its text box), a whole check of the folder, and the log --log prints.

#include "setupcheck/CheckFolder.h"
#include "setupcheck/InstallLog.h"
#include "setupfiles/InstallScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes a folder of setup files, times three readings of it, and prints the two setupcheck times
// also as multiples of the plain walk. BestMs runs each reading five times and keeps the shortest,
// and the readings add their result sizes to one shared sum that decides the exit status. The
// files must be complete before the first timing and stay until the last.
double BestMs(const std::function<void()>& run)
{
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_setupcheck";
    // An existing folder is no error, and the streams below truncate files left in it.
    std::filesystem::create_directories(folder);
    {
        // The inner block closes this stream, and so flushes it, before the script is read.
        std::ofstream script(folder / "install.dat", std::ios::binary);
        script << "[POST]\r\n";
        for (int n = 1; n <= 100000; ++n)
            script << "install" << n << "=pkg" << n % 100 << ",Package number " << n << "\r\n";
        script << "[COMMON]\r\n";
        for (int k = 0; k < 100; k += 2)
            script << "pkg" << k << "=Copied to C:\\Program Files\\Fleet\\pkg" << k << "\r\n";
        std::ofstream(folder / "settings.dat") << "[Info]\nWindowTitle=Bench\n";
        std::ofstream(folder / "text.dat") << "Welcome.\n";
    }
    const std::string path = (folder / "install.dat").string();
    size_t sink = 0;
    const double walk = BestMs([&] {
        // Made anew within the timed run, so each round grows it from empty and pays for freeing
        // it too.
        std::vector<std::string> lines;
        setupfiles::WalkInstallScript(setupfiles::ProfileFile(path), [&](const setupfiles::ScriptEntry& entry) {
            lines.push_back(entry.value);
            lines.push_back(entry.common);
        });
        sink += lines.size();
    });
    const double check = BestMs([&] { sink += setupcheck::CheckFolder(folder.string(), {}).findings.size(); });
    const double log = BestMs([&] { sink += setupcheck::InstallLog(path, true).size(); });
    std::printf("100,000 entries, best of 5:\n");
    std::printf("  the wizard's walk  %8.1f ms\n", walk);
    // The walk is the unit: 90 ms against a walk of 60 ms prints x1.50.
    std::printf("  setupcheck         %8.1f ms   x%.2f\n", check, check / walk);
    std::printf("  setupcheck --log   %8.1f ms   x%.2f\n", log, log / walk);
    std::filesystem::remove_all(folder);
    // Exit status 0 needs at least one line, finding or character counted; a sum of 0 gives 1.
    return sink == 0;
}
