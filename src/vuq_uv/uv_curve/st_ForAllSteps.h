// The non-template steps of the parallel for-all (ax_DoForAllParallel.h):
// the step result rule, the progress and interrupt poll, and the run state
// that the workers share.
#ifndef ST_FOR_ALL_STEPS_H
#define ST_FOR_ALL_STEPS_H

#include <atomic>
#include <vector>
#include <thread>

struct ZB_THREAD_CONTEXT;

namespace uvc {

constexpr int FORALL_RC_INTERRUPTED = 99;
constexpr int FORALL_RC_SEQUENTIAL_EXCEPTION = 99;
constexpr int FORALL_RC_PARALLEL_EXCEPTION = 999;

extern const char* const STEP_PREPARE;
extern const char* const STEP_EXECUTE;
extern const char* const STEP_UPDATE;

// 0 to go on, else the value the run stops with (error modes as in
// ax_DoForAllParallel.h).
int StepResult(int iErrorMode, int iRc, const char* acForAll, const char* acStep);

// Before item nDone of nItem: on the owner thread the progress report (or,
// without progress, the user-interrupt callback), elsewhere the interrupt
// status, everywhere the time limit. 0, or 99 to stop.
int PollProgressAndInterrupt(bool bOwner, bool bProgress, int nDone, int nItem, int iFrom, int iTo);

void ShowFinalProgress(int iTo);

// The team size: 1 inside a parallel region or without per-thread NURBS
// contexts, else the configured thread count.
int ThreadCount();

// What the workers of one parallel run share: the calling thread's NURBS
// settings, the error slot and the processed count.
class ParallelRun {
public:
    ParallelRun(int nItem, bool bProgress, int iFrom, int iTo);
    ~ParallelRun();
    ParallelRun(const ParallelRun&) = delete;
    ParallelRun& operator=(const ParallelRun&) = delete;

    bool Failed() const { return m_iError.load(std::memory_order_acquire) != 0; }
    int Error() const { return m_iError.load(std::memory_order_acquire); }
    // A non-zero code replaces the slot's value; 0 never clears a failure.
    void RecordFailure(int iCode);
    // An exception escaped an item: logged, 999 recorded.
    void RecordException();
    void CountItem() { m_nDone.fetch_add(1, std::memory_order_relaxed); }
    int Poll() const;
    // The calling thread gets its own settings back after the join.
    void RestoreCaller() const;

    const ZB_THREAD_CONTEXT* Snapshot() const { return m_pzSnapshot; }

private:
    ZB_THREAD_CONTEXT* m_pzSnapshot = nullptr;
    std::thread::id m_zOwner;
    std::atomic<int> m_iError{0};
    std::atomic<int> m_nDone{0};
    int m_nItem;
    bool m_bProgress;
    int m_iFrom, m_iTo;
};

// A worker's NURBS context for the run: loaded from the caller's settings,
// back to the library's defaults when the worker ends.
class WorkerContext {
public:
    explicit WorkerContext(const ParallelRun& zRun);
    ~WorkerContext();
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;
};

// Runs f on a team of nThread threads, the caller's among them, and returns
// when all have finished. The team is OpenMP's; under the thread checker,
// which cannot see the barriers of GCC's OpenMP runtime, it is a team of
// std::thread, so that the kernel code the workers run is still checked.
template <class F>
void RunTeam(int nThread, F& f)
{
#if defined(__SANITIZE_THREAD__)
    std::vector<std::thread> vTeam;
    try {
        for (int t = 1; t < nThread; ++t)
            vTeam.emplace_back([&f] { f(); });
    } catch (...) {
        // Fewer threads than asked: the ones started and the caller share
        // the work.
    }
    f();
    for (std::thread& z : vTeam)
        z.join();
#else
#pragma omp parallel num_threads(nThread)
    f();
#endif
}

} // namespace uvc

#endif
