// Keeps the current model's input neutral-file version for a scope: read
// at construction (KxuRuntimeErrorWithMsg "ax_GetModelInputNutFileVer"
// when it cannot be), written back when the scope ends (a failure there is
// logged and cleared, never thrown).
#ifndef KEV_AUTO_RESTORE_INPUT_NUT_FILE_VER_H
#define KEV_AUTO_RESTORE_INPUT_NUT_FILE_VER_H

#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"

namespace vuq {

class KevAutoRestoreInputNutFileVer : public KevAutoRestoreNutFileVer {
public:
    KevAutoRestoreInputNutFileVer();
    ~KevAutoRestoreInputNutFileVer() override;
};

} // namespace vuq

#endif
