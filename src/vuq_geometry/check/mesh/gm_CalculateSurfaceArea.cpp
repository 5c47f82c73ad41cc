/*
 * Computes surface areas in two ways: exactly from the closed formula of an analytic form, or as
 * the area enclosed by boundary curves in the xy plane. For the second, each curve is broken at
 * sample parameters, the chords between the breaks are summed as a signed polygon area, and boxes
 * around the Bezier polygons give an error area. The projection check feeds that loop calculation
 * with the four boundaries of a surface copy moved into the frame of its oriented box. Negative
 * codes mean that no area could be formed, positive ones a failed step.
 */
#include "vuq_geometry/check/mesh/gm_CalculateSurfaceArea.h"

#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_transform.h"

#include <algorithm>
#include <cmath>

namespace {

ZB_TOL st_Tol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Evaluates the position only, with no derivatives, at the start or end of the parameter range; 1
// means the range failed, 2 the evaluation.
int st_EndPoint(const double adTol[3], const NW_CURVE* pz, bool bEnd, double adP[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz, &t0, &t1) != 0)
        return 1;
    const ZB_TOL zTol = st_Tol(adTol);
    return nwCvDiff(&zTol, 0, bEnd ? t1 : t0, pz, adP, nullptr, nullptr) == 0 ? 0 : 2;
}

// The polygon vertex at a break t: the junction control point, or an end.
int st_GetNbcPoint(const double adTol[3], const NW_CURVE* pz, double t, const double adRange[2], double adP[3])
{
    const char* const acName = "st_GetNbcPoint";
    // The ends are evaluated, because the index rule below holds for inner breaks.
    if (std::fabs(t - adRange[0]) < adTol[1] || std::fabs(t - adRange[1]) < adTol[1]) {
        if (st_EndPoint(adTol, pz, std::fabs(t - adRange[1]) < adTol[1], adP) != 0)
            return ax_Fail(acName, 4, "ac_GetNbcEndPoint");
        return 0;
    }
    int k = 0;
    if (ac_GetNbcOrder(pz, &k) != 0)
        return ax_Fail(acName, 6, "ac_GetNbcOrder");
    const ZB_TOL zTol = st_Tol(adTol);
    int32_t s = 0;
    if (nwGetIs(&zTol, t, &s, pz) != 0)
        return ax_Fail(acName, 7, "nwGetIs");
    // This needs a knot of multiplicity k - 1 at t, as the break insertion provides: control point
    // s - k + 1 then lies on the curve. With k = 4 and knots 0 0 0 0 .5 .5 .5 1 1 1 1, t = .5
    // gives s = 6 and control point 3, the junction of the two pieces.
    if (ac_GetNbcCptOrd(adTol[1], pz, s - k + 1, adP) != 0)
        return ax_Fail(acName, 8, "ac_GetNbcCodOrd");
    return 0;
}

// The box of the segment's Bezier polygon in the frame of its chord.
int st_GetErrorAreaForSegment(const double adTol[3], const NW_CURVE* pz, double t0, double t1, const double adRange[2],
                              double* pdError)
{
    const char* const acName = "st_GetErrorAreaForSegment";
    *pdError = 0.0;
    // A segment shorter than the parameter tolerance adds no error and has no span of its own to
    // look up.
    if (t1 - t0 < adTol[1])
        return 0;
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pz, &k, &n, &nKnot) != 0)
        return ax_Fail(acName, 3, "nwGetInt");
    const ZB_TOL zTol = st_Tol(adTol);
    int32_t s0 = 0, s1 = 0;
    if (nwGetIs(&zTol, t0, &s0, pz) != 0)
        return ax_Fail(acName, 4, "nwGetIs");
    // At the range end the index is set as if the last knot had multiplicity k - 1, like an inner
    // break. With k = 4 and 11 knots s1 is 9; a segment starting at s0 = 6 then spans d = 3 and
    // uses control points 3 to 6.
    if (std::fabs(t1 - adRange[1]) < adTol[1])
        s1 = nKnot - 2;
    else if (nwGetIs(&zTol, t1, &s1, pz) != 0)
        return ax_Fail(acName, 5, "nwGetIs");
    const int d = s1 - s0;
    // Fewer than k - 1 knots between the two indices means that t1 is not a full break, so the
    // control points would not form a polygon ending on the curve.
    if (d < k - 1)
        return ax_Fail(acName, 6, "not enough multiplicity in given parameter");
    const int i0 = s0 - k + 1;
    if (i0 < 0 || i0 + d > n - 1)
        return ax_Fail(acName, 12, "ac_GetNbcCptOrd");
    double adFirst[3], adLast[3];
    if (ac_GetNbcCptOrd(adTol[1], pz, i0, adFirst) != 0 || ac_GetNbcCptOrd(adTol[1], pz, i0 + d, adLast) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcCptOrd");
    double e[2] = {adLast[0] - adFirst[0], adLast[1] - adFirst[1]};
    const double dLen = std::hypot(e[0], e[1]);
    // A segment that closes on itself has no chord direction, so the x axis stands in and the
    // division by a near-zero length is avoided.
    if (dLen < adTol[1]) {
        e[0] = 1.0;
        e[1] = 0.0;
    } else {
        e[0] /= dLen;
        e[1] /= dLen;
    }
    const double nn[2] = {-e[1], e[0]};
    // The first control point is the origin of the frame, so starting all extremes at 0 already
    // includes it.
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    for (int i = i0; i <= i0 + d; ++i) {
        double adP[3];
        if (ac_GetNbcCptOrd(adTol[1], pz, i, adP) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcCptOrd");
        // With positive weights the curve stays inside the hull of its control points, so the box
        // covers the region between chord and curve. Points (0,0), (1,1), (2,0) give extents 2 and
        // 1, an error area of 2; a straight segment gives 0.
        const double x = adP[0] - adFirst[0], y = adP[1] - adFirst[1];
        const double a = x * e[0] + y * e[1], b = x * nn[0] + y * nn[1];
        a0 = std::min(a0, a);
        a1 = std::max(a1, a);
        b0 = std::min(b0, b);
        b1 = std::max(b1, b);
    }
    *pdError = (a1 - a0) * (b1 - b0);
    return 0;
}

// The signed area of the triangle origin, p, q, positive when counter-clockwise. Summed round a
// closed polygon it gives the enclosed area: for the unit square the edges (1,0)-(1,1) and
// (1,1)-(0,1) add 0.5 each and the two edges through the origin 0.
double st_Cross2(const double* p, const double* q)
{
    return 0.5 * (p[0] * q[1] - q[0] * p[1]);
}

} // namespace

// Returns the exact area of a plane, cylinder, cone, sphere or torus patch from its analytic form.
// Other valid types, and tori that cross themselves, return 0 with *pbComputed left at 0, so
// callers must test that flag and not just the code.
int gm_CalcSurfaceAreaByAnalytic(const double adTol[3], NF_SURFACE* pzSurface, int* pbComputed, double* pdArea)
{
    const char* const acName = "gm_CalcSurfaceAreaByAnalytic";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSurface == nullptr || pbComputed == nullptr || pdArea == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        *pbComputed = 0;
        *pdArea = 0.0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 2, "ac_GetNbfType");
        if (iType < -1 || iType > 9)
            return ax_Fail(acName, 3, "invalid surface type");
        if (iType == NF_TYPE_INFINITE_PLANE)
            return -1;
        if (iType < NF_TYPE_PLANE || iType > NF_TYPE_TORUS)
            return 0;
        int bHas = 0;
        if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
            return ax_Fail(acName, 4, "ac_CheckNbfAnalytic");
        // The form is attached to the caller's own surface when it has none, which is why the
        // surface is not const.
        if (!bHas && gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
            return ax_Fail(acName, 5, "gm_AttachAnalyticSurface");
        void* pForm = nullptr;
        const int iForm = ac_GetNbfAnalytic(pzSurface, &pForm);
        // Failures from here on carry ten times the type plus a step, so the code also tells the
        // kind of surface.
        const int iBase = 10 * iType;
        if (iForm > 0)
            return ax_Fail(acName, iBase + 1, "ac_GetNbfAnalytic");
        if (pForm == nullptr)
            return ax_Fail(acName, iBase + 2, "null pointer");
        int iFormType = 0;
        // The casts below trust this match: pForm is untyped, and a form of another type would be
        // read with the wrong layout.
        if (ac_GetSfGeomType(pForm, &iFormType) != 0 || iFormType != iType)
            return ax_Fail(acName, iBase + 3, "ac_GetSfGeomType");
        double dArea = 0.0;
        switch (iType) {
        case NF_TYPE_PLANE: {
            const auto* p = static_cast<const NF_PLANE*>(pForm);
            // Multiplying the ranges takes u and v as lengths along perpendicular axes.
            dArea = (p->vend - p->vbgn) * (p->uend - p->ubgn);
            break;
        }
        case NF_TYPE_CYLINDER: {
            const auto* p = static_cast<const NF_CYLINDER*>(pForm);
            dArea = (p->endang - p->bgnang) * p->rad * (p->topheight - p->botheight);
            break;
        }
        case NF_TYPE_CONE: {
            const auto* p = static_cast<const NF_CONE*>(pForm);
            // Near a right angle the tangent grows without bound and the cosine goes to 0, so
            // neither the radius nor the slant length is usable.
            if (std::fabs(p->apxang - 0.5 * M_PI) < adTol[1])
                return ax_Fail(acName, 34, "cannot calc area");
            // Gives twice the area of the unrolled sector from the apex to height h: slant length
            // times arc length. The half is applied below.
            auto Sector = [&](double h) {
                const double L = std::fabs((p->endang - p->bgnang) * std::tan(p->apxang) * h);
                const double s = std::fabs(h / std::cos(p->apxang));
                return s * L;
            };
            const double dBot = Sector(p->botheight), dTop = Sector(p->topheight);
            // Heights on the same side of the apex leave a frustum, the difference of two sectors;
            // otherwise both parts add up. A full turn at 45 degrees from height 1 to 2 gives 0.5
            // * (35.54 - 8.89) = 13.33, from -1 to 2 it gives 22.21.
            dArea = p->topheight * p->botheight > 0.0 ? 0.5 * std::fabs(dBot - dTop) : 0.5 * (dTop + dBot);
            break;
        }
        case NF_TYPE_SPHERE: {
            const auto* p = static_cast<const NF_SPHERE*>(pForm);
            // The cosine difference fits angles measured from the axis, with topang the smaller
            // one: 0 and pi over a full turn give 4 pi r^2.
            dArea = (p->endang - p->bgnang) * p->rad * p->rad * (std::cos(p->topang) - std::cos(p->botang));
            break;
        }
        default: {
            const auto* p = static_cast<const NF_TORUS*>(pForm);
            // With the tube radius above the main radius the torus crosses itself and the formula
            // would count parts with the wrong sign, so no area is reported.
            if (p->minrad > p->majrad)
                return 0;
            // The integral of minrad * (majrad + minrad * cos) over both angles; the sine terms
            // vanish over a full tube turn, leaving 4 pi^2 * majrad * minrad.
            dArea = (p->majrad * (p->topang - p->botang) + p->minrad * (std::sin(p->topang) - std::sin(p->botang))) *
                    p->minrad * (p->endang - p->bgnang);
            break;
        }
        }
        // A reversed parameter range shows up as a negative product and is refused rather than
        // made positive.
        if (dArea < 0.0)
            return ax_Fail(acName, 61, "invalid surface area");
        *pdArea = dArea;
        *pbComputed = 1;
        return 0;
    });
}

// Sums the signed area of the loop formed by the curves in the given order, each end meeting the
// next start. Only x and y enter the area. Returns -1 for a gap above dGapTol and -2 when the
// breaks cannot be inserted; a negative dGapTol accepts gaps and closes them with straight lines.
int gm_CalcMinimumAreaSeparatedByCurves2D2(const double adTol[3], double dLimit, double dGapTol, int nCurve,
                                           NW_CURVE* const* apzCurves, int* pbSmall, double* pdArea,
                                           double* pdSigned, double* pdErrorArea)
{
    const char* const acName = "gm_CalcMinimumAreaSeparatedByCurves2D2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbSmall != nullptr)
            *pbSmall = 0;
        for (double* p : {pdArea, pdSigned, pdErrorArea})
            if (p != nullptr)
                *p = 0.0;
        if (adTol == nullptr || apzCurves == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (pbSmall != nullptr && dLimit < adTol[1])
            return ax_Fail(acName, 2, "check tolerance should be set");
        if (nCurve < 1)
            return ax_Fail(acName, 3, "no curve");
        for (int i = 0; i < nCurve; ++i)
            if (apzCurves[i] == nullptr)
                return ax_Fail(acName, 1, "NULL pointer");
        double dSigned = 0.0, dError = 0.0;
        for (int i = 0; i < nCurve; ++i) {
            double E[3], S[3];
            if (st_EndPoint(adTol, apzCurves[i], true, E) != 0)
                return ax_Fail(acName, 4, "ac_GetNbcEndPoint");
            // The modulo joins the last curve to the first; a single curve is tested against its
            // own start.
            if (st_EndPoint(adTol, apzCurves[(i + 1) % nCurve], false, S) != 0)
                return ax_Fail(acName, 5, "ac_GetNbcStartPoint");
            // The bridging line E to S is a polygon edge like any other; without it the sum would
            // not describe a closed polygon and would depend on where the origin lies.
            if (dGapTol < 0.0)
                dSigned += st_Cross2(E, S);
            else if (std::sqrt((E[0] - S[0]) * (E[0] - S[0]) + (E[1] - S[1]) * (E[1] - S[1]) +
                               (E[2] - S[2]) * (E[2] - S[2])) > dGapTol)
                return -1;
        }
        const ZB_TOL zTol = st_Tol(adTol);
        for (int i = 0; i < nCurve; ++i) {
            NW_CURVE* pz = apzCurves[i];
            int k = 0, bRational = 0;
            if (ac_GetNbcOrder(pz, &k) != 0)
                return ax_Fail(acName, 11, "ac_GetNbcOrder");
            if (ac_GetNbcRational(pz, &bRational) != 0)
                return ax_Fail(acName, 12, "ac_GetNbcRational");
            int nT = 0;
            double* pdT = nullptr;
            // Frees the samples on every way out of this loop pass, including the early returns
            // and the continue.
            struct Free {
                double** pp;
                ~Free() { ax_free(reinterpret_cast<void**>(pp)); }
            } zFree{&pdT};
            // Rational curves are sampled with 2k instead of k, for example 6 instead of 3 for a
            // quadratic arc.
            if (gm_SamplePointsOnCurve(adTol[1], pz, bRational == 1 ? 2 * k : k, &nT, &pdT) != 0)
                return ax_Fail(acName, 13, "gm_SamplePointsOnCurve");
            na::CurveHolder zBroken;
            // Raises the samples to full breaks in a new curve, so that st_GetNbcPoint can read
            // the junctions as control points and each segment has its own polygon.
            const int iRc = nwInsNtsToBreak(&zTol, nT, pdT, pz, zBroken.Out());
            if (iRc < 0) {
                // This outcome is reported as a result, not a failure, so the NURBS error stack is
                // emptied for later calls.
                erClear();
                return -2;
            }
            if (iRc > 0)
                return ax_Fail(acName, 14, "nwInsNtsToBreak");
            NW_CURVE* pzB = zBroken.Get();
            double adStart[3], adEnd[3], adRange[2];
            if (st_EndPoint(adTol, pzB, false, adStart) != 0 || st_EndPoint(adTol, pzB, true, adEnd) != 0)
                return ax_Fail(acName, 15, "ac_GetNbcEndPoint");
            if (ac_GetNbcParamRange(pzB, &adRange[0], &adRange[1]) != 0)
                return ax_Fail(acName, 16, "ac_GetNbcParamRange");
            if (adRange[1] - adRange[0] < adTol[1])
                continue;
            double adPrev[3] = {adStart[0], adStart[1], adStart[2]};
            double tPrev = adRange[0];
            // The first and last samples are left out because the evaluated start and end points
            // take their place; with two samples the curve counts as a single chord.
            for (int l = 1; l < nT - 1; ++l) {
                double adP[3];
                if (st_GetNbcPoint(adTol, pzB, pdT[l], adRange, adP) != 0)
                    return ax_Fail(acName, 21, "st_ExtractCptByParameter");
                dSigned += st_Cross2(adPrev, adP);
                double dE = 0.0;
                if (st_GetErrorAreaForSegment(adTol, pzB, tPrev, pdT[l], adRange, &dE) != 0)
                    return ax_Fail(acName, 22, "st_GetErrorAreaForSegment");
                dError += dE;
                std::copy(adP, adP + 3, adPrev);
                tPrev = pdT[l];
            }
            dSigned += st_Cross2(adPrev, adEnd);
            // The last segment's polygon bounds its error like the others.
            double dE = 0.0;
            if (st_GetErrorAreaForSegment(adTol, pzB, tPrev, adRange[1], adRange, &dE) != 0)
                return ax_Fail(acName, 22, "st_GetErrorAreaForSegment");
            dError += dE;
        }
        const double dArea = std::fabs(dSigned);
        // Only the chord polygon decides; the error area is not included. A signed sum of -3 with
        // a limit of 5 gives area 3 and *pbSmall 1. Callers that need certainty must compare the
        // error area themselves.
        if (pbSmall != nullptr)
            *pbSmall = dLimit > dArea ? 1 : 0;
        if (pdArea != nullptr)
            *pdArea = dArea;
        if (pdSigned != nullptr)
            *pdSigned = dSigned;
        if (pdErrorArea != nullptr)
            *pdErrorArea = dError;
        return 0;
    });
}

// Runs the loop calculation with the point tolerance as the largest gap. Unlike the projection
// check below, it passes an open loop or failed break insertion on as a failure, and *pbDone is 1
// only after a complete calculation.
int gm_CalcMinimumAreaSeparatedByCurves2D(const double adTol[3], double dLimit, int nCurve, NW_CURVE* const* apzCurves,
                                          int* pbDone, int* pbSmall, double* pdArea, double* pdErrorArea)
{
    const char* const acName = "gm_CalcMinimumAreaSeparatedByCurves2D";
    if (pbDone != nullptr)
        *pbDone = 0;
    if (adTol == nullptr || apzCurves == nullptr || pbDone == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pbSmall != nullptr && dLimit < adTol[1])
        return ax_Fail(acName, 2, "check tolerance should be set");
    const int iRc = gm_CalcMinimumAreaSeparatedByCurves2D2(adTol, dLimit, adTol[0], nCurve, apzCurves, pbSmall,
                                                           pdArea, nullptr, pdErrorArea);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gm_CalcMinimumAreaSeparatedByCurves2D2");
    *pbDone = 1;
    return 0;
}

// Estimates a lower bound of a surface's area: the area its boundary loop encloses in projection
// cannot exceed the true one, apart from the chord error returned in *pdErrorArea. A return of 0
// with *pbDone 0 means the loop gave no area, and the outputs stay 0.
int gm_CheckMinimumSurfaceAreaByProjection(const double adTol[3], double dLimit, NF_SURFACE* pzSurface, int* pbDone,
                                           int* pbSmall, double* pdArea, double* pdErrorArea)
{
    const char* const acName = "gm_CheckMinimumSurfaceAreaByProjection";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbDone != nullptr)
            *pbDone = 0;
        if (pbSmall != nullptr)
            *pbSmall = 0;
        for (double* p : {pdArea, pdErrorArea})
            if (p != nullptr)
                *p = 0.0;
        if (adTol == nullptr || pzSurface == nullptr || pbDone == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (pbSmall != nullptr && dLimit < adTol[0])
            return ax_Fail(acName, 2, "check tolerance should be set");
        const ZB_TOL zTol = st_Tol(adTol);
        VM_OBB zBox;
        if (vmOBBNbf(&zTol, 0.0, pzSurface, &zBox) != 0)
            return ax_Fail(acName, 11, "vmOBBNbf");
        double adM[16];
        if (hxAfnTrs(adTol[1], zBox.center, zBox.axis[0], zBox.axis[1], zBox.axis[2], adM) != 0)
            return ax_Fail(acName, 12, "hxAfnTrs");
        na::SurfaceHolder zCopy;
        // The transformation works in place, so it is applied to a copy and the caller's surface
        // keeps its position.
        if (nfCpyNbf(pzSurface, zCopy.Out()) != 0)
            return ax_Fail(acName, 13, "nfCpyNbf");
        if (nfMtxNbf(&zTol, adM, zCopy.Get()) != 0)
            return ax_Fail(acName, 14, "nfMtxNbf");
        // v start, u end, v end reversed, u start reversed: one loop.
        const int aiWhich[4] = {3, 2, 4, 1};
        na::CurveHolder azLoop[4];
        for (int e = 0; e < 4; ++e) {
            NW_CURVE* pzBnd = nullptr;
            if (ac_GetNbfBndCrv(zCopy.Get(), aiWhich[e], &pzBnd, nullptr) != 0 || pzBnd == nullptr)
                return ax_Fail(acName, 21, "ac_GetNbfBndCrv");
            // The last two boundaries are reversed so that each curve ends where the next begins;
            // otherwise the gap test would reject the loop.
            if (e < 2 ? nwCpyNbs(pzBnd, azLoop[e].Out()) != 0 : nwRevNbs(pzBnd, azLoop[e].Out()) != 0)
                return ax_Fail(acName, e < 2 ? 22 : 23, e < 2 ? "nwCpyNbs" : "nwRevNbs");
        }
        NW_CURVE* apz[4] = {azLoop[0].Get(), azLoop[1].Get(), azLoop[2].Get(), azLoop[3].Get()};
        int bDone = 0, bSmall = 0;
        double dArea = 0.0, dError = 0.0;
        // A null flag is passed on when the caller wants no verdict, because the callee checks
        // dLimit only when a flag is given.
        const int iRc = gm_CalcMinimumAreaSeparatedByCurves2D2(adTol, dLimit, adTol[0], 4, apz,
                                                               pbSmall != nullptr ? &bSmall : nullptr, &dArea,
                                                               nullptr, &dError);
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(acName, 31, "gm_CalcMinimumAreaSeparatedByCurves2D");
        bDone = 1;
        *pbDone = bDone;
        if (pbSmall != nullptr)
            *pbSmall = bSmall;
        if (pdArea != nullptr)
            *pdArea = dArea;
        if (pdErrorArea != nullptr)
            *pdErrorArea = dError;
        return 0;
    });
}
