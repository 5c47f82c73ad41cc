// Writing a model session as a neutral file of format 3: an MVQ package of
// the given version.
#ifndef AX_WRITE_QOX3_MVQ_WITH_VERSION_H
#define AX_WRITE_QOX3_MVQ_WITH_VERSION_H

#include "mox_utility/base/KutVersionInfo.h"

namespace mox {
class KxmModelSession;
}

// Prepares the current model for the write, each failure ending the call:
// the model's healing option when it has healed and has none
// (ax_AssignHealingOptionInModelIfNotExist), then the model values on every
// comp rep (ax_AssignPropertiesToQox3Element); the preparation stays even
// when the write fails. The package writer is not in the kernel yet, so the
// write itself then fails: no file is made and the result is 99 ("MVQ
// package writing is not available"). 99 also for a null session ("pzModel
// != 0") or file name ("pcFileName != 0").
int ax_WriteQox3MvqWithVersion(mox::KxmModelSession* pzModel, const char* pcFileName,
                               const KutVersionInfo& zVersion);

#endif
