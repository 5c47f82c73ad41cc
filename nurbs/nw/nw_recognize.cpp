/*
 * Finds out whether a NURBS curve is really a line, circle or other conic by proposing a shape and
 * then, for lines and circles, measuring the curve against it. nwApNbAn picks a checker by order,
 * and the checkers call nwApNbLn, nwApNbCr and nwApNbCo in turn until one claims the curve. Conics
 * of quadratic curves are taken from the curve's own conic data without a distance test.
 * gm_IsLinearCurve stands apart and looks at control points alone. A "no" travels as return value
 * 0 with a cleared flag or id, so callers must read both the return code and the flag.
 */
#include "nurbs/nw/nw_recognize.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using zb::Fail;
using hx::Cross;
using hx::Dot;
using hx::Len;
using hx::Sub;

const double c_dPi = 3.14159265358979323846;
const double c_dTwoPi = 2.0 * c_dPi;

// Cartesian control point i; false when a rational curve's weight is below
// dUndflw in magnitude (a flag of -1 counts as rational).
bool CartesianPoint(const NW_CURVE* pzCurve, int32_t i, double dUndflw, double* adOut)
{
    // The four numbers are homogeneous (x w, y w, z w, w), hence the division by the weight below.
    double ad[4];
    nwGetXYZW(pzCurve, i, ad);
    if (pzCurve->ratflg == 0) {
        std::memcpy(adOut, ad, 3 * sizeof(double));
        return true;
    }
    if (std::fabs(ad[3]) < dUndflw)
        return false;
    for (int k = 0; k < 3; ++k)
        adOut[k] = ad[k] / ad[3];
    return true;
}

// Position only. The point is zeroed first, so it holds defined values even when the evaluation
// fails.
bool Evaluate(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double t, double* adPnt)
{
    adPnt[0] = adPnt[1] = adPnt[2] = 0.0;
    return nwGtPtVc(pzTol, 0, t, pzCurve, adPnt, nullptr, nullptr) == 0;
}

// Length of the Cartesian control polygon; false when a weight is near zero.
bool PolygonLength(const NW_CURVE* pzCurve, double dUndflw, double* pdLength)
{
    double adPrev[3], adNext[3];
    if (!CartesianPoint(pzCurve, 0, dUndflw, adPrev))
        return false;
    double dSum = 0.0;
    for (int32_t i = 1; i < pzCurve->ncpnt; ++i) {
        if (!CartesianPoint(pzCurve, i, dUndflw, adNext))
            return false;
        double adD[3];
        Sub(adNext, adPrev, adD);
        dSum += Len(adD);
        std::memcpy(adPrev, adNext, sizeof(adPrev));
    }
    *pdLength = dSum;
    return true;
}

// Hands a record, or null, to a caller who may have asked for the id alone.
void SetForm(void** ppForm, void* pForm)
{
    if (ppForm != nullptr)
        *ppForm = pForm;
}

} // namespace

// The candidate is the chord between the end control points; the curve is then sampled in each
// knot span and rejected at the first point further than dTol from it.
extern "C" int nwApNbLn(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piLine, NW_LINE** ppzLine)
{
    static const char* const kName = "nwApNbLn";
    if (pzCurve == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piLine == nullptr)
        return Fail(kName, 2, "illegal inputs ( line_flag )");
    *piLine = 0;
    if (ppzLine != nullptr)
        *ppzLine = nullptr;
    double adP0[3], adP1[3];
    if (!CartesianPoint(pzCurve, 0, pzTol->undflw, adP0))
        return Fail(kName, 3, "Weight is zero");
    if (!CartesianPoint(pzCurve, pzCurve->ncpnt - 1, pzTol->undflw, adP1))
        return Fail(kName, 4, "Weight is zero");
    double adChord[3], adDir[3] = {0, 0, 0};
    Sub(adP1, adP0, adChord);
    const double dLen = hxVecNrm(pzTol->undflw, adChord, adDir);
    // A short chord has two causes. If the control polygon is longer than pnttol, the curve leaves
    // and comes back, which is a plain "no" and lets a full circle go on to the circle test.
    // Otherwise the whole curve is shorter than the point tolerance and no direction can be
    // trusted, which is an error.
    if (dLen < pzTol->pnttol) {
        double dPolygon = 0.0;
        if (!PolygonLength(pzCurve, pzTol->undflw, &dPolygon))
            return Fail(kName, 21, "unknown error");
        if (dPolygon > pzTol->pnttol)
            return 0;  // closed curve
        return Fail(kName, 5, "Very short curve");
    }
    // Two control points of order 2 can only trace the chord itself, so sampling is skipped.
    if (!(pzCurve->mord == 2 && pzCurve->ncpnt == 2)) {
        const int32_t n = pzCurve->mord;
        // The valid parameter range runs from knot[mord - 1] to knot[ncpnt], so these i cover each
        // of its spans.
        for (int32_t i = pzCurve->mord - 1; i <= pzCurve->ncpnt - 1; ++i) {
            const double ka = pzCurve->knot[i];
            const double kb = pzCurve->knot[i + 1];
            if (kb - ka < pzTol->undflw)
                continue;
            // One sample per order in each span, without the span's end, which the next span takes
            // as its start. A single span [0, 1] of order 3 is sampled at 1/3 and 2/3; its two
            // ends already define the chord.
            const double h = (kb - ka) / n;
            // The start point is P0 itself.
            for (int32_t j = i == pzCurve->mord - 1 ? 1 : 0; j < n; ++j) {
                double adPnt[3];
                if (!Evaluate(pzTol, pzCurve, ka + j * h, adPnt))
                    return Fail(kName, 6, "nwGtPtVc");
                double adFoot[3], dDist = 0.0;
                if (hxVecPtL(pzTol->undflw, adPnt, adP0, adDir, adFoot, &dDist) != 0)
                    return Fail(kName, 7, "hxVecPtL");
                if (dDist > dTol)
                    return 0;
            }
        }
    }
    *piLine = 1;
    // adDir has unit length, so parameters 0 to dLen measure distance along the line from the
    // first point.
    if (ppzLine != nullptr && nwSetLin(adP0, adDir, 0.0, dLen, ppzLine) != 0)
        return Fail(kName, 8, "nwSetLin");
    return 0;
}

// adNormal must have unit length, since its dot product with the offset is read as the height
// above the plane. Both comparisons are strict, so a dTol of 0 rejects every point.
extern "C" int ap_CheckPointOnCircle(const ZB_TOL* pzTol, double dTol, const double adCentre[3],
                                     const double* adNormal, double dRadius, double t, const NW_CURVE* pzCurve,
                                     int* piOn)
{
    static const char* const kName = "ap_CheckPointOnCircle";
    if (piOn == nullptr || pzTol == nullptr || adCentre == nullptr || pzCurve == nullptr) {
        erPush(kName, 0, "Input error (pfOnCircle) ");
        return 1;
    }
    *piOn = 0;
    double adPnt[3] = {0, 0, 0};
    const int iRet = nwGtPtVc(pzTol, 0, t, pzCurve, adPnt, nullptr, nullptr);
    if (iRet != 0) {
        erPush(kName, static_cast<uint32_t>(iRet), "nwGtPtVc");
        return 2;
    }
    double adD[3];
    Sub(adPnt, adCentre, adD);
    bool bOn = std::fabs(Len(adD) - dRadius) < dTol;
    // The radius test alone would let points off the plane through. With radius 1 and dTol 0.01,
    // the offset (1, 0, 0.1) has length 1.005 and passes it, but its height 0.1 fails here.
    if (adNormal != nullptr)
        bOn = bOn && std::fabs(Dot(adD, adNormal)) < dTol;
    *piOn = bOn ? 1 : 0;
    return 0;
}

// Tests both directions because a curve lying on the circle may still cover only part of the arc.
// adU and adV are used as they come to build arc points, so they must be perpendicular unit
// vectors; only their normal is normalized here.
extern "C" int nwCheckNbs2CirApx(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, const double adCentre[3],
                                 const double adU[3], const double adV[3], double dRadius, double dAngle,
                                 int* piCircle)
{
    static const char* const kName = "nwCheckNbs2CirApx";
    if (piCircle == nullptr || pzTol == nullptr || pzCurve == nullptr || adCentre == nullptr || adU == nullptr ||
        adV == nullptr) {
        erPush(kName, 0, "Input error (pfIsCrcl) ");
        return 1;
    }
    *piCircle = 0;
    double adCross[3], adN[3];
    Cross(adU, adV, adCross);
    // Parallel or zero vectors span no plane, so there is no normal to test against.
    if (hxVecNrm(pzTol->undflw, adCross, adN) < pzTol->undflw) {
        erPush(kName, 0, "1st and 2nd vector is illegal");
        return 2;
    }

    // Curve on the circle: samples in every span, and the end.
    const int32_t n = pzCurve->ratflg == 1 ? 8 * pzCurve->mord : 2 * pzCurve->mord;
    // A rational curve gets four times as many samples: for order 3, 24 in a span instead of 6. A
    // flag of -1 gets the smaller number. Spans between repeated knots are skipped, which also
    // avoids sampling one point many times.
    for (int32_t i = pzCurve->mord - 1; i <= pzCurve->ncpnt - 1; ++i) {
        const double ka = pzCurve->knot[i];
        const double kb = pzCurve->knot[i + 1];
        if (kb - ka < pzTol->undflw)
            continue;
        for (int32_t j = 0; j < n; ++j) {
            int iOn = 0;
            const int iRet =
                ap_CheckPointOnCircle(pzTol, dTol, adCentre, adN, dRadius, ka + j * (kb - ka) / n, pzCurve, &iOn);
            if (iRet != 0) {
                erPush(kName, static_cast<uint32_t>(iRet), "ap_CheckPointOnCircle");
                return 3;
            }
            if (iOn == 0)
                return 0;
        }
    }
    // The loop leaves out the end of each span, so the end of the last one is checked separately.
    int iOn = 0;
    const int iRet =
        ap_CheckPointOnCircle(pzTol, dTol, adCentre, adN, dRadius, pzCurve->knot[pzCurve->ncpnt], pzCurve, &iOn);
    if (iRet != 0) {
        erPush(kName, static_cast<uint32_t>(iRet), "ap_CheckPointOnCircle");
        return 4;
    }
    if (iOn == 0)
        return 0;

    // Circle on the curve: points of the arc every 60 degrees at most.
    const double a = std::min(dAngle, c_dTwoPi);
    // For an angle of zero or more, m is at least 2, so m - 1 can divide, and the step stays below
    // 60 degrees. A quarter circle gives floor(1.5) + 2 = 3 points, at 0, 45 and 90 degrees.
    const int32_t m = 2 + static_cast<int32_t>(std::floor(a / (c_dPi / 3.0)));
    const double t0 = pzCurve->knot[pzCurve->mord - 1];
    const double t1 = pzCurve->knot[pzCurve->ncpnt];
    for (int32_t j = 0; j < m; ++j) {
        const double theta = std::min(j * a / (m - 1), a);
        // Start value for the projection: the same fraction of the parameter range as theta is of
        // the arc. It need not be exact, as the projection moves on from it. The min keeps
        // rounding from passing the end of the range.
        const double s = std::min(t0 + j * (t1 - t0) / (m - 1), t1);
        double adC[3];
        for (int k = 0; k < 3; ++k)
            adC[k] = adCentre[k] + dRadius * (std::cos(theta) * adU[k] + std::sin(theta) * adV[k]);
        // -1: the walk hit its step limit; its best point still counts.
        double adFoot[3], dParam = 0.0, dDist = 0.0;
        int iEnd = 0;
        int32_t nKeep = 0;
        // A failed projection counts as "not this circle" and not as an error, so the stack is cut
        // back to its present depth before returning 0.
        erGetNum(&nKeep);
        const int iProj = nwCvPrp1(pzCurve, adC, s, adFoot, &dParam, &dDist, &iEnd);
        if (iProj > 0) {
            erClearTo(nKeep);
            return 0;
        }
        if (dDist > dTol)
            return 0;
    }
    *piCircle = 1;
    return 0;
}

extern "C" int nwApNbCr(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piCircle,
                        NW_CIRCLE** ppzCircle)
{
    static const char* const kName = "nwApNbCr";
    if (pzCurve == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piCircle == nullptr)
        return Fail(kName, 2, "illegal inputs ( circle_flag )");
    *piCircle = 0;
    if (ppzCircle != nullptr)
        *ppzCircle = nullptr;
    // Two control points give a straight piece, never an arc.
    if (pzCurve->ncpnt == 2)
        return 0;
    double adCentre[3], adU[3], adV[3], dRadius = 0.0, dAngle = 0.0;
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const int iData = nwClNbCr(adPair, pzCurve, adCentre, adU, adV, &dRadius, &dAngle);
    // A negative code means the curve yields no circle. That is an answer, so the entries pushed
    // on the way are dropped; a positive code is a real failure and is passed on.
    if (iData < 0) {
        erClearTo(nKeep);
        return 0;
    }
    if (iData > 0)
        return Fail(kName, 3, "ap_CalcCircleData");
    // The circle is only a candidate up to here, so the whole curve is compared with the arc
    // before it is accepted.
    if (nwCheckNbs2CirApx(pzTol, dTol, pzCurve, adCentre, adU, adV, dRadius, dAngle, piCircle) != 0)
        return Fail(kName, 4, "nwCheckNbs2CirApx");
    if (*piCircle == 1 && ppzCircle != nullptr && nwSetCir(adCentre, adU, adV, dRadius, 0.0, dAngle, ppzCircle) != 0)
        return Fail(kName, 5, "nwSetCir");
    return 0;
}

// Turns the conic data of nwCvNbCo into a form record. The kinds handled are 2 parabola, 3
// hyperbola and 5 ellipse; for others the id stays -1 and the call still succeeds. adA and adB
// give the axis directions, and their lengths the sizes h and l. The two angles are polar angles
// of the curve's ends, measured from adA towards adB, about the focus for the first two kinds and
// about the centre for the ellipse.
extern "C" int nwApNbCo(const ZB_TOL* pzTol, double /*dTol*/, const NW_CURVE* pzCurve, int* piId, void** ppForm)
{
    static const char* const kName = "nwApNbCo";
    if (piId == nullptr)
        return Fail(kName, 1, "null outut");
    *piId = -1;
    SetForm(ppForm, nullptr);
    int32_t iKind = 0;
    double adQ[3], adA[3], adB[3], dTheta0 = 0.0, dTheta1 = 0.0;
    if (pzTol == nullptr || nwCvNbCo(pzTol, pzCurve, &iKind, adQ, adA, adB, &dTheta0, &dTheta1) != 0)
        return Fail(kName, 10, "nwCvNbCo");
    if (iKind != 2 && iKind != 3 && iKind != 5)
        return 0;
    double adAu[3], adBu[3];
    const double h = hxVecNrm(pzTol->undflw, adA, adAu);
    if (h < pzTol->undflw)
        return Fail(kName, 11, "hxVecNrm");
    const double l = hxVecNrm(pzTol->undflw, adB, adBu);
    if (l < pzTol->undflw)
        return Fail(kName, 12, "hxVecNrm");
    const double u = pzTol->undflw;

    if (iKind == 2) {
        // adQ is the focus and h the focal distance, so the vertex lies h behind it. In axes at
        // the vertex the curve is y = x * x / (4 h), with x along adBu and y along adAu.
        double adVertex[3];
        Sub(adQ, adA, adVertex);
        double adX[2];
        const double adTheta[2] = {dTheta0, dTheta1};
        for (int k = 0; k < 2; ++k) {
            const double dTan = std::tan(adTheta[k]);
            // A zero tangent stands for the ray from the focus back through the vertex, where x is
            // 0; it would also divide by zero below.
            if (std::fabs(dTan) < u) {
                adX[k] = 0.0;
                continue;
            }
            // Putting the ray y - h = x / tan(theta) into the parabola gives x * x + 2 o x - 4 h *
            // h = 0.
            const double o = -2.0 * h / dTan;
            const double r = o * o + 4.0 * h * h;
            if (r < u)
                return Fail(kName, 21, "no answer");
            // Rays below pi meet the side of positive x, the others the negative side, which picks
            // the root. With h = 1, theta = pi/2 gives x = 2 and 3 pi/2 gives x = -2, both level
            // with the focus.
            adX[k] = adTheta[k] < c_dPi ? std::sqrt(r) - o : -o - std::sqrt(r);
        }
        // The range must ascend. Reversing the cross axis and negating both values keeps each end
        // where it is: a run from 2 to -2 becomes -2 to 2, still starting at the same point.
        if (adX[0] > adX[1]) {
            for (int k = 0; k < 3; ++k)
                adBu[k] = -adBu[k];
            adX[0] = -adX[0];
            adX[1] = -adX[1];
        }
        NW_PARABOLA* pz = nullptr;
        if (nwSetPar(adVertex, adBu, adAu, 1.0 / (4.0 * h), adX[0], adX[1], &pz) != 0)
            return Fail(kName, 22, "nwSetPar");
        *piId = NW_TYPE_PARABOLA;
        // The record is built even when nobody asked for it, so a failure to build it is reported
        // either way; without a taker it is freed here.
        if (ppForm != nullptr)
            *ppForm = pz;
        else
            nwFreGeo(reinterpret_cast<void**>(&pz));
        return 0;
    }
    if (iKind == 3) {
        // c is the distance from centre to focus. adQ is the focus, so the centre lies c behind it
        // along adAu.
        const double c = std::sqrt(h * h + l * l);
        double adO[3];
        for (int k = 0; k < 3; ++k)
            adO[k] = adQ[k] - c * adAu[k];
        double adP[2];
        const double adTheta[2] = {dTheta0, dTheta1};
        for (int k = 0; k < 2; ++k) {
            const double dTan = std::tan(adTheta[k]);
            if (std::fabs(dTan) < u) {
                adP[k] = 0.0;
                continue;
            }
            // Putting the ray x = c + y / tan(theta) into x * x / (h * h) - y * y / (l * l) = 1
            // gives w y * y + 2 o y + (c * c - h * h) = 0. When w vanishes the ray runs parallel
            // to an asymptote and the division by w below is impossible.
            const double w = 1.0 / (dTan * dTan) - h * h / (l * l);
            if (std::fabs(w) < u)
                return Fail(kName, 43, "not hyperbola");
            const double o = c / dTan;
            const double r = o * o - (c * c - h * h) * w;
            if (r < u)
                return Fail(kName, 44, "no answer");
            const double yp = (std::sqrt(r) - o) / w;
            const double ym = (-o - std::sqrt(r)) / w;
            // The root must lie on the ray's side: y above 0 for angles below pi, below 0
            // otherwise. w can be negative, so the larger root is not always yp. With h = l = 1
            // and theta = pi/2, w is about -1, yp = -1 and ym = 1, so ym is taken.
            const bool bPlus = (adTheta[k] < c_dPi && yp > 0.0) || (adTheta[k] >= c_dPi && yp < 0.0);
            // The parameter p satisfies y = l tan(p) and x = h / cos(p); y = 1 with l = 1 gives p
            // = pi/4.
            adP[k] = std::atan((bPlus ? yp : ym) / l);
        }
        // Same reversal as for the parabola, so that the range ascends.
        if (adP[0] > adP[1]) {
            for (int k = 0; k < 3; ++k)
                adBu[k] = -adBu[k];
            adP[0] = -adP[0];
            adP[1] = -adP[1];
        }
        NW_HYPERBOLA* pz = nullptr;
        if (nwSetHyp(adO, adAu, adBu, h, l, adP[0], adP[1], &pz) != 0)
            return Fail(kName, 45, "nwSetHyp");
        *piId = NW_TYPE_HYPERBOLA;
        if (ppForm != nullptr)
            *ppForm = pz;
        else
            nwFreGeo(reinterpret_cast<void**>(&pz));
        return 0;
    }
    // Ellipse: polar angles about the centre into the ellipse's parameters.
    double t0 = 0.0, t1 = 0.0;
    // A start angle of zero or below is lifted by one turn for the conversion and lowered again
    // afterwards, so the arc keeps its sweep. For example -pi/2 goes in as 3 pi/2, which lies on
    // an axis and converts to itself, and t0 becomes -pi/2.
    if (dTheta0 > 0.0) {
        if (nwCvElag(pzTol, 1, h, l, dTheta0, &t0) != 0)
            return Fail(kName, 51, "nwCvElag");
    } else {
        if (nwCvElag(pzTol, 1, h, l, dTheta0 + c_dTwoPi, &t0) != 0)
            return Fail(kName, 52, "nwCvElag");
        t0 -= c_dTwoPi;
    }
    // The mirror case: an end angle of a full turn or more is lowered by one turn and raised
    // again.
    if (dTheta1 < c_dTwoPi) {
        if (nwCvElag(pzTol, 1, h, l, dTheta1, &t1) != 0)
            return Fail(kName, 53, "nwCvElag");
    } else {
        if (nwCvElag(pzTol, 1, h, l, dTheta1 - c_dTwoPi, &t1) != 0)
            return Fail(kName, 54, "nwCvElag");
        t1 += c_dTwoPi;
    }
    NW_ELLIPSE* pz = nullptr;
    if (nwSetEll(adQ, adAu, adBu, h, l, t0, t1, &pz) != 0)
        return Fail(kName, 55, "nwSetEll");
    *piId = NW_TYPE_ELLIPSE;
    if (ppForm != nullptr)
        *ppForm = pz;
    else
        nwFreGeo(reinterpret_cast<void**>(&pz));
    return 0;
}

extern "C" int ap_CheckCurveOrder2(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId,
                                   void** ppForm)
{
    static const char* const kName = "ap_CheckCurveOrder2";
    if (pzCurve == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piId == nullptr)
        return Fail(kName, 2, "illegal inputs ( id )");
    if (pzCurve->mord != 2)
        return Fail(kName, 3, "order is not 2");
    SetForm(ppForm, nullptr);
    int iLine = 0;
    NW_LINE* pzLine = nullptr;
    // The record is requested only if the caller can receive it; otherwise nobody would own it.
    const int iRet = nwApNbLn(pzTol, dTol, pzCurve, &iLine, ppForm != nullptr ? &pzLine : nullptr);
    if (pzCurve->ncpnt == 2) {
        // Two points of order 2 are a line by construction.
        if (iRet != 0)
            return Fail(kName, 4, "nwApNbLn");
        // With two points the polygon is as long as the chord, so the closed-curve "no" of
        // nwApNbLn cannot occur.
        if (iLine == 0)
            return Fail(kName, 5, "Internal error");
    } else if (iRet != 0) {
        return Fail(kName, 6, "nwApNbLn");
    }
    *piId = iLine == 1 ? NW_TYPE_LINE : 0;
    SetForm(ppForm, pzLine);
    return 0;
}

// Planarity decides what is tried: a curve with flag 0 is tested for a line only, a planar one for
// a circle and then for the other conics.
extern "C" int ap_CheckCurveOrder3(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId,
                                   void** ppForm)
{
    static const char* const kName = "ap_CheckCurveOrder3";
    if (pzCurve == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piId == nullptr)
        return Fail(kName, 2, "illegal inputs ( id )");
    if (pzCurve->mord != 3)
        return Fail(kName, 3, "order is not 3");
    SetForm(ppForm, nullptr);
    int32_t iPlanar = pzCurve->plnflg;
    // -1 means not determined yet. The result is kept locally because the curve is const, and
    // anything but 1 from nwPlnChk counts as 0.
    if (iPlanar == -1) {
        int32_t iFlag = 0;
        if (pzTol == nullptr || nwPlnChk(pzTol, pzCurve, &iFlag, nullptr, nullptr) != 0)
            return Fail(kName, 4, "nwPlnChk");
        iPlanar = iFlag == 1 ? 1 : 0;
    }
    if (iPlanar == 0) {
        int iLine = 0;
        NW_LINE* pzLine = nullptr;
        if (nwApNbLn(pzTol, dTol, pzCurve, &iLine, ppForm != nullptr ? &pzLine : nullptr) != 0)
            return Fail(kName, 7, "nwApNbLn");
        *piId = iLine == 1 ? NW_TYPE_LINE : 0;
        SetForm(ppForm, pzLine);
        return 0;
    }
    if (iPlanar != 1)
        return Fail(kName, 6, "ap_GetConicData");
    // The circle goes first because it is also an ellipse with equal axes and would otherwise be
    // reported under that id. This test also honours dTol, which the conic step ignores.
    int iCircle = 0;
    NW_CIRCLE* pzCircle = nullptr;
    if (nwApNbCr(pzTol, dTol, pzCurve, &iCircle, ppForm != nullptr ? &pzCircle : nullptr) != 0)
        return Fail(kName, 21, "unknown error");
    if (iCircle == 1) {
        *piId = NW_TYPE_CIRCLE;
        SetForm(ppForm, pzCircle);
        return 0;
    }
    int iId = -1;
    if (nwApNbCo(pzTol, dTol, pzCurve, &iId, ppForm) != 0)
        return Fail(kName, 6, "ap_GetConicData");
    *piId = iId < 0 ? 0 : iId;
    // nwApNbCo reports "none" as -1, while callers of this function expect 0.
    return 0;
}

// Above order 3 only lines and circles are looked for. nwApNbAn also sends orders below 2 here,
// and they fail the order check.
extern "C" int ap_CheckCurveOrderGeneral(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId,
                                         void** ppForm)
{
    static const char* const kName = "ap_CheckCurveOrderGeneral";
    if (pzCurve == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piId == nullptr)
        return Fail(kName, 2, "illegal inputs ( id )");
    if (pzCurve->mord <= 3)
        return Fail(kName, 3, "order is less than 4");
    SetForm(ppForm, nullptr);
    int iLine = 0;
    NW_LINE* pzLine = nullptr;
    if (nwApNbLn(pzTol, dTol, pzCurve, &iLine, ppForm != nullptr ? &pzLine : nullptr) != 0)
        return Fail(kName, 4, "nwApNbLn");
    if (iLine == 1) {
        *piId = NW_TYPE_LINE;
        SetForm(ppForm, pzLine);
        return 0;
    }
    int iCircle = 0;
    NW_CIRCLE* pzCircle = nullptr;
    if (nwApNbCr(pzTol, dTol, pzCurve, &iCircle, ppForm != nullptr ? &pzCircle : nullptr) != 0)
        return Fail(kName, 5, "nwApNbCr");
    *piId = iCircle == 1 ? NW_TYPE_CIRCLE : 0;
    SetForm(ppForm, pzCircle);
    return 0;
}

// The return code tells which checker failed: 3 for order 2, 4 for order 3 and 5 for the rest.
extern "C" int nwApNbAn(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm)
{
    static const char* const kName = "nwApNbAn";
    if (pzCurve == nullptr)
        return Fail(kName, 1, "illegal inputs ( curvp )");
    if (piId == nullptr)
        return Fail(kName, 2, "illegal inputs ( id )");
    if (pzCurve->mord == 2) {
        if (ap_CheckCurveOrder2(pzTol, dTol, pzCurve, piId, ppForm) != 0)
            return Fail(kName, 3, "ap_CheckCurveOrder2");
    } else if (pzCurve->mord == 3) {
        if (ap_CheckCurveOrder3(pzTol, dTol, pzCurve, piId, ppForm) != 0)
            return Fail(kName, 4, "ap_CheckCurveOrder3");
    } else if (ap_CheckCurveOrderGeneral(pzTol, dTol, pzCurve, piId, ppForm) != 0) {
        return Fail(kName, 5, "ap_CheckCurveOrderGeneral");
    }
    return 0;
}

// Evaluates no curve point: the inner control points must stay within dTol of the line, lie
// between the ends and advance from start to end. adDir is the plain difference of the ends, not a
// unit vector.
extern "C" int gm_IsLinearCurve(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piLine,
                                double adEnds[2][3], double adDir[3], double* pdMaxDev)
{
    static const char* const kName = "gm_IsLinearCurve";
    if (piLine == nullptr || adEnds == nullptr || adDir == nullptr || pdMaxDev == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "null pointer");
    *piLine = 0;
    for (int k = 0; k < 3; ++k)
        adEnds[0][k] = adEnds[1][k] = adDir[k] = 0.0;
    *pdMaxDev = 0.0;
    int32_t nPoint = 0;
    if (nwGetInt(pzCurve, nullptr, &nPoint, nullptr) != 0 || pzCurve == nullptr)
        return Fail(kName, 2, "nwGetInt");
    if (ac_GetNbcCptOrd(pzTol->undflw, pzCurve, 0, adEnds[0]) != 0 ||
        ac_GetNbcCptOrd(pzTol->undflw, pzCurve, nPoint - 1, adEnds[1]) != 0)
        return Fail(kName, 3, "ac_GetNbcCptOrd");
    Sub(adEnds[1], adEnds[0], adDir);
    // Ends closer than the point tolerance give a "no" here, where nwApNbLn may report an error.
    // The ends and adDir are already filled in.
    if (Len(adDir) < pzTol->pnttol)
        return 0;
    double dPrevM = 0.0;
    for (int32_t j = 1; j <= nPoint - 2; ++j) {
        double adP[3];
        if (ac_GetNbcCptOrd(pzTol->undflw, pzCurve, j, adP) != 0)
            return Fail(kName, 11, "ac_GetNbcCptOrd");
        double adFoot[3], dDev = 0.0;
        if (hxVecPtL(pzTol->undflw, adP, adEnds[0], adDir, adFoot, &dDev) != 0)
            return 0;
        *pdMaxDev = std::max(*pdMaxDev, dDev);
        // The maximum is updated before this exit, so it includes the point that failed, but not
        // the points after it.
        if (dDev > dTol)
            return 0;
        double adA[3], adB[3];
        Sub(adP, adEnds[0], adA);
        Sub(adP, adEnds[1], adB);
        // The product is positive outside the sphere that has the chord as diameter, which catches
        // points beyond an end. For ends at x = 0 and 10, a point at 12 gives 12 * 2 = 24 and
        // fails, while one at 4 gives 4 * -6 = -24 and passes. A point equal to an end gives 0 and
        // passes.
        if (Dot(adA, adB) > 0.0)
            return 0;
        const double m = Dot(adDir, adA);
        // Progress along the chord may pause but not turn back: x = 6 followed by x = 4 on a chord
        // of 10 gives 60 and then 40, which fails. Coincident control points pass.
        if (m < dPrevM)
            return 0;
        dPrevM = m;
    }
    *piLine = 1;
    return 0;
}
