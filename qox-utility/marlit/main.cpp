// Marlit: converts a top component file (TBK) into a neutral file (QOX).
#include "MarlitMain.h"
#include "MarlitSignalCleanup.h"

#include <csignal>
#include <initializer_list>

namespace {

// A signal that ends the program takes the temporary names of unfinished
// outputs and the scratch directories of the run with it, then ends the
// program as it would have.
extern "C" void st_EndBySignal(int iSignal)
{
    marlit::RemoveRunLeftoversInSignal();
    struct sigaction zDefault = {};
    zDefault.sa_handler = SIG_DFL;
    sigemptyset(&zDefault.sa_mask);
    sigaction(iSignal, &zDefault, nullptr);
    raise(iSignal);
}

// A signal the program was started to ignore stays ignored.
void st_CleanUpOn(int iSignal)
{
    struct sigaction zOld = {};
    if (sigaction(iSignal, nullptr, &zOld) != 0 || zOld.sa_handler == SIG_IGN)
        return;
    struct sigaction zAction = {};
    zAction.sa_handler = st_EndBySignal;
    sigfillset(&zAction.sa_mask);
    sigaction(iSignal, &zAction, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails with EFBIG, which the writers
    // report, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int iSignal : {SIGTERM, SIGHUP, SIGINT})
        st_CleanUpOn(iSignal);
    return MarlitRun(argc, argv);
}
