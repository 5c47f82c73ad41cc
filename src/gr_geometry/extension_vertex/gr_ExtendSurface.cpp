/*
 * Extends a surface beyond one of its four boundaries: through its analytic form where that is
 * possible, else by extrapolating the net or by joining on a patch of straight lines. The driver
 * works on a private copy, tries the analytic way first and otherwise turns the length into a
 * parameter increment. An extrapolated net is compared row by row with the old one to find folds,
 * and the mode decides whether a fold is reported or the patch takes its place. The public entry
 * points differ mainly in which arguments they fix.
 */
#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_ApproximateGeneralSurf2Analytic3.h"
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "gr_geometry/extension_vertex/gr_ExtendCone.h"
#include "gr_geometry/extension_vertex/gr_ExtendCylinder.h"
#include "gr_geometry/extension_vertex/gr_ExtendPlane.h"
#include "gr_geometry/extension_vertex/gr_ExtendRevolution.h"
#include "gr_geometry/extension_vertex/gr_ExtendSphere.h"
#include "gr_geometry/extension_vertex/gr_ExtendTabCyl.h"
#include "gr_geometry/extension_vertex/gr_ExtendTorus.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/evaluation/gr_RecalcNurbsSurfFromAnalytic.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/construction/nfConNbf.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// A ts_calloc block freed on every way out unless released.
struct TsBlock {
    double* p = nullptr;
    TsBlock() = default;
    // Copying is barred because two owners would free the same block twice.
    TsBlock(const TsBlock&) = delete;
    TsBlock& operator=(const TsBlock&) = delete;
    ~TsBlock() { ts_free(reinterpret_cast<void**>(&p)); }
    // Hands the block to the caller, who then has to free it; the member is cleared so that the
    // destructor does not free it as well.
    double* Release()
    {
        double* q = p;
        p = nullptr;
        return q;
    }
};

using grh::CurveHolder;

using hx::Sub;
using hx::Cross;
using hx::Dot;

double Norm(const double* a)
{
    return hx::Len(a);
}

// The control-point index (u, v) of entry i along boundary iBnd at depth d
// from it (d = 0 on the boundary).
void NetIndex(int iBnd, int32_t nU, int32_t nV, int32_t i, int32_t d, int32_t* piU, int32_t* piV)
{
    // In a net of 5 by 3 points, boundary 2 with i = 1 and d = 2 gives u = 5 - 1 - 2 = 2 and v =
    // 1. Any number other than 1, 2 or 3 is treated as boundary 4, so callers have to check the
    // range first.
    switch (iBnd) {
    case 1: *piU = d; *piV = i; break;
    case 2: *piU = nU - 1 - d; *piV = i; break;
    case 3: *piU = i; *piV = d; break;
    default: *piU = i; *piV = nV - 1 - d; break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Extension lines and planar patch

int gr_GetExtendingLinesOnBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int32_t* pnCount,
                                   double** ppdPoints, double** ppdDirections)
{
    // For each control point on the boundary this returns the point and a unit vector leading away
    // from the surface, three doubles each, in the order of the boundary. The output pointers are
    // written at the very end, so a failure frees both blocks and leaves the caller's pointers as
    // they were.
    static const char* const NAME = "gr_GetExtendingLinesOnBoundary";
    int32_t nU = 0, nV = 0;
    if (adTol == nullptr || pzSurface == nullptr || ppdPoints == nullptr || ppdDirections == nullptr ||
        nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 1, "nfGetInt");
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 2, "Illegal value for eBnd");
    // Boundaries 1 and 2 run along v and are crossed in u; 3 and 4 are the reverse.
    const int32_t n = iBnd <= 2 ? nV : nU;
    const int32_t nAcross = iBnd <= 2 ? nU : nV;
    TsBlock zPoints, zDirs;
    if (ts_calloc(static_cast<size_t>(n) * 3, sizeof(double), reinterpret_cast<void**>(&zPoints.p)) != 0)
        return GR_FAIL(NAME, 11, "ts_calloc");
    if (ts_calloc(static_cast<size_t>(n) * 3, sizeof(double), reinterpret_cast<void**>(&zDirs.p)) != 0)
        return GR_FAIL(NAME, 12, "ts_calloc");
    // Boundary 1 reports 41 and 42, boundary 2 reports 51 and 52, and so on up to 71 and 72 for
    // boundary 4.
    const int iBase = 10 * (iBnd + 3);
    for (int32_t i = 0; i < n; ++i) {
        int32_t iU = 0, iV = 0;
        NetIndex(iBnd, nU, nV, i, 0, &iU, &iV);
        double* pdP = zPoints.p + 3 * i;
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, iU, iV, pdP) != 0)
            return GR_FAIL(NAME, iBase + 1, "ac_GetNbfCntrolPoint");
        double* pdD = zDirs.p + 3 * i;
        // Walks inward until a control point is found that does not coincide with the boundary
        // point. If the points across lie at x = 0, 0 and 1, the first leg has no length and the
        // second gives the direction (-1, 0, 0). When the whole row coincides the direction stays
        // zero; gr_VerifyExtensionLength skips such a line, and the patch points built from it all
        // stay on the boundary point.
        for (int32_t d = 1; d < nAcross; ++d) {
            NetIndex(iBnd, nU, nV, i, d, &iU, &iV);
            double adInner[3], adLeg[3];
            if (ac_GetNbfCptOrd(adTol[1], pzSurface, iU, iV, adInner) != 0)
                return GR_FAIL(NAME, iBase + 2, "ac_GetNbfCntrolPoint");
            Sub(pdP, adInner, adLeg);
            if (hxVecUnt(adTol[1], adLeg, pdD) == 0)
                break;
            pdD[0] = pdD[1] = pdD[2] = 0.0;
        }
    }
    if (pnCount != nullptr)
        *pnCount = n;
    *ppdPoints = zPoints.Release();
    *ppdDirections = zDirs.Release();
    return 0;
}

// Finds where two lines come closest. 0 means the requested outputs are set, 2 is a failure, and a
// negative result means there is no usable answer: -2 for parallel lines, -3 for a common normal
// without length, -4 for a vanishing denominator. After -2 or -3 nothing has been written; after
// -4 the distance has been, but no parameters or points.
int gr_IntersectLineLine(const double adTol[3], double dAngleTol, const double adP1[3], const double adD1[3],
                         const double adP2[3], const double adD2[3], double* pdDist, double adParams[2],
                         double adPoints[6])
{
    static const char* const NAME = "gr_IntersectLineLine";
    int32_t iParallel = 0;
    if (adTol == nullptr || adP1 == nullptr || adD1 == nullptr || adP2 == nullptr || adD2 == nullptr ||
        gr_chkpar(adTol, dAngleTol, adD1, adD2, &iParallel) != 0)
        return GR_FAIL(NAME, 2, "gr_chkpar");
    if (iParallel == 1)
        return -2;
    const double dUnd = adTol[1];
    double adN[3], adNUnit[3];
    Cross(adD1, adD2, adN);
    if (hxVecNrm(dUnd, adN, adNUnit) < dUnd)
        return -3;
    double adP21[3];
    Sub(adP2, adP1, adP21);
    // The connecting vector projected on the common normal is the distance between the lines, 0
    // when they really cross. It is written before the early return so that a caller can ask for
    // the distance alone.
    if (pdDist != nullptr)
        *pdDist = std::fabs(Dot(adNUnit, adP21));
    if (adParams == nullptr && adPoints == nullptr)
        return 0;
    double adM1[3], adM2[3];
    // adM2 is perpendicular to both adD2 and the normal, so a dot product with it removes the
    // second line from the equation and leaves t1 alone; adM1 does the same for t2.
    Cross(adD2, adNUnit, adM2);
    Cross(adD1, adNUnit, adM1);
    const double dDen1 = Dot(adD1, adM2), dDen2 = Dot(adD2, adM1);
    if (std::fabs(dDen1) < dUnd || std::fabs(dDen2) < dUnd)
        return -4;
    // For P1 (0,0,0) with direction (1,0,0) and P2 (1,1,0) with direction (0,1,0), t1 is 1 / 1 = 1
    // and t2 is 1 / -1 = -1, and both lines arrive at (1,0,0). The parameters count in multiples
    // of the given directions, so they are lengths when those are unit vectors.
    const double t1 = Dot(adM2, adP21) / dDen1;
    const double t2 = -Dot(adM1, adP21) / dDen2;
    if (adParams != nullptr) {
        adParams[0] = t1;
        adParams[1] = t2;
    }
    if (adPoints != nullptr)
        for (int i = 0; i < 3; ++i) {
            adPoints[i] = adP1[i] + t1 * adD1[i];
            adPoints[3 + i] = adP2[i] + t2 * adD2[i];
        }
    return 0;
}

// Shortens the wanted length to the point where extension lines of neighbouring control points
// would meet, since a patch reaching past it would cross itself. Lines that are not neighbours are
// not compared. With fewer than two lines the wanted length comes back unchanged.
int gr_VerifyExtensionLength(const double adTol[3], double dAngleTol, int32_t n, const double* adPoints,
                             const double* adDirections, double dLength, double* pdResult)
{
    static const char* const NAME = "gr_VerifyExtensionLength";
    if (adTol == nullptr || pdResult == nullptr || (n > 0 && (adPoints == nullptr || adDirections == nullptr)))
        return GR_FAIL(NAME, 11, "NULL pointer");
    const double dUnd = adTol[1], dFit = adTol[2];
    double dResult = dLength;
    for (int32_t i = 1; i < n; ++i) {
        const double* pdP0 = adPoints + 3 * (i - 1);
        const double* pdP1 = adPoints + 3 * i;
        const double* pdD0 = adDirections + 3 * (i - 1);
        const double* pdD1 = adDirections + 3 * i;
        // A zero direction comes from a row whose points all coincide; it has no line to
        // intersect.
        if (Norm(pdD0) < dUnd || Norm(pdD1) < dUnd)
            continue;
        double dDist = 0.0, adT[2] = {0, 0};
        const int iRc = gr_IntersectLineLine(adTol, dAngleTol, pdP0, pdD0, pdP1, pdD1, &dDist, adT, nullptr);
        if (iRc > 0)
            return GR_FAIL(NAME, 11, "gr_IntersectLineLine");
        if (iRc < 0)
            continue;
        double adFoot[3], dA = 0.0, dB = 0.0;
        if (hxVecPtL(dUnd, pdP0, pdP1, pdD1, adFoot, &dA) != 0 || hxVecPtL(dUnd, pdP1, pdP0, pdD0, adFoot, &dB) != 0)
            continue;
        // Lines in space seldom meet exactly. They count as meeting when their gap is at most half
        // the smaller distance from one start point to the other line, or within the fitting
        // tolerance; a wider gap means they pass each other and set no limit.
        const double f = 0.5 * std::min(dA, dB);
        if (dDist > std::max(dFit, f))
            continue;
        const double h = adT[0], l = adT[1];
        // The meeting point lies ahead on one line and behind on the other, so the lines cross at
        // once and no length is admissible. Nothing can go below 0, hence the break.
        if (h * l < 0.0) {
            dResult = 0.0;
            break;
        }
        // Lines from (0,0,0) along (0.6,0.8,0) and from (2,0,0) along (-0.6,0.8,0) meet at x = 1,
        // so h and l are both 1 / 0.6, about 1.67, and a wanted length of 3 drops to that. Two
        // negative parameters mean that the lines spread apart, and the length is kept.
        if (h > 0.0 && h < dResult)
            dResult = h;
        if (l > 0.0 && l < dResult)
            dResult = l;
    }
    *pdResult = dResult;
    return 0;
}

namespace {

// The four patch points across the boundary for P and t, with P on the
// side that meets the surface.
int st_SetControlPoints4ExtenstionSurface(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd,
                                          const double* adDirections, double dLength, int32_t nU, int32_t nV,
                                          int32_t /*nPatchU*/, int32_t nPatchV, double* adCpt)
{
    static const char* const NAME = "st_SetControlPoints4ExtenstionSurface";
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 25, "Illegal value for eBnd");
    // One row of four points is laid out per boundary control point, so the patch has as many
    // points along the boundary as the surface has there.
    const int32_t n = iBnd <= 2 ? nV : nU;
    for (int32_t i = 0; i < n; ++i) {
        int32_t iU = 0, iV = 0;
        NetIndex(iBnd, nU, nV, i, 0, &iU, &iV);
        double adP[3];
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, iU, iV, adP) != 0)
            return GR_FAIL(NAME, 10 * (iBnd + 3) + 1, "ac_GetNbfCntrolPoint");
        const double* t = adDirections + 3 * i;
        for (int32_t k = 0; k < 4; ++k) {
            // Distance from the boundary of patch index k across it.
            const int32_t nSteps = (iBnd == 1 || iBnd == 3) ? 3 - k : k;
            // For a length of 3, k = 0 to 3 gives the distances 3, 2, 1, 0 at a start boundary and
            // 0, 1, 2, 3 at an end boundary, so the patch parameter grows in the same sense as
            // that of the surface. Equal thirds on a cubic segment make a straight line run
            // through at even speed.
            const double s = dLength * nSteps / 3.0;
            const int32_t iPu = iBnd <= 2 ? k : i, iPv = iBnd <= 2 ? i : k;
            // The construction takes the points v index fastest.
            double* q = adCpt + 4 * (static_cast<size_t>(iPu) * nPatchV + iPv);
            for (int c = 0; c < 3; ++c)
                q[c] = adP[c] + s * t[c];
            // The points are stored with weight 1, so the patch itself is not rational.
            q[3] = 1.0;
        }
    }
    return 0;
}

// -1: no patch is to be added.
int st_CalcPlanarFaceToAdd(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iBnd, double dLength,
                           NF_SURFACE** ppzPatch, double* pdPatchLength)
{
    static const char* const NAME = "st_CalcPlanarFaceToAdd";
    *ppzPatch = nullptr;
    *pdPatchLength = 0.0;
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0;
    if (nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 1, "nfGetInt");
    int iUPole = 0, iVPole = 0;
    // Decided without being stored: the caller's surface stays as it is.
    if (gr_CheckNbfPole2(adTol, pzSurface, 1, &iUPole, &iVPole) != 0)
        return GR_FAIL(NAME, 2, "gr_CheckNbfPole");
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 24, "Illegal value for eBnd");
    const bool bAlongV = iBnd <= 2;
    if ((bAlongV && iVPole > 0) || (!bAlongV && iUPole > 0))
        return -1;
    const int iBase = bAlongV ? 10 : 20;
    // Eight knots for order 4 and four points: a single cubic segment from 0 to 1 across the
    // boundary, whatever the length of the patch.
    std::vector<double> vdUKnot, vdVKnot, vdCross = {0, 0, 0, 0, 1, 1, 1, 1};
    try {
        vdUKnot.resize(static_cast<size_t>(iUOrd + nU));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, iBase + 1, "ts_calloc");
    }
    try {
        vdVKnot.resize(static_cast<size_t>(iVOrd + nV));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, iBase + 2, "ts_calloc");
    }
    if (nfGetDbl(pzSurface, nullptr, vdUKnot.data(), vdVKnot.data()) != 0)
        return GR_FAIL(NAME, iBase + 3, "nfGetDbl");
    // Along the boundary the patch takes over order, point count and knots of the surface, so the
    // two nets correspond point by point where they are joined.
    const int32_t nPatchU = bAlongV ? 4 : nU, nPatchV = bAlongV ? nV : 4;
    const int32_t iPatchUOrd = bAlongV ? 4 : iUOrd, iPatchVOrd = bAlongV ? iVOrd : 4;
    std::vector<double> vdCpt;
    try {
        vdCpt.assign(4 * static_cast<size_t>(nPatchU) * nPatchV, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, 31, "ts_calloc");
    }
    TsBlock zPoints, zDirs;
    int32_t n = 0;
    if (gr_GetExtendingLinesOnBoundary(adTol, pzSurface, iBnd, &n, &zPoints.p, &zDirs.p) != 0)
        return GR_FAIL(NAME, 32, "gr_GetExtendingLinesOnBoundary");
    double dAdmissible = 0.0;
    if (gr_VerifyExtensionLength(adTol, dAngleTol, n, zPoints.p, zDirs.p, dLength, &dAdmissible) != 0)
        return GR_FAIL(NAME, 33, "gr_VerifyExtensionLength");
    // A patch shorter than the fitting tolerance is not worth joining. This also catches the
    // length 0 reported when neighbouring lines cross at once.
    if (dAdmissible < adTol[2])
        return -1;
    if (st_SetControlPoints4ExtenstionSurface(adTol, pzSurface, iBnd, zDirs.p, dAdmissible, nU, nV, nPatchU, nPatchV,
                                              vdCpt.data()) != 0)
        return GR_FAIL(NAME, 34, "st_SetControlPoints4ExtenstionSurface");
    const double* pdUKnot = bAlongV ? vdCross.data() : vdUKnot.data();
    const double* pdVKnot = bAlongV ? vdVKnot.data() : vdCross.data();
    if (nfStNURB(iPatchUOrd, iPatchVOrd, nPatchU, nPatchV, vdCpt.data(), pdUKnot, pdVKnot, ppzPatch) != 0) {
        *ppzPatch = nullptr;
        return GR_FAIL(NAME, 81, "nfStNURB");
    }
    *pdPatchLength = dAdmissible;
    return 0;
}

} // namespace

namespace {

// The planar-patch extension; *pdAdded receives the length of the patch
// across the boundary, 0 when no patch was added and *ppzOut is a copy.
int st_ExtendByPlanarPart(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iBnd, double dLength,
                          NF_SURFACE** ppzOut, double* pdAdded)
{
    static const char* const NAME = "gr_ExtendSurfaceByAddingPlanarPart";
    // Zeroed before the first check, so a failing call reports no added length either.
    if (pdAdded != nullptr)
        *pdAdded = 0.0;
    if (adTol == nullptr || pzSurface == nullptr || ppzOut == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *ppzOut = nullptr;
    grh::SurfaceHolder zPatch;
    double dPatchLength = 0.0;
    const int iRc = st_CalcPlanarFaceToAdd(adTol, dAngleTol, pzSurface, iBnd, dLength, &zPatch.p, &dPatchLength);
    // No patch is possible, which is not an error: the caller gets a plain copy, and *pdAdded left
    // at 0 is the sign that nothing has grown.
    if (iRc < 0) {
        if (nfCpyNbf(pzSurface, ppzOut) != 0) {
            *ppzOut = nullptr;
            return GR_FAIL(NAME, 1, "nfCpyNbf");
        }
        return 0;
    }
    if (iRc > 0)
        return GR_FAIL(NAME, 11, "st_CalcPlanarFaceToAdd");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // At a start boundary the patch comes before the surface, at an end boundary after it, so that
    // parameters run on from one to the other. This matches the order of the points in
    // st_SetControlPoints4ExtenstionSurface.
    const bool bPatchFirst = iBnd == 1 || iBnd == 3;
    grh::SurfaceHolder zJoined;
    const int iJoin = nfConNbf(&zTol, bPatchFirst ? zPatch.p : pzSurface, bPatchFirst ? pzSurface : zPatch.p,
                               &zJoined.p);
    // A positive result, or one without a surface, is a failure. A negative result that comes with
    // a surface is accepted, and what it left on the error stack is cleared.
    if (iJoin > 0 || zJoined.p == nullptr)
        return GR_FAIL(NAME, 12, "nfConNbf");
    if (iJoin < 0)
        erClear();
    // For boundaries 3 and 4 u and v are exchanged in the joined surface before it is handed out.
    // The swap leaves the unturned surface in zTurned, whose scope ends here.
    if (iBnd >= 3) {
        grh::SurfaceHolder zTurned;
        if (gm_TurnNbf(GM_TURN_EXCHANGE_UV, zJoined.p, &zTurned.p) != 0)
            return GR_FAIL(NAME, 13, "gm_TurnNbf");
        std::swap(zJoined.p, zTurned.p);
    }
    *ppzOut = zJoined.Release();
    if (pdAdded != nullptr)
        *pdAdded = dPatchLength;
    return 0;
}

} // namespace

int gr_ExtendSurfaceByAddingPlanarPart(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iBnd,
                                       double dLength, NF_SURFACE** ppzOut)
{
    // The added length is dropped here, so a caller of this form gets 0 both for an extended
    // surface and for a plain copy.
    return st_ExtendByPlanarPart(adTol, dAngleTol, pzSurface, iBnd, dLength, ppzOut, nullptr);
}

// ---------------------------------------------------------------------------
// Analytic extension

int ap_ExtendAnalyticSurface(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                             double dTolAngle, NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut)
{
    // Extends the analytic form attached to a copy of the surface, puts the new form in the place
    // of the old one and rebuilds the net from it. The result 0 does not yet mean that there is a
    // surface, so callers must test *ppzOut too. Positive results are failures, and -1 stands for
    // a type that has no form here.
    static const char* const NAME = "ap_ExtendAnalyticSurface";
    if (ppzOut == nullptr || pzSurface == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 10, "NULL pointer");
    *ppzOut = nullptr;
    grh::SurfaceHolder zCopy;
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0) {
        zCopy.p = nullptr;
        return GR_FAIL(NAME, 10, "nfCpyNbf");
    }
    int iType = -1;
    if (ac_GetNbfType(zCopy.p, &iType) != 0)
        return GR_FAIL(NAME, 15, "ac_GetNbfType");
    // Surfaces without an analytic type are no error: 0 is returned and *ppzOut stays null.
    if (iType == -1 || iType == 0)
        return 0;
    if (iType < 1 || iType > 7) {
        gr_ErrorPush(NAME, -1, "Unknown surface type", __FILE__, __LINE__);
        return -1;
    }
    // A positive result is a failure; a negative one is let through, and the check for a null form
    // below catches a surface left without one.
    if (gr_AttachAnalyticSurface(adTol, dTolAngle, zCopy.p) > 0)
        return GR_FAIL(NAME, 20, "gr_AttachAnalyticSurface");
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(zCopy.p, &pForm) != 0 || pForm == nullptr)
        return GR_FAIL(NAME, 30, "ac_GetNbfAnalytic");
    void* pNew = nullptr;
    int iRc = 0;
    // The range check above leaves 7 as the one value that reaches the default branch.
    switch (iType) {
    case 1:
        iRc = gr_ExtendPlane(adTol, static_cast<const NF_PLANE*>(pForm), iBnd, dLength,
                             reinterpret_cast<NF_PLANE**>(&pNew));
        break;
    case 2:
        iRc = gr_ExtendCylinder(adTol, zCopy.p, static_cast<const NF_CYLINDER*>(pForm), iBnd, dLength,
                                reinterpret_cast<NF_CYLINDER**>(&pNew));
        break;
    case 3:
        iRc = gr_ExtendCone(pzCtx, adTol, zCopy.p, static_cast<const NF_CONE*>(pForm), iBnd, dLength,
                            reinterpret_cast<NF_CONE**>(&pNew));
        break;
    case 4:
        iRc = gr_ExtendSphere(adTol, dTolDist, dTolAngle, zCopy.p, static_cast<const NF_SPHERE*>(pForm), iBnd,
                              dLength, reinterpret_cast<NF_SPHERE**>(&pNew));
        break;
    case 5:
        iRc = gr_ExtendTorus(adTol, dTolDist, dTolAngle, zCopy.p, static_cast<const NF_TORUS*>(pForm), iBnd, dLength,
                             reinterpret_cast<NF_TORUS**>(&pNew));
        break;
    case 6:
        iRc = gr_ExtendRevolution(adTol, zCopy.p, static_cast<const NF_REVOLUTION*>(pForm), iBnd, dLength,
                                  reinterpret_cast<NF_REVOLUTION**>(&pNew));
        break;
    default:
        iRc = gm_ExtendTabCyl(pzCtx, adTol, zCopy.p, static_cast<const NF_TABCYL*>(pForm), iBnd, dLength,
                              reinterpret_cast<NF_TABCYL**>(&pNew));
        break;
    }
    if (iRc != 0 || pNew == nullptr) {
        if (pNew != nullptr)
            nfFreGeo(&pNew);
        // The type shows in the code: 41 for a plane, 43 for a cone, 47 for type 7.
        return GR_FAIL(NAME, 40 + iType, "extension of the analytic form");
    }
    // If the update fails the new form still belongs to this function and is freed here. After
    // success it is left to the copy and must not be freed again.
    if (ac_UpdateNbfAnalytic(zCopy.p, pNew) != 0) {
        nfFreGeo(&pNew);
        return GR_FAIL(NAME, 50, "ac_UpdateNbfAnalytic");
    }
    // The copy's net still spans the old ranges, so the rebuild must not be
    // held against its corners.
    if (gr_RecalcNurbsSurfFromAnalytic2(GrgGeometryRoutines::GetIsCallingProcessHealing(pzCtx) != 0 ? 1 : 0, adTol,
                                        dTolDist, dTolAngle, zCopy.p, ppzOut) != 0) {
        *ppzOut = nullptr;
        return GR_FAIL(NAME, 60, "gr_RecalcNurbsSurfFromAnalytic");
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Fold tests

int gr_IsCurveTurned(const double adTol[3], double dLenTol, double dAngleTol, const NW_CURVE* pzBefore,
                     const NW_CURVE* pzAfter, int iSide, int* piTurned)
{
    // Compares the corners of two control polygons at the chosen ends: iSide 1 is the start, 2 the
    // end, 3 both. A corner that has opened up by more than dAngleTol marks the curve as turned,
    // and the first one found decides. Corners that became flatter do not count, because the
    // difference is taken with its sign.
    static const char* const NAME = "gr_IsCurveTurned";
    if (piTurned == nullptr || adTol == nullptr || pzBefore == nullptr || pzAfter == nullptr)
        return GR_FAIL(NAME, 1, "NULL output");
    *piTurned = 0;
    int iShort = 0;
    // A row that was short before the extension has no reliable directions, so it is reported as
    // not turned.
    if (gr_IsShortCurve(adTol, dLenTol, pzBefore, 1, 0.0, 0.0, &iShort, nullptr) != 0)
        return GR_FAIL(NAME, 21, "gr_IsShortCurve");
    if (iShort != 0)
        return 0;
    int32_t k1 = 0, k2 = 0, n1 = 0, n2 = 0;
    if (nwGetInt(pzBefore, &k1, &n1, nullptr) != 0)
        return GR_FAIL(NAME, 31, "nwGetInt");
    if (nwGetInt(pzAfter, &k2, &n2, nullptr) != 0)
        return GR_FAIL(NAME, 32, "nwGetInt");
    // As many control points as the lower of the two orders are looked at from each end, since
    // those shape the end segment. Order 4 gives two corners, order 2 none.
    const int32_t k = std::min(k1, k2);
    const double dUnd = adTol[1];
    // The angle between the legs into and out of control point i + 1.
    const auto Corner = [dUnd](const NW_CURVE* pz, int32_t i, double* pdAngle) {
        double a[3][3];
        for (int j = 0; j < 3; ++j)
            if (ac_GetNbcCptOrd(dUnd, pz, i + j, a[j]) != 0)
                return false;
        double adA[3], adB[3];
        Sub(a[1], a[0], adA);
        Sub(a[2], a[1], adB);
        *pdAngle = hxVecAng(dUnd, adA, adB);
        return true;
    };
    for (int iPass = 0; iPass < 2; ++iPass) {
        const bool bStart = iPass == 0;
        if (bStart ? !(iSide == 1 || iSide == 3) : !(iSide == 2 || iSide == 3))
            continue;
        for (int32_t i = 0; i + 2 < k; ++i) {
            // At the end the indices count back from the last point of each curve. With 6 points
            // and order 4, i = 0 and 1 start at 2 and 3, so the last corner uses points 3, 4 and
            // 5.
            const int32_t i1 = bStart ? i : n1 - k1 + i, i2 = bStart ? i : n2 - k2 + i;
            if (i1 < 0 || i2 < 0 || i1 + 2 >= n1 || i2 + 2 >= n2)
                continue;
            double dAlpha = 0.0, dBeta = 0.0;
            // A corner that cannot be read is passed over, and its error is cleared so that it
            // does not show up in a later report.
            if (!Corner(pzBefore, i1, &dAlpha) || !Corner(pzAfter, i2, &dBeta)) {
                erClear();
                continue;
            }
            // A corner of 0.1 rad that becomes 3.0 has grown by 2.9; against a tolerance of pi / 2
            // that is a turn.
            if (dBeta - dAlpha > dAngleTol) {
                *piTurned = 1;
                return 0;
            }
        }
    }
    return 0;
}

int gr_CheckFoldingExtension(const double adTol[3], const NF_SURFACE* pzBefore, const NF_SURFACE* pzAfter, int iUSide,
                             int iVSide, int* piFolded)
{
    // Looks for control-net rows across the extended boundary that double back after the
    // extension. Each row of the old net is compared with the row of the same index in the new one
    // by gr_IsCurveTurned, and the first turned row ends the search. A side value of 0 leaves that
    // direction out.
    static const char* const NAME = "gr_CheckFoldingExtension";
    if (piFolded == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL output");
    *piFolded = 0;
    int32_t aiB[4], aiA[4];
    if (nfGetInt(pzBefore, &aiB[0], &aiB[1], &aiB[2], &aiB[3], nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 10, "nfGetInt");
    if (nfGetInt(pzAfter, &aiA[0], &aiA[1], &aiA[2], &aiA[3], nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 11, "nfGetInt");
    // Rows are matched by index, so orders and point counts must agree. An extrapolated net keeps
    // them; a surface joined with a patch is not a candidate for this test.
    if (!std::equal(aiB, aiB + 4, aiA))
        return GR_FAIL(NAME, 12, "No correspondence");
    const double dFit = adTol[2];
    for (int iPass = 0; iPass < 2; ++iPass) {
        const bool bU = iPass == 0;
        const int iSide = bU ? iUSide : iVSide;
        if (iSide == 0)
            continue;
        const int iBase = bU ? 20 : 30;
        // The flag names the direction that is held fixed: for a fold in u the curves run along u,
        // one for each of the nV control points in v.
        const int iDirFlag = bU ? 1 : 0;
        const int32_t nRows = bU ? aiB[3] : aiB[2];
        for (int32_t r = 0; r < nRows; ++r) {
            CurveHolder zBefore, zAfter;
            if (gr_GetNbfCptCrv(pzBefore, iDirFlag, r, &zBefore.p) != 0)
                return GR_FAIL(NAME, iBase + 1, "gr_GetNbfCptCrv");
            if (gr_GetNbfCptCrv(pzAfter, iDirFlag, r, &zAfter.p) != 0)
                return GR_FAIL(NAME, iBase + 2, "gr_GetNbfCptCrv");
            int iTurned = 0;
            // Rows shorter than the fitting tolerance are ignored, and a corner has to grow by
            // more than 90 degrees to count as a fold.
            if (gr_IsCurveTurned(adTol, dFit, kPi / 2.0, zBefore.p, zAfter.p, iSide, &iTurned) != 0)
                return GR_FAIL(NAME, iBase + 3, "gr_IsCurveTurned");
            if (iTurned != 0) {
                *piFolded = 1;
                return 0;
            }
        }
    }
    return 0;
}

namespace {

// *piSkinny 1 when the strip between p1 and p2 of direction iDirFlag (0 u,
// 1 v) is no wider than dDist at both ends of the other direction.
int st_CheckSkinnySurface(const double /*adTol*/[3], double dDist, const NF_SURFACE* pzSurface, int iDirFlag, double p1,
                          double p2, int* piSkinny)
{
    static const char* const NAME = "st_CheckSkinnySurface";
    *piSkinny = 0;
    if (iDirFlag != 0 && iDirFlag != 1)
        return GR_FAIL(NAME, 1, "Illegal flag");
    double s = 0.0, e = 0.0;
    const int iOther = iDirFlag == 0 ? 1 : 0;
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iOther, &s))
        return GR_FAIL(NAME, iRc, "ac_GetNbfStartParam");
    if (const int iRc = ac_GetNbfEndParam(pzSurface, iOther, &e))
        return GR_FAIL(NAME, iRc, "ac_GetNbfEndParam");
    double a[4][3];
    // Points 0 and 1 are the two sides of the strip at the start of the other direction, points 2
    // and 3 the two sides at its end. The width is measured at these two places and not in
    // between.
    const double adAt[4] = {s, s, e, e}, adP[4] = {p1, p2, p1, p2};
    for (int i = 0; i < 4; ++i) {
        const double u = iDirFlag == 0 ? adP[i] : adAt[i], v = iDirFlag == 0 ? adAt[i] : adP[i];
        if (const int iRc = gr_sfvect(0, u, v, pzSurface, a[i], nullptr, nullptr))
            return GR_FAIL(NAME, iRc, "gr_sfvect");
    }
    double d[3];
    Sub(a[0], a[1], d);
    // One wide end is enough to settle it, so the second is not measured.
    if (Norm(d) > dDist)
        return 0;
    Sub(a[2], a[3], d);
    *piSkinny = Norm(d) <= dDist ? 1 : 0;
    return 0;
}

// The corner P0 - P1 - P2 in degrees against the angle tolerance; a leg
// without length makes no crease.
void st_CheckCreaseAtSample(double dUnd, double dAngleTolDeg, const double adP0[3], const double adP1[3],
                            const double adP2[3], int* piCrease, double* pdAngle)
{
    *piCrease = 0;
    *pdAngle = 0.0;
    // The angle is the change of heading at P1: 0 for points in a straight line, 180 for a path
    // that turns back. (0,0,0), (1,0,0), (1,1,0) give 90.
    double e1[3], e2[3], u1[3], u2[3];
    Sub(adP1, adP0, e1);
    Sub(adP2, adP1, e2);
    if (hxVecNrm(dUnd, e1, u1) < dUnd || hxVecNrm(dUnd, e2, u2) < dUnd)
        return;
    double dRad = 0.0;
    if (hxVecRad(dUnd, u1, u2, &dRad) != 0)
        return;
    *pdAngle = dRad * 180.0 / kPi;
    *piCrease = *pdAngle > dAngleTolDeg ? 1 : 0;
}

// The knots of direction iDirFlag at which the surface is only
// position-continuous and its control net turns by more than the angle
// tolerance, with the largest angle at each (arrays of the direction's
// control-point count).
int st_CheckCreaseSurfaceFor1Dir(const double adTol[3], double dSkinnyDist, double dLenTol, double dAngleTolDeg,
                                 const NF_SURFACE* pzSurface, int iDirFlag, int32_t* pnCount, double* adParams,
                                 double* adAngles)
{
    static const char* const NAME = "st_CheckCreaseSurfaceFor1Dir";
    if (pnCount == nullptr || adParams == nullptr || adAngles == nullptr || (iDirFlag != 0 && iDirFlag != 1)) {
        gr_ErrorPush(NAME, 1, "NULL pointer or illegal flag", __FILE__, __LINE__);
        return 0;
    }
    *pnCount = 0;
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0;
    if (const int iRc = nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, nullptr, nullptr))
        return GR_FAIL(NAME, iRc, "nfGetInt");
    const int32_t k = iDirFlag == 0 ? iUOrd : iVOrd, n = iDirFlag == 0 ? nU : nV;
    const double* K = iDirFlag == 0 ? pzSurface->uknot : pzSurface->vknot;
    int iFlag = 0;
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, iDirFlag, &iFlag))
        return GR_FAIL(NAME, iRc, "ac_GetNbfOpnCls");
    // In a periodic direction the knot at index n is an inner knot too, because the surface runs
    // on across its seam; the walk therefore goes one index further.
    const bool bPeriodic = iFlag == 2;
    const int32_t iLastIndex = bPeriodic ? n : n - 1;
    double dStart = 0.0, dEnd = 0.0;
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iDirFlag, &dStart))
        return GR_FAIL(NAME, iRc, "ac_GetNbfStartParam");
    if (const int iRc = ac_GetNbfEndParam(pzSurface, iDirFlag, &dEnd))
        return GR_FAIL(NAME, iRc, "ac_GetNbfEndParam");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t t = 0;
    // Visits each distinct knot once by stepping over its whole multiplicity m. For a cubic with 7
    // points and knots 0 0 0 0 1 1 1 2 2 2 2 it stops at t = 0 with m = 4 and at t = 4 with m = 3,
    // then t = 7 ends the loop.
    while (t <= iLastIndex) {
        const double dKnot = K[t];
        int32_t m = 0;
        if (const int iRc = nfSchMnt2(&zTol, iDirFlag, t, dKnot, pzSurface, &m))
            return GR_FAIL(NAME, iRc, "nfSchMnt2");
        // A step of at least 1 keeps the loop moving.
        if (m < 1)
            m = 1;
        // The run of equal knots reaches index n, the end of an open direction, where there is
        // nothing on the far side to form a crease with.
        if (t + m >= n + 1 && !bPeriodic)
            break;
        // With order k, a multiplicity of k - 1 leaves continuity of position alone, and a lower
        // one cannot have a kink in the net that matters here. The start knots are left out by t
        // >= k, and t >= 2 keeps the first row index from going negative.
        if (t >= k && m >= k - 1 && t >= 2) {
            const bool bClosing = bPeriodic && t == n;
            // Row t - 1 lies on the knot line and the other two are its neighbours. In the cubic
            // example with t = 4 these are rows 2, 3 and 4, where row 3 is shared by both
            // segments. At the seam of a periodic direction the row that follows the last one is
            // row 1.
            const int32_t aiRow[3] = {t - 2, t - 1, bClosing ? 1 : t};
            CurveHolder az[3];
            for (int i = 0; i < 3; ++i)
                if (const int iRc = gr_GetNbfCptCrv(pzSurface, iDirFlag, aiRow[i] < n ? aiRow[i] : n - 1, &az[i].p))
                    return GR_FAIL(NAME, iRc, "gr_GetNbfCptCrv");
            int32_t nSample = 0;
            double* pdSample = nullptr;
            // The parameters are taken from the first row and used for all three, which works
            // because rows of one net share their knots.
            if (const int iRc = gr_SamplePointsOnCurve(adTol[1], az[0].p, 5, &nSample, &pdSample))
                return GR_FAIL(NAME, iRc, "gr_SamplePointsOnCurve");
            // The block takes over the sample array, so the returns inside the loops below free it
            // too.
            TsBlock zSample;
            zSample.p = pdSample;
            // A crease beside a strip too narrow to matter is left alone.
            bool bExempt = false;
            if (!bClosing) {
                // The strip before the knot begins at the last crease found, or at the start of
                // the surface. Its width is measured when it spans less than 0.1 in parameter; the
                // strip from the knot to the end is measured whenever the first one did not
                // already settle the matter. The seam has no such end strips and is not exempted.
                const double p0 = *pnCount > 0 ? adParams[*pnCount - 1] : dStart;
                int iSkinny = 0;
                if (dKnot - p0 < 0.1) {
                    if (const int iRc = st_CheckSkinnySurface(adTol, dSkinnyDist, pzSurface, iDirFlag, p0, dKnot,
                                                              &iSkinny))
                        return GR_FAIL(NAME, iRc, "st_CheckSkinnySurface");
                }
                if (iSkinny == 0) {
                    if (const int iRc = st_CheckSkinnySurface(adTol, dSkinnyDist, pzSurface, iDirFlag, dKnot, dEnd,
                                                              &iSkinny))
                        return GR_FAIL(NAME, iRc, "st_CheckSkinnySurface");
                }
                bExempt = iSkinny != 0;
            }
            double dBest = -1.0;
            for (int32_t i = 0; i < nSample && !bExempt; ++i) {
                double P[3][3];
                for (int j = 0; j < 3; ++j)
                    if (const int iRc = gr_gtptvc(adTol, 0, zSample.p[i], az[j].p, P[j], nullptr, nullptr))
                        return GR_FAIL(NAME, iRc, "gr_gtptvc");
                double d0[3], d2[3];
                Sub(P[1], P[0], d0);
                Sub(P[1], P[2], d2);
                // The sample is skipped when both legs are short. With a single leg that has no
                // length the crease test itself answers no.
                if (Norm(d0) < dLenTol && Norm(d2) < dLenTol)
                    continue;
                int iCrease = 0;
                double dAngle = 0.0;
                st_CheckCreaseAtSample(adTol[1], dAngleTolDeg, P[0], P[1], P[2], &iCrease, &dAngle);
                if (iCrease != 0)
                    dBest = std::max(dBest, dAngle);
            }
            // One entry per knot, holding the largest angle of its samples. The limit n keeps the
            // writes inside the caller's arrays, and the parameter stored here is where the next
            // strip begins.
            if (dBest >= 0.0 && *pnCount < n) {
                adParams[*pnCount] = dKnot;
                adAngles[*pnCount] = dBest;
                ++*pnCount;
            }
        }
        t += m;
    }
    return 0;
}

// Crease test of a surface at knots of low continuity: *piCrease 1 when a
// crease is found in u or in v.
int st_CheckCreaseSurface(const double adTol[3], double dSkinnyDist, double dLenTol, double dAngleTolDeg,
                          const NF_SURFACE* pzSurface, int* piCrease)
{
    // Runs the crease search in u and then in v and keeps the mere fact that something was found;
    // the parameters and angles are collected in local arrays and dropped.
    static const char* const NAME = "st_CheckCreaseSurface";
    if (piCrease == nullptr || pzSurface == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *piCrease = 0;
    int32_t nU = 0, nV = 0;
    if (nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 5, "nfGetInt");
    std::vector<double> vdUParam, vdUAngle, vdVParam, vdVAngle;
    try {
        // The search records at most one crease per control point of its direction, so these sizes
        // are enough.
        vdUParam.resize(nU);
        vdUAngle.resize(nU);
        vdVParam.resize(nV);
        vdVAngle.resize(nV);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, 11, "ts_calloc");
    }
    int32_t nUCount = 0, nVCount = 0;
    if (st_CheckCreaseSurfaceFor1Dir(adTol, dSkinnyDist, dLenTol, dAngleTolDeg, pzSurface, 0, &nUCount,
                                     vdUParam.data(), vdUAngle.data()) != 0)
        return GR_FAIL(NAME, 21, "st_CheckCreaseSurfaceFor1Dir");
    if (st_CheckCreaseSurfaceFor1Dir(adTol, dSkinnyDist, dLenTol, dAngleTolDeg, pzSurface, 1, &nVCount,
                                     vdVParam.data(), vdVAngle.data()) != 0)
        return GR_FAIL(NAME, 22, "st_CheckCreaseSurfaceFor1Dir");
    *piCrease = (nUCount > 0 || nVCount > 0) ? 1 : 0;
    return 0;
}

// ---------------------------------------------------------------------------
// The driver

// *piDegenerate 1 when boundary iBnd has collapsed to a pole. An undecided
// pole flag is decided first, so that a collapsed boundary is never
// extrapolated.
int ap_CheckPolePosition(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, int* piDegenerate)
{
    static const char* const NAME = "ap_CheckPolePosition";
    if (piDegenerate == nullptr)
        return GR_FAIL(NAME, 1, "NULL poitner");
    *piDegenerate = 0;
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 15, "Illegal value for fDegen");
    // Boundaries 1 and 2 are the start and end of u and depend on the u flag, 3 and 4 on the v
    // flag.
    const int iUV = iBnd <= 2 ? 0 : 1;
    int iFlag = -1;
    if (ac_GetNbfPoleFlag(pzSurface, iUV, &iFlag) != 0)
        return GR_FAIL(NAME, 10 + iBnd, "ac_GetNbfPoleFlag");
    // The check takes a non-const surface, which is why the driver passes its own copy and not the
    // caller's surface.
    if (iFlag == -1) {
        int iU = -1, iV = -1;
        if (gr_CheckNbfPole(adTol, pzSurface, &iU, &iV) != 0)
            return GR_FAIL(NAME, 10 + iBnd, "gr_CheckNbfPole");
        iFlag = iUV == 0 ? iU : iV;
    }
    // Flag 1 marks a pole at the start, 2 at the end, 3 at both. With a v flag of 2, boundary 3
    // can be extended and boundary 4 cannot.
    const bool bStart = iBnd == 1 || iBnd == 3;
    *piDegenerate = (iFlag == 3 || iFlag == (bStart ? 1 : 2)) ? 1 : 0;
    return 0;
}

// Rational by its flag, or by its weights while the flag is undecided.
bool st_IsRational(const NF_SURFACE* pzSurface, int iFlagU, int iFlagV)
{
    // One flag set to 1 is enough, and both must be 0 to rule it out. In between, the weights are
    // compared with the first one, so a net whose weights are all 2 counts as not rational.
    if (iFlagU == 1 || iFlagV == 1)
        return true;
    if (iFlagU == 0 && iFlagV == 0)
        return false;
    const size_t n = static_cast<size_t>(pzSurface->ucpnt) * pzSurface->vcpnt;
    for (size_t i = 1; i < n; ++i)
        if (std::fabs(pzSurface->cpnt[4 * i + 3] - pzSurface->cpnt[3]) > 1e-12)
            return true;
    return false;
}

} // namespace

namespace {

// Carries out one extension in stages: copy, optional analytic replacement, pole check, analytic
// extension, then extrapolation or patch, and last the checks and flags on the result. dExtParam
// is an increment in parameter, and a negative value means that dLength is to be used instead.
// *piPlanarAdded and *piFolded are set even when the call fails, while *pdUsedLength and *pdRatio
// are written on success alone.
int st_ExtendSurface3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dExtParam, double dLength, double dMaxRatio,
                      int iMode, int bTryAnalytic, NF_SURFACE** ppzOut, int* piPlanarAdded, int* piFolded,
                      double* pdUsedLength, double* pdRatio)
{
    static const char* const NAME = "gr_ExtendSurface3";
    const grh::SavedTolerances zSaved;
    int iPlanarAdded = 0, iFolded = 0;
    grh::SurfaceHolder zCopy;
    // Written on every way out; the result normalised again when set.
    struct Finish {
        const double* adTol;
        NF_SURFACE** ppzOut;
        int *piPlanarAdded, *piFolded, *piPlanarValue, *piFoldedValue;
        // Runs at every return, after the result code has been formed. The object is declared
        // after the two counters and the copy, so it is destroyed before them and its pointers are
        // still valid. A failure to normalise here is cleared and does not change the result code.
        ~Finish()
        {
            if (ppzOut != nullptr && *ppzOut != nullptr && adTol != nullptr && gr_NormalizeSurface(adTol, *ppzOut) != 0)
                erClear();
            if (piPlanarAdded != nullptr)
                *piPlanarAdded = *piPlanarValue;
            if (piFolded != nullptr)
                *piFolded = *piFoldedValue;
        }
    } zFinish{adTol, ppzOut, piPlanarAdded, piFolded, &iPlanarAdded, &iFolded};

    // *ppzOut has to be nulled before any further return, since the destructor above normalises
    // whatever it points to.
    if (ppzOut == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer ( pzSurfExt ) ");
    *ppzOut = nullptr;
    if (adTol == nullptr || pzSurface == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0) {
        zCopy.p = nullptr;
        return GR_FAIL(NAME, 11, "nfCpyNbf");
    }
    // A given parameter increment goes with plain extrapolation alone: the ratio limit, the patch
    // and the analytic way all start from a length.
    if (dExtParam > 0.0 && (iMode != 0 || bTryAnalytic != 0))
        return GR_FAIL(NAME, 12, "invalid input");

    // May replace the copy by an analytic surface that fits it, unless the context asks to keep G1
    // continuity. A failure is logged and the work goes on with the copy as it was; a surface that
    // is returned but not marked as a replacement is freed.
    if (bTryAnalytic != 0 && GrgGeometryRoutines::GetKeepG1Continuity(pzCtx) != 1) {
        int bReplaced = 0;
        NF_SURFACE* pzAnalytic = nullptr;
        const int iRc = gr_ApproximateGeneralSurf2Analytic(pzCtx, adTol, dTolDist, dTolAngle, zCopy.p, 0, &bReplaced,
                                                           &pzAnalytic);
        if (iRc != 0) {
            gr_ErrorClear(NAME, iRc, "gr_ApproximateGeneralSurf2Analytic", __FILE__, __LINE__);
            if (pzAnalytic != nullptr)
                nfFreNbf(&pzAnalytic);
        } else if (bReplaced != 0 && pzAnalytic != nullptr) {
            nfFreNbf(&zCopy.p);
            zCopy.p = pzAnalytic;
        } else if (pzAnalytic != nullptr) {
            nfFreNbf(&pzAnalytic);
        }
    }

    // Type and poles are read after the possible replacement, because they have to describe the
    // surface that is really extended. A boundary that is a single point has no direction to grow
    // in, so it ends the call with 26.
    int iType = -1;
    if (ac_GetNbfType(zCopy.p, &iType) != 0)
        return GR_FAIL(NAME, 13, "ac_GetNbfType");
    int iDegenerate = 0;
    if (ap_CheckPolePosition(adTol, zCopy.p, iBnd, &iDegenerate) != 0)
        return GR_FAIL(NAME, 21, "ap_CheckPolePosition");
    if (iDegenerate != 0)
        return GR_FAIL(NAME, 26, "Cannot extend degenerated boundary");

    double dUsed = 0.0, dU = 0.0, dV = 0.0, u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    bool bAnalyticDone = false;
    // Types 6, 7 and 9 go to the net extension below although ap_ExtendAnalyticSurface has
    // branches for the first two.
    if (iType != -1 && iType != 0 && iType != 6 && iType != 7 && iType != 9 && iMode != GR_EXTEND_PLANAR_NO_FORM &&
        dExtParam < 0.0) {
        const int iRc = ap_ExtendAnalyticSurface(pzCtx, adTol, dTolDist, dTolAngle, zCopy.p, iBnd, dLength, ppzOut);
        if (iRc == 0 && *ppzOut != nullptr) {
            bAnalyticDone = true;
        } else {
            // A failed analytic attempt is not the end: any partial output is freed, the error is
            // logged or cleared, and the net is extended instead.
            if (*ppzOut != nullptr)
                nfFreNbf(ppzOut);
            if (iRc < 0)
                erClear();
            else if (iRc > 0)
                gr_ErrorClear(NAME, iRc, "ap_ExtendAnalyticSurface", __FILE__, __LINE__);
        }
    }
    // The exact way reaches the wanted length, so that is reported, and the ratio -1 tells the
    // caller that no parameter increment was involved. The checks on folds, creases and flags
    // below are for nets and are skipped.
    if (bAnalyticDone) {
        if (pdUsedLength != nullptr)
            *pdUsedLength = dLength;
        if (pdRatio != nullptr)
            *pdRatio = -1.0;
        return 0;
    }

    int iRatU = -1, iRatV = -1;
    if (ac_GetNbfRational(zCopy.p, 0, &iRatU) != 0)
        return GR_FAIL(NAME, 40, "ac_GetNbfRational");
    if (ac_GetNbfRational(zCopy.p, 1, &iRatV) != 0)
        return GR_FAIL(NAME, 50, "ac_GetNbfRational");
    int iUSide = 0, iVSide = 0;
    // The side values 1 for start and 2 for end are those gr_IsCurveTurned expects, and 0 leaves a
    // direction alone.
    switch (iBnd) {
    case 1: iUSide = 1; break;
    case 2: iUSide = 2; break;
    case 3: iVSide = 1; break;
    case 4: iVSide = 2; break;
    default: return GR_FAIL(NAME, 70, "Invalid boundary flag");
    }
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 80, "nfSetTol");
    // A given increment serves for both directions; the one that does not belong to the boundary
    // is replaced by 0 when the net is extrapolated.
    if (dExtParam >= 0.0) {
        dU = dV = dExtParam;
    } else if (ftDstPrm(zCopy.p, dLength, &dU, &dV) != 0) {
        return GR_FAIL(NAME, 80, "ftDstPrm");
    }
    if (gr_GetSurfParamRange(zCopy.p, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(NAME, 81, "gr_GetSurfParamRange");

    bool bPatch = false, bUnextended = false;
    // Extrapolating far beyond the known range is unreliable, so a larger increment is cut and the
    // patch used instead. With a range of 0 to 10 and a ratio of 0.1 the cap is 1: an increment of
    // 2.5 at boundary 1 becomes 1 and asks for the patch. An excess in the direction that is not
    // being extended is cut too but asks for nothing.
    if (iMode == GR_EXTEND_LIMIT_BY_RATIO && dMaxRatio > 0.0) {
        const double dCapU = dMaxRatio * (u1 - u0), dCapV = dMaxRatio * (v1 - v0);
        if (dU > dCapU) {
            dU = dCapU;
            bPatch = bPatch || iUSide != 0;
        }
        if (dV > dCapV) {
            dV = dCapV;
            bPatch = bPatch || iVSide != 0;
        }
    } else if (iMode >= GR_EXTEND_PLANAR) {
        bPatch = true;
    }

    // Builds the patch extension and records what it added. The patch has unit weights, so a
    // rational copy is first replaced by its mkApNb38 approximation; if that fails the copy is
    // used as it is. The replacement lasts, and later checks see the approximated surface. The
    // patch is made for the full dLength, not for the increment cut by the ratio.
    const auto AddPatch = [&](bool bApproximate) {
        if (bApproximate && st_IsRational(zCopy.p, iRatU, iRatV)) {
            NF_SURFACE* pzApx = nullptr;
            const int iRc = mkApNb38(pzCtx, adTol, dTolDist, dTolAngle, zCopy.p, &pzApx);
            if (iRc == 0 && pzApx != nullptr) {
                nfFreNbf(&zCopy.p);
                zCopy.p = pzApx;
            } else {
                if (pzApx != nullptr)
                    nfFreNbf(&pzApx);
                if (iRc > 0)
                    gr_ErrorClear(NAME, iRc, "mkApNb38", __FILE__, __LINE__);
                else
                    erClear();
            }
        }
        double dAdded = 0.0;
        if (st_ExtendByPlanarPart(adTol, dTolAngle, zCopy.p, iBnd, dLength, ppzOut, &dAdded) != 0)
            return GR_FAIL(NAME, 82, "gr_ExtendSurfaceByAddingPlanarPart");
        // A copy without patch is no extension: nothing added, no length used.
        bUnextended = !(dAdded > 0.0);
        iPlanarAdded = bUnextended ? 0 : 1;
        dUsed = dAdded;
        return 0;
    };

    bool bCreaseCheck = false;
    if (bPatch) {
        if (const int iRc = AddPatch(true))
            return iRc;
    } else {
        double dGrowU = 0.0, dGrowV = 0.0;
        // The growth returned for the boundary's own direction becomes the used length.
        if (ftExtSrf(zCopy.p, iUSide, iVSide, iUSide != 0 ? dU : 0.0, iVSide != 0 ? dV : 0.0, ppzOut, &dGrowU,
                     &dGrowV) != 0) {
            *ppzOut = nullptr;
            return GR_FAIL(NAME, 90, "ftExtSrf");
        }
        dUsed = iBnd <= 2 ? dGrowU : dGrowV;
        int iFold = 0;
        // If the fold test itself fails, the error is logged and the extension is taken as free of
        // folds.
        if (const int iRc = gr_CheckFoldingExtension(adTol, zCopy.p, *ppzOut, iUSide, iVSide, &iFold)) {
            gr_ErrorClear(NAME, iRc, "gr_CheckFoldingExtension", __FILE__, __LINE__);
            iFold = 0;
        }
        // Plain extrapolation keeps the folded surface and reports it through iFolded, leaving the
        // decision to the caller. The other modes throw it away and put the patch in its place, so
        // iFolded stays 0.
        if (iFold != 0 && iMode == GR_EXTEND_EXTRAPOLATE) {
            iFolded = 1;
        } else {
            if (iFold != 0) {
                nfFreNbf(ppzOut);
                // A rational net takes its patch from the approximation,
                // as it does when the patch is asked for at once.
                if (const int iRc = AddPatch(true))
                    return iRc;
            }
            bCreaseCheck = true;
        }
    }

    // Done for healing with a nonzero conversion type, and not for a patch that was asked for from
    // the start. The surface before the extension is tested first: a crease it already had is not
    // blamed on the extension. A crease that is new in the result is reported as a fold, and a
    // failing test is logged and changes nothing.
    if (bCreaseCheck && GrgGeometryRoutines::GetIsCallingProcessHealing(pzCtx) != 0 &&
        GrgGeometryRoutines::GetParasolidConversionType2(pzCtx) != 0) {
        int iCrease = 0;
        if (const int iRc = st_CheckCreaseSurface(adTol, 5.0 * dTolDist, adTol[2], dTolAngle, zCopy.p, &iCrease)) {
            gr_ErrorClear(NAME, iRc, "st_CheckCreaseSurface", __FILE__, __LINE__);
        } else if (iCrease == 0) {
            if (const int iRc2 = st_CheckCreaseSurface(adTol, 5.0 * dTolDist, adTol[2], dTolAngle, *ppzOut, &iCrease))
                gr_ErrorClear(NAME, iRc2, "st_CheckCreaseSurface", __FILE__, __LINE__);
            else if (iCrease != 0)
                iFolded = 1;
        }
    }

    // Normalising comes before the analytic form is attached and the flags are decided, so that
    // both refer to the final net. Here a failure counts, unlike in the destructor above.
    if (gr_NormalizeSurface(adTol, *ppzOut) != 0)
        return GR_FAIL(NAME, 100, "gr_NormalizeSurface");
    // A result without an analytic form is still usable, so neither a negative nor a positive
    // answer stops the call.
    const int iAttach = gr_AttachAnalyticSurface(adTol, dTolAngle, *ppzOut);
    if (iAttach < 0)
        erClear();
    else if (iAttach > 0)
        gr_ErrorClear(NAME, iAttach, "gr_AttachAnalyticSurface", __FILE__, __LINE__);
    // A surface with a patch that is still undecided gets type 0, as a joined net is a general
    // one.
    if (iPlanarAdded != 0) {
        int iOutType = -1;
        if (ac_GetNbfType(*ppzOut, &iOutType) != 0)
            return GR_FAIL(NAME, 101, "ac_GetNbfType");
        if (iOutType == -1 && ac_SetNbfType(*ppzOut, 0) != 0)
            return GR_FAIL(NAME, 102, "ac_SetNbfType");
    }
    // Whether opposite boundaries coincide is judged with the model distance in the place of the
    // point tolerance.
    const double adOpnTol[3] = {dTolDist, adTol[1], adTol[2]};
    int iCu = -1, iCv = -1;
    if (gr_CheckNbfOpnClsKeepPeriodic(adOpnTol, adTol[2], *ppzOut, &iCu, &iCv) != 0)
        return GR_FAIL(NAME, 80, "gr_CheckNbfOpnClsKeepPeriodic");

    if (pdUsedLength != nullptr)
        *pdUsedLength = dUsed;
    // The share of the increment in the widened range: a range of 10 extended by 1 gives 1 / 11,
    // about 0.09. For a patch the increment is the one left after the cap, and 0 stands for a
    // patch that could not be added.
    if (pdRatio != nullptr)
        *pdRatio = bUnextended ? 0.0 : iBnd <= 2 ? dU / (u1 - u0 + dU) : dV / (v1 - v0 + dV);
    return 0;
}

} // namespace

int gr_ExtendSurface3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dExtParam, double dLength, double dMaxRatio,
                      int iMode, int /*iIgnored*/, int bTryAnalytic, NF_SURFACE** ppzOut, int* piPlanarAdded,
                      int* piFolded, double* pdUsedLength, double* pdRatio)
{
    // The inner function may fail after it has already stored a surface, for example at the flag
    // check, so the surface is freed at this one place and not at each return.
    const int iRc = st_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, pzSurface, iBnd, dExtParam, dLength,
                                      dMaxRatio, iMode, bTryAnalytic, ppzOut, piPlanarAdded, piFolded, pdUsedLength,
                                      pdRatio);
    // A failed extension hands nothing back.
    if (iRc != 0 && ppzOut != nullptr && *ppzOut != nullptr)
        nfFreNbf(ppzOut);
    return iRc;
}

int gr_ExtendSurface3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dLength, double dMaxRatio, int iMode,
                      int iIgnored, int bTryAnalytic, NF_SURFACE** ppzOut, int* piPlanarAdded, int* piFolded,
                      double* pdUsedLength, double* pdRatio)
{
    // The -1.0 says that no parameter increment is given, so the length governs and every mode is
    // open.
    return gr_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, pzSurface, iBnd, -1.0, dLength, dMaxRatio, iMode,
                             iIgnored, bTryAnalytic, ppzOut, piPlanarAdded, piFolded, pdUsedLength, pdRatio);
}

int gr_ExtendSurface2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dLength, double dMaxRatio, int bLimitByRatio,
                      int iIgnored, int bTryAnalytic, NF_SURFACE** ppzOut, double* pdUsedLength, double* pdRatio)
{
    // The ratio matters when bLimitByRatio is set; otherwise the net is extrapolated however far
    // the length goes. The fold and patch flags are not passed back, so a caller who has to know
    // about a fold needs gr_ExtendSurface3.
    return gr_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, pzSurface, iBnd, dLength, dMaxRatio,
                             bLimitByRatio != 0 ? GR_EXTEND_LIMIT_BY_RATIO : GR_EXTEND_EXTRAPOLATE, iIgnored,
                             bTryAnalytic, ppzOut, nullptr, nullptr, pdUsedLength, pdRatio);
}

int gr_ExtendSurface(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                     const NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut)
{
    // Fixed choices: the increment is limited to a tenth of the parameter range, beyond which the
    // patch is used, and the analytic replacement is tried.
    return gr_ExtendSurface2(pzCtx, adTol, dTolDist, dTolAngle, pzSurface, iBnd, dLength, 0.1, 1, 1, 1, ppzOut,
                             nullptr, nullptr);
}

int gr_ExtendSurfaceWithParam(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                              double dTolAngle, const NF_SURFACE* pzSurface, int iBnd, double dExtParam,
                              NF_SURFACE** ppzOut, int* piFolded, double* pdUsedLength, double* pdRatio)
{
    // Extends by a parameter increment, with plain extrapolation and no analytic attempt, the one
    // combination the driver accepts for it. dExtParam should not be negative: the driver would
    // then fall back on the length, which is 0 here. A fold does not fail the call, so *piFolded
    // has to be looked at.
    return gr_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, pzSurface, iBnd, dExtParam, 0.0, -1.0,
                             GR_EXTEND_EXTRAPOLATE, 0, 0, ppzOut, nullptr, piFolded, pdUsedLength, pdRatio);
}
