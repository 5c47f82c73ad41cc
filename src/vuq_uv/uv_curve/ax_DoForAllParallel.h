// A for-all that runs a three-step policy over an array of work items:
// Prepare (calling thread, reads the model) fills a command per item,
// Execute (worker threads, touches no model element) computes, and
// UpdateResult (calling thread) writes the results back.
//
//   Policy::ParallelCommand  default-constructible, int Execute()
//   int Policy::Prepare(Item&, ParallelCommand&)
//   int Policy::UpdateResult(Item&, ParallelCommand&)
//   Grouper: const void* operator()(const ParallelCommand&) const
//
// Commands with equal grouping keys form one group, run in item order on
// one thread, so that no surface is evaluated by two threads at once; a
// command without key is a group of its own. Error mode as the list
// for-all: 0 a failing step is logged and its item dropped, 2 positive
// codes are logged and a negative one stops, any other value stops at the
// first non-zero code.
#ifndef AX_DO_FOR_ALL_PARALLEL_H
#define AX_DO_FOR_ALL_PARALLEL_H

#include "vuq_uv/uv_curve/st_ForAllSteps.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <omp.h>

#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace uvc {

// Runs a policy step; an exception becomes the given code after logging
// under the for-all's name.
template <class F>
int CaughtStep(const char* acForAll, int iFail, F&& body)
{
    try {
        return body();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acForAll, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acForAll, 0, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acForAll, 0, "Unknown exception", __FILE__, __LINE__);
    }
    return iFail;
}

// Item indices grouped by key, groups in ascending key order; keyless
// commands come first, one group each.
template <class Command, class Grouper>
std::vector<std::vector<int>> GroupCommands(const Grouper& grouper, int nItem, const Command* aCommand,
                                            const std::vector<int>& viStatus)
{
    std::vector<std::vector<int>> vGroup;
    std::map<const void*, std::vector<int>> mByKey;
    for (int i = 0; i < nItem; ++i) {
        if (viStatus[static_cast<size_t>(i)] != 0)
            continue;  // dropped by Prepare
        const void* pKey = grouper(aCommand[i]);
        if (pKey == nullptr)
            vGroup.push_back({i});
        else
            mByKey[pKey].push_back(i);
    }
    for (auto& z : mByKey)
        vGroup.push_back(std::move(z.second));
    return vGroup;
}

// Every command a group of its own: for commands that share nothing.
struct NoGrouping {
    template <class Command>
    const void* operator()(const Command&) const
    {
        return nullptr;
    }
};

} // namespace uvc

template <class Item, class Policy>
int ax_DoForAllSequential(int nItem, Item* aItem, Policy& policy, int iErrorMode)
{
    static const char* const acName = "ax_DoForAllSequential";
    if (nItem <= 0)
        return 0;
    return uvc::CaughtStep(acName, uvc::FORALL_RC_SEQUENTIAL_EXCEPTION, [&] {
        for (int i = 0; i < nItem; ++i) {
            typename Policy::ParallelCommand zCommand;
            int iRc = policy.Prepare(aItem[i], zCommand);
            if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_PREPARE))
                return iStop;
            if (iRc != 0)
                continue;
            iRc = zCommand.Execute();
            if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_EXECUTE))
                return iStop;
            if (iRc != 0)
                continue;
            iRc = policy.UpdateResult(aItem[i], zCommand);
            if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_UPDATE))
                return iStop;
        }
        return 0;
    });
}

template <class Item, class Policy, class Grouper>
int ax_DoForAllParallel2(int nItem, Item* aItem, Policy& policy, const Grouper& grouper, int iErrorMode, int iFrom,
                         int iTo)
{
    using Command = typename Policy::ParallelCommand;
    static const char* const acName = "ax_DoForAllParallel2";
    if (nItem <= 0)
        return 0;
    const bool bProgress = iFrom >= 0 && iFrom < iTo;
    return uvc::CaughtStep(acName, uvc::FORALL_RC_PARALLEL_EXCEPTION, [&] {
        const int nThread = uvc::ThreadCount();
        if (nThread > 1) {
            std::unique_ptr<Command[]> aCommand(new (std::nothrow) Command[static_cast<size_t>(nItem)]);
            if (aCommand == nullptr)
                throw KxuRuntimeError("m_aData != NULL", __FILE__, __LINE__);
            std::vector<int> viStatus(static_cast<size_t>(nItem), 0);
            // Only an item whose Execute ran and gave 0 is written back.
            std::vector<unsigned char> vbRan(static_cast<size_t>(nItem), 0);
            for (int i = 0; i < nItem; ++i) {
                viStatus[static_cast<size_t>(i)] = policy.Prepare(aItem[i], aCommand[i]);
                if (const int iStop =
                        uvc::StepResult(iErrorMode, viStatus[static_cast<size_t>(i)], acName, uvc::STEP_PREPARE))
                    return iStop;
            }
            const std::vector<std::vector<int>> vGroup =
                uvc::GroupCommands(grouper, nItem, aCommand.get(), viStatus);
            const int nGroup = static_cast<int>(vGroup.size());
            // The caller's thread asks for an interrupt before and after the
            // run: a worker team that never schedules the caller's thread
            // must still stop, and nothing is written back after a stop.
            if (uvc::PollProgressAndInterrupt(true, false, 0, nItem, iFrom, iTo) != 0)
                return uvc::FORALL_RC_INTERRUPTED;
            uvc::ParallelRun zRun(nItem, bProgress, iFrom, iTo);
            // Each worker takes the next group until none is left: one
            // surface's items stay on one thread, in item order.
            std::atomic<int> nNextGroup{0};
            auto worker = [&]() {
                const uvc::WorkerContext zContext(zRun);
                for (int g = nNextGroup.fetch_add(1); g < nGroup; g = nNextGroup.fetch_add(1)) {
                    if (zRun.Failed())
                        continue;
                    for (int i : vGroup[static_cast<size_t>(g)]) {
                        zRun.CountItem();
                        if (const int iPoll = zRun.Poll()) {
                            zRun.RecordFailure(iPoll);
                            continue;
                        }
                        // A throwing item is that item's failure; the
                        // worker goes on with the next one.
                        try {
                            const int iRc = aCommand[i].Execute();
                            viStatus[static_cast<size_t>(i)] = iRc;
                            vbRan[static_cast<size_t>(i)] = 1;
                            zRun.RecordFailure(uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_EXECUTE));
                        } catch (...) {
                            viStatus[static_cast<size_t>(i)] = uvc::FORALL_RC_PARALLEL_EXCEPTION;
                            zRun.RecordException();
                        }
                    }
                }
            };
            uvc::RunTeam(nThread, worker);
            zRun.RestoreCaller();
            if (const int iFailed = zRun.Error())
                return iFailed;
            if (uvc::PollProgressAndInterrupt(true, false, nItem, nItem, iFrom, iTo) != 0)
                return uvc::FORALL_RC_INTERRUPTED;
            for (int i = 0; i < nItem; ++i) {
                if (vbRan[static_cast<size_t>(i)] == 0 || viStatus[static_cast<size_t>(i)] != 0)
                    continue;
                const int iRc = policy.UpdateResult(aItem[i], aCommand[i]);
                if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_UPDATE))
                    return iStop;
            }
        } else {
            for (int i = 0; i < nItem; ++i) {
                if (uvc::PollProgressAndInterrupt(true, bProgress, i, nItem, iFrom, iTo) != 0)
                    return uvc::FORALL_RC_INTERRUPTED;
                Command zCommand;
                int iRc = policy.Prepare(aItem[i], zCommand);
                if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_PREPARE))
                    return iStop;
                if (iRc != 0)
                    continue;
                iRc = zCommand.Execute();
                if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_EXECUTE))
                    return iStop;
                if (iRc != 0)
                    continue;
                iRc = policy.UpdateResult(aItem[i], zCommand);
                if (const int iStop = uvc::StepResult(iErrorMode, iRc, acName, uvc::STEP_UPDATE))
                    return iStop;
            }
        }
        if (bProgress)
            uvc::ShowFinalProgress(iTo);
        return 0;
    });
}

// The same for commands that share nothing: each is a group of its own.
template <class Item, class Policy>
int ax_DoForAllParallel2(int nItem, Item* aItem, Policy& policy, int iErrorMode, int iFrom, int iTo)
{
    return ax_DoForAllParallel2(nItem, aItem, policy, uvc::NoGrouping(), iErrorMode, iFrom, iTo);
}

// The for-all over the elements of the parent's list (items AX_ELEMENT*),
// each command on its own. The model's body list is refused: bodies are
// loaded and unloaded on the calling thread. 999 for the refusal and a
// failing element read.
template <class Policy>
int ax_DoForAllParallelImpl2(AX_ELEMENT* pParent, int eListType, Policy& policy, int iErrorMode, int iFrom, int iTo)
{
    static const char* const acName = "ax_DoForAllParallelImpl2";
    return uvc::CaughtStep(acName, uvc::FORALL_RC_PARALLEL_EXCEPTION, [&] {
        if (eListType == AX_LIST_MODEL_BODY)
            throw KxuRuntimeError("eListType != AX_LIST_MODEL_BODY", __FILE__, __LINE__);
        int nElement = 0;
        AX_ELEMENT** ppElement = nullptr;
        if (ax_GetAllElement(pParent, eListType, &nElement, &ppElement) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        const std::unique_ptr<AX_ELEMENT*, void (*)(AX_ELEMENT**)> zList(ppElement, [](AX_ELEMENT** pp) {
            void* p = pp;
            ax_free(&p);
        });
        if (nElement <= 0 || ppElement == nullptr)
            return 0;
        return ax_DoForAllParallel2(nElement, ppElement, policy, uvc::NoGrouping(), iErrorMode, iFrom, iTo);
    });
}

#endif
