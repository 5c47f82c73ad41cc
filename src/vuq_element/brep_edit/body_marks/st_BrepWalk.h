// Private to the B-rep editing operations: the elements around an edge
// through the list layer (uv-curves of the edge, their loops and faces),
// as vectors. Each returns false when a list cannot be read.
#ifndef ST_BREP_WALK_H
#define ST_BREP_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace vuq {

// A list in ring order from the first element.
inline bool st_ListOf(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pvOut)
{
    pvOut->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (pzParent == nullptr || ax_GetAllElement(pzParent, iListType, &n, &apz) != 0)
        return false;
    if (apz != nullptr)
        pvOut->assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return true;
}

// The loop of each uv-curve of the edge that has one, in ring order (a loop
// that uses the edge twice appears twice).
inline bool st_EdgeLoops(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pvLoop)
{
    std::vector<AX_ELEMENT*> vUvc;
    pvLoop->clear();
    if (!st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop) == 0 && pzLoop != nullptr)
            pvLoop->push_back(pzLoop);
    }
    return true;
}

// The faces of those loops in the order met: once each, or with bOnce
// false one per uv-curve (a seam's face twice).
inline bool st_EdgeFaces(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pvFace, bool bOnce = true)
{
    std::vector<AX_ELEMENT*> vLoop;
    pvFace->clear();
    if (!st_EdgeLoops(pzEdge, &vLoop))
        return false;
    for (AX_ELEMENT* pzLoop : vLoop) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) == 0 && pzFace != nullptr &&
            (!bOnce || std::find(pvFace->begin(), pvFace->end(), pzFace) == pvFace->end()))
            pvFace->push_back(pzFace);
    }
    return true;
}

} // namespace vuq

#endif
