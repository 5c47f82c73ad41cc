/*
 * Finds the outline of a set of faces by parity: each use of an edge toggles it in one pointer
 * vector, so the edges left at the end were used an odd number of times. The first loops of all
 * faces go in first, then the inner loops unless bOuterOnly is nonzero. The remaining edges are
 * copied to a plain array and passed to ax_ClassifyEdgesIntoEdgeLoops, which fills the caller's
 * outputs. Both public functions end in the same worker, run inside a guard that turns an
 * exception into 99.
 */
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"

#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <string>

namespace {

// Both entry points log under this name, so a failure of the short form also shows up as the
// longer one.
const char* const NAME = "ax_CreateEdgeLoopsFromFaces2";

// Holds the vector so that each early return of the worker deletes it.
struct PointerVector {
    QVector* p = nullptr;
    PointerVector() = default;
    PointerVector(const PointerVector&) = delete;
    PointerVector& operator=(const PointerVector&) = delete;
    ~PointerVector() { ax_PVectorDelete(&p); }
};

// Appends an edge met for the first time, removes one met again. iBase is
// 14 for the edges of first loops, 24 for those of inner loops.
int st_ToggleEdges(QVector* pzVector, const st_CollectedElementArray& zEdge, int iBase)
{
    // Each entry counts as one use, so an edge listed twice by one loop is appended and erased
    // within this call. An edge used by three faces is appended, erased and appended again, and so
    // stays in the boundary.
    for (AX_ELEMENT* pzEdge : zEdge) {
        void* pFound = nullptr;
        if (ax_PVectorFind(pzVector, pzEdge, nullptr, &pFound) != 0)
            return ax_Fail(NAME, iBase, "ax_PVectorFind");
        if (pFound != nullptr) {
            if (ax_PVectorErase(pzVector, pzEdge, nullptr) != 0)
                return ax_Fail(NAME, iBase + 2, "ax_PVectorErase");
        } else if (ax_PVectorPushBack(pzVector, pzEdge) != 0) {
            return ax_Fail(NAME, iBase + 4, "ax_PVectorPushBack");
        }
    }
    return 0;
}

// The outputs are neither checked nor written here but go straight to the classification, so a
// null that it refuses comes back as 40, after all the collecting is done.
int st_CreateEdgeLoopsFromFaces(int nFace, AX_ELEMENT** apzFace, int bOuterOnly, int* pnLoop, int** ppnLoopSize,
                                AX_ELEMENT**** ppapzLoopEdge)
{
    if (nFace > 0 && apzFace == nullptr)
        return ax_Fail(NAME, 10, "NULL pointer");
    PointerVector zVector;
    if (ax_PVectorNew(&zVector.p) != 0 || zVector.p == nullptr)
        return ax_Fail(NAME, 1, "ax_PVectorNew");
    // The vector is shared by all faces: an edge between faces 0 and 1 is appended for the first
    // and erased for the second.
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(apzFace[i], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(NAME, 10, "ax_GetFaceFirstLoop");
        st_CollectedElementArray zEdge;
        if (ax_CollectAllEdgeInLoop(pzLoop, &zEdge.n, &zEdge.ap) != 0)
            return ax_Fail(NAME, 12, "ax_CollectAllEdgeInLoop");
        if (int iRc = st_ToggleEdges(zVector.p, zEdge, 14); iRc != 0)
            return iRc;
    }
    for (int i = 0; i < nFace && bOuterOnly == 0; ++i) {
        st_CollectedElementArray zLoop;
        if (ax_GetFaceAllLoop(apzFace[i], &zLoop.n, &zLoop.ap) != 0)
            return ax_Fail(NAME, 20, "ax_GetFaceAllLoop");
        // Index 0 is taken to be the first loop, which the pass above has already toggled.
        // Starting at 0 would toggle it again and cancel the outer edges.
        for (int k = 1; k < zLoop.n; ++k) {
            st_CollectedElementArray zEdge;
            if (ax_CollectAllEdgeInLoop(zLoop.ap[k], &zEdge.n, &zEdge.ap) != 0)
                return ax_Fail(NAME, 22, "ax_CollectAllEdgeInLoop");
            if (int iRc = st_ToggleEdges(zVector.p, zEdge, 24); iRc != 0)
                return iRc;
        }
    }

    int nEdge = 0;
    if (ax_PVectorSize(zVector.p, &nEdge) != 0)
        return ax_Fail(NAME, 30, "ax_PVectorSize");
    st_CollectedElementArray zEdge;
    // When every edge has cancelled, as on a closed cube, nothing is allocated and the
    // classification still runs with a count of 0.
    if (nEdge > 0) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nEdge), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(NAME, 32, "ax_calloc");
        zEdge.ap = static_cast<AX_ELEMENT**>(pv);
        zEdge.n = nEdge;
    }
    for (int i = 0; i < nEdge; ++i) {
        void* pEdge = nullptr;
        if (ax_PVectorGet(zVector.p, i, &pEdge) != 0)
            return ax_Fail(NAME, 34, "ax_PVectorGet");
        if (pEdge == nullptr)
            return ax_Fail(NAME, 36, "NULL edge");
        zEdge.ap[i] = static_cast<AX_ELEMENT*>(pEdge);
    }
    // The return is 40 whatever went wrong inside, so the inner code is kept in the message text.
    if (int iRc = ax_ClassifyEdgesIntoEdgeLoops(nEdge, zEdge.ap, 1, pnLoop, ppnLoopSize, ppapzLoopEdge); iRc != 0)
        return ax_Fail(NAME, 40, ("ax_ClassifyEdgesIntoEdgeLoops " + std::to_string(iRc)).c_str());
    return 0;
}

} // namespace

int ax_CreateEdgeLoopsFromFaces2(int nFace, AX_ELEMENT** apzFace, int bOuterOnly, int* pnLoop, int** ppnLoopSize,
                                 AX_ELEMENT**** ppapzLoopEdge)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        return st_CreateEdgeLoopsFromFaces(nFace, apzFace, bOuterOnly, pnLoop, ppnLoopSize, ppapzLoopEdge);
    });
}

int ax_CreateEdgeLoopsFromFaces(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                AX_ELEMENT**** ppapzLoopEdge)
{
    return ax_CreateEdgeLoopsFromFaces2(nFace, apzFace, 0, pnLoop, ppnLoopSize, ppapzLoopEdge);
}
