// The user interrupt: a host callback that the kernel polls between items,
// and the interrupt status (0 none, 2 aborted), both process-wide and kept
// by the runtime services under their locks. A host may set the status from
// another thread to stop the work.
#ifndef AX_CHECK_INTERRUPT_H
#define AX_CHECK_INTERRUPT_H

// The status of an aborted operation.
#define AX_INTERRUPT_ABORTED 2

// Answers 1 when the user asks to stop.
typedef int (*AX_INTERRUPT_CALLBACK)();

// Returns the previous callback; null removes it.
AX_INTERRUPT_CALLBACK ax_SetInterruptCallback(AX_INTERRUPT_CALLBACK pfCallback);
// Installs pfCallback (null removes the callback) and returns the one it
// replaces.
AX_INTERRUPT_CALLBACK ax_SwapInterruptCallback(AX_INTERRUPT_CALLBACK pfCallback);
// 1 when a callback is installed.
int ax_HasInterruptCallback();
// With a callback, its answer (under the user's numeric locale) becomes the
// status. Returns the status.
int ax_CheckInterrupt();
int ax_GetInterruptStatus();
void ax_SetInterruptStatus(int iStatus);

// Takes the installed callback out for a scope that must not be stopped
// (with none installed it does nothing) and puts it back when the scope
// ends, or earlier through PutBack.
class KutInterruptCallbackOut {
public:
    KutInterruptCallbackOut();
    KutInterruptCallbackOut(const KutInterruptCallbackOut&) = delete;
    KutInterruptCallbackOut& operator=(const KutInterruptCallbackOut&) = delete;
    ~KutInterruptCallbackOut();
    void PutBack();

private:
    AX_INTERRUPT_CALLBACK m_pfSaved = nullptr;
    bool m_bOut = false;
};

#endif
