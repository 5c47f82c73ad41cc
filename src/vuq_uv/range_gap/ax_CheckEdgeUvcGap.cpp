/*
 * Measures how far apart the UV curves of one edge run in 3D, and takes the largest such gap over
 * a face or a volume. An edge check first has the faces of UV curves that are not yet precise
 * computed, then compares the curves pair by pair, and on request rebuilds the faces of bad pairs
 * and measures once more. Even a plain measurement can therefore change the model. The face and
 * volume walks pass their running maximum down as the tolerance of the next edge, so smaller gaps
 * drop out early.
 */
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_CheckEdgeUvcGap";
const char* const NAME_TWO = "ax_CheckUvCurveGapForTwoUvc";
enum : int { AX_RC_EXCEPTION = 99, UVC_PRECISE = 1 };

// The UV curves of an edge, copied out of the kernel's array.
int EdgeUvcs(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pv)
{
    // The kernel's array is freed here on success and on failure, so callers can return early
    // without cleaning up. A null array leaves *pv as it was, and a negative count is taken as
    // zero.
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &ppz);
    if (iRc == 0 && ppz != nullptr)
        pv->assign(ppz, ppz + std::max(n, 0));
    void* p = ppz;
    ax_free(&p);
    return iRc;
}

// The faces of the given ids, looked up again, get their UV curves;
// failures are logged only.
void ComputeFaces(const double adTol[3], const std::vector<int32_t>& vId)
{
    // Each id is resolved just before its face is computed, so no face pointer is held across the
    // computation of an earlier face. A face that fails is skipped and the others still run;
    // callers can see the effect only by measuring again.
    for (int32_t iId : vId) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            ax_Warn(NAME, 0, "ax_cmoxid");
            continue;
        }
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            ax_Warn(NAME, 0, "ax_CreateUVCurveOnFace");
    }
}

// Adds the id of the curve's face unless it is already listed, so a face that carries two UV
// curves of the edge is computed once. *piRc is written only on failure, so the caller must set it
// to 0 first.
void AddFaceId(AX_ELEMENT* pzUvc, std::vector<int32_t>* pvId, int* piRc)
{
    AX_ELEMENT* pzFace = nullptr;
    int32_t iId = 0;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr || ax_getidx(pzFace, &iId) != 0) {
        *piRc = 14;
        return;
    }
    if (std::find(pvId->begin(), pvId->end(), iId) == pvId->end())
        pvId->push_back(iId);
}

int PrepareUv(const double adTol[3], const std::vector<AX_ELEMENT*>& vUvc)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        // A status that cannot be read falls through, so the curve counts as one that needs
        // computing.
        if (ax_GetUvcGeomStatus(pzUvc, &iStatus) == 0 && iStatus == UVC_PRECISE)
            continue;
        int iRc = 0;
        AddFaceId(pzUvc, &vId, &iRc);
        if (iRc != 0)
            return ax_Fail("st_PrepareUv", iRc, "ax_GetUvcFace");
    }
    ComputeFaces(adTol, vId);
    return 0;
}

// Expects *pbExceeds to be 0 on entry. A degenerate edge or one with fewer than two UV curves
// returns 0 without writing *pdMaxGap or apzPair, so callers preset these to recognise that
// nothing was compared.
int CheckEdgeUvcGap2(const double adTol[3], double dGapTol, int iStopMode, AX_ELEMENT* pzEdge, int bRecalc,
                     int* pbExceeds, double* pdMaxGap, AX_ELEMENT** apzPair)
{
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(NAME, 13, "ax_IsEdgeDegenCurve");
    if (bDegen != 0)
        return 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (EdgeUvcs(pzEdge, &vUvc) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    if (vUvc.size() < 2)
        return 0;
    if (PrepareUv(adTol, vUvc) != 0)
        return ax_Fail(NAME, 12, "st_PrepareUv");
    // The computation may have changed the edge's UV curves.
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(NAME, 14, "ax_IsEdgeDegenCurve");
    if (bDegen != 0)
        return 0;
    // Needed because EdgeUvcs leaves the vector alone when it gets no array; the old pointers
    // would otherwise remain.
    vUvc.clear();
    if (EdgeUvcs(pzEdge, &vUvc) != 0)
        return ax_Fail(NAME, 15, "ax_GetEdgeAllUvc");
    if (vUvc.size() < 2)
        return 0;
    // Stays empty without bRecalc, so the search for a mark after the loops finds nothing and the
    // rebuild is skipped.
    std::vector<int32_t> vMark(bRecalc != 0 ? vUvc.size() : 0, 0);
    double dMax = 0.0;
    AX_ELEMENT* apzBest[2] = {nullptr, nullptr};
    bool bStop = false;
    for (size_t j = 0; j < vUvc.size() && !bStop; ++j) {
        for (size_t k = j + 1; k < vUvc.size() && !bStop; ++k) {
            double g = 0.0;
            if (ax_CheckUv3dGapBetweenUvc(adTol, dGapTol, iStopMode, 0, vUvc[j], vUvc[k], &g, nullptr) != 0)
                return ax_Fail(NAME, 21, "ax_CheckUv3dGapBetweenUvc");
            // A gap equal to the tolerance passes. Gaps that pass never enter dMax: with tolerance
            // 0.01, gaps of 0.004, 0.02 and 0.015 give 0.02, and 0.004 alone gives 0.
            if (!(g > dGapTol))
                continue;
            if (bRecalc != 0) {
                double dSurf = 0.0, dParam = 0.0;
                // This measures the two surfaces along the edge's curve. A pair is marked only if
                // they are closer than the tolerance, since new UV curves cannot close a gap
                // between the surfaces themselves. A failed measurement leaves the pair unmarked.
                if (gm_CheckUvCurveGapForTwoUvc(adTol, vUvc[j], vUvc[k], dGapTol, &dSurf, &dParam, nullptr) == 0 &&
                    dSurf < dGapTol)
                    vMark[j] = vMark[k] = 1;
            }
            *pbExceeds = 1;
            // The null test matters for a negative tolerance: with -1 a gap of 0 exceeds it but is
            // not above dMax, and the pair must still be recorded.
            if (g > dMax || apzBest[0] == nullptr) {
                dMax = std::max(dMax, g);
                apzBest[0] = vUvc[j];
                apzBest[1] = vUvc[k];
            }
            // In stop mode the first pair over the tolerance ends both loops, so the reported gap
            // is that pair's and not necessarily the largest. Otherwise an early return is
            // possible only if the caller wants just the yes or no and no marks are needed.
            if (iStopMode != 0)
                bStop = true;
            else if (bRecalc == 0 && pdMaxGap == nullptr && apzPair == nullptr)
                return 0;
        }
    }
    if (pdMaxGap != nullptr)
        *pdMaxGap = dMax;
    if (apzPair != nullptr) {
        apzPair[0] = apzBest[0];
        apzPair[1] = apzBest[1];
    }
    if (std::find(vMark.begin(), vMark.end(), 1) == vMark.end())
        return 0;
    std::vector<int32_t> vId;
    for (size_t i = 0; i < vUvc.size(); ++i) {
        if (vMark[i] == 0)
            continue;
        AX_ELEMENT* pzFace = nullptr;
        int iRc = 0;
        if (ax_GetUvcFace(vUvc[i], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 31, "st_RecalcUv");
        // Removal and computation take the whole face, so UV curves of its other edges can change
        // too. The marked faces are all cleared before the first one is computed.
        if (ax_RemoveFaceUvGeometry(pzFace) != 0)
            return ax_Fail(NAME, 31, "ax_RemoveFaceUvGeometry");
        AddFaceId(vUvc[i], &vId, &iRc);
        if (iRc != 0)
            return ax_Fail(NAME, 31, "st_RecalcUv");
    }
    ComputeFaces(adTol, vId);
    *pbExceeds = 0;
    // Passing 0 for bRecalc limits the recursion to one level. As ComputeFaces reports no
    // failures, this second measurement is what tells whether the rebuild helped.
    if (ax_CheckEdgeUvcGap2(adTol, dGapTol, iStopMode, pzEdge, 0, pbExceeds, pdMaxGap, apzPair) != 0)
        return ax_Fail(NAME, 32, NAME);
    return 0;
}

// State of a face walk, passed through the list callbacks as an integer holding its address. It
// must outlive the walk.
struct FaceWalk {
    int iMode;
    double dMax;
};

int GapOfUvcEdge(AX_ELEMENT* pzUvc, int64_t lData)
{
    FaceWalk* pz = reinterpret_cast<FaceWalk*>(lData);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 11;
    double g = -1.0;
    // In mode 1 the running maximum serves as tolerance. With dMax 0.02 an edge gap of 0.015 comes
    // back as 0 and changes nothing, while 0.03 becomes the new maximum.
    if (ax_CheckGapOfEdge(pzEdge, pz->iMode, pz->dMax, &g) != 0)
        return 12;
    pz->dMax = std::max(pz->dMax, g);
    return 0;
}

int GapOfLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, GapOfUvcEdge, 1, lData) != 0 ? 11 : 0;
}

int SurfGapOfUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    double* pdGap = reinterpret_cast<double*>(lData);
    double g = 0.0;
    if (ax_GetUvcSurfGap(pzUvc, &g) != 0)
        return 11;
    *pdGap = std::max(*pdGap, g);
    return 0;
}

} // namespace

int ax_CheckEdgeUvcGap2(const double adTol[3], double dGapTol, int iStopMode, AX_ELEMENT* pzEdge, int bRecalc,
                        int* pbExceeds, double* pdMaxGap, AX_ELEMENT* apzPair[2])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pbExceeds == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbExceeds = 0;
        if (adTol == nullptr || pzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return CheckEdgeUvcGap2(adTol, dGapTol, iStopMode, pzEdge, bRecalc, pbExceeds, pdMaxGap, apzPair);
    });
}

int ax_CheckEdgeUvcGap(const double adTol[3], double dGapTol, AX_ELEMENT* pzEdge, int bRecalc, int* pbExceeds,
                       double* pdMaxGap, AX_ELEMENT* apzPair[2])
{
    return ax_CheckEdgeUvcGap2(adTol, dGapTol, 0, pzEdge, bRecalc, pbExceeds, pdMaxGap, apzPair);
}

// Mode 1 compares the edge's UV curves in 3D; other modes take the largest surface gap of its UV
// curves and ignore dGapTol. In mode 1 a result of 0 means no gap above dGapTol, and -1 that there
// was no pair to compare.
int ax_CheckGapOfEdge(AX_ELEMENT* pzEdge, int iMode, double dGapTol, double* pdGap)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pdGap == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pdGap = -1.0;
        if (pzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        if (iMode == 1) {
            double adTol[3];
            int bExceeds = 0;
            double g = -1.0;
            if (ax_GetTol(adTol) != 0 || ax_CheckEdgeUvcGap(adTol, dGapTol, pzEdge, 0, &bExceeds, &g, nullptr) != 0)
                return ax_Fail(NAME, 10, NAME);
            *pdGap = g;
            return 0;
        }
        double dGap = -1.0;
        if (ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, SurfGapOfUvc, 1, reinterpret_cast<int64_t>(&dGap)) != 0)
            return ax_Fail(NAME, 11, "ax_DoForAllWithData");
        *pdGap = dGap;
        return 0;
    });
}

int ax_CheckMaxGapBetweenFaceAndEdge(AX_ELEMENT* pzFace, int iMode, double* pdMaxGap)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pdMaxGap == nullptr || pzFace == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // *pdMaxGap is input as well as output: it starts the maximum, and in mode 1 it is the
        // first edge's tolerance. The caller must initialise it, and the result is never below it.
        FaceWalk z{iMode, *pdMaxGap};
        if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, GapOfLoop, 1, reinterpret_cast<int64_t>(&z)) != 0)
            return ax_Fail(NAME, 11, "ax_DoForAllWithData");
        *pdMaxGap = std::max(*pdMaxGap, z.dMax);
        return 0;
    });
}

int ax_GetMaxUvcGapInVol(AX_ELEMENT* pzVolume, double* pdMaxGap, uint32_t* piEdgeId)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pdMaxGap == nullptr || pzVolume == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        int nEdge = 0;
        AX_ELEMENT** ppzEdge = nullptr;
        if (ax_CollectAllEdgeInVolume(pzVolume, &nEdge, &ppzEdge) != 0) {
            void* p = ppzEdge;
            ax_free(&p);
            return ax_Fail(NAME, 2, "ax_CollectAllEdgeInVolume");
        }
        const std::vector<AX_ELEMENT*> vEdge(ppzEdge, ppzEdge + (ppzEdge != nullptr ? std::max(nEdge, 0) : 0));
        void* p = ppzEdge;
        ax_free(&p);
        double dMax = -1.0;
        uint32_t iId = 0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            int bExceeds = 0;
            double g = 0.0;
            // Gaps of 0.01, 0.03 and 0.02 are checked against -1, 0.01 and 0.03. The third edge
            // returns 0, so 0.03 and the second edge's id remain. A volume without edges gives -1
            // and id 0.
            if (ax_CheckEdgeUvcGap(adTol, dMax, pzEdge, 0, &bExceeds, &g, nullptr) != 0)
                return ax_Fail(NAME, 3, NAME);
            if (g > dMax) {
                int32_t i = 0;
                ax_getidx(pzEdge, &i);
                dMax = g;
                iId = static_cast<uint32_t>(i);
            }
        }
        *pdMaxGap = dMax;
        if (piEdgeId != nullptr)
            *piEdgeId = iId;
        return 0;
    });
}

int gm_CheckUvCurveGapForTwoUvc2(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dGapTol,
                                 int bExtend, double* pdGap, double* pdParam, double adRecord[4])
{
    return KXU_GUARD_RC(NAME_TWO, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pdGap == nullptr || pdParam == nullptr || pzUvc1 == nullptr || pzUvc2 == nullptr)
            return ax_Fail(NAME_TWO, 1, "NULL pointer");
        AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
        // Both UV curves must belong to the same edge, because its one 3D curve is the common
        // reference for the two surfaces.
        if (ax_GetUvcEdge(pzUvc1, &pzEdge1) != 0 || ax_GetUvcEdge(pzUvc2, &pzEdge2) != 0 || pzEdge1 == nullptr ||
            pzEdge1 != pzEdge2)
            return ax_Fail(NAME_TWO, 4, "invalid UvCurves");
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc1, &apzSurface[0]) != 0 || apzSurface[0] == nullptr ||
            ax_GetUvcSurfaceGeometryPtr(pzUvc2, &apzSurface[1]) != 0 || apzSurface[1] == nullptr)
            return ax_Fail(NAME_TWO, 11, "ax_GetUvcSurfaceGeometryPtr");
        // The start points at the edge's start vertex seed the foot search
        // on each surface.
        double adStart[4] = {0, 0, 0, 0};
        // The first UV curve fills entries 0 and 1, the second entries 2 and 3, in the same order
        // as the surfaces.
        if (ax_GetUvValue(2, pzUvc1, adStart) != 0 || ax_GetUvValue(2, pzUvc2, adStart + 2) != 0)
            return ax_Fail(NAME_TWO, 12, "ax_GetUvValue");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge1, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME_TWO, 13, "ax_GetEdgeGeometryPtr");
        const int bCheck = ax_GetFlagCallingProcess(ax_GetModel()) == 1 ? 1 : 0;
        // adRecord may be null, so the record goes to a local first. It is copied only on success,
        // and a failed call leaves the caller's record unchanged.
        double adRecordOut[4] = {0, 0, 0, 0};
        if (gm_CheckUvCurveMaxGap2_opt(adTol, dGapTol, pzCurve, apzSurface, adStart, bExtend, bCheck, pdGap, pdParam,
                                       adRecordOut) != 0)
            return ax_Fail(NAME_TWO, 21, "gm_CheckUvCurveMaxGap2_opt");
        if (adRecord != nullptr)
            std::copy(adRecordOut, adRecordOut + 4, adRecord);
        return 0;
    });
}

int gm_CheckUvCurveGapForTwoUvc(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dGapTol,
                                double* pdGap, double* pdParam, double adRecord[4])
{
    return gm_CheckUvCurveGapForTwoUvc2(adTol, pzUvc1, pzUvc2, dGapTol, 0, pdGap, pdParam, adRecord);
}
