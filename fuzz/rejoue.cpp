// Replays every file of the folders (or files) given on the command line through
// the fuzz target, for builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t uTaille);

namespace fs = std::filesystem;

static void Rejoue(const fs::path &chemin, int &iNombre) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::vector<char> octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(octets.data()), octets.size());
    iNombre++;
}

int main(int argc, char **argv) {
    int iNombre = 0;
    for (int i = 1; i < argc; i++) {
        fs::path chemin(argv[i]);
        if (fs::is_directory(chemin)) {
            for (const auto &entree : fs::recursive_directory_iterator(chemin))
                if (entree.is_regular_file()) Rejoue(entree.path(), iNombre);
        } else if (fs::exists(chemin)) {
            Rejoue(chemin, iNombre);
        }
    }
    std::printf("%d inputs replayed\n", iNombre);
    return 0;
}
