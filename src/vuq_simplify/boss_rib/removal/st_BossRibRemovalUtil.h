// Small helpers shared by the face-breaking and wall-division steps of the
// boss and rib removal: kernel calls whose failure raises the callee's
// name, and the uv-curve chains of loops as vectors.
#ifndef ST_BOSS_RIB_REMOVAL_UTIL_H
#define ST_BOSS_RIB_REMOVAL_UTIL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include <utility>
#include <vector>

namespace regioncut {

using Elements = std::vector<AX_ELEMENT*>;

// A kernel call's result: anything but 0 raises the callee's name.
inline void Call(const char* acCallee, int iRc)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The non-degenerate uv-curves from the first through the last, in loop
// order.
inline Elements UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    return st_Collect("ax_GetAllUvcBetween2Uvc2",
        [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, pn, papz); });
}

inline Elements LoopUvcs(AX_ELEMENT* pzLoop, const char* acCallee)
{
    return st_Collect(acCallee, [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
}

inline AX_ELEMENT* NextNonDegen(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzNext = nullptr;
    Call("ax_GetNonDegenUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext));
    return pzNext;
}

inline AX_ELEMENT* PrevNonDegen(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPrev = nullptr;
    Call("ax_GetNonDegenUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev));
    return pzPrev;
}

// Whether the straight cut between two vertices of the face runs inside
// it, judged at its middle in the face's parameter plane. A cut across a
// notch of the face would make a face outside it.
bool ChordInsideFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB);

inline AX_ELEMENT** Data(Elements& v)
{
    return v.empty() ? nullptr : v.data();
}

} // namespace regioncut

#endif
