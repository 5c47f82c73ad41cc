/*
 * Makes the 3D curve for a copy of an edge, seen from one UV curve on a surface, and fits its ends
 * to two given vertices. The entry point runs its body inside a guard; the body reads the UV
 * curve's flags with st_GetUvcData and either copies an existing 3D curve or computes a new one.
 * The computation uses a side curve of the surface when the UV curve lies on a side, else the 3D
 * curve itself or its projection, and then settles the curve type. A result of 0 comes with a
 * curve the caller owns, or with *pbNone set to 1 when there is none.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/st_IsolatedFaceEdge.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/check/mcPrCvPl.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// The first two values are curve types as ac_GetNbcType reports them, the third is a surface type.
// The numberings are separate: 1 is a line for a curve but a plane for a surface.
constexpr int ST_TYPE_GENERAL = 0;
constexpr int ST_TYPE_LINE = 1;
constexpr int ST_SURF_PLANE = 1;

double st_Distance(const double a[3], const double b[3])
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// Only 1 and 2 count as closed; 0 and every other value count as open.
bool st_IsClosed(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

// The curve replaced by the piece without its short segments; a failed
// reduction keeps the curve (a negative answer is no failure at all).
void st_Reduce(const double adTol[3], st_Curve* pz, const char* acName, int iCode)
{
    NW_CURVE* pzReduced = nullptr;
    const int iRc = mcRmvSeg(adTol, pz->get(), &pzReduced);
    // An answer of 0 without a curve falls through all the tests below, so the old curve stays and
    // nothing is logged.
    if (iRc == 0 && pzReduced != nullptr) {
        pz->reset(pzReduced);
        return;
    }
    // A failing call may still have handed back a curve, which nothing else would release.
    if (pzReduced != nullptr)
        nwFreNbs(&pzReduced);
    // The negative answer leaves its entries on the error stack; they are cleared so that a later
    // failure is not reported together with them. A positive answer is only a warning, since the
    // unreduced curve is still usable.
    if (iRc < 0)
        erClear();
    else if (iRc > 0)
        ax_Warn(acName, iCode, "mcRmvSeg");
}

// Side of the parameter rectangle a boundary flag names (1 u start, 2 u
// end, 3 v start, 4 v end), 0 for none; whether the whole side is covered.
int st_SideOfFlag(int iFlag, int* pbWhole)
{
    *pbWhole = iFlag >= 1 && iFlag <= 4 ? 1 : 0;
    // Flags 11 to 14 name the same sides as 1 to 4 but cover only part of them. Flag 2 gives side
    // 4 with *pbWhole 1, flag 12 gives side 4 with *pbWhole 0.
    switch (iFlag) {
    case 1:
    case 11:
        return 3;
    case 2:
    case 12:
        return 4;
    case 3:
    case 13:
        return 1;
    case 4:
    case 14:
        return 2;
    default:
        return 0;
    }
}

// The side curve data of a UV curve: its running direction (0 in u for
// sides 3 and 4, 1 in v for sides 1 and 2, -1 for no side), a copy of the
// side curve and whether it collapses to a point.
int st_GetBoundaryInfo(AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface, int* piRun, int* pbOnSide, int* pbWhole,
                       st_Curve* pzSide, int* pbDegenerate)
{
    static const char* const acName = "st_GetBoundaryInfo";
    *piRun = -1;
    *pbOnSide = 0;
    *pbWhole = 0;
    *pbDegenerate = 0;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcBndFlag");
    const int iSide = st_SideOfFlag(iFlag, pbWhole);
    // Lying on no side is a valid answer, not a failure. *piRun is then -1, so callers must test
    // *pbOnSide before using it as an array index.
    if (iSide == 0)
        return 0;
    *piRun = iSide >= 3 ? 0 : 1;
    *pbOnSide = 1;
    NW_CURVE* pzCopy = nullptr;
    if (nfEdgeCv(pzSurface, iSide, &pzCopy, pbDegenerate) != 0 || pzCopy == nullptr) {
        if (pzCopy != nullptr)
            nwFreNbs(&pzCopy);
        return ax_Fail(acName, 2, "nfEdgeCv");
    }
    // The caller's holder takes over the copy, so callers may read the side curve but must not
    // free it themselves.
    pzSide->reset(pzCopy);
    return 0;
}

// The parameters on the side curve of the UV curve's points at 10 and 90
// percent of its range.
int st_GetReferenceParamFromUV(const double adTol[3], NW_CURVE* pz2D, NF_SURFACE* pzSurface, NW_CURVE* pzSide,
                               double* pdT0, double* pdT1)
{
    static const char* const acName = "st_GetReferenceParamFromUV";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double a = pz2D->knot[0];
    // A knot vector has ncpnt + mord entries, so this is the last one: 4 control points of order 4
    // give knot[7].
    const double b = pz2D->knot[pz2D->ncpnt + pz2D->mord - 1];
    // Points inside the range are used because the end points of a closed curve coincide and tell
    // nothing about its sense. A range of 2 to 4 gives 2.2 and 3.8.
    const double adT[2] = {a * 0.9 + b * 0.1, a * 0.1 + b * 0.9};
    double* apd[2] = {pdT0, pdT1};
    for (int i = 0; i < 2; ++i) {
        double adUv[3] = {0, 0, 0};
        if (nwGtPtVc(&zTol, 0, adT[i], pz2D, adUv, nullptr, nullptr) != 0)
            return ax_Fail(acName, 1, "nwGtPtVc");
        // The 2D point becomes a 3D point on the surface first, because the side curve can only be
        // searched by position in space.
        double adP[3] = {0, 0, 0};
        if (nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 2, "nfGtPtVc");
        if (ax_cvprp0(adTol, adTol[2], pzSide, adP, apd[i], nullptr, nullptr) != 0)
            return ax_Fail(acName, 3, "ax_cvprp0");
    }
    return 0;
}

int st_Calculate3DCurveFromUVCurve(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection,
                                   AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex, NW_CURVE** ppzCurve,
                                   int* pbNone)
{
    // Three cases give the raw curve: the whole side, a part of a side, or a curve inside the
    // surface. All three end in the same fit to the vertex positions. *pbNone is set to 1, with
    // result 0, for a side collapsed to a point and for a projection that yields no curve.
    static const char* const acName = "st_Calculate3DCurveFromUVCurve";
    // Without a direction the two vertices cannot be put in order. The calling step copies the 3D
    // curve for direction 0 and so does not get here.
    if (iDirection == 0)
        return ax_Fail(acName, 99, "unknown direction");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcSurfaceGeometryPtr");
    if (pzSurface == nullptr)
        return ax_Fail(acName, 10, "NULL pointer in nbfp");
    // Index 0 is u and 1 is v, here and in aiClosed, which matches iRun; both arrays are indexed
    // with it below.
    double adRange[2][2];
    for (int i = 0; i < 2; ++i)
        if (ac_GetNbfStartParam(pzSurface, i, &adRange[i][0]) != 0 ||
            ac_GetNbfEndParam(pzSurface, i, &adRange[i][1]) != 0)
            return ax_Fail(acName, 11, "ac_GetNbfStartParam");
    int aiClosed[2] = {0, 0};
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
    // The positions in the edge's sense.
    AX_ELEMENT* pzFrom = iDirection == 1 ? pzStartVertex : pzEndVertex;
    // The vertices arrive in the UV curve's sense, so direction -1 swaps them: the edge then
    // starts at pzEndVertex.
    AX_ELEMENT* pzTo = iDirection == 1 ? pzEndVertex : pzStartVertex;
    if (pzFrom == nullptr)
        return ax_Fail(acName, 13, "NULL vertex");
    if (pzTo == nullptr)
        return ax_Fail(acName, 14, "NULL vertex");
    double adStart[3], adEnd[3];
    if (ax_GetVertexGeometry(pzFrom, adStart) != 0)
        return ax_Fail(acName, 15, "ax_GetVertexGeometry");
    if (ax_GetVertexGeometry(pzTo, adEnd) != 0)
        return ax_Fail(acName, 16, "ax_GetVertexGeometry");
    int iRun = -1, bOnSide = 0, bWhole = 0, bDegenerate = 0;
    st_Curve zSide;
    if (st_GetBoundaryInfo(pzUvc, pzSurface, &iRun, &bOnSide, &bWhole, &zSide, &bDegenerate) != 0)
        return ax_Fail(acName, 21, "st_GetBoundaryInfo");
    // Such a side, as at the pole of a sphere, has no length to make a curve from. This must come
    // before the trimming and fitting, which need a real curve.
    if (bOnSide != 0 && bDegenerate != 0) {
        *pbNone = 1;
        return 0;
    }
    int iStatus = 0;
    // The 2D curve may be null at this point. Only the closed sides and the inside case refuse
    // that; an open side is worked out from the vertices alone.
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 22, "ax_GetUvc2DCurveGeometryPtr");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    st_Curve zResult;

    if (bOnSide != 0 && bWhole != 0) {
        bool bReverse = false;
        // On a closed side both ends of the side curve lie at one point, so the distance sums used
        // for an open side would tie. The 2D curve is needed instead.
        if (st_IsClosed(aiClosed[iRun])) {
            if (pz2D == nullptr)
                return ax_Fail(acName, 1, "No UV curve");
            double t0 = 0.0, t1 = 0.0;
            if (st_GetReferenceParamFromUV(adTol, pz2D, pzSurface, zSide.get(), &t0, &t1) != 0)
                return ax_Fail(acName, 33, "st_GetReferenceParamFromUV");
            bReverse = !(t1 > t0);
        } else {
            double adS[3], adE[3];
            // The side curve is evaluated at the surface's own range in the running direction,
            // which relies on nfEdgeCv keeping that parametrisation.
            if (nwGtPtVc(&zTol, 0, adRange[iRun][0], zSide.get(), adS, nullptr, nullptr) != 0)
                return ax_Fail(acName, 31, "nwGtPtVc");
            if (nwGtPtVc(&zTol, 0, adRange[iRun][1], zSide.get(), adE, nullptr, nullptr) != 0)
                return ax_Fail(acName, 32, "nwGtPtVc");
            // The pairing of ends with the smaller total distance wins. With a side from (0,0,0)
            // to (1,0,0) and an edge from (1,0,0) to (0,0,0), the direct sum is 2 and the crossed
            // sum 0, so the curve is reversed. A tie also reverses.
            const double dDirect = st_Distance(adS, adStart) + st_Distance(adE, adEnd);
            const double dCrossed = st_Distance(adS, adEnd) + st_Distance(adE, adStart);
            bReverse = !(dDirect < dCrossed);
        }
        // Both branches make a new curve, because zSide keeps and releases its own.
        NW_CURVE* pzNew = nullptr;
        if (bReverse) {
            if (nwRevNbs(zSide.get(), &pzNew) != 0 || pzNew == nullptr)
                return ax_Fail(acName, 35, "nwRevNbs");
        } else if (nwCpyNbs(zSide.get(), &pzNew) != 0 || pzNew == nullptr) {
            return ax_Fail(acName, 34, "nwCpyNbs");
        }
        zResult.reset(pzNew);
        st_Reduce(adTol, &zResult, acName, 36);
    } else if (bOnSide != 0) {
        // ts and te are the side curve's parameters at the start and end of the edge; the piece
        // between them becomes the result.
        double ts = 0.0, te = 0.0;
        if (st_IsClosed(aiClosed[iRun])) {
            if (pz2D == nullptr)
                return ax_Fail(acName, 1, "No UV curve");
            double t0 = 0.0, t1 = 0.0;
            if (st_GetReferenceParamFromUV(adTol, pz2D, pzSurface, zSide.get(), &t0, &t1) != 0)
                return ax_Fail(acName, 43, "st_GetReferenceParamFromUV");
            if (ax_cvprp1(adTol, adTol[2], zSide.get(), adStart, t0, &ts, nullptr, nullptr) != 0)
                return ax_Fail(acName, 44, "ax_cvprp1");
            if (ax_cvprp1(adTol, adTol[2], zSide.get(), adEnd, t1, &te, nullptr, nullptr) != 0)
                return ax_Fail(acName, 45, "ax_cvprp1");
        } else {
            // On an open side each position has its own parameter, so a plain projection of the
            // vertices is enough and no 2D curve is needed.
            if (ax_cvprp0(adTol, adTol[2], zSide.get(), adStart, &ts, nullptr, nullptr) != 0)
                return ax_Fail(acName, 41, "ax_cvprp0");
            if (ax_cvprp0(adTol, adTol[2], zSide.get(), adEnd, &te, nullptr, nullptr) != 0)
                return ax_Fail(acName, 42, "ax_cvprp0");
        }
        // Ends that fall together within the parameter tolerance would leave an empty piece, so
        // this fails before the trim is tried.
        if (std::fabs(te - ts) <= adTol[1])
            return ax_Fail(acName, 46, "nwTrmNbs");
        NW_CURVE* pzPiece = nullptr;
        // The trim gets its limits in ascending order, and the sense is restored afterwards. With
        // ts 0.8 and te 0.3 the piece 0.3 to 0.8 is cut and then reversed, so that it starts at
        // the edge's start.
        if (nwTrmNbs(&zTol, std::min(ts, te), std::max(ts, te), zSide.get(), &pzPiece) != 0 || pzPiece == nullptr) {
            if (pzPiece != nullptr)
                nwFreNbs(&pzPiece);
            return ax_Fail(acName, 47, "nwTrmNbs");
        }
        zResult.reset(pzPiece);
        if (te < ts) {
            NW_CURVE* pzRev = nullptr;
            if (nwRevNbs(zResult.get(), &pzRev) != 0 || pzRev == nullptr)
                return ax_Fail(acName, 48, "nwRevNbs");
            // The forward piece is replaced only once its reversal is complete, since the reversal
            // reads from it.
            zResult.reset(pzRev);
        }
        if (ax_NormalizeCurve(zResult.get()) != 0)
            return ax_Fail(acName, 49, "ax_NormalizeCurve");
        st_Reduce(adTol, &zResult, acName, 50);
    } else {
        if (pz2D == nullptr)
            return ax_Fail(acName, 3, "Cannot calculate UV curve");
        // This curve still belongs to the UV curve's element, so it is copied or projected below
        // but never changed or freed here.
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(acName, 61, "ax_GetUvc3DCurveGeometryPtr");
        int bOnSurf = 0;
        int32_t iSpan = 0;
        if (gm_CheckCurveOnSurf(adTol, pz3D, pzSurface, nullptr, &bOnSurf, &iSpan) != 0)
            return ax_Fail(acName, 62, "gm_CheckCurveOnSurf");
        NW_CURVE* pzNew = nullptr;
        // A curve already on the surface is copied unchanged, which avoids the error of a needless
        // projection. Otherwise a plane has its own projection, and other surfaces take the
        // general one.
        if (bOnSurf != 0) {
            if (nwCpyNbs(pz3D, &pzNew) != 0 || pzNew == nullptr)
                return ax_Fail(acName, 63, "nwCpyNbs");
        } else if (pzSurface->type == ST_SURF_PLANE) {
            NF_PLANE* pzPlane = nullptr;
            if (ac_GetNbfPlane(pzSurface, &pzPlane) != 0 || pzPlane == nullptr) {
                // The plane data may simply not be attached yet, so the first failure is dropped,
                // the data are attached to the surface and the question is repeated. Only a second
                // failure counts.
                erClear();
                if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
                    return ax_Fail(acName, 64, "gm_AttachAnalyticSurface");
                if (ac_GetNbfPlane(pzSurface, &pzPlane) != 0 || pzPlane == nullptr)
                    return ax_Fail(acName, 65, "ac_GetNbfPlane");
            }
            if (mcPrCvPl(adTol, pz3D, pzPlane, &pzNew) != 0 || pzNew == nullptr) {
                if (pzNew != nullptr)
                    nwFreNbs(&pzNew);
                return ax_Fail(acName, 66, "mcPrCvPl");
            }
        } else {
            int32_t bCollapsed = 0;
            if (gm_ProjectCrvOntoSrf2(adTol, pz3D, pzSurface, nullptr, &pzNew, &bCollapsed) != 0) {
                if (pzNew != nullptr)
                    nwFreNbs(&pzNew);
                return ax_Fail(acName, 67, "gm_ProjectCrvOntoSrf2");
            }
            // The null curve decides here, not bCollapsed: a projection that succeeds without a
            // curve means there is nothing to copy.
            if (pzNew == nullptr) {
                *pbNone = 1;
                return 0;
            }
        }
        zResult.reset(pzNew);
    }

    // Side curves and projections can end slightly off the vertices, so every case passes through
    // this fit. It gives a new curve, and zResult releases the raw one on return.
    NW_CURVE* pzFitted = nullptr;
    if (ax_ftcvvx(adTol, zResult.get(), adStart, adEnd, &pzFitted) != 0 || pzFitted == nullptr) {
        if (pzFitted != nullptr)
            nwFreNbs(&pzFitted);
        return ax_Fail(acName, 70, "ax_ftcvvx");
    }
    *ppzCurve = pzFitted;
    return 0;
}

int st_Calculate3DCurveFromUVCurveWithRecover(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection,
                                              AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex,
                                              NW_CURVE** ppzCurve, int* pbNone)
{
    // Computes the curve and then carries over what the old curve's type says about it, since a
    // newly computed curve need not have the same type.
    static const char* const acName = "st_Calculate3DCurveFromUVCurveWithRecover";
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvc3DCurveGeometryPtr");
    // With no known direction the vertices cannot be matched to the ends, so the 3D curve is
    // copied as it stands, without any fit.
    if (iDirection == 0) {
        if (nwCpyNbs(pz3D, ppzCurve) != 0 || *ppzCurve == nullptr)
            return ax_Fail(acName, 11, "nwCpyNbs");
        return 0;
    }
    NW_CURVE* pzNew = nullptr;
    if (st_Calculate3DCurveFromUVCurve(adTol, pzUvc, iDirection, pzStartVertex, pzEndVertex, &pzNew, pbNone) != 0)
        return ax_Fail(acName, 21, "st_Calculate3DCurveFromUVCurve");
    // The flag is set here as well, so callers may rely on *pbNone whenever the result is 0 and no
    // curve came back.
    if (pzNew == nullptr) {
        *pbNone = 1;
        return 0;
    }
    st_Curve zNew(pzNew);
    // The start value -1 matches neither type tested below, so if no type is delivered the new
    // curve keeps its own.
    int iOldType = -1;
    ac_GetNbcType(pz3D, &iOldType);
    if (iOldType == ST_TYPE_LINE) {
        int bLine = 0;
        NW_CURVE* pzLine = nullptr;
        // A former line need not be straight any more once it has been projected and fitted, so
        // its shape is tested before the type is set again.
        if (check_crv_lin(adTol, zNew.get(), &bLine, &pzLine) != 0) {
            if (pzLine != nullptr)
                nwFreNbs(&pzLine);
            return ax_Fail(acName, 22, "check_crv_lin");
        }
        if (bLine != 0 && pzLine != nullptr) {
            // The exact line replaces the computed curve, so that the line type and the geometry
            // agree.
            zNew.reset(pzLine);
            ac_SetNbcType(zNew.get(), ST_TYPE_LINE);
        } else {
            if (pzLine != nullptr)
                nwFreNbs(&pzLine);
            // Keeping the line type on a bent curve would let later code treat it as straight.
            ac_SetNbcType(zNew.get(), ST_TYPE_GENERAL);
        }
    } else if (iOldType == ST_TYPE_GENERAL) {
        ac_SetNbcType(zNew.get(), ST_TYPE_GENERAL);
    }
    *ppzCurve = zNew.release();
    return 0;
}

int st_CopyEdgeGeometryBody(const double adTol[3], int bUseUv3d, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface,
                            AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex, NW_CURVE** ppzCurve, int* pbNone)
{
    static const char* const acName = "st_CopyEdgeGeometry";
    // The surface and the vertices are not tested here because not every path needs them: a
    // degenerate curve uses neither, and the surface is read only for a boundary curve whose
    // geometry status is not 1.
    if (adTol == nullptr || pzUvc == nullptr || ppzCurve == nullptr || pbNone == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCurve = nullptr;
    *pbNone = 0;
    int bDegenerate = 0, iBoundary = -1, iStatus = 0, iDirection = 0;
    NW_CURVE* pz3D = nullptr;
    if (st_GetUvcData(pzUvc, nullptr, nullptr, &bDegenerate, &iBoundary, &pz3D, &iStatus, &iDirection) != 0)
        return ax_Fail(acName, 12, "st_GetUvcData");
    if (pz3D == nullptr)
        return ax_Fail(acName, 12, "st_GetUvcData");

    // Which 3D curve the copy starts from; none means computing it.
    const NW_CURVE* pzSource = nullptr;
    bool bCompute = false;
    // The order of these tests matters: degeneracy comes before the caller's wish for the UV 3D
    // curve, and that comes before the boundary flag.
    if (bDegenerate == 1) {
        pzSource = pz3D;
    } else if (bUseUv3d != 0) {
        // The preparation has to precede the query below, which only reads what is stored. A curve
        // that is still null afterwards is computed.
        if (ax_PrepareUV3D(pzUvc) != 0)
            return ax_Fail(acName, 51, "ax_PrepareUV3D");
        int iUvStatus = 0;
        NW_CURVE* pzUv3d = nullptr;
        if (ax_GetUvcUVGeomDataPtr(pzUvc, &iUvStatus, nullptr, &pzUv3d) != 0)
            return ax_Fail(acName, 52, "ax_GetUvcUVGeomDataPtr");
        if (pzUv3d != nullptr)
            pzSource = pzUv3d;
        else
            bCompute = true;
    } else if (iBoundary != 0 && iBoundary != -1) {
        // On a side, status 1 leads to computing. Any other status computes only if the surface is
        // open in both directions: flag 12, status 0 and a surface closed in u copy the existing
        // 3D curve.
        if (iStatus != 1) {
            int iU = 0, iV = 0;
            if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
                return ax_Fail(acName, 11, "gm_CheckNbfOpnCls");
            if (st_IsClosed(iU) || st_IsClosed(iV))
                pzSource = pz3D;
            else
                bCompute = true;
        } else {
            bCompute = true;
        }
    } else {
        int bRational = 0;
        ac_GetNbcRational(pz3D, &bRational);
        // Away from the sides only a non-rational curve with status 1 is computed; a rational one
        // is copied, which keeps its exact shape.
        if (iStatus != 1 || bRational == 1)
            pzSource = pz3D;
        else
            bCompute = true;
    }

    // The computing path returns early because its curve has already been fitted to the vertices,
    // except for direction 0, where it is a plain copy.
    if (bCompute) {
        if (st_Calculate3DCurveFromUVCurveWithRecover(adTol, pzUvc, iDirection, pzStartVertex, pzEndVertex, ppzCurve,
                                                      pbNone) != 0)
            return ax_Fail(acName, 21, "st_Calculate3DCurveFromUVCurveWithRecover");
        return 0;
    }

    // The source belongs to the UV curve's element, so the fit below works on a separate copy.
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzSource, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 31, "nwCpyNbs");
    st_Curve zCopy(pzCopy);
    // A degenerate curve is handed over without a fit, and its vertices are not read.
    if (bDegenerate != 1) {
        // Direction 0 counts as forward here, unlike in the computing path, so a copied curve is
        // fitted from pzStartVertex to pzEndVertex.
        AX_ELEMENT* pzFrom = iDirection == -1 ? pzEndVertex : pzStartVertex;
        AX_ELEMENT* pzTo = iDirection == -1 ? pzStartVertex : pzEndVertex;
        double adStart[3], adEnd[3];
        if (pzFrom == nullptr || pzTo == nullptr || ax_GetVertexGeometry(pzFrom, adStart) != 0 ||
            ax_GetVertexGeometry(pzTo, adEnd) != 0)
            return ax_Fail(acName, 32, "ax_GetVertexGeometry");
        NW_CURVE* pzFitted = nullptr;
        if (ax_ftcvvx(adTol, zCopy.get(), adStart, adEnd, &pzFitted) != 0 || pzFitted == nullptr) {
            if (pzFitted != nullptr)
                nwFreNbs(&pzFitted);
            return ax_Fail(acName, 32, "ax_ftcvvx");
        }
        zCopy.reset(pzFitted);
    }
    *ppzCurve = zCopy.release();
    return 0;
}

} // namespace

int st_GetUvcData(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzEdgeCurve, int* piDegenerate,
                  int* piBoundary, NW_CURVE** ppz3D, int* piGeomStatus, int* piDirection)
{
    // Each output is optional and a null pointer skips its query. Codes 11 to 13 occur both for
    // the edge and for the flags, so the logged call name is needed to tell them apart.
    static const char* const acName = "st_GetUvcData";
    AX_ELEMENT* pzEdge = nullptr;
    // The edge is also fetched when only its curve is wanted, because the curve is reached through
    // it.
    if (ppzEdge != nullptr || ppzEdgeCurve != nullptr) {
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        if (pzEdge == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
        if (ppzEdge != nullptr)
            *ppzEdge = pzEdge;
    }
    if (ppzEdgeCurve != nullptr) {
        *ppzEdgeCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, ppzEdgeCurve) != 0 || *ppzEdgeCurve == nullptr)
            return ax_Fail(acName, 13, "ax_GetEdgeCurve");
    }
    if (piDegenerate != nullptr && ax_GetUvcCurveDegenFlag(pzUvc, piDegenerate) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcCurveDegenFlag");
    if (piBoundary != nullptr && ax_GetUvcBndFlag(pzUvc, piBoundary) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcBndFlag");
    // A null 3D curve with result 0 is passed on as it is, so callers have to test the pointer
    // themselves.
    if (ppz3D != nullptr && ax_GetUvc3DCurveGeometryPtr(pzUvc, ppz3D) != 0)
        return ax_Fail(acName, 13, "ax_GetUvc3DCurveGeometryPtr");
    if (piGeomStatus != nullptr && ax_GetUvcGeomStatus(pzUvc, piGeomStatus) != 0)
        return ax_Fail(acName, 14, "ax_GetUvcGeomStatus");
    if (piDirection != nullptr) {
        // An undetermined direction (-1) is 0, worked out by the callers.
        const int iRc = ax_getdir(pzUvc, piDirection);
        if (iRc > 0)
            return ax_Fail(acName, 15, "ax_getdir");
        // The entries of this accepted answer are removed from the error stack so that they do not
        // look like a failure later.
        if (iRc < 0) {
            erClear();
            *piDirection = 0;
        }
    }
    return 0;
}

int st_CopyEdgeGeometry(const double adTol[3], int bUseUv3d, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface,
                        AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex, NW_CURVE** ppzCurve, int* pbNone)
{
    // The guard gets 99 as its own result, which the body does not return itself, so callers can
    // tell the two apart.
    return KXU_GUARD_RC("st_CopyEdgeGeometry", 99, [&] {
        return st_CopyEdgeGeometryBody(adTol, bUseUv3d, pzUvc, pzSurface, pzStartVertex, pzEndVertex, ppzCurve,
                                       pbNone);
    });
}
