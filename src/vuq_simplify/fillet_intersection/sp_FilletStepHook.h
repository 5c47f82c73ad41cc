// A hook that the topology edits of fillet removal ask before each of
// their fallible steps, with the operation's name and the step's result
// code (the step's number where one code serves all): a non-zero answer
// makes that step fail as if its callee had. For tests that show how a
// failure at one step leaves the body; null (the default) asks nothing.
// Process-wide, single-threaded.
#ifndef SP_FILLET_STEP_HOOK_H
#define SP_FILLET_STEP_HOOK_H

using SpFilletStepHook = int (*)(const char* acOperation, int iStep);
SpFilletStepHook sp_GetFilletStepHook();
void sp_SetFilletStepHook(SpFilletStepHook pfHook);
// True when the callee's result iRc is a failure or the hook fails the step.
bool sp_FilletStepFails(const char* acOperation, int iStep, int iRc);

// Sets a hook for its scope and puts the former one back on every exit.
class KspAutoRestoreFilletStepHook {
public:
    explicit KspAutoRestoreFilletStepHook(SpFilletStepHook pfHook) : m_pfSaved(sp_GetFilletStepHook())
    {
        sp_SetFilletStepHook(pfHook);
    }
    KspAutoRestoreFilletStepHook(const KspAutoRestoreFilletStepHook&) = delete;
    KspAutoRestoreFilletStepHook& operator=(const KspAutoRestoreFilletStepHook&) = delete;
    ~KspAutoRestoreFilletStepHook() { sp_SetFilletStepHook(m_pfSaved); }

private:
    SpFilletStepHook m_pfSaved;
};

#endif
