/*
 * Passes the kernel's interrupt calls on to the runtime services, which hold the callback and the
 * status. The one thing kept here is the callback that a KutInterruptCallbackOut object takes out
 * for its scope.
 */
#include "vuq_utility/ax_CheckInterrupt.h"

#include "mox_utility/base/KxuLocale.h"
#include "ts_utility/ts_array.h"
#include "ts_utility/ts_runtime.h"

#include <type_traits>

// Callbacks and status values cross between the two layers unconverted, so a mismatch must stop
// the build.
static_assert(std::is_same<AX_INTERRUPT_CALLBACK, TS_INTERRUPT_CALLBACK>::value,
              "one interrupt callback type for the kernel and the runtime services");
static_assert(AX_INTERRUPT_ABORTED == TS_INTERRUPT_ABORTED, "one aborted status");

AX_INTERRUPT_CALLBACK ax_SetInterruptCallback(AX_INTERRUPT_CALLBACK pfCallback)
{
    AX_INTERRUPT_CALLBACK pfOld = ts_GetInterruptCallback();
    ts_SetInterruptCallback(pfCallback);
    return pfOld;
}

AX_INTERRUPT_CALLBACK ax_SwapInterruptCallback(AX_INTERRUPT_CALLBACK pfCallback)
{
    return ax_SetInterruptCallback(pfCallback);
}

int ax_HasInterruptCallback()
{
    return ts_GetInterruptCallback() != nullptr ? 1 : 0;
}

int ax_CheckInterrupt()
{
    KxuTempRollbackLocale zUser;
    return ts_CheckInterrupt();
}

int ax_GetInterruptStatus()
{
    return ts_GetInterruptStatus();
}

void ax_SetInterruptStatus(int iStatus)
{
    ts_SetInterruptStatus(iStatus);
}

KutInterruptCallbackOut::KutInterruptCallbackOut()
{
    // With no callback found m_bOut stays false, and one installed during the scope is left in
    // place.
    if (ax_HasInterruptCallback() != 0) {
        m_pfSaved = ax_SwapInterruptCallback(nullptr);
        m_bOut = true;
    }
}

KutInterruptCallbackOut::~KutInterruptCallbackOut()
{
    PutBack();
}

void KutInterruptCallbackOut::PutBack()
{
    if (m_bOut)
        ax_SwapInterruptCallback(m_pfSaved);
    // Makes a second call, such as the destructor's after an early PutBack, do nothing.
    m_bOut = false;
}
