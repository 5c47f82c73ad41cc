// A test-only hook that plane moves and the unstitching of a non-manifold
// edge ask at their failable points, for tests that show how a failure
// inside a whole run leaves the approximated body. Null (the default) asks
// nothing. Process-wide, single-threaded, like the run itself.
#ifndef KSP_AC_RELOCATION_STEP_HOOK_H
#define KSP_AC_RELOCATION_STEP_HOOK_H

#include "hdr/ax_ElementRecord.h"

enum class KspACRelocationStep { PlaneMove, Unstitch };

// Point KSP_AC_HOOK_ENTRY: the step starts on pzBody (the answer is not
// used). Points 1, 2, ...: the step's failable points in order (pzBody
// null); a non-zero answer makes that point fail as if its callee had.
// Point KSP_AC_HOOK_FAILED: the step has failed and returned (answer not
// used).
const int KSP_AC_HOOK_ENTRY = 0;
const int KSP_AC_HOOK_FAILED = -1;
using KspACRelocationStepHook = int (*)(KspACRelocationStep eStep, int iPoint, AX_ELEMENT* pzBody);

KspACRelocationStepHook st_GetRelocationStepHook();
void st_SetRelocationStepHook(KspACRelocationStepHook pfHook);
// The answer of the hook, 0 without one.
int st_AskRelocationStepHook(KspACRelocationStep eStep, int iPoint, AX_ELEMENT* pzBody);

// Sets a hook for its scope and puts the former one back on every exit.
class KspAutoRestoreRelocationStepHook {
public:
    explicit KspAutoRestoreRelocationStepHook(KspACRelocationStepHook pfHook) : m_pfSaved(st_GetRelocationStepHook())
    {
        st_SetRelocationStepHook(pfHook);
    }
    KspAutoRestoreRelocationStepHook(const KspAutoRestoreRelocationStepHook&) = delete;
    KspAutoRestoreRelocationStepHook& operator=(const KspAutoRestoreRelocationStepHook&) = delete;
    ~KspAutoRestoreRelocationStepHook() { st_SetRelocationStepHook(m_pfSaved); }

private:
    KspACRelocationStepHook m_pfSaved;
};

#endif
