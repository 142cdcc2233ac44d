// Replays corpus files through a fuzz target without libFuzzer, so that the
// normal test run (any compiler) keeps every finding fixed.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Collects the files named by the arguments, folders searched to any depth, and hands each one's
// bytes to the fuzz target linked in. A broken property aborts the process at that input, so later
// files are not run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[])
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(path);
        }
    }
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Reached only when no input ended the process, hence the fixed 0.
    std::printf("%zu passed, 0 failed\n", inputs.size());
    // A run that found no files fails, so an empty corpus cannot pass for a good one.
    return inputs.empty() ? 1 : 0;
}
