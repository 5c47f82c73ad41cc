/*
 * Turns the many public walk forms into calls on the list implementation registered for a list
 * type. The forms differ in visitor signature, progress range, loaded-only flag and walk kind;
 * small adapters and defaults reduce them to one visitor signature, and st_Dispatch looks up the
 * implementation and runs the chosen walk on it. The implementation then calls back into
 * ax_ProcessOneElementInList for each element, where polling, tracing, the current body and the
 * error mode are handled. The only state kept here is the trace depth, which a step lowers around
 * its visitor and puts back afterwards.
 */
#include "vuq_list/ax_DoForAll.h"

#include "vuq_list/KliListServices.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/KliListWalk.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdio>
#include <string>

using vuq::KliListInterface;

namespace {

// Shared by all walks, nested ones included, without any locking. Values below zero are normal: a
// visitor started at depth 0 runs at -1.
int s_iTraceDepth = 0;

// ---- Visitor adapters ----

int st_CallSimpleVisitor(AX_ELEMENT* pElement, int64_t lUserData)
{
    // Reverses st_SimpleData. The user data slot is taken up by the function pointer here, so a
    // simple visitor has no data of its own.
    AX_LIST_VISITOR const pfFunc = reinterpret_cast<AX_LIST_VISITOR>(static_cast<intptr_t>(lUserData));
    // The step's own null check sees this adapter, which is never null, so a null simple visitor
    // has to be caught here, when the first element is reached.
    KXU_ASSERT(pfFunc != 0);
    return pfFunc(pElement);
}

// Goes through intptr_t because a pointer may be narrower than the 64-bit user data;
// st_CallSimpleVisitor must undo the casts in the same order.
int64_t st_SimpleData(AX_LIST_VISITOR pfVisitor)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(pfVisitor));
}

// Carries two pointers through the single user data value. The entry points build it on their own
// stack, which is enough because the walk finishes before they return.
struct st_TolVisitor {
    AX_LIST_VISITOR_WITH_TOL pfVisitor;
    void* pContext;
};

int st_CallTolVisitor(AX_ELEMENT* pElement, int64_t lUserData)
{
    // The value is the address of the caller's pair, not a copy, so it is valid only while the
    // walk runs.
    const st_TolVisitor* pzPair = reinterpret_cast<const st_TolVisitor*>(static_cast<intptr_t>(lUserData));
    AX_LIST_VISITOR_WITH_TOL const pfFunc = pzPair->pfVisitor;
    KXU_ASSERT(pfFunc != 0);
    // The argument order changes here: the context comes first for this visitor kind, while the
    // element comes first for the walk.
    return pfFunc(pzPair->pContext, pElement);
}

// Only the address is packed. Keep the pair in a named local that outlives the walk, as the
// callers do.
int64_t st_TolData(const st_TolVisitor& rPair)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(&rPair));
}

// ---- Dispatchers ----

typedef int (KliListInterface::*st_WalkOperation)(AX_ELEMENT*, int, AX_LIST_VISITOR_WITH_DATA, int, int64_t, int, int);

// Two choices meet here: iListType selects the implementation object, pfWalk selects which of its
// walks to run. acName is the name under which a failure is logged, so each wrapper passes its
// own. An exception that gets this far is turned into 99 by the guard.
int st_Dispatch(const char* acName, st_WalkOperation pfWalk, AX_ELEMENT* pParent, int iListType, int iLoadedOnly,
                AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KliListInterface* pInterface = nullptr;
        // A list type without an interface is logged and ends the call before any visitor runs.
        if (ax_GetListInterface(iListType, &pInterface) != 0) {
            ax_ErrorPush(acName, 99, "ax_GetListInterface", __FILE__, __LINE__);
            return 99;
        }
        // The result is handed back unchanged, so a visitor that itself returns 99 in a stopping
        // mode looks the same to the caller as an interrupt.
        return (pInterface->*pfWalk)(pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
    });
}

int st_DoForAllWithDataPB(AX_ELEMENT* pParent, int iListType, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                          int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return st_Dispatch("st_DoForAllWithDataPB", &KliListInterface::DoForAllWithDataPB, pParent, iListType,
                       iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

// Runs the snapshot walk without looking entries up again; a visitor that deletes other entries of
// the list would leave dangling pointers in the snapshot.
int st_DoForAllWithDataByTableNoCheckPB(AX_ELEMENT* pParent, int iListType, int iLoadedOnly,
                                        AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData,
                                        int iFrom, int iTo)
{
    return st_Dispatch("st_DoForAllWithDataByTableNoCheckPB", &KliListInterface::DoForAllWithDataByTablePB, pParent,
                       iListType, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

// Runs the snapshot walk that looks entries up again by id. It depends on a check function being
// registered for the list type as well as an interface.
int st_DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iListType, int iLoadedOnly,
                                      AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData,
                                      int iFrom, int iTo)
{
    return st_Dispatch("st_DoForAllWithDataByTableCheckPB", &KliListInterface::DoForAllWithDataByTableCheckPB,
                       pParent, iListType, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

// Lists whose elements a visitor commonly deletes are re-checked even by the
// plain table forms.
bool st_IsRecheckedByTable(int iListType)
{
    // This set must agree with the list type numbers given in the header. The model's body list is
    // not in it, so the plain table forms visit bodies without a new lookup.
    switch (iListType) {
    case AX_LIST_VERTEX_VXE:
    case AX_LIST_TSUR_FACE:
    case AX_LIST_BODY_VERTEX:
    case AX_LIST_BODY_EDGE:
    case AX_LIST_BODY_TSUR:
    case AX_LIST_BODY_FACE:
    case AX_LIST_BODY_VOLUME:
        return true;
    default:
        return false;
    }
}

// Only the plain table forms for a caller-chosen list type come through here; the forms named
// Check and the loaded-body forms pick their walk directly.
int st_DoForAllTableRouted(AX_ELEMENT* pParent, int iListType, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                           int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    if (st_IsRecheckedByTable(iListType))
        return st_DoForAllWithDataByTableCheckPB(pParent, iListType, iLoadedOnly, pfVisitor, iErrorMode, lUserData,
                                                 iFrom, iTo);
    return st_DoForAllWithDataByTableNoCheckPB(pParent, iListType, iLoadedOnly, pfVisitor, iErrorMode, lUserData,
                                               iFrom, iTo);
}

// Uses the implicit conversion, so the compiler checks that a model is acceptable as a list
// parent, which a cast at each call would not do.
AX_ELEMENT* st_ModelParent(_AX_MODEL* pzModel)
{
    return pzModel;
}

// Whether the body is visited; it becomes the current body when it is.
bool st_EnterBody(AX_ELEMENT* pElement, int iLoadedOnly)
{
    // Valid only for elements of the model's body list; the step tests the list type before it
    // calls this.
    _AX_BODY* pzBody = static_cast<_AX_BODY*>(pElement);
    int iLoadF = 0;
    // A body whose flag cannot be read is skipped, and the walk goes on.
    if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
        return false;
    // With iLoadedOnly set only flag 1 passes, otherwise everything but 0 does. For flags 0, 1, 2,
    // 1 the loaded-only walk visits the second and fourth body, the other walk the last three.
    if (iLoadedOnly != 0 ? iLoadF != 1 : iLoadF == 0)
        return false;
    // Must come before the visitor, which may ask for the current body. If it fails the body is
    // skipped, so a visitor does not run with the wrong body current.
    if (ax_SetCurrentBody(pzBody) != 0)
        return false;
    if (ax_GetDebugLevel() >= 5) {
        char acName[80] = {0};
        char acLine[160];
        // A failed lookup and an empty name are treated alike: the message then shows the id
        // instead.
        if (ax_GetBodyName(pzBody, acName) == 0 && acName[0] != 0) {
            std::snprintf(acLine, sizeof(acLine), "      Current Body is [%s]", acName);
        } else {
            int iId = 0;
            kliGetIdx(pzBody, &iId);
            std::snprintf(acLine, sizeof(acLine), "      Current Body ID is [%" PRId32 "]", static_cast<int32_t>(iId));
        }
        ax_ShowMessageString(AX_MESSAGE_STATUS, 5, acLine);
    }
    return true;
}

// Called only for a non-zero visitor code. It decides whether the walk goes on (0) or ends
// (anything else), and what remains on the error stack.
int st_ApplyErrorMode(int iCode, int iErrorMode)
{
    // Tested before the error mode, so that mode 0 or 2 cannot turn an interrupt or time-out that
    // happened inside the visitor into a 0.
    if (kliGetInterruptStatus() == 2 || kliCheckTimeLimit() == 2)
        return 99;
    // Only positive codes get an entry here; a negative code travels back as a plain return value.
    if (iCode > 0)
        ax_ErrorPush("ax_ProcessOneElementInList", iCode, "pzFunc", __FILE__, __LINE__);
    // In mode 2 a code of 3 is pushed, cleared and becomes 0, while -3 is returned at once and
    // ends the walk.
    if (iErrorMode == 2) {
        if (iCode < 0)
            return iCode;
        ax_ErrorClear("ax_ProcessOneElementInList", iCode, "pzFunc", __FILE__, __LINE__);
        return 0;
    }
    if (iErrorMode == 0) {
        // A negative code pushed nothing above, so the stack may be empty; the clear is made only
        // when there are entries.
        int32_t nEntry = 0;
        erGetNum(&nEntry);
        if (nEntry > 0)
            ax_ErrorClear("ax_ProcessOneElementInList", iCode, "pzFunc", __FILE__, __LINE__);
        return 0;
    }
    // Any mode other than 0 and 2 stops here. For a positive code the entry pushed above stays on
    // the stack for the caller to see.
    return iCode;
}

} // namespace

namespace {

// The order matters: polling comes first so that a cancelled walk does not touch the element, then
// the trace start line, then the body check, and the visitor last. Progress and polling therefore
// also happen for bodies that are skipped.
int st_ProcessOneElement(AX_ELEMENT* pElement, int iListType, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                         int iErrorMode, int64_t lUserData, int iProgress, int iFrom, int iTo, int iIndex,
                         int nCount)
{
    // The error texts and the assertion text name this local, and the tests look for "pzFunc !=
    // 0", so renaming it changes what is logged.
    AX_LIST_VISITOR_WITH_DATA const pzFunc = pfVisitor;
    KXU_ASSERT(pzFunc != 0);
    const int iDepth = s_iTraceDepth;
    if (iProgress == 1) {
        // This call polls the interrupt itself, which is why the other branch polls separately:
        // either way there is one poll per element.
        if (ax_UpdateProgressOfList(iIndex, nCount, iFrom, iTo) == 99)
            return 99;
    } else if (kliCheckInterrupt() != 0) {
        // The status stays at 2 after this walk, so later walks also end until someone resets it.
        kliSetInterruptStatus(2);
        return 99;
    }
    if (kliCheckTimeLimit() == 2)
        return 99;
    // Bodies get no trace lines from the step, whatever the depth; st_EnterBody has its own
    // message for them.
    const bool bTrace = iDepth > 0 && iListType != AX_LIST_MODEL_BODY;
    // The end line is written from the start's description: the visitor
    // may delete the element.
    const std::string strTraceName = bTrace ? kliTraceElementName(pElement) : std::string();
    if (bTrace)
        kliTraceElementNamed(1, strTraceName);
    // A skipped body counts as a successful step. The depth has not been lowered yet, so this
    // early return leaves nothing to restore.
    if (iListType == AX_LIST_MODEL_BODY && !st_EnterBody(pElement, iLoadedOnly))
        return 0;
    // The depth comes back on every way out, also when the visitor throws.
    struct DepthRestore {
        int iDepth;
        ~DepthRestore() { s_iTraceDepth = iDepth; }
    } zRestore{iDepth};
    // With depth 2 the visitor runs at 1, so a walk it starts still traces, and the visitors of
    // that walk run at 0, where tracing stops.
    s_iTraceDepth = iDepth - 1;
    int iResult = pzFunc(pElement, lUserData);
    // An interrupt raised in a visitor that returns 0 is not looked at here; the poll of the next
    // step finds it.
    if (iResult != 0)
        iResult = st_ApplyErrorMode(iResult, iErrorMode);
    if (bTrace)
        kliTraceElementNamed(2, strTraceName);
    return iResult;
}

} // namespace

// Guards each element separately, so a list implementation gets 99 as an ordinary return value and
// can finish its walk instead of being unwound by the visitor's exception.
int ax_ProcessOneElementInList(AX_ELEMENT* pElement, int iListType, int iLoadedOnly,
                               AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData, int iProgress,
                               int iFrom, int iTo, int iIndex, int nCount)
{
    // A visitor that throws ends the walk like any failure.
    return KXU_GUARD_RC("ax_ProcessOneElementInList", 99, [&] {
        return st_ProcessOneElement(pElement, iListType, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iProgress,
                                    iFrom, iTo, iIndex, nCount);
    });
}

int ax_UpdateProgressOfList(int iIndex, int nCount, int iFrom, int iTo)
{
    // Shown before the poll, so the value appears even when the call then returns 99. Step 1 of 4
    // within 20 to 60 shows 30.
    kliShowProgressInRange(vuq::kliProgressValueOfList(iIndex, nCount, iFrom, iTo));
    if (kliCheckInterrupt() != 0) {
        kliSetInterruptStatus(2);
        return 99;
    }
    return 0;
}

int ax_UpdateProgress(int iIndex, int nCount, int iFrom, int iTo)
{
    return ax_UpdateProgressOfList(iIndex, nCount, iFrom, iTo);
}

// Works like ax_UpdateProgressOfList but reports through kliShowProgress instead of the range
// channel.
int ax_ShowProgressOfList(int iIndex, int nCount, int iFrom, int iTo)
{
    kliShowProgress(vuq::kliProgressValueOfList(iIndex, nCount, iFrom, iTo));
    if (kliCheckInterrupt() != 0) {
        kliSetInterruptStatus(2);
        return 99;
    }
    return 0;
}

int ax_GetListTraceDepth(int* piDepth)
{
    if (piDepth == nullptr)
        return 1;
    *piDepth = s_iTraceDepth;
    return 0;
}

int ax_SetListTraceDepth(int iDepth)
{
    // Any value is accepted. Set from inside a visitor, it lasts only until that visitor returns,
    // because the step then restores the depth it read before.
    s_iTraceDepth = iDepth;
    return 0;
}

// ---- Live ring ----

int ax_DoForAll(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    // The pair -1, -1 is not an active range, so no progress is reported, but the interrupt is
    // still polled for each element.
    return ax_DoForAllPB(pParent, iListType, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom, int iTo)
{
    return st_DoForAllWithDataPB(pParent, iListType, 0, st_CallSimpleVisitor, iErrorMode, st_SimpleData(pfVisitor),
                                 iFrom, iTo);
}

int ax_DoForAllWithData(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                        int64_t lUserData)
{
    return ax_DoForAllWithDataPB(pParent, iListType, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllWithDataPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                          int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllWithDataPB(pParent, iListType, 0, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

int ax_DoForAllWithTol(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                       int iErrorMode)
{
    return ax_DoForAllWithTolPB(pParent, iListType, pfVisitor, pContext, iErrorMode, -1, -1);
}

int ax_DoForAllWithTolPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                         int iErrorMode, int iFrom, int iTo)
{
    // The pair must stay a local of this function: the walk receives only its address.
    const st_TolVisitor zPair{pfVisitor, pContext};
    return st_DoForAllWithDataPB(pParent, iListType, 0, st_CallTolVisitor, iErrorMode, st_TolData(zPair), iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModel(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    return ax_DoForAllLoadedBodyInModelPB(pzModel, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelPB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom, int iTo)
{
    // The 1 asks for loaded bodies only. Calling the general form with the same list type passes 0
    // and so also visits bodies whose flag is neither 0 nor 1.
    return st_DoForAllWithDataPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, st_CallSimpleVisitor, iErrorMode,
                                 st_SimpleData(pfVisitor), iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelWithData(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                         int64_t lUserData)
{
    return ax_DoForAllLoadedBodyInModelWithDataPB(pzModel, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithDataPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                           int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllWithDataPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, pfVisitor, iErrorMode, lUserData,
                                 iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelWithTol(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                                        int iErrorMode)
{
    return ax_DoForAllLoadedBodyInModelWithTolPB(pzModel, pfVisitor, pContext, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithTolPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                                          int iErrorMode, int iFrom, int iTo)
{
    const st_TolVisitor zPair{pfVisitor, pContext};
    return st_DoForAllWithDataPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, st_CallTolVisitor, iErrorMode,
                                 st_TolData(zPair), iFrom, iTo);
}

// ---- Table ----

int ax_DoForAllByTable(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    return ax_DoForAllByTablePB(pParent, iListType, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllByTablePB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom,
                         int iTo)
{
    // May end up in the re-checking walk, depending on the list type; callers who need the lookup
    // for every type use the Check forms.
    return st_DoForAllTableRouted(pParent, iListType, 0, st_CallSimpleVisitor, iErrorMode, st_SimpleData(pfVisitor),
                                  iFrom, iTo);
}

int ax_DoForAllWithDataByTable(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                               int iErrorMode, int64_t lUserData)
{
    return ax_DoForAllWithDataByTablePB(pParent, iListType, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                 int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllTableRouted(pParent, iListType, 0, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelByTable(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    return ax_DoForAllLoadedBodyInModelByTablePB(pzModel, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelByTablePB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom,
                                          int iTo)
{
    // Skips the routing by list type, which would choose the same walk, as the body list is not
    // among the re-checked types.
    return st_DoForAllWithDataByTableNoCheckPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, st_CallSimpleVisitor,
                                               iErrorMode, st_SimpleData(pfVisitor), iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelWithDataByTable(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                int iErrorMode, int64_t lUserData)
{
    return ax_DoForAllLoadedBodyInModelWithDataByTablePB(pzModel, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithDataByTablePB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                  int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllWithDataByTableNoCheckPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, pfVisitor, iErrorMode,
                                               lUserData, iFrom, iTo);
}

// ---- Re-checking table ----

int ax_DoForAllByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    return ax_DoForAllByTableCheckPB(pParent, iListType, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode,
                              int iFrom, int iTo)
{
    // Re-checks whatever the list type is, unlike the plain table form.
    return st_DoForAllWithDataByTableCheckPB(pParent, iListType, 0, st_CallSimpleVisitor, iErrorMode,
                                             st_SimpleData(pfVisitor), iFrom, iTo);
}

int ax_DoForAllWithDataByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                    int iErrorMode, int64_t lUserData)
{
    return ax_DoForAllWithDataByTableCheckPB(pParent, iListType, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                      int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllWithDataByTableCheckPB(pParent, iListType, 0, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
}

int ax_DoForAllWithTolByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                   void* pContext, int iErrorMode)
{
    return ax_DoForAllWithTolByTableCheckPB(pParent, iListType, pfVisitor, pContext, iErrorMode, -1, -1);
}

int ax_DoForAllWithTolByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                     void* pContext, int iErrorMode, int iFrom, int iTo)
{
    const st_TolVisitor zPair{pfVisitor, pContext};
    return st_DoForAllWithDataByTableCheckPB(pParent, iListType, 0, st_CallTolVisitor, iErrorMode, st_TolData(zPair),
                                             iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode)
{
    return ax_DoForAllLoadedBodyInModelByTableCheckPB(pzModel, pfVisitor, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode,
                                               int iFrom, int iTo)
{
    return st_DoForAllWithDataByTableCheckPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, st_CallSimpleVisitor,
                                             iErrorMode, st_SimpleData(pfVisitor), iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelWithDataByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                     int iErrorMode, int64_t lUserData)
{
    return ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(pzModel, pfVisitor, iErrorMode, lUserData, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                       int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return st_DoForAllWithDataByTableCheckPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, pfVisitor, iErrorMode,
                                             lUserData, iFrom, iTo);
}

int ax_DoForAllLoadedBodyInModelWithTolByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                                    void* pContext, int iErrorMode)
{
    return ax_DoForAllLoadedBodyInModelWithTolByTableCheckPB(pzModel, pfVisitor, pContext, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithTolByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                                      void* pContext, int iErrorMode, int iFrom, int iTo)
{
    const st_TolVisitor zPair{pfVisitor, pContext};
    return st_DoForAllWithDataByTableCheckPB(st_ModelParent(pzModel), AX_LIST_MODEL_BODY, 1, st_CallTolVisitor,
                                             iErrorMode, st_TolData(zPair), iFrom, iTo);
}

// ---- Range ----

int ax_DoForRange(AX_ELEMENT* pStart, AX_ELEMENT* pEnd, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iStop,
                  int64_t lUserData)
{
    // Does its own lookup because the range walk has another signature: two elements instead of a
    // parent, a stop flag instead of an error mode, and no progress range.
    return KXU_GUARD_RC("ax_DoForRange", 99, [&] {
        KliListInterface* pInterface = nullptr;
        if (ax_GetListInterface(iListType, &pInterface) != 0) {
            ax_ErrorPush("ax_DoForRange", 99, "ax_GetListInterface", __FILE__, __LINE__);
            return 99;
        }
        return pInterface->DoForRange(pStart, pEnd, pfVisitor, iStop, lUserData);
    });
}
