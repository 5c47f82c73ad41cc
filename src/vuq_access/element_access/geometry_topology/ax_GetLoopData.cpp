/*
 * Answers queries on a loop in two ways. Membership and order (uv-curves, neighbours) go to the
 * shared list access, where the list type picks the chain to follow. Face, type and dummy fields
 * are read from the KxmBrepLoop behind the handle, inside a guard that turns a raise into 99. The
 * edge listing builds on the uv-curve listing and the outer test on the type getter, so their
 * failures are reported under the outer function's own codes.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepLoop;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {
enum : int { AX_RC_INTERNAL = 99 };
}

int ax_GetLoopAllUVc(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc)
{
    return ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, pnUvc, pppzUvc);
}

int ax_gnuvlp(AX_ELEMENT* pzLoop, int* pnUvc)
{
    return ax_GetLoopAllUVc(pzLoop, pnUvc, nullptr);
}

int ax_GetLoopFirstUvc(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc)
{
    return ax_GetFirstElement(pzLoop, AX_LIST_LOOP_UVC, ppzUvc);
}

// Lists the uv-curves and then swaps each for its edge in the same array, so entry i is the edge
// of uv-curve i. When an array is asked for, neither output is written until every edge has been
// found.
int ax_GetLoopAllEdge(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    const char* acName = "ax_GetLoopAllEdge";
    if (pnEdge == nullptr)
        return st_brep::ShortFail(acName, 1, NULL_POINTER);
    // Each uv-curve yields exactly one entry, so its count is the answer and no edge has to be
    // looked up.
    if (pppzEdge == nullptr) {
        if (ax_GetLoopAllUVc(pzLoop, pnEdge, nullptr) != 0)
            return st_brep::ShortFail(acName, 3, "ax_GetLoopAllUVc Error");
        return 0;
    }
    int nUvc = 0;
    // zWork holds the array until Detach, so the early returns below leave the caller with nothing
    // to free.
    st_access::ElementArray zWork;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, zWork.Address()) != 0)
        return st_brep::ShortFail(acName, 1, "ax_GetLoopAllUVc Error");
    AX_ELEMENT** apz = *zWork.Address();
    // Uv-curves lying on edges e0, e1, e0 give e0, e1, e0 and a count of 3; repeats are kept.
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(apz[i], &pzEdge) != 0)
            return st_brep::ShortFail(acName, 2, "ax_GetUvcEdge Error");
        apz[i] = pzEdge;
    }
    *pnEdge = nUvc;
    *pppzEdge = zWork.Detach();
    return 0;
}

int ax_GetLoopDummy(AX_ELEMENT* pzLoop, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetLoopDummy", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzLoop == nullptr || piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        if (iIndex != 0 && iIndex != 1)
            AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
        *piValue = ObjectOf<KxmBrepLoop>(pzLoop)->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetLoopFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace)
{
    const char* acName = "ax_GetLoopFace";
    // A code returned inside the guarded block goes out unchanged; 99 is left for a raise.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzLoop == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        if (ppzFace == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        *ppzFace = st_brep::HandleOf(ObjectOf<KxmBrepLoop>(pzLoop)->GetFace());
        return 0;
    });
}

int ax_GetLoopType(AX_ELEMENT* pzLoop, int* piType)
{
    return KXU_GUARD_RC("ax_GetLoopType", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzLoop == nullptr || piType == nullptr)
            AX_RAISE(NULL_POINTER);
        *piType = ObjectOf<KxmBrepLoop>(pzLoop)->GetLoopTypeForVuqInternalUse();
        return 0;
    });
}

int ax_IsOuterLoop(AX_ELEMENT* pzLoop, int* pbIsOuter)
{
    const char* acName = "ax_IsOuterLoop";
    if (pbIsOuter == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    int iType = -1;
    // The record is written with the getter's own code, such as 99, while the caller gets 2. A
    // type still at -1 is no failure and reads as not outer.
    if (const int iRc = ax_GetLoopType(pzLoop, &iType)) {
        ax_Fail(acName, iRc, "ax_GetLoopType");
        return 2;
    }
    *pbIsOuter = iType == AX_LOOP_OUTER ? 1 : 0;
    return 0;
}

// A loop is linked in a face list and a body list at once; the list type here must match the one
// wanted, as the neighbours differ.
int ax_GetLoopNextInFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzLoop, AX_LIST_FACE_LOOP, ppzNext);
}

int ax_GetLoopPrevInFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzLoop, AX_LIST_FACE_LOOP, ppzPrev);
}

int ax_GetLoopNextInBody(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzLoop, AX_LIST_BODY_LOOP, ppzNext);
}

int ax_GetLoopPrevInBody(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzLoop, AX_LIST_BODY_LOOP, ppzPrev);
}
