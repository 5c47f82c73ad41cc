// The out-of-core failure hook: a process-wide function that every failure
// path of the triangle and point data calls just before it returns its
// failure result. Null by default; it carries no information.
#ifndef KXM_EP_ERROR_HOOK_H
#define KXM_EP_ERROR_HOOK_H

namespace mox {

typedef void (*KxmEpErrorHookFunc)();

extern KxmEpErrorHookFunc KxmEpErrorHook;

// Installs the hook (null removes it); the previous one, so that a caller
// can put it back.
KxmEpErrorHookFunc KxmEpSetErrorHook(KxmEpErrorHookFunc pfnHook);

// Calls the hook when one is set.
void MogCallEpErrorHook();

// Calls the hook and answers false: the last step of every failing check.
inline bool MogEpFail()
{
    MogCallEpErrorHook();
    return false;
}

} // namespace mox

#endif
