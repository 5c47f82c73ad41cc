// Private to the trial bodies and the simplification framework: a step whose
// failure ends an operation pushes (operation, callee's code, callee) and
// the operation returns the step's own code. The macros need acName, the
// operation's name, in scope.
#ifndef ST_TRIAL_STEP_H
#define ST_TRIAL_STEP_H

#include "vuq_utility/ax_ErrorUtil.h"

inline int st_StepFailed(const char* acName, int iCode, int iCalleeRc, const char* acCallee, const char* acFile,
                         int iLine)
{
    ax_ErrorPush(acName, iCalleeRc, acCallee, acFile, iLine);
    return iCode;
}

// Returns iCode from the enclosing function when the call does not answer 0.
#define KEL_STEP(code, callee, call)                                                                          \
    do {                                                                                                      \
        const int iStepRc_ = (call);                                                                          \
        if (iStepRc_ != 0)                                                                                    \
            return st_StepFailed(acName, (code), iStepRc_, (callee), __FILE__, __LINE__);                    \
    } while (0)
// A failed check of the operation's own, pushed with its code.
#define KEL_STEP_FAIL(code, text) return st_StepFailed(acName, (code), (code), (text), __FILE__, __LINE__)
// A step whose failure is only reported: pushed, printed, cleared.
#define KEL_REPORT(code, callee) ax_Warn(acName, (code), (callee))

#endif
