/*
 * Measures how far a vertex, and a candidate point that might replace it, lie from the surfaces of
 * the faces around the vertex. The entry function walks the vertex-edge uses; each use leads to
 * its edge, the edge to its uv-curves, and each uv-curve leaving the vertex to a loop, a face and
 * a surface. One st_GapAccumulator on the entry function's stack carries the candidate in and the
 * totals out, and reaches the walk's callback as an integer. A candidate whose foot is held at a
 * surface boundary can be measured again against iso-parameter curves extended beyond that
 * boundary.
 */
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"

#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdint>

namespace {

// Angle limit handed to gr_IsCurveTurned: an extension reported as turned is not used for
// measuring.
const double kHalfPi = 1.5707963267948966;

// Shared by the whole walk: adCandidate and bExtend are only read, the two sums and two maxima
// grow face by face. The maxima can start from 0 because distances are not negative.
struct st_GapAccumulator {
    double adCandidate[3];
    int bExtend;
    double dStoredSum, dStoredMax, dCandidateSum, dCandidateMax;
};

// Owns one curve, so that the early returns and the continue statements in the boundary loop
// release it without a call of their own.
struct st_CurveHolder {
    NW_CURVE* pz = nullptr;
    ~st_CurveHolder() { Reset(); }
    void Reset()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

} // namespace

// Lowers *pdDist to the point's distance from the surface continued across
// each boundary its foot (u, v) touches: the iso-parameter curve crossing
// that boundary is extended by the offset and the point projected onto it.
static int st_EstimateVertexSurfaceGapAfterSurfExtension(NF_SURFACE* pzSurface, const double adPoint[3], double u,
                                                         double v, int iBnd, double* pdDist)
{
    static const char* const acName = "st_EstimateVertexSurfaceGapAfterSurfExtension";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    // Tolerance 0 decides whether a gap is worth an extension at all, tolerance 1 is the shortest
    // offset that is extended, and the UV tolerance tells whether the foot touches a boundary.
    double dTol0 = 0.0, dTol1 = 0.0, dUvTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    // The distance then stays as projected. With tolerance 0 at 0.01, a candidate 0.005 beyond a
    // unit square's edge keeps its 0.005.
    if (*pdDist < dTol0)
        return 0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol1) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return ax_Fail(acName, 4, "ax_GetModelUVTolerance");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 5, "gm_GetSurfParamRange");

    // Entry 0 is a filler so that the boundary numbers 1 to 4 (low u, high u, low v, high v) index
    // directly. A foot in a corner marks two boundaries, while iBnd can name only one.
    bool abMarked[5] = {false, std::fabs(u - u0) < dUvTol, std::fabs(u - u1) < dUvTol, std::fabs(v - v0) < dUvTol,
                        std::fabs(v - v1) < dUvTol};
    // The boundary named by the projection counts even if the foot misses it by more than the UV
    // tolerance. The range test keeps other values of iBnd from indexing outside the array.
    if (iBnd >= 1 && iBnd <= 4)
        abMarked[iBnd] = true;
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    for (int b = 1; b <= 4; ++b) {
        if (!abMarked[b])
            continue;
        // The move onto a boundary stays for the later ones: a corner foot
        // is extended from the corner.
        switch (b) {
        case 1: u = u0; break;
        case 2: u = u1; break;
        case 3: v = v0; break;
        default: v = v1; break;
        }
        double adS[3] = {0.0, 0.0, 0.0};
        if (nfSfVect(pzSurface, u, v, 0, adS, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "nfSfVect");
        // Taken from the boundary point and not from the original foot, so the length to extend by
        // also covers the moves made for earlier boundaries.
        const double adOffset[3] = {adPoint[0] - adS[0], adPoint[1] - adS[1], adPoint[2] - adS[2]};
        double adUnit[3];
        const double dOffset = hxVecNrm(dTol1, adOffset, adUnit);
        // The candidate practically coincides with the boundary point, which leaves no length to
        // extend by.
        if (dOffset < dTol1)
            continue;
        st_CurveHolder zIso, zExt;
        // A u boundary is crossed by the curve running in u at fixed v, a v boundary by the one
        // running in v at fixed u.
        const int iIso = b <= 2 ? nfUisoCv(pzSurface, v, &zIso.pz) : nfVisoCv(pzSurface, u, &zIso.pz);
        if (iIso != 0 || zIso.pz == nullptr)
            return ax_Fail(acName, 13, "nfIsoCv");
        // Boundaries 1 and 3 are the low ends of u and v, where the crossing curve starts; at 2
        // and 4 it ends.
        const int iSide = (b == 1 || b == 3) ? 1 : 2;
        double dParam = 0.0;
        // ftExtCrv is given a length in the curve's parameter, so the offset in space is converted
        // first.
        if (ftCnvDistToParam(&zTol, zIso.pz, iSide, dOffset, &dParam) != 0)
            return ax_Fail(acName, 14, "ftCnvDistToParam");
        double dGrowth = 0.0;
        if (ftExtCrv(zIso.pz, iSide, dParam, &zExt.pz, &dGrowth) != 0 || zExt.pz == nullptr)
            return ax_Fail(acName, 15, "ftExtCrv");
        // The projection below starts from 0 or 1, which are the ends of the extended curve only
        // when its range is 0 to 1.
        if (ax_NormalizeCurve(zExt.pz) != 0)
            return ax_Fail(acName, 16, "ax_NormalizeCurve");
        int bTurned = 0;
        // A turned extension no longer continues the surface, and a point close to it would get
        // too small a gap. The boundary is skipped and the distance found so far is kept.
        if (gr_IsCurveTurned(adTol, dTol0, kHalfPi, zIso.pz, zExt.pz, iSide, &bTurned) != 0)
            return ax_Fail(acName, 17, "gm_IsCurveTurned");
        if (bTurned)
            continue;
        double t = 0.0, d = 0.0, adFoot[3];
        if (ax_cvprp1(adTol, adTol[2], zExt.pz, adPoint, iSide == 1 ? 0.0 : 1.0, &t, adFoot, &d) != 0)
            return ax_Fail(acName, 18, "ax_cvprp1");
        // An extension can only improve the result. For (1.03, 1, 1) over the unit square z = 1
        // the foot is (1, 1, 1) at 0.03; the curve in u, extended by 0.03, reaches the point and
        // gives 0, and the later extension in v cannot raise it again.
        if (d < *pdDist)
            *pdDist = d;
    }
    return 0;
}

// Adds one face's stored gap and candidate distance to the totals. The face is reached through the
// uv-curve's loop.
static int st_CheckVertexSurfaceGapForUvc(AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, st_GapAccumulator* pzAcc)
{
    static const char* const acName = "st_CheckVertexSurfaceGapForUvc";
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetLoopFace");
    int bFound = 0;
    double dStored = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, &dStored, adUv) != 0)
        return ax_Fail(acName, 3, "ax_GetVertexSurfGap");
    // This changes the model: a missing gap record is created here and stays for later calls, even
    // if a later step fails. Either way dStored and adUv are filled afterwards.
    if (!bFound && ax_SetVertexSurfGap(pzVertex, pzFace, &dStored, adUv) != 0)
        return ax_Fail(acName, 4, "ax_SetVertexSurfGap");
    pzAcc->dStoredSum += dStored;
    if (dStored > pzAcc->dStoredMax)
        pzAcc->dStoredMax = dStored;

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    // A failure here is only logged; the projection is tried all the same.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        ax_Warn(acName, iRc, "ac_PrepareNbfPolynomial");
    double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
    int iBnd = 0;
    // The vertex's stored foot serves as start value for the candidate, so adUv has to be fetched
    // before this call.
    if (gm_SfPrp1(pzSurface, pzAcc->adCandidate, adUv[0], adUv[1], adFoot, &u, &v, &dDist, &iBnd) != 0)
        return ax_Fail(acName, 12, "gm_SfPrp1");
    // A foot inside the surface already gives the distance to be counted; only one held at a
    // boundary can come closer by extending.
    if (iBnd != 0 && pzAcc->bExtend &&
        st_EstimateVertexSurfaceGapAfterSurfExtension(pzSurface, pzAcc->adCandidate, u, v, iBnd, &dDist) != 0)
        return ax_Fail(acName, 13, "st_EstimateVertexSurfaceGapAfterSurfExtension");
    pzAcc->dCandidateSum += dDist;
    if (dDist > pzAcc->dCandidateMax)
        pzAcc->dCandidateMax = dDist;
    return 0;
}

// Each face corner at the vertex once: through the uv-curve of its loop
// that leaves the vertex (direction 1 on an edge starting there, -1 on one
// ending there).
static int st_CheckVertexSurfaceGapForVxe(AX_ELEMENT* pzVxe, int64_t lData)
{
    static const char* const acName = "st_CheckVertexSurfaceGapForVxe";
    // Turns the integer back into the address of the entry function's local, which is valid only
    // while the walk runs.
    st_GapAccumulator* pzAcc = reinterpret_cast<st_GapAccumulator*>(lData);
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 1, "ax_GetVxeVertex");
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 2, "ax_GetVxeConnection");
    // The corner of a cube has three edges with two uv-curves each; of these six, three leave the
    // vertex, one per face. Without the direction filter each face would be counted twice.
    int iWanted = 0;
    if (iConnection == 1)
        iWanted = 1;
    else if (iConnection == 2)
        iWanted = -1;
    else
        return ax_Fail(acName, 3, "unknown connection");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 4, "ax_GetVxeEdge");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
        return ax_Fail(acName, 5, "ax_GetEdgeFirstUvc");
    // An edge without uv-curves gives a null first one, so a wire edge adds nothing to the totals.
    AX_ELEMENT* pzUvc = pzFirst;
    while (pzUvc != nullptr) {
        int iDirection = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
            return ax_Fail(acName, 10, "ax_GetUvcDirectionFlag");
        if (iDirection == iWanted && st_CheckVertexSurfaceGapForUvc(pzVertex, pzUvc, pzAcc) != 0)
            return ax_Fail(acName, 11, "st_CheckVertexSurfaceGapForUvc");
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcNextInEdge");
        // The uv-curves of an edge may be linked as a ring; coming back to the first one ends the
        // walk just as null does.
        if (pzNext == pzFirst)
            break;
        pzUvc = pzNext;
    }
    return 0;
}

int pt_CheckVertexSurfaceGap(AX_ELEMENT* pzVertex, const double adCandidate[3], int bExtend, double* pdStoredSum,
                             double* pdStoredMax, double* pdCandidateSum, double* pdCandidateMax)
{
    static const char* const acName = "pt_CheckVertexSurfaceGap";
    if (pzVertex == nullptr || adCandidate == nullptr || pdStoredSum == nullptr || pdStoredMax == nullptr ||
        pdCandidateSum == nullptr || pdCandidateMax == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The values follow the field order of st_GapAccumulator, so both have to be changed together.
    // A vertex without edges leaves the four totals at 0.
    st_GapAccumulator zAcc = {{adCandidate[0], adCandidate[1], adCandidate[2]}, bExtend, 0.0, 0.0, 0.0, 0.0};
    if (ax_DoForAllWithData(pzVertex, AX_LIST_VERTEX_VXE, st_CheckVertexSurfaceGapForVxe, 1,
                            reinterpret_cast<int64_t>(&zAcc)) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    *pdStoredSum = zAcc.dStoredSum;
    *pdStoredMax = zAcc.dStoredMax;
    *pdCandidateSum = zAcc.dCandidateSum;
    *pdCandidateMax = zAcc.dCandidateMax;
    return 0;
}
