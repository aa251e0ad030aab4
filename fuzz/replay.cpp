// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Feeds each file of the directories or files named on the command line to
// the target's checks, as libFuzzer does when it is given a corpus. Without
// the fuzzing engine this is the target's entry point, so that every test
// run checks the properties on the seed corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int k = 1; k < argc; ++k) {
        if (std::filesystem::is_directory(argv[k]))
            for (const auto& entry : std::filesystem::directory_iterator(argv[k]))
                files.push_back(entry.path());
        else
            files.emplace_back(argv[k]);
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), {}};
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    if (files.empty()) {
        std::fprintf(stderr, "replay: no input\n");
        return 1;
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
