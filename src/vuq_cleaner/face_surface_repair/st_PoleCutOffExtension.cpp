/*
 * Closes a surface to a point at its short boundaries and reports where the new poles lie.
 * st_ExtendSurfaceToPole takes the sides in order on a private copy: axial surfaces get a direct
 * extension, others a chain that finds where the boundary's extension lines meet, extends,
 * corrects self-intersection, snaps the boundary row to the point and tests the result against the
 * face. A side that cannot become a pole is a normal answer, return code 0 with *pbDone 0, while a
 * nonzero code means that a step failed. The working copy is replaced only by a finished
 * extension.
 */
#include "vuq_cleaner/face_surface_repair/st_PoleCutOffExtension.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_AvoidSelfIntersectionSurfaceAfterExtension.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double Length(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Sides 1, 2 lie in the u direction (0), 3, 4 in v (1).
int DirectionOfSide(int iSide)
{
    return iSide <= 2 ? 0 : 1;
}

}  // namespace

// The start sides 1 and 3 read bit 1 of their direction's flag, the end sides 2 and 4 read bit 2.
// With iVPole = 1, side 3 gives 1 & 1 and is a pole, side 4 gives 1 & 2 = 0 and is not; a flag of
// 3 marks both ends.
bool st_IsSidePole(int iSide, int iUPole, int iVPole)
{
    const int iFlag = iSide <= 2 ? iUPole : iVPole;
    // A flag of -1 has all its bits set and would pass for a pole at either end, so this test must
    // come before the bit test.
    if (iFlag <= 0)
        return false;
    return (iFlag & (iSide % 2 == 1 ? 1 : 2)) != 0;
}

// Extends first and judges afterwards: the pole flags of the result decide whether the side has
// collapsed. adPolePoint is written only when *pbDone becomes 1, so callers must test that before
// using the point.
int st_ExtendRevSurfOneBoundaryToPole(const double adRec[3], const double adPole[3], double T,
                                      NF_SURFACE* pzSurface, int iSide, NF_SURFACE** ppzExtended, int* pbDone,
                                      double adPolePoint[3])
{
    static const char* const acName = "st_ExtendRevSurfOneBoundaryToPole";
    *pbDone = 0;
    *ppzExtended = nullptr;
    grh::SurfaceHolder zOut;
    double dRatio = 0.0;
    const StErrorMark zMark;
    const int iRc = gm_ExtendSurfaceAtOneBoundaryEnough(adRec, pzSurface, iSide, 10.0 * T, 0, &zOut.p, &dRatio);
    // A negative code, or success without a surface, counts as no pole within reach (0.1 for T =
    // 0.01). The mark was set before the call, so only the records of this attempt are dropped.
    if (iRc < 0 || (iRc == 0 && zOut.p == nullptr)) {
        zMark.Drop();
        return 0;
    }
    if (iRc > 0)
        return ax_Fail(acName, 11, "gm_ExtendSurfaceAtOneBoundaryEnough");
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adPole, zOut.p, &iU, &iV) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfPole");
    if (!st_IsSidePole(iSide, iU, iV))
        return 0;
    double aadCorner[4][3];
    if (gm_GetNbfCorner(zOut.p, aadCorner) != 0)
        return ax_Fail(acName, 13, "gm_GetNbfCorner");
    // A corner on the collapsed side: (u0, v0) for sides 1 and 3, (u1, v0)
    // for side 2, (u0, v1) for side 4.
    static const int aiCorner[4] = {0, 1, 0, 2};
    // The pole is read from the extended surface itself, so it is the point where the side really
    // ended up. One corner is enough because the flags have just shown the side to be collapsed.
    for (int k = 0; k < 3; ++k)
        adPolePoint[k] = aadCorner[aiCorner[iSide - 1]][k];
    *ppzExtended = zOut.Release();
    *pbDone = 1;
    return 0;
}

// Walks the lines as a chain, intersecting each usable line with the last one accepted, and
// requires the meeting points to agree with the first of them. Neighbours are compared rather than
// all pairs, so opposite, parallel lines of a ring do no harm as long as others lie between them.
int st_VerifyExtension(const double adRec[3], double T, double dTol0, int32_t n, const double* adStart,
                       const double* adDir, int* pbOk, double adPolePoint[3])
{
    static const char* const acName = "st_VerifyExtension";
    *pbOk = 0;
    if (n < 2)
        return 0;
    // r is the last accepted line, the partner for the next one; nMeet counts the accepted
    // meetings.
    int r = 0, nMeet = 0;
    double adFirst[3] = {0, 0, 0};
    for (int i = 1; i < n; ++i) {
        const double* pR = adStart + 3 * r;
        const double* dR = adDir + 3 * r;
        const double* pI = adStart + 3 * i;
        const double* dI = adDir + 3 * i;
        // A direction of nearly zero length defines no line. If line r itself is the null one, r
        // never advances, no meeting is counted and the answer is no.
        if (Length(dR) < adRec[1] || Length(dI) < adRec[1])
            continue;
        double adMeet[3];
        // Lines that start at the same point already meet there, whatever their directions, so the
        // midpoint of the starts is taken and no intersection is computed.
        if (Dist(pR, pI) > adRec[0]) {
            double dGap = 0.0, adParam[2] = {0, 0}, adPoints[6];
            const StErrorMark zMark;
            const int iRc = gm_IntersectLineLine(adRec, pR, dR, pI, dI, &dGap, adParam, adPoints);
            // No usable intersection for this pair: line i is passed over and r stays, so the next
            // line is tried against the same partner.
            if (iRc < 0) {
                zMark.Drop();
                continue;
            }
            if (iRc > 0)
                return st_StepFail(acName, 11, iRc, "gm_IntersectLineLine");
            // A negative parameter puts the meeting point behind a start, which means that the
            // lines spread apart. One such pair, or one that is too far ahead or too far apart,
            // refuses the whole boundary.
            if (adParam[0] < 0.0 || adParam[1] < 0.0 || adParam[0] > 2.0 * T || adParam[1] > 2.0 * T ||
                dGap > dTol0)
                return 0;
            for (int k = 0; k < 3; ++k)
                adMeet[k] = 0.5 * (adPoints[k] + adPoints[3 + k]);
        } else {
            for (int k = 0; k < 3; ++k)
                adMeet[k] = 0.5 * (pR[k] + pI[k]);
        }
        // Comparing with the first meeting point, not the previous one, keeps small steps from
        // adding up to a drift beyond tol0 along the boundary.
        if (nMeet == 0)
            std::copy(adMeet, adMeet + 3, adFirst);
        else if (Dist(adMeet, adFirst) > dTol0)
            return 0;
        r = i;
        ++nMeet;
    }
    // Two lines can meet only once, so one meeting is enough for n = 2. With n = 3 and one line
    // passed over, a single meeting remains and is refused, since nothing confirms it.
    if (nMeet >= 2 || (nMeet == 1 && n == 2)) {
        *pbOk = 1;
        std::copy(adFirst, adFirst + 3, adPolePoint);
    }
    return 0;
}

// Moves the whole end row of control points, not just the corners, so that the boundary curve
// degenerates exactly and not merely within tolerance.
int st_MaintainCptAroundPole(NF_SURFACE* pzSurface, int iSide, const double adPoint[3])
{
    return KXU_GUARD_RC("st_MaintainCptAroundPole", 99, [&]() -> int {
        int32_t nU = 0, nV = 0;
        if (nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0 || nU < 1 || nV < 1)
            AX_RAISE("nfGetInt");
        std::vector<double> vd(static_cast<size_t>(4 * nU * nV));
        if (nfGetDbl(pzSurface, vd.data(), nullptr, nullptr) != 0)
            AX_RAISE("nfGetDbl");
        // Points are stored as (xw, yw, zw, w) with v running fastest: for nV = 3, point (1, 2)
        // starts at 4 * (1 * 3 + 2) = 20. The coordinates are therefore multiplied by the weight
        // that is kept; z = -1 with weight 0.5 is stored as -0.5.
        auto Put = [&](int i, int j) {
            double* p = &vd[static_cast<size_t>(4 * (i * nV + j))];
            for (int k = 0; k < 3; ++k)
                p[k] = adPoint[k] * p[3];
        };
        if (iSide <= 2)
            for (int j = 0; j < nV; ++j)
                Put(iSide == 1 ? 0 : nU - 1, j);
        else
            for (int i = 0; i < nU; ++i)
                Put(i, iSide == 3 ? 0 : nV - 1);
        if (nfSetDbl(pzSurface, vd.data(), nullptr, nullptr) != 0)
            AX_RAISE("nfSetDbl");
        // Has to follow the change of the points, because data attached to the surface earlier
        // would belong to the old row.
        if (ac_FreeNbfAdditionals(pzSurface) != 0)
            AX_RAISE("ac_FreeNbfAdditionals");
        return 0;
    });
}

// Finds the edge curve and the face's own surface from the one element and measures the gap
// between them. adGap is both input and output: its first three entries serve as tolerances, and
// entry 4 only ever grows.
int st_GetMaxGapForUvc(AX_ELEMENT* pzUvc, double adGap[5])
{
    static const char* const acName = "st_GetMaxGapForUvc";
    AX_ELEMENT* pzEdge = nullptr;
    int iRc = ax_GetUvcEdge(pzUvc, &pzEdge);
    if (iRc != 0 || pzEdge == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    NW_CURVE* pzCurve = nullptr;
    if ((iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve)) != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzFace = nullptr;
    if ((iRc = ax_GetUvcFace(pzUvc, &pzFace)) != 0 || pzFace == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetUvcFace");
    NF_SURFACE* pzSurface = nullptr;
    if ((iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface)) != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 13, iRc, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzVertex = nullptr;
    if ((iRc = ax_GetEdgeStartVertex(pzEdge, &pzVertex)) != 0 || pzVertex == nullptr)
        return st_StepFail(acName, 4, iRc, "ax_GetEdgeStartVertex");
    // The start vertex's foot on the surface is passed on as a starting parameter for the curve
    // check, but only if one was found; otherwise the check gets null.
    int bFound = 0;
    double dVertexGap = 0.0, adUv[2] = {0, 0};
    if ((iRc = ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, &dVertexGap, adUv)) != 0)
        return st_StepFail(acName, 11, iRc, "ax_GetVertexSurfGap");
    double dGap = 0.0;
    if ((iRc = gm_CheckCurveSurfMaxGap2(adGap, adGap[4], pzCurve, pzSurface, bFound ? adUv : nullptr, &dGap,
                                        nullptr)) != 0)
        return st_StepFail(acName, 12, iRc, "gm_CheckCurveSurfMaxGap2");
    if (dGap > adGap[4])
        adGap[4] = dGap;
    return 0;
}

namespace {

// The walk carries its data as a 64-bit integer, so the adGap pointer travels through it and is
// cast back for each element. The array must outlive the walk, which it does as a local of the
// caller.
int st_GetMaxGapForLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(
        pzLoop, AX_LIST_LOOP_UVC,
        [](AX_ELEMENT* pzUvc, int64_t l) { return st_GetMaxGapForUvc(pzUvc, reinterpret_cast<double*>(l)); },
        AX_WALK_GO_ON, lData);
}

}  // namespace

int st_GetMaxGapForFace(AX_ELEMENT* pzFace, double adGap[5])
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_GetMaxGapForLoop, AX_WALK_GO_ON,
                               reinterpret_cast<int64_t>(adGap));
}

// The order of the steps matters: the meeting point fixes the length of the extension, the row is
// snapped only once the flags confirm a pole, and the fit is tested last, on the surface that will
// be handed out.
int st_ExtendSurfaceOneBoundaryToPole(const double adRec[3], const double adPole[3], double T, double dTol0,
                                      AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iSide, int bRotation,
                                      int iRotation, NF_SURFACE** ppzExtended, int* pbDone, double adPolePoint[3])
{
    static const char* const acName = "st_ExtendSurfaceOneBoundaryToPole";
    *pbDone = 0;
    *ppzExtended = nullptr;
    int32_t n = 0;
    KutAxBlock<double> zStart, zDir;
    if (gm_GetExtendingLinesOnBoundary(adRec, pzSurface, iSide, &n, zStart.Out(), zDir.Out()) != 0)
        return ax_Fail(acName, 1, "gm_GetExtendingLinesOnBoundary");
    int bOk = 0;
    double adP[3] = {0, 0, 0};
    if (st_VerifyExtension(adRec, T, dTol0, n, zStart.Get(), zDir.Get(), &bOk, adP) != 0)
        return ax_Fail(acName, 2, "st_VerifyExtension");
    if (!bOk)
        return 0;
    // The length is taken from the first line alone. Doubling it carries the extension past the
    // meeting point: a distance of 0.01 asks for 0.02. If it is practically zero, the boundary
    // already lies at the point and there is nothing to extend.
    const double d = Dist(zStart.Get(), adP);
    if (2.0 * d < adRec[1])
        return 0;

    grh::SurfaceHolder zOut;
    const StErrorMark zMark;
    int iRc = gm_ExtendSurface3(adRec, pzSurface, iSide, 2.0 * d, -1.0, 0, 0, 1, &zOut.p, nullptr, nullptr, nullptr,
                                nullptr);
    if (iRc > 0)
        return ax_Fail(acName, 11, "gm_ExtendSurface3");
    if (iRc < 0 || zOut.p == nullptr) {
        zMark.Drop();
        return 0;
    }
    // May replace the surface in zOut, which is why the holder's pointer is passed by address and
    // tested again for null afterwards.
    iRc = gm_AvoidSelfIntersectionSurfaceAfterExtension(adRec, iSide, pzSurface, bRotation, iRotation, -1.0, &zOut.p);
    if (iRc < 0) {
        zMark.Drop();
        return 0;
    }
    if (iRc > 0 || zOut.p == nullptr)
        return ax_Fail(acName, 12, "gm_AvoidSelfIntersectionSurfaceAfterExtension");
    const int iDir = DirectionOfSide(iSide);
    int iU = 0, iV = 0;
    // The stored flag is reset to -1 before the check, so that the answer comes from the extended
    // shape and not from a flag set for an earlier one.
    if (ac_SetNbfPoleFlag(zOut.p, iDir, -1) != 0)
        return ax_Fail(acName, 13, "ac_SetNbfPoleFlag");
    if (gm_CheckNbfPole(adPole, zOut.p, &iU, &iV) != 0)
        return ax_Fail(acName, 14, "gm_CheckNbfPole");
    if (!st_IsSidePole(iSide, iU, iV))
        return 0;
    if (st_MaintainCptAroundPole(zOut.p, iSide, adP) != 0)
        return ax_Fail(acName, 21, "st_MaintainCptAroundPole");
    if (!bRotation) {
        // Only a self-intersection the extension brought in rejects it.
        int bNew = 0, bOld = 0;
        // A check that fails is only a warning and leaves the side unextended, since without its
        // answer the extension cannot be accepted. The old surface is examined only if the new one
        // intersects itself.
        if (gm_CheckSelfIntSurf2(adRec, dTol0, zOut.p, &bNew, nullptr) != 0) {
            ax_Warn(acName, 0, "gm_CheckSelfIntSurf2");
            return 0;
        }
        if (bNew) {
            if (gm_CheckSelfIntSurf2(adRec, dTol0, pzSurface, &bOld, nullptr) != 0) {
                ax_Warn(acName, 0, "gm_CheckSelfIntSurf2");
                return 0;
            }
            if (!bOld)
                return 0;
        }
    }
    // The control points have moved since the first check, so the flag is reset and read once more
    // for the final shape.
    if (ac_SetNbfPoleFlag(zOut.p, iDir, -1) != 0)
        return ax_Fail(acName, 22, "ac_SetNbfPoleFlag");
    if (gm_CheckNbfPole(adPole, zOut.p, &iU, &iV) != 0)
        return ax_Fail(acName, 23, "gm_CheckNbfPole");

    // Starting the largest gap at tol0 gives the fit test a floor: with tol0 = 0.01 the limit is
    // at least 0.0101, and a present gap of 0.02 makes it 0.0202. The gaps are measured on the
    // surface the face holds now.
    double adGap[5] = {adRec[0], adRec[1], adRec[2], dTol0, dTol0};
    if (st_GetMaxGapForFace(pzFace, adGap) != 0)
        return ax_Fail(acName, 31, "st_GetMaxGapForFace");
    if (ax_NormalizeSurface(zOut.p) != 0)
        return ax_Fail(acName, 32, "ax_NormalizeSurface");
    int bGood = 0;
    if (hl_IsGoodSurfaceForFace(adRec, 1.01 * adGap[4], pzFace, zOut.p, &bGood) != 0)
        return ax_Fail(acName, 33, "hl_IsGoodSurfaceForFace");
    if (!bGood)
        return 0;
    std::copy(adP, adP + 3, adPolePoint);
    *ppzExtended = zOut.Release();
    *pbDone = 1;
    return 0;
}

// The given surface is only read; all work is done on zWork. On a failure *pnCount stays 0 and
// *ppzExtended null, as both are set at the very end.
int st_ExtendSurfaceToPole(const double adRec[3], const double adPole[3], double T, AX_ELEMENT* pzFace,
                           NF_SURFACE* pzSurface, int bRotation, int bAxial, int iRotation,
                           const std::array<int, 4>& abShort, int* pnCount, NF_SURFACE** ppzExtended,
                           StPoleVertexMap* pzCollection)
{
    static const char* const acName = "st_ExtendSurfaceToPole";
    *pnCount = 0;
    *ppzExtended = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        grh::SurfaceHolder zWork;
        if (nfCpyNbf(pzSurface, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("nfCpyNbf");
        int nVertex = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // The middle belongs to the given surface, as do the feet projected below. Their
        // parameters stay comparable even if an extension has changed the range of zWork.
        const double uMid = 0.5 * (u0 + u1), vMid = 0.5 * (v0 + v1);

        int nCount = 0;
        for (int iSide = 1; iSide <= 4; ++iSide) {
            if (!abShort[iSide - 1])
                continue;
            grh::SurfaceHolder zExt;
            int bDone = 0;
            double adP[3] = {0, 0, 0};
            if (bAxial) {
                if (st_ExtendRevSurfOneBoundaryToPole(adRec, adPole, T, zWork.p, iSide, &zExt.p, &bDone, adP) != 0)
                    AX_RAISE("st_ExtendRevSurfOneBoundaryToPole");
            } else if (st_ExtendSurfaceOneBoundaryToPole(adRec, adPole, T, dTol0, pzFace, zWork.p, iSide, bRotation,
                                                         iRotation, &zExt.p, &bDone, adP) != 0) {
                return ax_Fail(acName, 11, "st_ExtendSurfaceOneBoundaryToPole");
            }
            if (!bDone)
                continue;
            // The old working copy is freed before the holder takes the extended one, so the next
            // short side builds on this result.
            ++nCount;
            nfFreNbf(&zWork.p);
            zWork.p = zExt.Release();
            if (pzCollection == nullptr)
                continue;
            for (int i = 0; i < nVertex; ++i) {
                AX_ELEMENT* pzVertex = zVertex[i];
                int nFace = 0;
                KutAxBlock<AX_ELEMENT*> zFaces;
                if (ax_GetVertexAllFace(pzVertex, &nFace, zFaces.Out()) != 0)
                    AX_RAISE("ax_GetVertexAllFace");
                // A vertex used by this face alone has no neighbour that the new pole could
                // concern.
                if (nFace < 2)
                    continue;
                double adV[3] = {0, 0, 0};
                if (ax_GetVertexGeometry(pzVertex, adV) != 0)
                    AX_RAISE("ax_GetVertexGeometry");
                double adFoot[3] = {0, 0, 0}, fu = 0, fv = 0, dDist = 0;
                int iStatus = 0;
                const StErrorMark zMark;
                const int iPrj = nfSfPrp0(pzSurface, adV, adFoot, &fu, &fv, &dDist, &iStatus);
                // A negative code still hands out the best foot found.
                if (iPrj < 0)
                    zMark.Drop();
                else if (iPrj > 0)
                    AX_RAISE("nfSfPrp0");
                // On a closed or narrow surface a foot may lie close to the pole in space but
                // belong to the opposite end, so the half of the parameter range is tested as well
                // as the distance. A foot exactly in the middle belongs to neither side.
                const bool bOnSide = (iSide == 1 && fu < uMid) || (iSide == 2 && fu > uMid) ||
                                     (iSide == 3 && fv < vMid) || (iSide == 4 && fv > vMid);
                if (!bOnSide || Dist(adP, adFoot) >= 2.0 * T)
                    continue;
                int32_t iId = 0;
                if (ax_getidx(pzVertex, &iId) != 0)
                    AX_RAISE("ax_getidx");
                StPoleVertexEntry z;
                z.pzFace = pzFace;
                z.adPole = {adP[0], adP[1], adP[2]};
                // The map allows several entries for one id, so a vertex near two poles, or
                // reached from several faces, keeps them all.
                pzCollection->emplace(iId, z);
            }
        }
        *pnCount = nCount;
        if (nCount > 0)
            *ppzExtended = zWork.Release();
        return 0;
    });
}
