// Feeds outside bytes to the archive's head and object reader: the first
// byte chooses the serialize mode, whether the reader knows every class and
// whether the objects are read as top objects or as a model into the
// session; the rest is read as an archive of the object model's classes
// and of the small test classes, in a fresh model session per input. An
// input the reader accepts must leave a session (and objects) that can be
// written back: a failing write-back stops the run.
#include "mox_model/archive/KxmArchiveObjectsTestSupport.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Rejected input logs its records; nothing is to be kept between inputs.
    KxuErrorLog::SetLoggingFlag(false);
    const mox::archive_test::ObjectsInputOutcome zOutcome =
        mox::archive_test::ReadAndWriteBackObjectsInput(pData, nSize);
    if (zOutcome.bAccepted && !zOutcome.bWrittenBack) {
        std::fprintf(stderr, "accepted archive cannot be written back: %s\n", zOutcome.strWriteError.c_str());
        std::abort();
    }
    erClear();
    return 0;
}
