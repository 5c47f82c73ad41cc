/*
 * Supplies the decisions taken around the items of a for-all run: whether a step's return code
 * ends it, whether an interrupt or the time limit stops it, and how many threads it gets. A
 * ParallelRun must be built on the calling thread, because its constructor records that thread as
 * the owner and takes the snapshot of its NURBS settings. Each WorkerContext copies that snapshot
 * into its own thread, so the run has to outlive its workers. Failures and counts from the workers
 * meet in the run's atomics.
 */
#include "vuq_uv/uv_curve/st_ForAllSteps.h"

#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <mutex>

namespace uvc {

const char* const STEP_PREPARE = "Policy::Prepare";
const char* const STEP_EXECUTE = "Policy::ParallelCommand::Execute";
const char* const STEP_UPDATE = "Policy::UpdateResult";

int StepResult(int iErrorMode, int iRc, const char* acForAll, const char* acStep)
{
    if (iRc == 0)
        return 0;
    // Only positive codes are pushed as errors; negative ones pass as signals. In mode 2, a 5 is
    // pushed, handed to ax_ErrorClear and becomes 0, while a -5 comes back as -5.
    if (iRc > 0)
        ax_ErrorPush(acForAll, iRc, acStep, __FILE__, __LINE__);
    if (iErrorMode == 2) {
        if (iRc < 0)
            return iRc;
        ax_ErrorClear(acForAll, iRc, acStep, __FILE__, __LINE__);
        return 0;
    }
    if (iErrorMode != 0)
        return iRc;
    // Mode 0 goes on after either sign of code, and calls ax_ErrorClear only when the error stack
    // holds an entry.
    int32_t nEntry = 0;
    if (erGetNum(&nEntry) == 0 && nEntry > 0)
        ax_ErrorClear(acForAll, iRc, acStep, __FILE__, __LINE__);
    return 0;
}

// The run's critical sections: the caller's progress and interrupt
// callbacks, the time limit, the error slot. Plain mutexes, which the
// thread checker sees, unlike the OpenMP runtime's own locks.
namespace {
std::mutex s_zProgress, s_zTimeLimit, s_zError;
} // namespace

int PollProgressAndInterrupt(bool bOwner, bool bProgress, int nDone, int nItem, int iFrom, int iTo)
{
    int iRc = 0;
    if (bOwner) {
        {
            const std::lock_guard<std::mutex> zLock(s_zProgress);
            if (bProgress) {
                if (ax_UpdateProgressOfList(nDone, nItem, iFrom, iTo) == FORALL_RC_INTERRUPTED)
                    iRc = FORALL_RC_INTERRUPTED;
            } else if (ax_CheckInterrupt() != 0) {
                // Threads other than the owner read this status in the branch below; without it
                // their polls would not see this interrupt.
                ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
                iRc = FORALL_RC_INTERRUPTED;
            }
        }
    } else if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED) {
        iRc = FORALL_RC_INTERRUPTED;
    }
    if (iRc != 0)
        return iRc;
    {
        const std::lock_guard<std::mutex> zLock(s_zTimeLimit);
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            iRc = FORALL_RC_INTERRUPTED;
    }
    return iRc;
}

void ShowFinalProgress(int iTo)
{
    ax_ShowProgressInRange(iTo);
}

int ThreadCount()
{
    // A result other than 1 forces a single thread, and so does a configured count of 0 or less.
    if (zbCheckWindowsVersion() != 1)
        return 1;
    const int n = ax_GetNumThreads();
    return n > 1 ? n : 1;
}

ParallelRun::ParallelRun(int nItem, bool bProgress, int iFrom, int iTo)
    : m_zOwner(std::this_thread::get_id()), m_nItem(nItem), m_bProgress(bProgress), m_iFrom(iFrom), m_iTo(iTo)
{
    m_pzSnapshot = zbAllocThreadPrivate(zbGetThreadContext());
    if (m_pzSnapshot == nullptr)
        throw KxuRuntimeError("zbAllocThreadPrivate", __FILE__, __LINE__);
}

ParallelRun::~ParallelRun()
{
    zbFreeThreadPrivate(&m_pzSnapshot);
}

void ParallelRun::RecordFailure(int iCode)
{
    if (iCode == 0)
        return;
    const std::lock_guard<std::mutex> zLock(s_zError);
    m_iError.store(iCode, std::memory_order_release);
}

void ParallelRun::RecordException()
{
    ax_ErrorClear("ax_DoForAllParallel2", FORALL_RC_PARALLEL_EXCEPTION,
                  "unknown exception while executing parallel section", __FILE__, __LINE__);
    RecordFailure(FORALL_RC_PARALLEL_EXCEPTION);
}

int ParallelRun::Poll() const
{
    // Relaxed order is enough, as the count only feeds the progress display and guards no other
    // data.
    return PollProgressAndInterrupt(std::this_thread::get_id() == m_zOwner, m_bProgress,
                                    m_nDone.load(std::memory_order_relaxed), m_nItem, m_iFrom, m_iTo);
}

void ParallelRun::RestoreCaller() const
{
    zbCopyThreadPrivateSettings(m_pzSnapshot, zbGetThreadContext());
}

WorkerContext::WorkerContext(const ParallelRun& zRun)
{
    zbCopyThreadPrivateSettings(zRun.Snapshot(), zbGetThreadContext());
}

WorkerContext::~WorkerContext()
{
    zbCopyThreadPrivateSettings(nullptr, zbGetThreadContext());
}

} // namespace uvc
