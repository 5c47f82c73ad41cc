/*
 * Closes a ring of edges with a new face whose surface is fitted to the edges' own curves. A
 * temporary loop checks that the edges close and yields the curves in loop order; fitting then
 * goes from a short attempt to a full one and, for two to four curves, to direct constructions.
 * Once a surface exists the temporary loop is removed, and surface element, trimmed surface, face,
 * loop and UV curves are built in that order, since each step needs the one before. Last come the
 * directions, first within the face and then against its neighbours in the shell.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CalcSurfFromCrv.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

const char* const NAME = "ax_CreateNewFaceToFillLoop";
// The first fit tries only this often before the direct constructions.
constexpr int AX_FIRST_FIT_ITERATIONS = 3;
constexpr int AX_MAINTAIN_FACE_DIR = 2;

// Delete clears the pointer, so the loop can be removed midway through the work and the destructor
// then finds nothing left to do. On the early returns the destructor does the removal.
struct TemporaryLoop {
    AX_ELEMENT* p = nullptr;
    ~TemporaryLoop() { Delete(); }
    void Delete()
    {
        if (p != nullptr)
            ax_dellop(1, p);
        p = nullptr;
    }
};

struct Surface {
    NF_SURFACE* p = nullptr;
    ~Surface() { nfFreNbf(&p); }
};

// The rectangular fit with its default tolerance, bounded by the curves.
int st_Fit(const double adTol[3], const std::vector<NW_CURVE*>& vCurve, int bFlag, Surface* pz)
{
    // Dropping any earlier result lets the same holder serve one attempt after another. A failed
    // fit is freed too, so the next construction starts from a null pointer.
    nfFreNbf(&pz->p);
    const int iRc = ax_CalcRectSurfaceFromCurves2(adTol, -1.0, 0, 0, nullptr, static_cast<int>(vCurve.size()),
                                                  vCurve.data(), bFlag, 0, 1, 0, &pz->p, nullptr, nullptr);
    if (iRc != 0)
        nfFreNbf(&pz->p);
    return iRc;
}

// The shell of the new face: the first one of the neighbour, or of the face
// of the first edge that lies on one. 0 (null when there is none), or a
// code.
int st_FindShell(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzShell)
{
    *ppzShell = nullptr;
    // Runs only when the caller named no neighbour and stops at the first face found. If the first
    // edge has no UV curve and the second lies on a face, the second edge's face supplies the
    // shell.
    for (int i = 0; i < nEdge && pzNeighbour == nullptr; ++i) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeFirstUvc(apzEdge[i], &pzUvc) != 0)
            return ax_Fail(NAME, 32, "ax_GetEdgeFirstUvc");
        if (pzUvc == nullptr)
            continue;
        if (ax_GetUvcFace(pzUvc, &pzNeighbour) != 0)
            return ax_Fail(NAME, 33, "ax_GetUvcFace");
    }
    if (pzNeighbour == nullptr)
        return 0;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    const int iRc = ax_GetFaceRelatedShell(pzNeighbour, &n, &pp);
    // Taken over before the code is checked, so that an array returned along with a failure is not
    // lost.
    const std::vector<AX_ELEMENT*> v = st_Take(n, pp);
    if (iRc != 0)
        return ax_Fail(NAME, 32, "ax_GetFaceRelatedShell");
    if (!v.empty())
        *ppzShell = v[0];
    return 0;
}

int st_CreateNewFaceToFillLoop(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int iMode, int bFlag,
                               AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzFace)
{
    if (adTol == nullptr || nEdge < 1 || apzEdge == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    TemporaryLoop zLoop;
    int bOpen = 0;
    // The caller's array is read-only, so the loop builder gets a writable copy. The UV curves of
    // the new face are later added in the order this copy then has.
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
    if (ax_CreateTemporaryLoop(nEdge, vEdge.data(), &zLoop.p, &bOpen) != 0 || zLoop.p == nullptr)
        return ax_Fail(NAME, 11, "ax_CreateTemporaryLoop");
    // Edges that do not close count as success without a face. Since *ppzFace is not written, a
    // caller has to preset it to tell the two outcomes apart.
    if (bOpen)
        return 0;
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    const int iUvc = ax_GetLoopAllUVc(zLoop.p, &nUvc, &ppUvc);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, ppUvc);
    if (iUvc != 0)
        return ax_Fail(NAME, 12, "ax_GetLoopAllUVc");
    // These pointers are borrowed from the edges and must not be freed here.
    std::vector<NW_CURVE*> vCurve;
    for (AX_ELEMENT* pzUvc : vUvc) {
        NW_CURVE* pz = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME, 21, "ax_GetUvc3DCurveGeometryPtr");
        vCurve.push_back(pz);
    }
    const int n = static_cast<int>(vCurve.size());

    Surface zSurface;
    int iFit = 0;
    {
        // The inner braces matter: the limit of three iterations ends with zRestore, so the later
        // fits run with the previous limits.
        KgmAutoRestoreFittingLimits zRestore;
        gm_SetMaxIteration4FittingSurface(AX_FIRST_FIT_ITERATIONS);
        iFit = st_Fit(adTol, vCurve, bFlag, &zSurface);
    }
    if (iFit != 0) {
        // The number of curves decides what follows a failed short fit. Three curves get a full
        // fit and, if that fails too, ax_CalcSurfFrom3Crv. Five curves, or a single one, have no
        // direct construction to fall back on, so the full fit is their last chance.
        if (n >= 2 && n <= 4) {
            if (st_Fit(adTol, vCurve, bFlag, &zSurface) != 0) {
                ax_Warn(NAME, 0, "ax_CalcRectSurfaceFromCurves2");
                int iRc = 0;
                if (n == 2) {
                    if ((iRc = ax_CalcSurfFrom2Crv(adTol, vCurve.data(), &zSurface.p)) != 0)
                        return ax_Fail(NAME, 23, "ax_CalcSurfFrom2Crv");
                } else if (n == 3) {
                    if ((iRc = ax_CalcSurfFrom3Crv(adTol, vCurve.data(), &zSurface.p)) != 0)
                        return ax_Fail(NAME, 21, "ax_CalcSurfFrom3Crv");
                } else if ((iRc = ax_CalcSurfFrom4Crv(adTol, vCurve.data(), &zSurface.p)) != 0) {
                    return ax_Fail(NAME, 21, "ax_CalcSurfFrom4Crv");
                }
            }
        } else {
            // Quiet mode gives up before the full fit, not after it. Apart from the temporary
            // loop, which goes with zLoop, nothing has been added to the model yet.
            if (iMode == AX_FILL_LOOP_QUIET)
                return AX_FILL_LOOP_GAVE_UP;
            if (st_Fit(adTol, vCurve, bFlag, &zSurface) != 0)
                return ax_Fail(NAME, 21, "ax_CalcRectSurfaceFromCurves2");
        }
    }

    // The temporary loop's UV curves would stand beside the new face's on
    // every edge; the curves read from it belong to the edges.
    zLoop.Delete();

    AX_ELEMENT* pzSurface = nullptr;
    if (ax_cresrf(0, 0, 0, -1, 0, zSurface.p, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 22, "ax_cresrf");
    // One variable serves three kinds of id in turn: trimmed surface, face and loop. Each new
    // element takes the largest id of its kind plus one, so 12 gives 13. The face id is saved in
    // iFaceId before the variable is used again for the loop.
    int iId = 0;
    if (ax_mxtsid2(&iId) != 0)
        return ax_Fail(NAME, 23, "ax_mxtsid2");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_cretsr(iId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 24, "ax_cretsr");
    if (ax_mxfcid2(&iId) != 0)
        return ax_Fail(NAME, 31, "ax_mxfcid2");
    const int iFaceId = iId + 1;
    AX_ELEMENT* pzShell = nullptr;
    // The place of this search matters. Earlier, the first UV curve of an edge could be the
    // temporary loop's; later, it could be the new face's own, and neither leads to a neighbour.
    if (int iRc = st_FindShell(nEdge, apzEdge, pzNeighbour, &pzShell); iRc != 0)
        return iRc;
    AX_ELEMENT* pzFace = nullptr;
    // The shell pointer is null when no neighbour was given and no edge lies on a face, or when
    // the neighbour belongs to no shell.
    if (ax_addfac2(pzShell, pzTSur, iFaceId, 1, 0, 1, 1, 0, -1, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 33, "ax_addfac2");
    if (ax_mxlpid2(&iId) != 0)
        return ax_Fail(NAME, 41, "ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFace, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 42, "ax_addlop2");
    // The UV curves are added without geometry and with unknown direction. How they run can be
    // settled only against each other, so that waits until the loop holds them all.
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_adduv2(pzTSur, pzEdge, nullptr, AX_DIR_UNKNOWN, -1, -1, -1, -1, nullptr, nullptr, &pzUvc) != 0 ||
            pzUvc == nullptr)
            return ax_Fail(NAME, 43, "ax_adduv2");
        if (ax_atlpuv2(pzLoop, pzUvc) != 0)
            return ax_Fail(NAME, 44, "ax_atlpuv2");
    }
    if (ax_CheckUvcDirectionSimple(pzLoop) != 0)
        return ax_Fail(NAME, 51, "ax_CheckUvcDirectionSimple");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME, 52, "ax_stfcpu");
    // Comes after the directions and UV curves are set, because the sense of the loop on the
    // surface is judged from them.
    if (ax_AlignLoopAndSurfaceDirection(pzFace, AX_MAINTAIN_FACE_DIR) != 0)
        return ax_Fail(NAME, 53, "ax_AlignLoopAndSurfaceDirection");
    // The fitted surface may face either way; the face's use in the shell
    // takes its sense from the neighbours, so that the shell stays
    // consistently oriented around the new face.
    int nUse = 0;
    AX_ELEMENT** ppUse = nullptr;
    const int iUses = ax_GetFaceAllTFace(pzFace, &nUse, &ppUse);
    // The array is taken over even if the query failed, but its uses are then not examined. A use
    // whose sense cannot be settled is logged, and the face is still kept and returned.
    for (AX_ELEMENT* pzUse : st_Take(nUse, ppUse))
        if (iUses == 0 && ax_CheckTFaceSenseFlag(pzUse) > 0)
            ax_Warn(NAME, 0, "ax_CheckTFaceSenseFlag");
    // The handle is optional and is written only here, so after a failure it still has the value
    // the caller gave it.
    if (ppzFace != nullptr)
        *ppzFace = pzFace;
    return 0;
}

} // namespace

// The flag passed on to the fits is fixed at 0. The mode matters only for loops of one curve or of
// more than four, where it decides whether the full fit is tried.
int ax_CreateNewFaceToFillLoop2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int iMode,
                                AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        return st_CreateNewFaceToFillLoop(adTol, nEdge, apzEdge, iMode, 0, pzNeighbour, ppzFace);
    });
}

int ax_CreateNewFaceToFillLoop(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzFace)
{
    return ax_CreateNewFaceToFillLoop2(adTol, nEdge, apzEdge, AX_FILL_LOOP_ALWAYS, pzNeighbour, ppzFace);
}
