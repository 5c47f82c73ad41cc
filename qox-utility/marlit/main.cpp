// Marlit: converts a top component file (TBK) into a neutral file (QOX).
#include "MarlitMain.h"

#include <csignal>

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails with EFBIG, which the writers
    // report, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return MarlitRun(argc, argv);
}
