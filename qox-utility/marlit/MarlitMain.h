// The converter program: a top component file (TBK, a multi-file ".tbx" or
// a reading-direction ".red" file) in, a neutral file (QOX) out.
//
//   Marlit -i<top component file> -o<neutral file> [-t] [-r] [-h] [-d<level>] [-p<product id>]
//
// Values are joined to their options. Exit code 0 on success (also when -t
// finds no geometry and writes nothing), 1 on every failure; every message
// goes to standard output. Nothing is written under the output name until
// the complete file is renamed onto it: a failed run leaves what was there
// as it was, and no temporary file or directory behind.
#ifndef MARLIT_MAIN_H
#define MARLIT_MAIN_H

#include <cstdint>

namespace marlit {

// Paths hold at most this many bytes, the NUL included.
const int MARLIT_PATH_SIZE = 260;

// The parsed command line; zero-filled before parsing.
struct CONVERTER_ARGUMENTS {
    char inputPath[MARLIT_PATH_SIZE];
    char outputPath[MARLIT_PATH_SIZE];
    uint8_t removeChildComponents;
    uint8_t removeSuppressedInstances;
    uint8_t copyHealingOption;
    // 0: not given, the file's product id is used.
    int32_t productId;
};

// True when the command line is usable; false after printing the reason.
// -d sets the kernel's debug level at once. A -p value that the product-id
// parser refuses fails the parse; -p0 and -p without digits leave it 0.
bool st_ParseArguments(int argc, char** argv, CONVERTER_ARGUMENTS* pzArgs);

} // namespace marlit

// The whole program; main() returns its result.
int MarlitRun(int argc, char** argv);

#endif
