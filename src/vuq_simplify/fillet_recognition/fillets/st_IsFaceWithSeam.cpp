/*
 * Decides in stages whether a face counts as having a seam, with the cheap answers first. An open
 * surface or a first loop without seam entries gives 0, and a seam on a surface without poles
 * gives 1. Only when a seam and a pole occur together are the face's edges collected, stripped of
 * seam and degenerate ones, and sorted into loops, whose number settles the answer. The output is
 * set to 0 before the tests, so an error after that point leaves it at 0.
 */
#include "vuq_simplify/fillet_recognition/fillets/st_IsFaceWithSeam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <set>
#include <vector>

namespace {

// Owns an array handed out by a callee and frees it on every return path, including the many early
// error returns below. It frees the array alone, not what the entries refer to.
template <class T>
struct st_Array {
    T* ap = nullptr;
    st_Array() = default;
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        void* pv = ap;
        ax_free(&pv);
    }
};

} // namespace

int st_IsFaceWithSeam(AX_ELEMENT* pzFace, int* pbHasSeam)
{
    const char acName[] = "st_IsFaceWithSeam";
    if (pbHasSeam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHasSeam = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
    // Both flags 0 means the surface is closed in neither direction, so no edge can be a seam.
    if (iU == 0 && iV == 0)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 22, "no outer loop");
    int nSeam = 0;
    st_Array<int32_t> zSeam;
    if (ax_CreateSeamIndexTable(pzLoop, &nSeam, &zSeam.ap) != 0)
        return ax_Fail(acName, 23, "ax_CreateSeamIndexTable");
    if (nSeam <= 0)
        return 0;
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 24, "gm_CheckNbfPole");
    // Without a pole nothing can close the surface at its end, so the seam found above is
    // decisive.
    if (iUPole == 0 && iVPole == 0) {
        *pbHasSeam = 1;
        return 0;
    }
    // The seam table holds ids, so the edges below are matched by id and not by handle. A null
    // table gives an empty set.
    const std::set<int32_t> siSeam(zSeam.ap, zSeam.ap + (zSeam.ap != nullptr ? nSeam : 0));
    int nEdge = 0;
    st_Array<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &zEdge.ap) != 0)
        return ax_Fail(acName, 25, "ax_CollectAllEdgeInFace");
    std::vector<AX_ELEMENT*> vpzKept;
    for (int i = 0; zEdge.ap != nullptr && i < nEdge; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zEdge.ap[i], &iId) != 0)
            return ax_Fail(acName, 26, "ax_getidx");
        if (siSeam.count(iId) != 0)
            continue;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(zEdge.ap[i], &pzCurve) != 0)
            return ax_Fail(acName, 27, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 28, "ax_GetCurveDegenFlag");
        // A degenerate edge is collapsed to a point and would disturb the loop count. An edge
        // without a curve keeps iDegen 0 and stays in.
        if (iDegen == 0)
            vpzKept.push_back(zEdge.ap[i]);
    }
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    // With no edge left the call is skipped and nLoop stays 0, which counts as a seam below. A
    // cone face closed by its apex keeps just its base circle: one loop, so no seam.
    if (!vpzKept.empty() && ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzKept.size()), vpzKept.data(), 0,
                                                          &nLoop, &anSize, &aapzLoop) != 0)
        return ax_Fail(acName, 31, "ax_ClassifyEdgesIntoEdgeLoops");
    // The classification hands out one array per loop besides the outer array and the sizes, so
    // the inner ones must be freed first.
    for (int i = 0; aapzLoop != nullptr && i < nLoop; ++i) {
        void* pv = aapzLoop[i];
        ax_free(&pv);
    }
    void* pv = aapzLoop;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    *pbHasSeam = nLoop != 1 ? 1 : 0;
    return 0;
}
