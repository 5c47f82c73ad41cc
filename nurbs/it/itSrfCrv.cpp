/*
 * Finds where a curve meets a surface, taking special care where a side of the surface collapses
 * to a pole. itSrfCrv sets the tolerances, settles the pole flags and then intersects the surface
 * directly or by way of the pole branch. That branch cuts a narrow strip off each flagged side,
 * searches it in the surface's own parameters unless the curve is clearly too far away, and
 * intersects the remainder as a trimmed surface whose hits are mapped back. itTrimNbfNearPole
 * makes the same cut in advance, so one trimmed surface can serve many curves. Both must run with
 * the same tolerances, because the mapping recomputes the cut.
 */
#include "nurbs/it/itSrfCrv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/analysis/nwIsShortCurve.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_terminal.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using zb::Fail;

// The three holders free what they own when they leave scope, so the early error returns below
// need no cleanup of their own.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

struct ArrayHolder {
    IT_INT_PNT_ARRAY z{0, 0, nullptr};
    ~ArrayHolder() { st_FreeIntPntArray(&z); }
};

// Gives exactly a at f = 0 and exactly b at f = 1, so the ends of a range survive the mapping
// without rounding.
double st_InterpolateParam(double a, double b, double f)
{
    return (1.0 - f) * a + f * b;
}

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// Surface point with parameter a in direction d and b in the other.
int Eval(const NF_SURFACE* pzSrf, int d, double a, double b, double adP[3])
{
    return d == 0 ? nfSfVect(pzSrf, a, b, 0, adP, nullptr, nullptr) : nfSfVect(pzSrf, b, a, 0, adP, nullptr, nullptr);
}

// Boxes already attached are reused without a check, so code that changes the surface's geometry
// has to renew them itself.
int EnsureBoxes(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    if (pzSrf->mmbox != nullptr)
        return 0;
    return nfSetMMB(pzTol, pzSrf);
}

// The iso-line is measured as two chords through its middle parameter. A single chord from end to
// end would be near zero on a closed ring. A full circle of radius 1 whose middle parameter lies
// opposite its start gives 2 + 2 = 4, against a true length of 6.28, so this is a lower estimate.
int st_CalculateBoundaryLength(const NF_SURFACE* pzSrf, int d, double dValue, double o0, double o1, double* pdLen)
{
    double a[3], m[3], b[3];
    if (Eval(pzSrf, d, dValue, o0, a) != 0 || Eval(pzSrf, d, dValue, 0.5 * (o0 + o1), m) != 0 ||
        Eval(pzSrf, d, dValue, o1, b) != 0)
        return Fail("st_CalculateBoundaryLength", 10, "nfSfVect");
    *pdLen = Dist(a, m) + Dist(m, b);
    return 0;
}

// The parameter in d where the iso-lines away from the pole reach length x.
int st_CalcBoundaryParamAvoidingDegen(const ZB_TOL* pzTol, double x, const NF_SURFACE* pzSrf, const double adBox[4],
                                      int d, int s, double* pdParam)
{
    constexpr const char* kName = "st_CalcBoundaryParamAvoidingDegen";
    const int o = 1 - d;
    // A box is laid out as u0, v0, u1, v1, so 2 * s + d picks side s (0 start, 1 end) of direction
    // d. P is the pole side, Q the opposite side and m the value halfway between them.
    const double P = adBox[2 * s + d], Q = adBox[2 * (1 - s) + d], m = 0.5 * (adBox[d] + adBox[2 + d]);
    double b = 0.0;
    for (int e = 0; e < 2; ++e) {
        double pc[3], pm[3];
        if (Eval(pzSrf, d, P, adBox[2 * e + o], pc) != 0)
            return Fail(kName, 10, "nfSfVect");
        if (Eval(pzSrf, d, m, adBox[2 * e + o], pm) != 0)
            return Fail(kName, 11, "nfSfVect");
        const double h = Dist(pc, pm);
        // A border that moves less than half of pnttol by the middle counts as not leaving the
        // pole at all. Taking b = 1 makes the strip the whole width, and the break also keeps a
        // zero h out of the division below.
        if (pzTol->pnttol > 2.0 * h) {
            b = 1.0;
            break;
        }
        // If the border moved evenly it would cover 2h over the full width, so this is the
        // fraction at which it is pnttol away from the pole. With pnttol = 0.001 and h = 0.25, b
        // is 0.002. The larger fraction of the two borders wins.
        b = std::max(b, pzTol->pnttol / (2.0 * h));
    }
    if (b + pzTol->undflw > 1.0) {
        *pdParam = Q;
        return 0;
    }
    auto L = [&](double f, double* pd) {
        return st_CalculateBoundaryLength(pzSrf, d, st_InterpolateParam(P, Q, f), adBox[o], adBox[2 + o], pd);
    };
    double fLo = b, lLo = 0.0, fUp = 1.0, lUp = 0.0;
    if (L(fLo, &lLo) != 0 || L(fUp, &lUp) != 0)
        return Fail(kName, 15, "st_CalculateBoundaryLength");
    // The iso-line is already longer than x at the smallest allowed fraction, so there is nothing
    // to search for and the strip ends there.
    if (lLo > x) {
        *pdParam = st_InterpolateParam(P, Q, fLo);
        return 0;
    }
    // Keeps a bracket in which the length at fLo does not exceed x, and narrows it until the
    // length at fUp is within pnttol above x. If even the far side is shorter than x, fUp stays at
    // 1, fLo creeps towards it and the answer is Q.
    for (int it = 0; it < 100; ++it) {
        double mm = 0.5;
        // A secant step, held to 0.1 to 0.9 of the bracket so that neither end can stall. With
        // lengths 0.2 and 1.0 and x = 0.4 it gives 0.25. Plain halving is used while the upper end
        // does not yet exceed x.
        if (lUp > x && lUp > lLo)
            mm = std::min(std::max((x - lLo) / (lUp - lLo), 0.1), 0.9);
        const double f = fLo + mm * (fUp - fLo);
        double l = 0.0;
        if (L(f, &l) != 0)
            return Fail(kName, 15, "st_CalculateBoundaryLength");
        if (l < x) {
            fLo = f, lLo = l;
        } else {
            fUp = f, lUp = l;
            if (l < x + pzTol->pnttol)
                break;
        }
    }
    *pdParam = st_InterpolateParam(P, Q, fUp);
    return 0;
}

// Strip part of the trim segment: its uv range, and whether it is longer
// than 1 / order of the segment.
int st_CalculateDividingPatchUvRange(const NF_SURFACE* pzSrf, int d, int s, int32_t iSeg, double c,
                                     const double adBox[4], double adRange[4], int* piDivide)
{
    // iSeg must be a valid span index, since knots iSeg and iSeg + 1 are read. For the span 0.25
    // to 0.5 with order 4 the limit is 0.0625: with s = 0, c = 0.3 leaves a part of 0.05 and gives
    // 0, while c = 0.4 leaves 0.15 and gives 1.
    const double* K = d == 0 ? pzSrf->uknot : pzSrf->vknot;
    const int32_t nOrd = d == 0 ? pzSrf->uord : pzSrf->vord;
    double a = K[iSeg], b = K[iSeg + 1];
    const double w = b - a;
    if (s == 0)
        b = c;
    else
        a = c;
    const int o = 1 - d;
    adRange[d] = a, adRange[2 + d] = b;
    adRange[o] = adBox[o], adRange[2 + o] = adBox[2 + o];
    if (piDivide != nullptr)
        *piDivide = b - a > w / nOrd ? 1 : 0;
    return 0;
}

// 1 when the strip between the pole and c cannot meet the curve.
int st_IsDegenPointFarFromNbc(const ZB_TOL* pzTol, double x, NF_SURFACE* pzSrf, const double adBox[4], int d, int s,
                              const double adPole[2], double c, const NW_CURVE* pzCrv01, const double* adMid,
                              int* piFar)
{
    // The answer starts as "not far" and changes only after every test below has passed, so any
    // doubt costs a search of the strip and not a lost hit.
    constexpr const char* kName = "st_IsDegenPointFarFromNbc";
    *piFar = 0;
    const int o = 1 - d;
    double P[3];
    if (nfSfVect(pzSrf, adPole[0], adPole[1], 0, P, nullptr, nullptr) != 0)
        return Fail(kName, 10, "nfSfVect");
    double D = 0.0;
    if (pzCrv01 != nullptr) {
        double foot[3], t = 0.0;
        int iEnd = 0;
        if (nwCvPrp0(pzCrv01, P, foot, &t, &D, &iEnd) != 0)
            return Fail(kName, 11, "nwCvPrp0");
    } else if (adMid != nullptr) {
        D = Dist(P, adMid);
    } else {
        // With neither a curve nor a point there is no distance to compare, so the strip is
        // reported as not far and gets searched.
        return 0;
    }
    const double pole = adBox[2 * s + d], m = 0.5 * (adBox[o] + adBox[2 + o]);
    double Q[3], Q2[3];
    if (Eval(pzSrf, d, c, m, Q) != 0)
        return Fail(kName, 12, "nfSfVect");
    if (Eval(pzSrf, d, 0.5 * (c + pole), m, Q2) != 0)
        return Fail(kName, 13, "nfSfVect");
    // A cheap test before the boxes. The strip's reach is taken along its middle line, once
    // straight and once through the halfway point, and widened by x. With x = 0.05, a reach of 0.2
    // and D = 0.24 the sum 0.25 exceeds D, so the strip must be searched.
    if (x + Dist(P, Q) > D || x + Dist(P, Q2) + Dist(Q2, Q) > D)
        return 0;
    double adCurve[6];
    if (pzCrv01 != nullptr) {
        if (nwBoxNbs(pzTol, pzCrv01, adCurve, adCurve + 3) != 0)
            return Fail(kName, 15, "nwBoxNbs");
    } else {
        // A short curve stands as a single point, so its box has equal lower and upper corners.
        std::copy(adMid, adMid + 3, adCurve);
        std::copy(adMid, adMid + 3, adCurve + 3);
    }
    if (EnsureBoxes(pzTol, pzSrf) != 0)
        return Fail(kName, 35, "nfSfGetMMB");
    // Segments in d from the pole to the one holding c; every segment of
    // the other direction (a pole strip runs all round).
    const int32_t nOrdD = d == 0 ? pzSrf->uord : pzSrf->vord, nCptD = d == 0 ? pzSrf->ucpnt : pzSrf->vcpnt;
    const int32_t nOrdO = o == 0 ? pzSrf->uord : pzSrf->vord, nCptO = o == 0 ? pzSrf->ucpnt : pzSrf->vcpnt;
    int32_t iu = 0, iv = 0;
    if (nfGetIs(pzTol, 0, d == 0 ? c : m, d == 0 ? m : c, &iu, &iv, pzSrf) != 0)
        return Fail(kName, 22, "nfGetIs");
    // Clamped to the spans that carry surface, from order - 1 to control points - 1, so that a c
    // on the edge still gives a usable index.
    const int32_t iC = std::min(std::max(d == 0 ? iu : iv, nOrdD - 1), nCptD - 1);
    // With order 4 and 7 control points the spans are 3 to 6. For iC = 4 the start side covers 3
    // to 4 and the end side 4 to 6.
    const int32_t k0 = s == 0 ? nOrdD - 1 : iC, k1 = s == 0 ? iC : nCptD - 1;
    double adRange[4];
    int iDivide = 0;
    st_CalculateDividingPatchUvRange(pzSrf, d, s, iC, c, adBox, adRange, &iDivide);
    for (int32_t k = k0; k <= k1; ++k) {
        // The strip takes only a small part of this span, and the box of the full span would be
        // needlessly large. The span is left out here and its strip part gets a tighter box below.
        if (iDivide == 0 && k == iC)
            continue;
        for (int32_t l = nOrdO - 1; l <= nCptO - 1; ++l) {
            double adSeg[6];
            if (nfSfGetMMB(pzSrf, d == 0 ? k : l, d == 0 ? l : k, adSeg, adSeg + 3) != 0)
                return Fail(kName, 35, "nfSfGetMMB");
            if (hxBoxInt(x, adSeg, adCurve) == 1)
                return 0;
        }
    }
    if (iDivide == 0 && adRange[2 + d] - adRange[d] > pzTol->undflw) {
        // Bezier box of the strip part of c's segment, one piece per span of
        // the other direction.
        const double* K = o == 0 ? pzSrf->uknot : pzSrf->vknot;
        for (int32_t l = nOrdO - 1; l <= nCptO - 1; ++l) {
            // Repeated knots give spans without width, which hold no surface to bound.
            if (K[l + 1] - K[l] < pzTol->undflw)
                continue;
            double uv[4];
            uv[d] = adRange[d], uv[2 + d] = adRange[2 + d], uv[o] = K[l], uv[2 + o] = K[l + 1];
            // Corners run with u fastest: (u0, v0), (u1, v0), (u0, v1), (u1, v1). Each row of
            // corner holds four triples from nfSfDiff, and the suu and svv results are dropped.
            const double at[4][2] = {{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[0], uv[3]}, {uv[2], uv[3]}};
            double corner[4][12], cpt[16][3];
            for (int q = 0; q < 4; ++q) {
                double suu[3], svv[3];
                if (nfSfDiff(pzSrf, at[q][0], at[q][1], corner[q], corner[q] + 3, corner[q] + 6, suu, svv,
                             corner[q] + 9) != 0)
                    return Fail(kName, 40, "nfSfDiff");
            }
            if (st_CalcBicubicBezierCptFromVectors(uv, corner, cpt) != 0)
                return Fail(kName, 41, "st_CalcBicubicBezierCptFromVectors");
            // Starts inside out so that the first control point sets all six limits. A Bezier
            // patch lies within the hull of its control points, so the box of the 16 points
            // encloses the patch.
            double adNet[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
            for (int q = 0; q < 16; ++q)
                for (int e = 0; e < 3; ++e)
                    adNet[e] = std::min(adNet[e], cpt[q][e]), adNet[3 + e] = std::max(adNet[3 + e], cpt[q][e]);
            if (hxBoxInt(x, adNet, adCurve) == 1)
                return 0;
        }
    }
    *piFar = 1;
    return 0;
}

int st_IntersectSrfCrvAroundDegenPoint(const ZB_TOL* pzTol, double x, NF_SURFACE* pzSrf, const double adBox[4], int d,
                                       int s, const double adPole[2], NW_CURVE* pzCrv, double t0, double t1,
                                       const NW_CURVE* pzCrv01, const double* adMid, IT_INT_PNT_ARRAY* pzArray,
                                       double* pdTrim)
{
    constexpr const char* kName = "st_IntersectSrfCrvAroundDegenPoint";
    *pdTrim = adBox[2 * s + d];
    if (st_CalcBoundaryParamAvoidingDegen(pzTol, x, pzSrf, adBox, d, s, pdTrim) != 0)
        return Fail(kName, 1, "st_CalcBoundaryParamAvoidingDegen");
    double strip[4] = {adBox[0], adBox[1], adBox[2], adBox[3]};
    // Only the side opposite the pole moves. For the box 0, 0, 1, 1 with d = 1, s = 1 and a cut at
    // 0.98 the strip becomes 0, 0.98, 1, 1.
    strip[2 * (1 - s) + d] = *pdTrim;
    if (strip[2 + d] - strip[d] <= 0.0)
        return 0;
    int iFar = 0;
    if (st_IsDegenPointFarFromNbc(pzTol, x, pzSrf, adBox, d, s, adPole, *pdTrim, pzCrv01, adMid, &iFar) != 0)
        return Fail(kName, 10, "st_IsDegenPointFarFromNbc");
    if (iFar != 0)
        return 0;
    // Hits go straight into the caller's array, as the strip is searched on the untrimmed surface
    // and its parameters need no mapping. The original curve and its own range t0 to t1 are used
    // here; the rescaled one serves the distance test only.
    if (st_IntersectSrfCrvLocally(pzTol, pzSrf, strip, adPole, pzCrv, t0, t1, 1, 1, 0, pzArray) != 0)
        return Fail(kName, 20, "st_IntersectSrfCrvLocally");
    return 0;
}

int UVBox(const NF_SURFACE* pzSrf, double adBox[4], const char* acName, int iStartCode, int iEndCode)
{
    if (ac_GetNbfStartParam(pzSrf, 0, &adBox[0]) != 0 || ac_GetNbfStartParam(pzSrf, 1, &adBox[1]) != 0)
        return Fail(acName, iStartCode, "ac_GetNbfStartParam");
    if (ac_GetNbfEndParam(pzSrf, 0, &adBox[2]) != 0 || ac_GetNbfEndParam(pzSrf, 1, &adBox[3]) != 0)
        return Fail(acName, iEndCode, "ac_GetNbfEndParam");
    return 0;
}

// The surface trimmed in d to the box's extent, with knots in d on [0, 1].
int TrimToBox(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int d, const double adBox[4], NF_SURFACE** ppz,
              const char* acName, int iCode)
{
    // The order matters: boxes and polynomial data are built last, from the trimmed surface with
    // its final knots. A later step can fail after *ppz has been filled, so the caller must free
    // it on failure too. The four steps report iCode to iCode + 3.
    if (nfTrmNbf(pzTol, d, adBox[d], adBox[2 + d], pzSrf, ppz) != 0)
        return Fail(acName, iCode, "nfTrmNbf");
    if (nfStdKnt(pzTol, d, *ppz) != 0)
        return Fail(acName, iCode + 1, "nfStdKnt");
    if (nfSetMMB(pzTol, *ppz) != 0)
        return Fail(acName, iCode + 2, "nfSfSetMMB");
    if (ac_PrepareNbfPolynomial(*ppz) != 0)
        return Fail(acName, iCode + 3, "ac_PrepareNbfPolynomial");
    return 0;
}

int st_IntersectSrfCrvWithPole(const ZB_TOL* pzTol, double x, NF_SURFACE* pzSrf, int d, int iFlag,
                               NF_SURFACE* pzTrimmed, NW_CURVE* pzCrv, int32_t nMax, IT_INT_PNT_ARRAY* pzArray,
                               IT_SURF_ALL_SEG_MMBOX* pzCache)
{
    constexpr const char* kName = "st_IntersectSrfCrvWithPole";
    double box[4];
    if (const int iRc = UVBox(pzSrf, box, kName, 1, 2))
        return iRc;
    const double full[4] = {box[0], box[1], box[2], box[3]};
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCrv, &t0, &t1) != 0)
        return Fail(kName, 3, "ac_GetNbcParamRange");
    // A curve short within pnttol is replaced by its middle point for the distance test, which
    // spares a projection onto a nearly degenerate curve.
    int iShort = 0;
    if (nwIsShortCurve(pzTol, pzTol->pnttol, pzCrv, 1, t0, t1, &iShort, nullptr, nullptr) != 0)
        return Fail(kName, 7, "nwIsShortCurve");
    CurveHolder zCopy;
    const NW_CURVE* pzCrv01 = nullptr;
    double adMid[3];
    const double* pdMid = nullptr;
    if (iShort != 0) {
        if (nwGtPtVc(pzTol, 0, 0.5 * (t0 + t1), pzCrv, adMid, nullptr, nullptr) != 0)
            return Fail(kName, 12, "nwGtPtVc");
        pdMid = adMid;
    } else if (std::fabs(t0) <= pzTol->undflw && std::fabs(t1 - 1.0) <= pzTol->undflw) {
        pzCrv01 = pzCrv;
    } else {
        // The curve is rescaled to [0, 1] in a copy, so the caller's curve and the t values of the
        // hits keep their own range.
        if (nwCpyNbs(pzCrv, &zCopy.p) != 0)
            return Fail(kName, 4, "nwCpyNbs");
        if (nwStdKnt(pzTol, zCopy.p) != 0)
            return Fail(kName, 5, "nwStdKnt");
        if (ac_PrepareNbcPolynomial(zCopy.p) != 0)
            return Fail(kName, 6, "ac_PrepareNbcPolynomial");
        pzCrv01 = zCopy.p;
    }
    for (int s = 0; s < 2; ++s) {
        // Flag 1 marks a pole at the start side, 2 at the end side and 3 at both.
        const bool bSide = s == 0 ? (iFlag == 1 || iFlag == 3) : (iFlag == 2 || iFlag == 3);
        if (!bSide)
            continue;
        // Any point of a collapsed side is the same point in space, so the box corner on that side
        // can stand for the pole.
        const double pole[2] = {full[2 * s], full[2 * s + 1]};
        double c = 0.0;
        if (st_IntersectSrfCrvAroundDegenPoint(pzTol, x, pzSrf, box, d, s, pole, pzCrv, t0, t1, pzCrv01, pdMid,
                                               pzArray, &c) != 0)
            return Fail(kName, 11, "st_IntersectSrfCrvAroundDegenPoint");
        // The box shrinks before the other side is handled, so the second strip is measured in
        // what is left and cannot overlap the first.
        box[2 * s + d] = c;
        // The strips have used up the whole width. Their hits are already in pzArray, so this is a
        // normal end.
        if (box[2 + d] - box[d] < pzTol->undflw)
            return 0;
    }
    SurfaceHolder zTrim;
    // A surface passed in is only borrowed; one made here belongs to zTrim. The one passed in must
    // have been cut to the same box, because the mapping below relies on the box computed here.
    NF_SURFACE* pzWork = pzTrimmed;
    if (pzWork == nullptr) {
        if (const int iRc = TrimToBox(pzTol, pzSrf, d, box, &zTrim.p, kName, 20))
            return iRc;
        pzWork = zTrim.p;
    }
    // These hits carry parameters of the trimmed surface, so they are gathered apart and mapped
    // before they join the strip hits in pzArray.
    ArrayHolder zLocal;
    if (st_IntersectSrfCrvWithoutPole(pzTol, pzWork, pzCrv, nMax, &zLocal.z, pzCache) != 0)
        return Fail(kName, 24, "st_IntersectSrfCrvWithoutPole");
    for (int32_t k = 0; k < zLocal.z.count; ++k) {
        IT_INT_PNT p = zLocal.z.records[k];
        double& w = d == 0 ? p.u : p.v;
        // The trimmed surface runs over [0, 1] in d only, so just that parameter is mapped back.
        // With a box from 0.02 to 1, w = 0.5 becomes 0.51.
        w = st_InterpolateParam(box[d], box[2 + d], w);
        // Only a positive result counts as a failure here; zero and negative results let the loop
        // go on.
        if (st_InsertIntPointToSortedArray(pzTol, pzCrv, pzSrf, &p, pzArray) > 0)
            return Fail(kName, 25, "st_InsertIntPointToSortedArray");
    }
    return 0;
}

} // namespace

extern "C" {

int itInitializeSurfAllSegMMBoxForItSrfCrv(const NF_SURFACE* pzSrf, IT_SURF_ALL_SEG_MMBOX** ppzCache)
{
    auto* p = static_cast<IT_SURF_ALL_SEG_MMBOX*>(std::calloc(1, sizeof(IT_SURF_ALL_SEG_MMBOX)));
    if (p == nullptr || ppzCache == nullptr) {
        std::free(p);
        return Fail("itInitializeSurfAllSegMMBoxForItSrfCrv", 1, "calloc");
    }
    // The surface is not owned, only its address is kept. itSrfCrv compares that address and
    // refuses the cache for any other surface.
    p->surf = pzSrf;
    *ppzCache = p;
    return 0;
}

void itFreeSurfAllSegMMBoxForItSrfCrv(IT_SURF_ALL_SEG_MMBOX** ppzCache)
{
    if (ppzCache == nullptr || *ppzCache == nullptr)
        return;
    IT_SURF_ALL_SEG_MMBOX* p = *ppzCache;
    // A cache that was never filled still has null entries from calloc, and then no box is
    // visited. Clearing the caller's pointer at the end makes a second call harmless.
    if (p->entries != nullptr)
        for (int32_t k = 0; k < p->useg * p->vseg; ++k)
            std::free(p->entries[k].boxes);
    std::free(p->entries);
    std::free(p);
    *ppzCache = nullptr;
}

int itTrimNbfNearPole(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int iUPole, int iVPole, int* piTrimmed,
                      NF_SURFACE** ppzTrimmed)
{
    constexpr const char* kName = "itTrimNbfNearPole";
    if (piTrimmed != nullptr)
        *piTrimmed = 0;
    if (pzTol == nullptr || pzSrf == nullptr || piTrimmed == nullptr || ppzTrimmed == nullptr)
        return Fail(kName, 1, "NULL input");
    *ppzTrimmed = nullptr;
    // The u direction wins when both have a pole, the same choice as in itSrfCrv. Without a pole
    // the call succeeds with *piTrimmed = 0 and no surface.
    const int d = iUPole != 0 ? 0 : (iVPole != 0 ? 1 : -1);
    if (d < 0)
        return 0;
    const int iFlag = d == 0 ? iUPole : iVPole;
    if (iFlag < 1 || iFlag > 3)
        return Fail(kName, 11, "invalid flag");
    na::ThreadTolScope zKeep;
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    nfSetTol(adPair, 50.0 * pzTol->pnttol);
    if (ac_PrepareNbfPolynomial(pzSrf) != 0)
        return Fail(kName, 2, "ac_PrepareNbfPolynomial");
    double box[4];
    if (const int iRc = UVBox(pzSrf, box, kName, 3, 4))
        return iRc;
    for (int s = 0; s < 2; ++s) {
        const bool bSide = s == 0 ? (iFlag == 1 || iFlag == 3) : (iFlag == 2 || iFlag == 3);
        if (!bSide)
            continue;
        double c = 0.0;
        // The width 50 pnttol and the order of the sides match the pole branch of itSrfCrv.
        // Changing one without the other would shift the mapped parameters of the hits.
        if (st_CalcBoundaryParamAvoidingDegen(pzTol, 50.0 * pzTol->pnttol, pzSrf, box, d, s, &c) != 0)
            return Fail(kName, 12, "st_CalcBoundaryParamAvoidingDegen");
        double strip[4] = {box[0], box[1], box[2], box[3]};
        strip[2 * (1 - s) + d] = c;
        if (strip[2 + d] - strip[d] <= 0.0)
            return 0;
        box[2 * s + d] = c;
        if (box[2 + d] - box[d] < pzTol->undflw)
            return 0;
    }
    NF_SURFACE* pz = nullptr;
    if (const int iRc = TrimToBox(pzTol, pzSrf, d, box, &pz, kName, 21)) {
        // The trim may have produced a surface before a later step failed, so it is freed here. On
        // success it passes to the caller.
        nfFreNbf(&pz);
        return iRc;
    }
    *ppzTrimmed = pz;
    *piTrimmed = 1;
    return 0;
}

int itSrfCrv(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, NF_SURFACE* pzTrimmed, NW_CURVE* pzCrv, int32_t nMax,
             int32_t* pnCount, IT_INT_PNT** ppzPoints, IT_SURF_ALL_SEG_MMBOX* pzCache)
{
    constexpr const char* kName = "itSrfCrv";
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppzPoints != nullptr)
        *ppzPoints = nullptr;
    na::ThreadTolScope zKeep;
    if (pzSrf == nullptr || pzCrv == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL input");
    if (pzCache != nullptr && pzCache->surf != pzSrf)
        return Fail(kName, 2, "IT_SURF_ALL_SEG_MMBOX is not data for pzNbf");
    double adBefore[2] = {0, 0};
    // Read before nfSetTol replaces the pair, since the pole flags further down are decided with
    // the caller's earlier tolerances and not with the ones set for this run.
    nfGetTol(adBefore, nullptr);
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    if (nfSetTol(adPair, 50.0 * pzTol->pnttol) != 0)
        return Fail(kName, 1, "NULL input");
    if (ac_PrepareNbcPolynomial(pzCrv) != 0)
        return Fail(kName, 2, "ac_PrepareNbcPolynomial");
    if (ac_PrepareNbfPolynomial(pzSrf) != 0)
        return Fail(kName, 3, "ac_PrepareNbfPolynomial");

    int aiFlag[2] = {-1, -1};
    if (ac_GetNbfPoleFlag(pzSrf, 0, &aiFlag[0]) != 0 || ac_GetNbfPoleFlag(pzSrf, 1, &aiFlag[1]) != 0)
        return Fail(kName, 10, "ac_GetNbfPoleFlag");
    // A flag of -1 means not yet determined. This is noted before nfStPolF fills the flags in, so
    // that only those flags are reset and ones the caller had set remain.
    const bool abReset[2] = {aiFlag[0] == -1, aiFlag[1] == -1};
    // Undetermined flags go back to -1 on every way out.
    struct FlagReset {
        NF_SURFACE* p;
        const bool* ab;
        ~FlagReset()
        {
            for (int d = 0; d < 2; ++d)
                if (ab[d])
                    ac_SetNbfPoleFlag(p, d, -1);
        }
    } zReset{pzSrf, abReset};
    if (abReset[0] || abReset[1]) {
        const ZB_TOL zBefore = {adBefore[0], adBefore[1], 0.0};
        if (nfStPolF(&zBefore, pzSrf) != 0)
            return Fail(kName, 11, "nfStPolF");
        if (ac_GetNbfPoleFlag(pzSrf, 0, &aiFlag[0]) != 0 || ac_GetNbfPoleFlag(pzSrf, 1, &aiFlag[1]) != 0)
            return Fail(kName, 12, "ac_GetNbfPoleFlag");
    }
    ArrayHolder zAll;
    const double x = 50.0 * pzTol->pnttol;
    const int d = aiFlag[0] != 0 ? 0 : (aiFlag[1] != 0 ? 1 : -1);
    if (d >= 0) {
        // A flag that is still -1 also ends up here, because the choice of d accepts any nonzero
        // value.
        if (aiFlag[d] < 1 || aiFlag[d] > 3)
            return Fail(kName, 15, "unknown pole flag");
        if (st_IntersectSrfCrvWithPole(pzTol, x, pzSrf, d, aiFlag[d], pzTrimmed, pzCrv, nMax, &zAll.z, pzCache) != 0)
            return Fail(kName, 16, "st_IntersectSrfCrvWithPole");
    } else {
        if (EnsureBoxes(pzTol, pzSrf) != 0 || st_IntersectSrfCrvWithoutPole(pzTol, pzSrf, pzCrv, nMax, &zAll.z, pzCache) != 0)
            return Fail(kName, 20, "st_IntersectSrfCrvWithoutPole");
    }
    // A negative nMax means no limit. The strip searches are not given nMax, so strip hits and the
    // others together can exceed it, and the array is cut to its first nMax records here.
    if (nMax >= 0 && nMax < zAll.z.count && st_SetIntPntArraySize(&zAll.z, nMax) != 0)
        return Fail(kName, 30, "st_SetIntPntArraySize");
    const int32_t n = zAll.z.count;
    IT_INT_PNT* p = st_DetachIntPntArray(&zAll.z);
    zAll.z.count = 0;
    // The detached block no longer belongs to zAll. It is freed when it has no records or the
    // caller left out an output pointer; otherwise the caller owns it and releases it with free().
    if (n == 0 || pnCount == nullptr || ppzPoints == nullptr) {
        std::free(p);
        return 0;
    }
    *pnCount = n;
    *ppzPoints = p;
    return 0;
}

} // extern "C"
