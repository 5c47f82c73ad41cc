/*
 * Builds a four-sided NURBS patch that follows trimming curves and, if wanted, shape curves.
 * Points sampled on the curves give a plane; if that misses by more than the distance tolerance, a
 * cylinder and on request a sphere compete with it by relative deviation. The winner is extended
 * on its four sides, raised to order 4, made non-rational, drawn to the shape curves as the mode
 * says and at last fitted to the trimming curves. Trimming points come first in every point list,
 * and a count separates them from the shape points. The interrupt callback is switched off until
 * the final fit.
 */
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_CalcCircleFromPoints.h"
#include "vuq_geometry/check/curve/gm_CalcSphereFromPoints.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nwNbPspt.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

const double PI = 3.14159265358979323846;
const double TWO_PI = 2.0 * PI;
const double HUGE_MEASURE = std::numeric_limits<double>::max();

P3 operator-(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
P3 operator+(const P3& a, const P3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
P3 operator*(double s, const P3& a) { return {s * a[0], s * a[1], s * a[2]}; }
double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Len(const P3& a) { return std::sqrt(Dot(a, a)); }
// Normalises in place. A vector that is shorter than dTol, zero or not a number is refused and
// left as it was; the negated comparison is what catches the last case. With dTol 0.0 callers
// ignore the answer, and a zero vector then stays zero.
bool Unit(double dTol, P3* p)
{
    const double d = Len(*p);
    if (!(d >= dTol) || d == 0.0)
        return false;
    *p = (1.0 / d) * *p;
    return true;
}
P3 Of(const double* ad) { return {ad[0], ad[1], ad[2]}; }

// Puts the interrupt callback back unless the final fit did.
struct StCallbackGuard {
    AX_INTERRUPT_CALLBACK pf = nullptr;
    bool bRestored = false;
    // Setting the null callback hands back the one in force, which is kept for the restore. From
    // here on the work runs without interruption.
    StCallbackGuard() : pf(ax_SetInterruptCallback(nullptr)) {}
    StCallbackGuard(const StCallbackGuard&) = delete;
    StCallbackGuard& operator=(const StCallbackGuard&) = delete;
    ~StCallbackGuard()
    {
        // st_FitToTrimming sets the flag when it has put the callback back before the final fit.
        // On an earlier exit the destructor does it.
        if (!bRestored)
            ax_SetInterruptCallback(pf);
    }
};

// A frame: origin, two in-plane axes, the normal.
struct StFrame {
    P3 o{}, e1{}, e2{}, w{};
};

// The angle tracking: a later angle is moved by whole turns next to the
// previous one and, where it would widen the range needlessly, by a turn.
struct StAngleRange {
    double dMin = 4.0 * PI, dMax = -4.0 * PI, dPrev = 0.0;
    bool bEmpty = true;
    void Add(double a)
    {
        // The first angle replaces the start values, so the range never contains the extremes they
        // were set to.
        if (bEmpty) {
            dMin = dMax = dPrev = a;
            bEmpty = false;
            return;
        }
        // Angles come from atan2 and jump at half a turn. After 3.0 an angle of -3.0 lies 6.0
        // away, more than 1.5 * PI, and becomes 3.283, so the range grows to [3.0, 3.283] and not
        // to nearly a full turn.
        for (int k = 0; k < 2 && a - dPrev > 1.5 * PI; ++k)
            a -= TWO_PI;
        for (int k = 0; k < 2 && dPrev - a > 1.5 * PI; ++k)
            a += TWO_PI;
        // An angle far below the range is tried one turn higher and moved if it then falls inside
        // or widens the range less. With the range [0, 5] and the previous angle 1, the angle -2
        // becomes 4.283 and the range stays as it is. The branch below does the same at the upper
        // end.
        if (a < dMin - 0.5 * PI) {
            const double b = a + TWO_PI;
            if (b <= dMax || b - dMax < dMin - a)
                a = b;
        } else if (a > dMax + 0.5 * PI) {
            const double b = a - TWO_PI;
            if (b >= dMin || dMin - b < a - dMax)
                a = b;
        }
        dMin = std::min(dMin, a);
        dMax = std::max(dMax, a);
        dPrev = a;
    }
};

// One candidate surface with its measures.
struct StCandidate {
    // Owned: the destructor frees it unless the selection has moved it to a holder and set it to
    // null. Copying a candidate would free the surface twice, so candidates are passed by pointer.
    NF_SURFACE* p = nullptr;
    double dMaxDist = HUGE_MEASURE;
    // The deviation divided by a size of the shape, a side of the plane or the radius or diameter
    // of the circle or sphere. This makes surfaces of different kinds comparable, whereas dMaxDist
    // is a plain distance.
    double dRelative = HUGE_MEASURE;
    StFrame zFrame;
    ~StCandidate() { nfFreNbf(&p); }
};

double ModelTol(int i)
{
    // A failed lookup is not reported: the value stays 0.0 unless the call writes one.
    double d = 0.0;
    ax_GetModelTolerance(ax_GetModel(), i, &d);
    return d;
}

// A unit pair perpendicular to w (and to each other), right-handed.
void st_AxesAround(const P3& w, P3* pu, P3* pv)
{
    // The coordinate axis along which w is smallest is the farthest from parallel to w, so the
    // cross product cannot vanish for a unit w. For w = (0,0,1) the axis is (1,0,0), which gives u
    // = (0,-1,0) and v = (1,0,0).
    const double ax = std::fabs(w[0]), ay = std::fabs(w[1]), az = std::fabs(w[2]);
    const P3 t = ax <= ay && ax <= az ? P3{1, 0, 0} : (ay <= az ? P3{0, 1, 0} : P3{0, 0, 1});
    *pu = Cross(t, w);
    Unit(0.0, pu);
    *pv = Cross(w, *pu);
}

// Points at the distinct knots of a curve, and at the span midpoints when
// it has fewer than 5 distinct knots.
int st_AddSamplePoints(const double adTol[3], const NW_CURVE* pzCurve, std::vector<P3>* pv)
{
    static const char* const NAME = "st_AddSamplePoints";
    int nKnot = 0;
    double* adKnot = nullptr;
    if (const int iRc = gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &adKnot)) {
        void* pvFree = adKnot;
        ax_free(&pvFree);
        return ax_Fail(NAME, iRc, "gm_GetNbcKnots");
    }
    // The knots are copied and the array is freed at once, so the failure exits further down have
    // nothing to release.
    std::vector<double> vT(adKnot, adKnot + nKnot);
    void* pvFree = adKnot;
    ax_free(&pvFree);
    if (pv->capacity() == 0)
        pv->reserve(static_cast<size_t>(std::max(4 * nKnot - 2, 4)));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<double> vAt;
    for (int i = 0; i < nKnot; ++i) {
        vAt.push_back(vT[static_cast<size_t>(i)]);
        // A curve with the knots 0 and 1 yields points at 0, 0.5 and 1, and four distinct knots
        // yield seven points. From five knots on, the knots alone are used. Without the midpoints
        // a single-span curve would show only its two ends.
        if (nKnot < 5 && i + 1 < nKnot)
            vAt.push_back(0.5 * (vT[static_cast<size_t>(i)] + vT[static_cast<size_t>(i) + 1]));
    }
    for (double t : vAt) {
        P3 a{};
        if (const int iRc = nwGtPtVc(&zTol, 0, t, pzCurve, a.data(), nullptr, nullptr))
            return ax_Fail(NAME, iRc, "nwGtPtVc");
        pv->push_back(a);
    }
    return 0;
}

// A bilinear net of the plane over its parameter box.
int st_PlaneNet(const NF_PLANE* pzPlane, NF_SURFACE** ppz)
{
    const P3 o = Of(pzPlane->origin), u = Of(pzPlane->u_vec), v = Of(pzPlane->v_vec);
    std::vector<double> vNet;
    // The outer loop runs over u and the inner one over v, which is the order of the control net.
    // The box limits are multiplied by the axes as stored, so the axes must not be normalised
    // here.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const P3 p = o + ((i == 0 ? pzPlane->ubgn : pzPlane->uend) * u) +
                         ((j == 0 ? pzPlane->vbgn : pzPlane->vend) * v);
            vNet.insert(vNet.end(), {p[0], p[1], p[2], 1.0});
        }
    // Two control points per direction with order 2 need four knots. The patch therefore runs over
    // 0 to 1 in u and v, whatever the limits of the plane's box were.
    const double adU[4] = {0, 0, 1, 1};
    if (const int iRc = nfStNURB(2, 2, 2, 2, vNet.data(), adU, adU, ppz))
        return iRc;
    (*ppz)->type = NF_TYPE_GENERAL;
    (*ppz)->uratflg = (*ppz)->vratflg = 0;
    (*ppz)->uclsflg = (*ppz)->vclsflg = 0;
    (*ppz)->upolflg = (*ppz)->vpolflg = 0;
    return 0;
}

// Brings u and then v to order 4, which is degree 3; a direction that is already at 4 or more is
// skipped. The order is read anew for each direction because Reset may have exchanged the surface,
// and a null result without an error keeps the present one.
int st_ElevateDegreeToFour(const double adTol[3], na::SurfaceHolder* pzSurf)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int32_t k = iDir == 0 ? pzSurf->Get()->uord : pzSurf->Get()->vord;
        if (k >= 4)
            continue;
        NF_SURFACE* pzNew = nullptr;
        if (const int iRc = nfDupNbf(&zTol, iDir, 4, pzSurf->Get(), &pzNew)) {
            nfFreNbf(&pzNew);
            return ax_Fail("st_ElevateDegreeToFour", iRc, "nfDupNbf");
        }
        if (pzNew != nullptr)
            pzSurf->Reset(pzNew);
    }
    return 0;
}

// Fits one plane to all points and measures the largest distance from it. Only the copied frame is
// normalised: the side lengths and the net still need the axis lengths of the plane record. vFit
// must not be empty; the caller makes sure of at least three points.
int st_CalculateInitialPlane(const double adTol[3], const std::vector<P3>& vFit, StCandidate* pz)
{
    static const char* const NAME = "st_CalculateInitialPlane";
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = gm_CalcPlaneFromPoints2(adTol, 0, static_cast<int>(vFit.size()), vFit.front().data(),
                                                &pzPlane)) {
        void* pv = pzPlane;
        nfFreGeo(&pv);
        return ax_Fail(NAME, iRc, "gm_CalcPlaneFromPoints2");
    }
    pz->zFrame = {Of(pzPlane->origin), Of(pzPlane->u_vec), Of(pzPlane->v_vec), Of(pzPlane->n_vec)};
    Unit(0.0, &pz->zFrame.e1);
    Unit(0.0, &pz->zFrame.e2);
    Unit(0.0, &pz->zFrame.w);
    double dMax = 0.0;
    for (const P3& p : vFit)
        dMax = std::max(dMax, std::fabs(Dot(p - pz->zFrame.o, pz->zFrame.w)));
    const double dSideU = std::fabs(pzPlane->uend - pzPlane->ubgn) * Len(Of(pzPlane->u_vec));
    const double dSideV = std::fabs(pzPlane->vend - pzPlane->vbgn) * Len(Of(pzPlane->v_vec));
    const double dSmall = std::min(dSideU, dSideV), dLarge = std::max(dSideU, dSideV);
    // The deviation is related to the shorter side, or to the longer one when the points are
    // nearly in a line. Sides of 10 and 4 with a deviation of 0.2 give 0.05. If both sides are 0,
    // the plane gets the worst possible measure.
    const double dSide = dSmall > adTol[0] ? dSmall : dLarge;
    pz->dMaxDist = dMax;
    pz->dRelative = dSide > 0.0 ? dMax / dSide : HUGE_MEASURE;
    const int iRc = st_PlaneNet(pzPlane, &pz->p);
    void* pv = pzPlane;
    // The net holds its own points, so the plane record can go before the return code is looked
    // at, which covers the failure exit too.
    nfFreGeo(&pv);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "nfStNURB");
    return 0;
}

// The circle fit of one frame, as ax_CalcCenterAndRadiusOfCyl gives it.
struct StCircle {
    P3 c{};
    // dOut and dIn are the largest distances of a point outside and inside the circle, both at
    // least 0. a0 to a1 is the angle range, counted from e1 towards e2, and h0 to h1 the height
    // range along w from the frame's origin.
    double r = 0.0, dOut = 0.0, dIn = 0.0, a0 = 0.0, a1 = 0.0, h0 = 0.0, h1 = 0.0;
};

// Projects the points along f.w into the plane of e1 and e2, fits a circle there and carries its
// centre back to space. The deviations cover all points, but the angle and height ranges only the
// first nArc, so shape points do not enlarge the patch. Returns -1 when this frame gives no circle
// or there is no arc point, which lets a caller try another frame, and a positive code for a real
// failure.
int st_CircleInFrame(const double adTol[3], const std::vector<P3>& vPoint, size_t nArc, const StFrame& f,
                     StCircle* pz)
{
    std::vector<double> v2;
    for (const P3& p : vPoint) {
        const P3 d = p - f.o;
        v2.push_back(Dot(d, f.e1));
        v2.push_back(Dot(d, f.e2));
    }
    double adC[2] = {0, 0}, r = 0.0;
    const int iRc = gm_CalcCircleFromPoints(adTol, static_cast<int>(vPoint.size()), v2.data(), adC, &r);
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return ax_Fail("ax_CalcCenterAndRadiusOfCyl", iRc, "gm_CalcCircleFromPoints");
    pz->c = f.o + (adC[0] * f.e1) + (adC[1] * f.e2);
    pz->r = r;
    pz->dOut = pz->dIn = 0.0;
    StAngleRange zAngle;
    double h0 = HUGE_MEASURE, h1 = -HUGE_MEASURE;
    for (size_t i = 0; i < vPoint.size(); ++i) {
        // Components within the parameter tolerance of 0 count as 0, so
        // that an angle of 0 does not come out as a whole turn.
        auto zero = [&](double d) { return std::fabs(d) <= adTol[1] ? 0.0 : d; };
        const double x = zero(v2[2 * i] - adC[0]), y = zero(v2[2 * i + 1] - adC[1]);
        const double d = std::hypot(x, y) - r;
        pz->dOut = std::max(pz->dOut, d);
        pz->dIn = std::max(pz->dIn, -d);
        if (i < nArc) {
            zAngle.Add(std::atan2(y, x));
            const double h = Dot(vPoint[i] - f.o, f.w);
            h0 = std::min(h0, h);
            h1 = std::max(h1, h);
        }
    }
    if (zAngle.bEmpty)
        return -1;
    // Both ends shift by the same whole turns, so that a0 lies in the first turn and the width is
    // kept. The range -1.0 to 0.5 becomes 5.283 to 6.783; a1 may therefore exceed a full turn.
    const double dTurns = std::floor(zAngle.dMin / TWO_PI);
    pz->a0 = zAngle.dMin - dTurns * TWO_PI;
    pz->a1 = zAngle.dMax - dTurns * TWO_PI;
    pz->h0 = h0;
    pz->h1 = h1;
    return 0;
}

// The arc from a0 to a1 at the lowest height as a cubic, swept over the
// height range.
int st_CalcCylinderLikeInitialSurf(const double adTol[3], const StFrame& f, const StCircle& z, NF_SURFACE** ppz)
{
    static const char* const NAME = "st_CalcCylinderLikeInitialSurf";
    const double dAngle = z.a1 - z.a0;
    // One step more than the number of full 30 degree pieces, so no step exceeds 30 degrees and a
    // tiny angle still gets one. An arc of 100 degrees has 4 steps of 25 degrees and 5 points.
    const int nStep = 1 + static_cast<int>(std::floor(dAngle * 180.0 / PI / 30.0));
    const double dStep = dAngle / nStep;
    // z.c lies at height 0 of the frame, so the arc is first moved to the lowest height; the sweep
    // by h1 - h0 then covers the whole height range.
    const P3 c = z.c + (z.h0 * f.w);
    std::vector<double> vPoint;
    for (int k = 0; k <= nStep; ++k) {
        const double a = z.a0 + dStep * k;
        const P3 p = c + ((z.r * std::cos(a)) * f.e1) + ((z.r * std::sin(a)) * f.e2);
        vPoint.insert(vPoint.end(), {p[0], p[1], p[2]});
    }
    // The end tangents point along the circle in the direction of growing angle and are as long as
    // the arc of one step. With radius 2 and a step of 25 degrees that is about 0.873.
    const double dLen = dStep * z.r;
    const P3 t0 = (dLen * -std::sin(z.a0)) * f.e1 + (dLen * std::cos(z.a0)) * f.e2;
    const P3 t1 = (dLen * -std::sin(z.a1)) * f.e1 + (dLen * std::cos(z.a1)) * f.e2;
    const double adVec[6] = {t0[0], t0[1], t0[2], t1[0], t1[1], t1[2]};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zArc;
    if (const int iRc = nwNbPspt(&zTol, 3, 4, nStep + 1, vPoint.data(), adVec, zArc.Out()))
        return ax_Fail(NAME, iRc, "nwNbPspt");
    zArc.Get()->dim = 3;
    zArc.Get()->ratflg = 0;
    const P3 h = (z.h1 - z.h0) * f.w;
    const double adH[3] = {h[0], h[1], h[2]};
    if (const int iRc = nfSweepf(&zTol, zArc.Get(), adH, ppz))
        return ax_Fail(NAME, iRc, "nfSweepf");
    (*ppz)->type = NF_TYPE_GENERAL;
    (*ppz)->uratflg = (*ppz)->vratflg = 0;
    return 0;
}

// Corners of the trimming chain and the plane most nearly perpendicular to
// their normals; false when there is none.
int st_EstimateNormalVector(double dTol, const std::vector<P3>& vN, P3* pzNormal, P3* pzU)
{
    // Adds up the products of each normal with itself, so the sign of a normal does not matter. A
    // vector perpendicular to all normals is mapped to 0 by this matrix.
    P3 M[3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (const P3& n : vN)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                M[r][c] += n[r] * n[c];
    int m = -1;
    double dBest = HUGE_MEASURE;
    P3 N{};
    // Each pair of rows proposes its cross product, and the one the matrix shortens most wins.
    // Normals (1,0,0) and (0,1,0) leave only the pair of the first two rows and give N = (0,0,1)
    // and u = (1,0,0). If all normals are parallel, every cross product vanishes and the answer is
    // -1, which the caller takes as no frame.
    for (int k = 0; k < 3; ++k) {
        P3 c = Cross(M[(k + 1) % 3], M[(k + 2) % 3]);
        if (!Unit(dTol, &c))
            continue;
        const double s = Len(P3{Dot(M[0], c), Dot(M[1], c), Dot(M[2], c)});
        if (s < dBest) {
            dBest = s;
            m = k;
            N = c;
        }
    }
    if (m < 0)
        return -1;
    P3 u = Len(M[m]) > Len(M[(m + 1) % 3]) ? M[m] : M[(m + 1) % 3];
    if (!Unit(dTol, &u))
        return -2;
    if (!Unit(dTol, &N))
        return -3;
    *pzNormal = N;
    *pzU = u;
    return 0;
}

// Walks the trimming curves as a closed chain, collects the normals at its corners and derives
// from them a frame whose w is as perpendicular to these normals as possible. Code 0 with *pbMade
// false means that the chain does not define such a frame; only failing calculations give an
// error.
int st_CalcPlaneFromTrimCurve(const double adTol[3], int nTrim, NW_CURVE* const* apzTrim, StFrame* pzFrame,
                              bool* pbMade)
{
    static const char* const NAME = "st_CalcPlaneFromTrimCurve";
    *pbMade = false;
    if (nTrim < 2)
        return 0;
    double dCoinc = ModelTol(0);
    double dOrg = 0.0;
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) == 0)
        dCoinc = std::max(dCoinc, dOrg);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    struct End {
        P3 p, t;
    };
    // Gives the end points and unit tangents of a curve in the direction of travel: for a reversed
    // curve the ends change places and the tangents change sign.
    auto ends = [&](const NW_CURVE* c, bool bReverse, End* pStart, End* pEnd) {
        const double t0 = c->knot[0], t1 = c->knot[c->ncpnt + c->mord - 1];
        P3 a{}, da{}, b{}, db{};
        if (nwGtPtVc(&zTol, 1, t0, c, a.data(), da.data(), nullptr) != 0 ||
            nwGtPtVc(&zTol, 1, t1, c, b.data(), db.data(), nullptr) != 0)
            return false;
        Unit(0.0, &da);
        Unit(0.0, &db);
        *pStart = bReverse ? End{b, -1.0 * db} : End{a, da};
        *pEnd = bReverse ? End{a, -1.0 * da} : End{b, db};
        return true;
    };
    std::vector<P3> vCorner, vNormal;
    std::vector<bool> vReversed(static_cast<size_t>(nTrim), false);
    for (int i = 0; i < nTrim; ++i) {
        const int j = (i + 1) % nTrim;
        End s0, e0, s1, e1;
        if (!ends(apzTrim[i], vReversed[static_cast<size_t>(i)], &s0, &e0) || !ends(apzTrim[j], false, &s1, &e1))
            return ax_Fail(NAME, 1, "nwGtPtVc");
        // If the next curve does not start where this one ends but its far end fits, it is marked
        // as reversed. The mark is used again when that curve becomes the current one, so the
        // chain must be walked in order. The first curve keeps its direction.
        if (Len(e0.p - s1.p) > dCoinc && j != 0) {
            End s2, e2;
            if (ends(apzTrim[j], true, &s2, &e2) && Len(e0.p - s2.p) <= dCoinc) {
                vReversed[static_cast<size_t>(j)] = true;
                s1 = s2;
            }
        } else if (j == 0 && vReversed[0]) {
            End s2, e2;
            ends(apzTrim[0], true, &s2, &e2);
            s1 = s2;
        }
        P3 n = Cross(e0.t, s1.t);
        const double dSin = Len(n);
        const double dAngle = std::atan2(dSin, Dot(e0.t, s1.t));
        // Only a real turn counts as a corner. A smooth joint has an angle near 0, and tangents
        // that point back against each other have a sine near 0 and no usable normal.
        if (dSin > adTol[1] && dAngle >= 0.08726646259971647 && Unit(adTol[1], &n)) {
            vCorner.push_back(s1.p);
            vNormal.push_back(n);
        }
    }
    if (vCorner.size() < 2)
        return 0;
    P3 N{}, u{};
    const int iRc = st_EstimateNormalVector(adTol[1], vNormal, &N, &u);
    if (iRc == -1)
        return 0;
    if (iRc != 0)
        return ax_Fail(NAME, 41, "st_EstimateNormalVector");
    P3 o{0, 0, 0};
    for (const P3& p : vCorner)
        o = o + p;
    o = (1.0 / static_cast<double>(vCorner.size())) * o;
    *pzFrame = {o, u, Cross(u, N), N};
    // The dot product projection needs a frame in which u is perpendicular
    // to the normal.
    pzFrame->e1 = Cross(pzFrame->e2, N);
    if (!Unit(adTol[1], &pzFrame->e1) || !Unit(adTol[1], &pzFrame->e2))
        return 0;
    NF_PLANE* pzPlane = nullptr;
    const double adO[3] = {o[0], o[1], o[2]}, adU[3] = {pzFrame->e1[0], pzFrame->e1[1], pzFrame->e1[2]},
                 adV[3] = {pzFrame->e2[0], pzFrame->e2[1], pzFrame->e2[2]}, adN[3] = {N[0], N[1], N[2]};
    if (ac_CreatePlane(adO, adU, adV, adN, 0.0, 1.0, 0.0, 1.0, &pzPlane) != 0) {
        void* pv = pzPlane;
        nfFreGeo(&pv);
        return ax_Fail(NAME, 42, "ac_CreatePlane");
    }
    void* pv = pzPlane;
    nfFreGeo(&pv);
    *pbMade = true;
    return 0;
}

// Points closer to the axis than half the radius.
bool st_NearAxis(const std::vector<P3>& vPoint, size_t nFrom, const P3& c, const P3& w, double r)
{
    for (size_t i = nFrom; i < vPoint.size(); ++i) {
        const P3 d = vPoint[i] - c;
        // Removing the part along w leaves the offset from the axis, so the height of a point
        // plays no role. w must have unit length.
        const P3 q = d - (Dot(d, w) * w);
        if (Len(q) < 0.5 * r)
            return true;
    }
    return false;
}

// Fits a circle in up to four frames and builds a surface only for the best one. When no frame
// gives a usable cylinder the result is 0 with pz->p still null, and the caller stays with the
// plane.
int st_CalculateInitialCylinder(const double adTol[3], const std::vector<P3>& vFit, size_t nTrimPoint,
                                bool bShapeIncluded, int bClosure, const StFrame& zPlane, int nTrim,
                                NW_CURVE* const* apzTrim, StCandidate* pz)
{
    static const char* const NAME = "st_CalculateInitialCylinder";
    // The plane's frame in its three cyclic orders, so that each of its axes serves once as the
    // cylinder axis. The corners of the trimming curves may add a fourth direction; if they give
    // none or fail, the error stack is cleared and the three remain.
    std::vector<StFrame> vFrame = {zPlane,
                                   {zPlane.o, zPlane.e2, zPlane.w, zPlane.e1},
                                   {zPlane.o, zPlane.w, zPlane.e1, zPlane.e2}};
    StFrame zTrim;
    bool bMade = false;
    if (st_CalcPlaneFromTrimCurve(adTol, nTrim, apzTrim, &zTrim, &bMade) == 0 && bMade)
        vFrame.push_back(zTrim);
    else
        erClear();
    struct Good {
        size_t i;
        StCircle z;
        double dRel;
    };
    std::vector<Good> vAll;
    for (size_t i = 0; i < vFrame.size(); ++i) {
        StCircle z;
        const int iRc = st_CircleInFrame(adTol, vFit, nTrimPoint, vFrame[i], &z);
        if (iRc < 0)
            continue;
        if (iRc > 0)
            return ax_Fail(NAME, iRc, "ax_CalcCenterAndRadiusOfCyl");
        if (!(z.r > adTol[1]))
            continue;
        // With the closure flag set, a cylinder that closes or nearly closes is refused. The test
        // takes the length of the open arc: radius 10 and a range of 6.28 leave 0.0032 * 10, about
        // 0.032, which must be at least adTol[0].
        if (bClosure != 0 && (TWO_PI - (z.a1 - z.a0)) * z.r < adTol[0])
            continue;
        if (bShapeIncluded && st_NearAxis(vFit, nTrimPoint, z.c, vFrame[i].w, z.r))
            continue;
        // A deviation to the outside counts half as much as one to the inside. With radius 10,
        // dOut = 1 and dIn = 0.6 give 0.05 and 0.06, so the relative deviation is 0.06.
        vAll.push_back({i, z, std::max(z.dOut / (2.0 * z.r), z.dIn / z.r)});
    }
    if (vAll.empty())
        return 0;
    const size_t nGood =
        static_cast<size_t>(std::count_if(vAll.begin(), vAll.end(), [](const Good& g) { return g.dRel < 0.075; }));
    const Good* pzWin = nullptr;
    for (const Good& g : vAll) {
        // With fewer than two good fits the smallest relative deviation wins. With two or more,
        // the smallest distance among the good ones decides: radius 10 with dIn 0.5 beats radius
        // 100 with dIn 1, although their relative values are 0.05 and 0.01. On a tie the earlier
        // frame stays. pzWin points into vAll, which must not grow any more.
        if (nGood < 2) {
            if (pzWin == nullptr || g.dRel < pzWin->dRel)
                pzWin = &g;
        } else if (g.dRel < 0.075 &&
                   (pzWin == nullptr || std::max(g.z.dOut, g.z.dIn) < std::max(pzWin->z.dOut, pzWin->z.dIn))) {
            pzWin = &g;
        }
    }
    const StFrame& f = vFrame[pzWin->i];
    if (const int iRc = st_CalcCylinderLikeInitialSurf(adTol, f, pzWin->z, &pz->p))
        return ax_Fail(NAME, iRc, "st_CalcCylinderLikeInitialSurf");
    pz->dRelative = pzWin->dRel;
    pz->dMaxDist = std::max(pzWin->z.dOut, pzWin->z.dIn);
    pz->zFrame = f;
    return 0;
}

// Fits a sphere and cuts a patch from it with w as the polar axis. An unsuitable sphere is not an
// error: the function returns 0 and leaves pz->p null. Only failures in building the patch are
// reported.
int st_CalculateInitialSphere(const double adTol[3], const std::vector<P3>& vFit, size_t nTrimPoint,
                              bool bShapeIncluded, const P3& w, StCandidate* pz)
{
    static const char* const NAME = "st_CalculateInitialSphere";
    double adC[3] = {0, 0, 0}, R = 0.0;
    if (gm_CalcSphereFromPoints(adTol, static_cast<int>(vFit.size()), vFit.front().data(), adC, &R) != 0) {
        erClear();
        return 0;
    }
    if (R < adTol[1])
        return 0;
    const P3 c = Of(adC);
    P3 u{}, v{};
    st_AxesAround(w, &u, &v);
    StAngleRange zLon;
    double dLat0 = 4.0 * PI, dLat1 = -4.0 * PI;
    auto zero = [&](double x) { return std::fabs(x) <= adTol[1] ? 0.0 : x; };
    // Only the trimming points, which come first, set the limits of the patch; the deviations
    // further down cover every point.
    for (size_t i = 0; i < nTrimPoint; ++i) {
        P3 d = vFit[i] - c;
        if (!Unit(adTol[1], &d))
            continue;
        const double x = Dot(d, u), y = Dot(d, v);
        // d has unit length here. Close to the polar axis x and y are both tiny and the longitude
        // means nothing, so such a point adds only its latitude.
        if (std::fabs(x) > adTol[2] || std::fabs(y) > adTol[2])
            zLon.Add(std::atan2(zero(y), zero(x)));
        const double l = std::hypot(x, y), h = Dot(d, w);
        if (std::fabs(h) > adTol[2] || l > adTol[2]) {
            // The latitude is counted from w and not from the equator: 0 in the direction of w, PI
            // / 2 at the equator and PI on the opposite side.
            const double dLat = std::fabs(std::atan2(zero(l), zero(h)));
            dLat0 = std::min(dLat0, dLat);
            dLat1 = std::max(dLat1, dLat);
        }
    }
    if (zLon.bEmpty || dLat0 > dLat1)
        return 0;
    double dOut = 0.0, dIn = 0.0;
    for (const P3& p : vFit) {
        const double d = Len(p - c) - R;
        dOut = std::max(dOut, d);
        dIn = std::max(dIn, -d);
    }
    const double dTurns = std::floor(zLon.dMin / TWO_PI);
    double a0 = zLon.dMin - dTurns * TWO_PI, a1 = zLon.dMax - dTurns * TWO_PI;
    const double dCoinc = ModelTol(0);
    // The angle whose arc on the sphere is dCoinc long, used as a margin around the points.
    // Longitudes are widened only while the patch stays open, and each latitude only while it
    // stays clear of its pole. With dCoinc 0.001 and radius 50 the margin is 0.00002.
    const double m = dCoinc / R;
    if (a1 - a0 + 2.0 * m < TWO_PI) {
        a0 -= m;
        a1 += m;
    }
    if (dLat0 - m > 0.0)
        dLat0 -= m;
    if (dLat1 + m < PI)
        dLat1 += m;
    const double dLon = a1 - a0;
    // No side of the patch may shrink below the coincidence tolerance: the meridian, the longitude
    // range at the equator and the parallels at both latitude limits, whose radius is R times the
    // sine. A patch that reaches a pole has a parallel of length 0 and is dropped.
    if ((dLat1 - dLat0) * R < dCoinc || dLon * R < dCoinc || std::sin(dLat0) * R * dLon < dCoinc ||
        std::sin(PI - dLat1) * R * dLon < dCoinc)
        return 0;
    if (bShapeIncluded) {
        for (size_t i = nTrimPoint; i < vFit.size(); ++i)
            if (Len(vFit[i] - c) < 0.5 * R)
                return 0;
    }
    // The meridian arc at the first longitude, turned about w.
    const P3 r0 = (std::cos(a0) * u) + (std::sin(a0) * v);
    NW_CIRCLE* pzArc = nullptr;
    const double adW[3] = {w[0], w[1], w[2]}, adR[3] = {r0[0], r0[1], r0[2]};
    // The arc is laid out with w as its first axis, so its angles are the latitudes found above.
    // Turning it about w by dLon then gives the patch.
    if (const int iRc = ac_CreateCircle(adC, adW, adR, R, dLat0, dLat1, &pzArc)) {
        void* pv = pzArc;
        nwFreGeo(&pv);
        return ax_Fail(NAME, iRc, "ac_CreateCircle");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zMeridian;
    const int iArc = nwCircleToNURB(&zTol, adTol[0], pzArc, zMeridian.Out());
    void* pv = pzArc;
    nwFreGeo(&pv);
    if (iArc != 0)
        return ax_Fail(NAME, iArc, "nwCircleToNURB");
    na::SurfaceHolder zPatch;
    if (const int iRc = nfRvlNbs(&zTol, adC, adW, dLon, zMeridian.Get(), zPatch.Out()))
        return ax_Fail(NAME, iRc, "nfRvlNbs");
    zPatch.Get()->type = NF_TYPE_GENERAL;
    int iUPole = 0, iVPole = 0;
    // A pole in either direction, or a check that fails, discards the sphere without an error.
    if (gm_CheckNbfPole2(adTol, zPatch.Get(), 1, &iUPole, &iVPole) != 0 || iUPole > 0 || iVPole > 0) {
        erClear();
        return 0;
    }
    pz->p = zPatch.Release();
    pz->dRelative = std::max(dOut / (2.0 * R), dIn / R);
    pz->dMaxDist = std::max(dOut, dIn);
    return 0;
}

int st_DetermineInitialSurfaceFromCurves(const double adTol[3], int bClosure, int nShape, NW_CURVE* const* apzShape,
                                         int nTrim, NW_CURVE* const* apzTrim, int bElevate, bool bAllPoints,
                                         int bNoCylinder, int bTrySphere, NF_SURFACE** ppzOut, double* pdMaxDist,
                                         int* piKind)
{
    static const char* const NAME = "st_DetermineInitialSurfaceFromCurves";
    std::vector<P3> vPoint;
    for (int i = 0; i < nTrim; ++i)
        if (const int iRc = st_AddSamplePoints(adTol, apzTrim[i], &vPoint))
            return ax_Fail(NAME, iRc, "st_AddSamplePoints");
    const size_t nTrimPoint = vPoint.size();
    for (int i = 0; i < nShape; ++i)
        if (const int iRc = st_AddSamplePoints(adTol, apzShape[i], &vPoint))
            return ax_Fail(NAME, iRc, "st_AddSamplePoints");
    const bool bShape = bAllPoints && vPoint.size() > nTrimPoint;
    // The trimming points were added first, so cutting the list at nTrimPoint removes exactly the
    // shape points. The count must be taken before the shape curves are sampled.
    const std::vector<P3> vFit(vPoint.begin(), bAllPoints ? vPoint.end() : vPoint.begin() + nTrimPoint);
    if (vFit.size() < 3)
        return ax_Fail(NAME, 2, "too few points");
    StCandidate zPlane;
    if (const int iRc = st_CalculateInitialPlane(adTol, vFit, &zPlane))
        return ax_Fail(NAME, iRc, "st_CalculateInitialPlane");
    StCandidate* pzCurrent = &zPlane;
    int iKind = AX_INITIAL_PLANE;
    StCandidate zCylinder, zSphere;
    // A plane within the distance tolerance is final. Otherwise the cylinder replaces it only if
    // its relative deviation is smaller, since the plain distance would not allow for the size of
    // the shape.
    if (bNoCylinder == 0 && zPlane.dMaxDist > adTol[2]) {
        if (const int iRc = st_CalculateInitialCylinder(adTol, vFit, std::min(nTrimPoint, vFit.size()), bShape,
                                                        bClosure, zPlane.zFrame, nTrim, apzTrim, &zCylinder))
            return ax_Fail(NAME, iRc, "st_CalculateInitialCylinder");
        if (zCylinder.p != nullptr && zCylinder.dRelative < zPlane.dRelative) {
            pzCurrent = &zCylinder;
            iKind = AX_INITIAL_CYLINDER;
        }
        // The sphere takes its polar axis from the cylinder's frame and is therefore tried only if
        // a cylinder was built, even one that lost to the plane. It has to beat the current choice
        // in both the relative and the plain deviation.
        if (bTrySphere != 0 && zCylinder.p != nullptr && pzCurrent->dMaxDist > adTol[2]) {
            if (const int iRc = st_CalculateInitialSphere(adTol, vFit, std::min(nTrimPoint, vFit.size()), bShape,
                                                          zCylinder.zFrame.w, &zSphere))
                return ax_Fail(NAME, iRc, "st_CalculateInitialSphere");
            if (zSphere.p != nullptr && zSphere.dRelative < pzCurrent->dRelative &&
                zSphere.dMaxDist < pzCurrent->dMaxDist) {
                pzCurrent = &zSphere;
                iKind = AX_INITIAL_SPHERE;
            }
        }
    }
    na::SurfaceHolder zSurf(pzCurrent->p);
    // The holder owns the surface now; without the null the candidate's destructor would free it a
    // second time.
    pzCurrent->p = nullptr;
    const double dExtend = 0.5 * pzCurrent->dMaxDist;
    for (int iSide = 1; iSide <= 4; ++iSide) {
        NF_SURFACE* pzExt = nullptr;
        // The sides are extended one after the other, each on the result of the previous ones. A
        // side that cannot be extended gives a warning and is left as it is.
        if (gm_ExtendSurface(adTol, zSurf.Get(), iSide, dExtend, &pzExt) != 0 || pzExt == nullptr) {
            nfFreNbf(&pzExt);
            ax_Warn(NAME, 0, "gm_ExtendSurface");
            continue;
        }
        if (iKind == AX_INITIAL_SPHERE) {
            int iUPole = 0, iVPole = 0;
            if (gm_CheckNbfPole2(adTol, pzExt, 1, &iUPole, &iVPole) != 0) {
                nfFreNbf(&pzExt);
                return ax_Fail(NAME, 24, "gm_CheckNbfPole2");
            }
            // A sphere patch extended as far as its pole would degenerate there, so this extension
            // is thrown away and the side stays short.
            if (iUPole > 0 || iVPole > 0) {
                nfFreNbf(&pzExt);
                continue;
            }
        }
        zSurf.Reset(pzExt);
    }
    if (bElevate != 0)
        if (const int iRc = st_ElevateDegreeToFour(adTol, &zSurf))
            return ax_Fail(NAME, iRc, "st_ElevateDegreeToFour");
    *ppzOut = zSurf.Release();
    if (pdMaxDist != nullptr)
        *pdMaxDist = pzCurrent->dMaxDist;
    if (piKind != nullptr)
        *piKind = iKind;
    return 0;
}

int st_Copy(const NF_SURFACE* p, NF_SURFACE** ppz) { return nfCpyNbf(p, ppz); }

// Draws the surface towards the curves with at most nTrial trials. Without curves the result is a
// copy, so the caller owns a new surface in either case.
int st_FitRoughly(const double adTol[3], const NF_SURFACE* pzSurface, int nCurve, NW_CURVE* const* apzCurve,
                  int nTrial, double dStep, NF_SURFACE** ppzOut)
{
    static const char* const NAME = "st_FitRoughly";
    if (nCurve <= 0)
        return st_Copy(pzSurface, ppzOut) == 0 ? 0 : ax_Fail(NAME, 20, "Could not fit");
    int nSaved = 0;
    // The number of trials is a setting shared by all fits. It is saved and put back right after
    // the call, before any return, so that later fits do not inherit it.
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&nSaved);
    gm_SetMaxTrial4FittingSurfaceToConstraintCurves(nTrial);
    double dFirst = 0.0, dFinal = 0.0;
    const int iRc = gm_FitSurfaceToCurves4(adTol, adTol[2], -1.0, pzSurface, nCurve, apzCurve, dStep, 0, 0, 0, 1, 0,
                                           0.0, ppzOut, nullptr, &dFirst, &dFinal, nullptr);
    gm_SetMaxTrial4FittingSurfaceToConstraintCurves(nSaved);
    // -1 means that the input is kept, so a copy of it is handed out. For other codes only the
    // surface decides: if there is one it is accepted, and errors of a negative code are cleared.
    if (iRc == -1) {
        nfFreNbf(ppzOut);
        if (st_Copy(pzSurface, ppzOut) != 0)
            return ax_Fail(NAME, 20, "Could not fit");
        return 0;
    }
    if (iRc < 0)
        erClear();
    if (*ppzOut == nullptr)
        return ax_Fail(NAME, 20, "Could not fit");
    return 0;
}

// Runs a rough fit with two trials and then the real one against the model tolerance of index 2.
// The result is 0 with a surface and its deviation, a positive code for a failure, or the fit's
// own negative code, in which case no surface is handed out.
int st_FitToTrimming(const double adTol[3], double dTarget, const NF_SURFACE* pzSurface, int nCurve,
                     NW_CURVE* const* apzCurve, StCallbackGuard* pzCallback, int iOption, NF_SURFACE** ppzOut,
                     double* pdDeviation)
{
    static const char* const NAME = "st_FitToTrimming";
    *pdDeviation = 0.0;
    if (nCurve <= 0)
        return st_Copy(pzSurface, ppzOut) == 0 ? 0 : ax_Fail(NAME, 1, "nfCpyNbf");
    const double dFit = ModelTol(2);
    na::SurfaceHolder zRough;
    if (const int iRc = st_FitRoughly(adTol, pzSurface, nCurve, apzCurve, 2, 0.2, zRough.Out()))
        return ax_Fail(NAME, iRc, "st_FitRoughly");
    // The callback returns only now, so that the long final fit can be interrupted while the steps
    // before it cannot. Calls for the shape curves pass null and leave it switched off.
    if (pzCallback != nullptr && !pzCallback->bRestored) {
        ax_SetInterruptCallback(pzCallback->pf);
        pzCallback->bRestored = true;
    }
    na::SurfaceHolder zOut, zBest;
    double dFirst = 0.0, dFinal = 0.0, dBest = 0.0;
    const int iRc = gm_FitSurfaceToCurves4(adTol, dFit, dTarget, zRough.Get(), nCurve, apzCurve, 0.0, 0, 0, 0, iOption,
                                           0, 0.0, zOut.Out(), zBest.Out(), &dFirst, &dFinal, &dBest);
    if (iRc == 0) {
        *ppzOut = zOut.Release();
        *pdDeviation = dFinal;
        return 0;
    }
    // The rough surface needs no further fit, so a copy of it is the result and its deviation is
    // the one measured at the start.
    if (iRc == -1) {
        *pdDeviation = dFirst;
        return st_Copy(zRough.Get(), ppzOut) == 0 ? 0 : ax_Fail(NAME, 2, "nfCpyNbf");
    }
    // These codes may still come with a usable surface. The last one is taken if its deviation is
    // below the model tolerance of index 0.
    if (iRc == -2 || iRc == -3 || iRc == -100) {
        if (zOut.Get() != nullptr && dFinal < ModelTol(0)) {
            erClear();
            *ppzOut = zOut.Release();
            *pdDeviation = dFinal;
            return 0;
        }
        // The best surface on the way counts only if the caller allows more than the fit
        // tolerance. With a target of 0.1, a fit tolerance of 0.01 and a best deviation of 0.05 it
        // is accepted; a target of -1.0 never gets here.
        if (dTarget > dFit && zBest.Get() != nullptr && dBest < dTarget) {
            erClear();
            *ppzOut = zBest.Release();
            *pdDeviation = dBest;
            return 0;
        }
        return iRc;
    }
    return ax_Fail(NAME, 3, "gm_FitSurfaceToCurves4");
}

} // namespace

int ax_CalcCenterAndRadiusOfCyl(const double adTol[3], int nPoint, int nArc, const double* adPoints,
                                const NF_PLANE* pzPlane, double adCentre[3], double* pdRadius, double* pdOutside,
                                double* pdInside, double* pdStartAngle, double* pdEndAngle, double* pdLowHeight,
                                double* pdHighHeight)
{
    static const char* const NAME = "ax_CalcCenterAndRadiusOfCyl";
    if (adTol == nullptr || adPoints == nullptr || pzPlane == nullptr || adCentre == nullptr || pdRadius == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    StFrame f{Of(pzPlane->origin), Of(pzPlane->u_vec), Of(pzPlane->v_vec), Of(pzPlane->n_vec)};
    // The axes of a plane record may have any length, but the circle fit measures along unit axes.
    // An axis shorter than the parameter tolerance is refused.
    if (!Unit(adTol[1], &f.e1) || !Unit(adTol[1], &f.e2) || !Unit(adTol[1], &f.w))
        return ax_Fail(NAME, 2, "plane axes");
    std::vector<P3> v;
    for (int i = 0; i < nPoint; ++i)
        v.push_back(Of(adPoints + 3 * i));
    StCircle z;
    // nArc is limited to the range 0 to nPoint. With 0 there is no angle range and the answer is
    // -1; the outputs are not written in that case.
    const int iRc = st_CircleInFrame(adTol, v, static_cast<size_t>(std::clamp(nArc, 0, nPoint)), f, &z);
    if (iRc != 0)
        return iRc;
    for (int c = 0; c < 3; ++c)
        adCentre[c] = z.c[static_cast<size_t>(c)];
    *pdRadius = z.r;
    for (auto [pd, d] : {std::pair<double*, double>{pdOutside, z.dOut}, {pdInside, z.dIn}, {pdStartAngle, z.a0},
                         {pdEndAngle, z.a1}, {pdLowHeight, z.h0}, {pdHighHeight, z.h1}})
        if (pd != nullptr)
            *pd = d;
    return 0;
}

int ax_DetermineInitialSurfaceFromCurves(const double adTol[3], int bClosure, int nShape, NW_CURVE* const* apzShape,
                                         int nTrim, NW_CURVE* const* apzTrim, int bElevate, int bNoCylinder,
                                         NF_SURFACE** ppzOut, double* pdDeviation)
{
    if (adTol == nullptr || ppzOut == nullptr)
        return ax_Fail("ax_DetermineInitialSurfaceFromCurves", 1, "NULL pointer");
    // Always fits the trimming and shape points together and does not try a sphere.
    return st_DetermineInitialSurfaceFromCurves(adTol, bClosure, nShape, apzShape, nTrim, apzTrim, bElevate, true,
                                                bNoCylinder, 0, ppzOut, pdDeviation, nullptr);
}

int ax_DetermineInitialSurfaceFromCurves(const double adTol[3], int nShape, NW_CURVE* const* apzShape, int nTrim,
                                         NW_CURVE* const* apzTrim, int bElevate, NF_SURFACE** ppzOut,
                                         double* pdDeviation)
{
    return ax_DetermineInitialSurfaceFromCurves(adTol, 0, nShape, apzShape, nTrim, apzTrim, bElevate, 0, ppzOut,
                                                pdDeviation);
}

int ax_CalcRectSurfaceFromCurves2(const double adTol[3], double dTarget, int iMode, int nShape,
                                  NW_CURVE* const* apzShape, int nTrim, NW_CURVE* const* apzTrim, int bNoCylinder,
                                  int bTrySphere, int bClosure, int iFitOption, NF_SURFACE** ppzOut,
                                  double* pdDeviation, int* piKind)
{
    static const char* const NAME = "ax_CalcRectSurfaceFromCurves2";
    if (ppzOut == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Must stand before the first calculation: it switches the interrupt callback off, and its
    // destructor covers every early return below.
    StCallbackGuard zCallback;
    na::SurfaceHolder zInitial;
    int iKind = 0;
    double dMax = 0.0;
    // Mode 0 also keeps the shape curves out of the first surface: iMode != 0 decides whether
    // their points are fitted along with the trimming points.
    if (st_DetermineInitialSurfaceFromCurves(adTol, bClosure, nShape, apzShape, nTrim, apzTrim, 1, iMode != 0,
                                             bNoCylinder, bTrySphere, zInitial.Out(), &dMax, &iKind) != 0)
        return ax_Fail(NAME, 11, "st_DetermineInitialSurfaceFromCurves");
    // Written as soon as the kind is known, so it is set even if a later step fails.
    if (piKind != nullptr)
        *piKind = iKind;
    int iU = 0, iV = 0;
    if (gm_CheckNbfRational(adTol, zInitial.Get(), &iU, &iV) != 0)
        return ax_Fail(NAME, 23, "gm_CheckNbfRational");
    if (iU == 1 || iV == 1) {
        // A negative answer hands out a copy, which stands.
        NF_SURFACE* pzApx = nullptr;
        if (mkApNb38(adTol, zInitial.Get(), &pzApx) > 0 || pzApx == nullptr) {
            nfFreNbf(&pzApx);
            return ax_Fail(NAME, 24, "mkApNb38");
        }
        zInitial.Reset(pzApx);
        // The approximation has replaced the surface that was raised to order 4 before, so the
        // order has to be secured again.
        if (st_ElevateDegreeToFour(adTol, &zInitial) != 0)
            return ax_Fail(NAME, 25, "st_ElevateDegreeToFour");
    }
    na::SurfaceHolder zRough;
    // Mode 0 ignores the shape curves, a negative mode runs the full two-stage fit to them, and a
    // positive mode is itself the number of trials for one rough fit.
    if (iMode == 0) {
        if (st_Copy(zInitial.Get(), zRough.Out()) != 0)
            return ax_Fail(NAME, 12, "nfCpyNbf");
    } else if (iMode < 0) {
        double dDev = 0.0;
        const int iRc = st_FitToTrimming(adTol, -1.0, zInitial.Get(), nShape, apzShape, nullptr, iFitOption,
                                         zRough.Out(), &dDev);
        if (iRc > 0)
            return ax_Fail(NAME, 13, "st_FitToTrimming");
        if (iRc < 0)
            return iRc;
    } else {
        int32_t nU = 0, nV = 0;
        if (nfGetInt(zInitial.Get(), nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 21, "nfGetInt");
        const double dStep = nU >= 5 || nV >= 5 ? 0.2 : 0.05;
        if (st_FitRoughly(adTol, zInitial.Get(), nShape, apzShape, iMode, dStep, zRough.Out()) != 0)
            return ax_Fail(NAME, 14, "st_FitRoughly");
    }
    na::SurfaceHolder zApx;
    const int iApx = mkApNb38(adTol, zRough.Get(), zApx.Out());
    // A negative answer means that the approximation brought nothing new, and a copy of the rough
    // surface goes on. A positive one is a failure.
    if (iApx < 0) {
        zApx.Reset();
        if (st_Copy(zRough.Get(), zApx.Out()) != 0)
            return ax_Fail(NAME, 15, "nfCpyNbf");
    } else if (iApx > 0) {
        return ax_Fail(NAME, 16, "mkApNb38");
    }
    double dDev = 0.0;
    // This is the only call that passes the guard, so the user's callback is active during this
    // fit alone.
    const int iRc = st_FitToTrimming(adTol, dTarget, zApx.Get(), nTrim, apzTrim, &zCallback, iFitOption, ppzOut, &dDev);
    if (iRc > 0)
        return ax_Fail(NAME, 17, "st_FitToTrimming");
    // A negative code, for instance after an interrupted fit, goes to the caller unchanged so that
    // it can be told from the positive failures.
    if (iRc < 0)
        return iRc;
    if (pdDeviation != nullptr)
        *pdDeviation = dDev;
    return 0;
}

int ax_CalcRectSurfaceFromCurves(const double adTol[3], int iMode, int nShape, NW_CURVE* const* apzShape, int nTrim,
                                 NW_CURVE* const* apzTrim, NF_SURFACE** ppzOut)
{
    // The target -1.0 switches off the acceptance of a looser fit. Cylinders are allowed, while
    // the sphere, the closure test and the extra outputs are not used.
    return ax_CalcRectSurfaceFromCurves2(adTol, -1.0, iMode, nShape, apzShape, nTrim, apzTrim, 0, 0, 0, 0, ppzOut,
                                         nullptr, nullptr);
}
