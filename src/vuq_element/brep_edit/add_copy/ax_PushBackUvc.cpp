/*
 * Changes the ordered uv-curve list of a loop and then updates the marks and counters that depend
 * on it. Appending and prepending share one path, inserting beside a neighbour another; both
 * receive the actual list call as a lambda, so the checks and the order of steps are written once.
 * Removal makes its own checks. The three paths meet in st_AfterListChange, which climbs from the
 * loop to its face. The work runs inside KXU_GUARD_RC, which is given 99 as the code for an
 * exception.
 */
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"

#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_TopologyEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_UVCLIST_RC_EXCEPTION = 99 };

// Codes of the bookkeeping steps; the insertions and the removal count one
// step more before them than the appending functions.
struct st_StepCodes {
    int iLoopMark;
    int iFace;
    int iFaceMark;
    int iModification;
};
// A loop mark that cannot be removed gives 2 after appending, where only the insertion came
// before. It gives 3 after inserting beside a neighbour or removing, where reading the loop or the
// removal itself was step 2.
constexpr st_StepCodes st_zAppendCodes{2, 3, 4, 5};
constexpr st_StepCodes st_zInsertCodes{3, 4, 5, 6};

int st_LoopOf(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLoop)
{
    *ppzLoop = nullptr;
    return ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, ppzLoop);
}

// What every change of a loop's uv-curves is followed by.
int st_AfterListChange(const char* acName, AX_ELEMENT* pzLoop, bool bClearMarks, const st_StepCodes& zCodes)
{
    // Null arrives here when the uv-curve taken out was in no loop, or when an inserted one is in
    // none afterwards.
    if (pzLoop == nullptr)
        return 0;
    if (bClearMarks && ax_RemoveLoopCheckedNoSelfInt(pzLoop) != 0)
        return ax_Fail(acName, zCodes.iLoopMark, "ax_RemoveLoopCheckedNoSelfInt");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) != 0)
        return ax_Fail(acName, zCodes.iFace, "ax_GetLoopFace");
    // By now the loop's own mark has been removed if that was asked for; without a face there is
    // nothing further up to update.
    if (pzFace == nullptr)
        return 0;
    if (bClearMarks && ax_UnmarkFaceWithoutSelfIntersection(pzFace) != 0)
        return ax_Fail(acName, zCodes.iFaceMark, "ax_UnmarkFaceWithoutSelfIntersection");
    mox::KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
    if (pz.IsNull())
        return ax_Fail(acName, zCodes.iModification, "ax_IncrementFaceModification");
    // Runs whatever bClearMarks says: the flag spares the marks, not the count.
    vuq::st_IncrementFaceModification(*pz);
    return 0;
}

bool st_IsUvcAndLoop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop)
{
    return !vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc).IsNull() &&
           !vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop).IsNull();
}

// Appending and prepending: the insertion fnInsert, then the bookkeeping.
template <class F>
int st_AddToLoop(const char* acName, const char* acInsert, AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, bool bClearMarks,
                 F&& fnInsert)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UVCLIST_RC_EXCEPTION), [&] {
        // The typed lookups give a null pointer for a handle of another kind, so a face passed as
        // the loop is refused with 1 just like a null handle, before anything has changed.
        if (!st_IsUvcAndLoop(pzUvc, pzLoop))
            return ax_Fail(acName, 1, "NULL pointer");
        // Comes before the insertion and is not taken back when fnInsert fails and 1 is returned.
        vuq::st_UnnumberUvcBeforeLoop(pzUvc);
        if (fnInsert() != 0)
            return ax_Fail(acName, 1, acInsert);
        return st_AfterListChange(acName, pzLoop, bClearMarks, st_zAppendCodes);
    });
}

// Inserting beside a uv-curve of a loop.
template <class F>
int st_InsertBeside(const char* acName, const char* acInsert, AX_ELEMENT* pzExisting, AX_ELEMENT* pzUvc,
                    F&& fnInsert)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UVCLIST_RC_EXCEPTION), [&] {
        if (vuq::st_BrepOf<mox::KxmBrepTEdge>(pzExisting).IsNull() ||
            vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc).IsNull())
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        // The neighbour's loop decides where the new uv-curve goes, so a neighbour in no loop is
        // refused while the list is still unchanged.
        if (st_LoopOf(pzExisting, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 1, "existing uv-curve in no loop");
        vuq::st_UnnumberUvcBeforeLoop(pzUvc);
        if (fnInsert() != 0)
            return ax_Fail(acName, 1, acInsert);
        // Asked of the inserted uv-curve this time, so the bookkeeping follows the loop it really
        // ended up in. st_LoopOf resets pzLoop first, so the neighbour's loop cannot linger there.
        if (st_LoopOf(pzUvc, &pzLoop) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcLoop");
        // Insertion has no flag for the marks, so both are removed here.
        return st_AfterListChange(acName, pzLoop, true, st_zInsertCodes);
    });
}

} // namespace

int ax_PushBackUvc2(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, int bClearMarks)
{
    return st_AddToLoop("ax_PushBackUvc2", "ax_PushBack", pzUvc, pzLoop, bClearMarks != 0,
                        [&] { return ax_PushBack(pzUvc, pzLoop, AX_LIST_LOOP_UVC); });
}

int ax_PushBackUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop)
{
    return ax_PushBackUvc2(pzUvc, pzLoop, 1);
}

int ax_PushFrontUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop)
{
    return st_AddToLoop("ax_PushFrontUvc", "ax_PushFront", pzUvc, pzLoop, true,
                        [&] { return ax_PushFront(pzUvc, pzLoop, AX_LIST_LOOP_UVC); });
}

int ax_InsertAfterUvc(AX_ELEMENT* pzExisting, AX_ELEMENT* pzUvc)
{
    // The list call takes the new uv-curve first and the neighbour second, the reverse of this
    // function's own parameters.
    return st_InsertBeside("ax_InsertAfterUvc", "ax_InsertAfter", pzExisting, pzUvc,
                           [&] { return ax_InsertAfter(pzUvc, pzExisting, AX_LIST_LOOP_UVC); });
}

int ax_InsertBeforeUvc(AX_ELEMENT* pzExisting, AX_ELEMENT* pzUvc)
{
    return st_InsertBeside("ax_InsertBeforeUvc", "ax_InsertBefore", pzExisting, pzUvc,
                           [&] { return ax_InsertBefore(pzUvc, pzExisting, AX_LIST_LOOP_UVC); });
}

int ax_RemoveFromListUvc2(AX_ELEMENT* pzUvc, int bClearMarks, int* pfListIsEmpty)
{
    static const char* const acName = "ax_RemoveFromListUvc2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UVCLIST_RC_EXCEPTION), [&] {
        if (vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc).IsNull() || pfListIsEmpty == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Read before the uv-curve leaves it.
        AX_ELEMENT* pzLoop = nullptr;
        if (st_LoopOf(pzUvc, &pzLoop) != 0)
            return ax_Fail(acName, 1, "ax_GetUvcLoop");
        // *pfListIsEmpty is filled in by this call, so a later failure in the bookkeeping (3 to 6)
        // does not withdraw it.
        if (ax_RemoveFromList(pzUvc, AX_LIST_LOOP_UVC, pfListIsEmpty) != 0)
            return ax_Fail(acName, 2, "ax_RemoveFromList");
        return st_AfterListChange(acName, pzLoop, bClearMarks != 0, st_zInsertCodes);
    });
}

int ax_RemoveFromListUvc(AX_ELEMENT* pzUvc, int* pfListIsEmpty)
{
    return ax_RemoveFromListUvc2(pzUvc, 1, pfListIsEmpty);
}
