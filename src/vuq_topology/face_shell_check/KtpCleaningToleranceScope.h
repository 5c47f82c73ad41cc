// The model tolerances of the local clean-up before a duplicate-face
// comparison: all of them saved, the initial set put in place, and
// tolerances 0, 5 and 6 held at the model tolerance 0 found on entry. They
// come back at Restore or when the scope ends.
#ifndef KTP_CLEANING_TOLERANCE_SCOPE_H
#define KTP_CLEANING_TOLERANCE_SCOPE_H

#include "vuq_env/list_types/KevAutoRestore.h"

class KtpCleaningToleranceScope {
public:
    // Raises the name of a failing call ("ax_GetTolByIndex",
    // "ax_InitializeModelTolerance", "ax_SetModelTolerance"); the saved
    // tolerances come back then as well.
    KtpCleaningToleranceScope();
    KtpCleaningToleranceScope(const KtpCleaningToleranceScope&) = delete;
    KtpCleaningToleranceScope& operator=(const KtpCleaningToleranceScope&) = delete;

    void Restore() { m_zSaved.Restore(); }

private:
    vuq::KevAutoRestoreTolerance m_zSaved;
};

#endif
