/*
 * Turns a passing-point table into one order 4 curve, cutting it where the points run onto or off
 * the surface boundary. uvMkNubs has uvBrkPpByBnd flag the points and copy the runs into tables of
 * their own, then calls ap_MkNubs for the whole table or for each piece and joins the piece curves
 * with uvConcat. ap_MkNubs picks a line, a three-point curve or a spline by the point count and
 * falls back to the line when the spline fails. Neighbouring pieces share their boundary point,
 * and so its parameter, which lets the curves be joined.
 */
#include "nurbs/uv/uvMkNubs.h"

#include "nurbs/nw/nw_elevate.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_memory.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

using zb::Fail;

// Upper limit on the sweeps of the iterative solve in ap_MkNubs4, so a system that does not settle
// still ends.
const int kMaxSweep = 100;

ZB_TOL ThreadTol()
{
    return ZB_TOL{zbGetPntTol(), zbGetUflTol(), zbGetFitTol()};
}

// (u, v, 0, 1) quadruples of the construction routines.
void Quad(double* ad, double u, double v)
{
    ad[0] = u;
    ad[1] = v;
    ad[2] = 0.0;
    ad[3] = 1.0;
}

} // namespace

// Draws the straight line from the first to the last point over their parameters and brings it to
// order 4, matching the curves of the other builders. Points in between are ignored, which makes
// it usable as a fallback for a table of two or more points.
extern "C" int ap_MkNubs2(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "ap_MkNubs2";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr || pzTable->npnt < 2)
        return Fail(kName, AP_MKNUBS2_RC_INPUT, "illegal inputs ( pass0 = NULL ).");
    const UV_PASS_POINT* p0 = uvPassPoint(pzTable, 0);
    const UV_PASS_POINT* p1 = uvPassPoint(pzTable, pzTable->npnt - 1);
    double adCpt[8];
    Quad(adCpt, p0->u, p0->v);
    Quad(adCpt + 4, p1->u, p1->v);
    const double adKnot[4] = {p0->s, p0->s, p1->s, p1->s};
    uv::CurveHolder zCurve;
    if (nwStNURB2(2, 2, adCpt, adKnot, 2, 0, zCurve.Out()) != 0)
        return Fail(kName, AP_MKNUBS2_RC_BUILD, "err in nwStNURB2().");
    const ZB_TOL zTol = ThreadTol();
    // nwDupNbs gets the address of the pointer, so the holder gives up the curve first. From here
    // on a failure has to free it by hand.
    NW_CURVE* pz = zCurve.Release();
    if (nwDupNbs(&zTol, 4, &pz) != 0) {
        nwFreNbs(&pz);
        return Fail(kName, AP_MKNUBS2_RC_ORDER, "err in nwDupNbs().");
    }
    *ppzCurve = pz;
    return 0;
}

// Takes exactly three points and yields a single cubic segment from the first parameter to the
// last. The middle parameter enters through the fractions m and o, not as a knot.
extern "C" int ap_MkNubs3(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "ap_MkNubs3";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, AP_MKNUBS3_RC_INPUT, "illegal inputs ( pass0 = NULL )");
    if (pzTable->npnt != 3)
        return Fail(kName, AP_MKNUBS3_RC_COUNT, "Internal error");
    const UV_PASS_POINT* q[3] = {uvPassPoint(pzTable, 0), uvPassPoint(pzTable, 1), uvPassPoint(pzTable, 2)};
    const double dUndflw = zbGetUflTol();
    const double dSpan = q[2]->s - q[0]->s;
    // The middle point must lie strictly inside the span, or the quadratic
    // through it divides by zero.
    if (!(std::fabs(dSpan) > dUndflw))
        return Fail(kName, AP_MKNUBS3_RC_DEGENERATE, "Degenerate parameter.");
    // m is the share of the span behind the middle point and o the share before it: s = 0, 1, 4
    // gives m = 0.75 and o = 0.25.
    const double m = (q[2]->s - q[1]->s) / dSpan, o = 1.0 - m;
    // 2 m o is the divisor used for Q, 0.375 in that example, and it becomes zero when the middle
    // parameter meets either end. The negated comparison also refuses a NaN.
    if (!(std::fabs(2.0 * m * o) > dUndflw))
        return Fail(kName, AP_MKNUBS3_RC_DEGENERATE, "Degenerate parameter.");
    double adCpt[16];
    const double P0[2] = {q[0]->u, q[0]->v}, P1[2] = {q[1]->u, q[1]->v}, P2[2] = {q[2]->u, q[2]->v};
    double inner[2][2];
    for (int c = 0; c < 2; ++c) {
        // Q: middle control point of the quadratic through P1 at the fraction o.
        const double Q = (P1[c] - m * m * P0[c] - o * o * P2[c]) / (2.0 * m * o);
        const double A = m * P0[c] + o * Q, B = m * Q + o * P2[c];
        inner[0][c] = P0[c] / 3.0 + 2.0 * A / 3.0;
        inner[1][c] = P2[c] / 3.0 + 2.0 * B / 3.0;
    }
    Quad(adCpt, P0[0], P0[1]);
    Quad(adCpt + 4, inner[0][0], inner[0][1]);
    Quad(adCpt + 8, inner[1][0], inner[1][1]);
    Quad(adCpt + 12, P2[0], P2[1]);
    const double s0 = q[0]->s, s2 = q[2]->s;
    // Fourfold knots at both ends and none inside make the cubic a single Bezier segment that
    // starts at P0 and ends at P2.
    const double adKnot[8] = {s0, s0, s0, s0, s2, s2, s2, s2};
    if (nwStNURB2(4, 4, adCpt, adKnot, 2, 0, ppzCurve) != 0)
        return Fail(kName, AP_MKNUBS3_RC_BUILD, "err in nwStNURB2()");
    return 0;
}

// Interpolates every point with a cubic spline whose second derivative is zero at both ends. N
// points give N + 2 control points; the outer two are the end points, and the N unknowns come from
// N - 2 interpolation rows plus the two end rows. The system is solved by repeated sweeps. A
// return of -1 means that they did not settle and leaves no error entry, while positive codes do.
extern "C" int ap_MkNubs4(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "ap_MkNubs4";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, AP_MKNUBS4_RC_INPUT, "illegal inputs ( pass0 = NULL ).");
    const int32_t N = pzTable->npnt;
    if (N < 4)
        return Fail(kName, AP_MKNUBS4_RC_COUNT, "internal error.");
    uv::CurveHolder zCurve;
    if (nwAlcNbs2(4, N + 2, 2, 0, zCurve.Out()) != 0)
        return Fail(kName, AP_MKNUBS4_RC_ALLOC_CURVE, "err in nwAlcNbs2().");
    // The work arrays use the index of the control point, so rows 1 .. N stand beside fixed values
    // at 0 and N + 1.
    const size_t nCpt = static_cast<size_t>(N) + 2;
    std::vector<double> s, knot, a, b, c, ru, rv, xu, xv;
    if (!zb::Resize(s, N) || !zb::Resize(knot, nCpt + 4))
        return Fail(kName, AP_MKNUBS4_RC_ALLOC, "memory allocation error.");
    for (std::vector<double>* pv : {&a, &b, &c, &ru, &rv, &xu, &xv})
        if (!zb::Resize(*pv, nCpt))
            return Fail(kName, AP_MKNUBS4_RC_ALLOC_WORK, "memory allocation error.");
    for (int32_t i = 0; i < N; ++i)
        s[i] = uvPassPoint(pzTable, i)->s;
    // Each end parameter appears four times and each inner one once, so unlike in uvMkCvPtVc the
    // second and the second-to-last parameter are knots too.
    for (int k = 0; k < 4; ++k) {
        knot[k] = s[0];
        knot[N + 2 + k] = s[N - 1];
    }
    for (int32_t i = 1; i <= N - 2; ++i)
        knot[i + 3] = s[i];

    // Row i (1 .. N) of the unknown x(i): a x(i-1) + b x(i) + c x(i+1) = r.
    const double dUndflw = zbGetUflTol();
    const double d1 = s[1] - s[0], d20 = s[2] - s[0];
    if (std::fabs(d1) < dUndflw || std::fabs(d20) < dUndflw)
        return Fail(kName, AP_MKNUBS4_RC_DEGENERATE_FIRST, "Degenerate parameter.");
    // Row 1 sets the second derivative at the start to zero. For s = 0, 1, 2 the spans are d1 = 1
    // and d20 = 2, giving a = 6, b = -9 and c = 3. The coefficients add up to zero because equal
    // control points have no curvature.
    a[1] = 6.0 / (d1 * d1);
    b[1] = -6.0 * (1.0 / (d1 * d20) + 1.0 / (d1 * d1));
    c[1] = 6.0 / (d1 * d20);
    // The sweeps divide by the diagonal of each row, so a vanishing one is refused while the row
    // is built.
    if (std::fabs(b[1]) < dUndflw)
        return Fail(kName, AP_MKNUBS4_RC_DEGENERATE_FIRST, "Degenerate parameter.");
    ru[1] = rv[1] = 0.0;
    for (int32_t i = 1; i <= N - 2; ++i) {
        // Through Q(i) at the knot s(i) = knot(i + 3).
        if (!uv::CubicBasisAtKnot(&knot[i + 1], dUndflw, &a[i + 1], &b[i + 1], &c[i + 1]) ||
            std::fabs(b[i + 1]) < dUndflw)
            return Fail(kName, AP_MKNUBS4_RC_DEGENERATE, "Degenerate parameter.");
        const UV_PASS_POINT* p = uvPassPoint(pzTable, i);
        ru[i + 1] = p->u;
        rv[i + 1] = p->v;
    }
    const double dN = s[N - 1] - s[N - 2], dN3 = s[N - 1] - s[N - 3];
    if (std::fabs(dN) < dUndflw || std::fabs(dN3) < dUndflw)
        return Fail(kName, AP_MKNUBS4_RC_DEGENERATE_LAST, "Degenerate parameter.");
    // Mirror image of row 1 for the last point: here c belongs to the fixed end control point and
    // a to the inner neighbour.
    c[N] = 6.0 / (dN * dN);
    b[N] = -6.0 * (1.0 / (dN * dN3) + 1.0 / (dN * dN));
    a[N] = 6.0 / (dN * dN3);
    if (std::fabs(b[N]) < dUndflw)
        return Fail(kName, AP_MKNUBS4_RC_DEGENERATE_LAST, "Degenerate parameter.");
    ru[N] = rv[N] = 0.0;

    const UV_PASS_POINT* pFirst = uvPassPoint(pzTable, 0);
    const UV_PASS_POINT* pLast = uvPassPoint(pzTable, N - 1);
    // Entries 0 and N + 1 are known values that the sweeps read but do not change.
    xu[0] = pFirst->u;
    xv[0] = pFirst->v;
    xu[N + 1] = pLast->u;
    xv[N + 1] = pLast->v;
    // The start values put unknown i on point i - 1, which is near the solution when the points
    // follow a smooth path.
    for (int32_t i = 1; i <= N; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(pzTable, i - 1);
        xu[i] = p->u;
        xv[i] = p->v;
    }
    const double dSmall = zbGetPrmTol();
    bool bSettled = false;
    // Gauss-Seidel iteration: x(i - 1) is already the value of this sweep and x(i + 1) still that
    // of the previous one. The loop ends after a sweep that moved no coordinate by more than the
    // parameter tolerance, or at the sweep limit.
    for (int iSweep = 0; iSweep < kMaxSweep && !bSettled; ++iSweep) {
        bSettled = true;
        for (int32_t i = 1; i <= N; ++i) {
            const double u = (ru[i] - a[i] * xu[i - 1] - c[i] * xu[i + 1]) / b[i];
            const double v = (rv[i] - a[i] * xv[i - 1] - c[i] * xv[i + 1]) / b[i];
            // Written so that a diverging sweep (NaN) never counts as settled.
            if (!(std::fabs(u - xu[i]) <= dSmall && std::fabs(v - xv[i]) <= dSmall))
                bSettled = false;
            xu[i] = u;
            xv[i] = v;
        }
    }
    // Nothing has been handed out yet, so the caller sees a null curve and can choose another
    // method.
    if (!bSettled)
        return -1;

    std::vector<double> vdQuad;
    if (!zb::Resize(vdQuad, 4 * nCpt))
        return Fail(kName, AP_MKNUBS4_RC_ALLOC_OUT, "memory allocation error.");
    for (size_t i = 0; i < nCpt; ++i)
        Quad(&vdQuad[4 * i], xu[i], xv[i]);
    nwSetDbl(zCurve.Get(), vdQuad.data(), knot.data());
    *ppzCurve = zCurve.Release();
    return 0;
}

// Chooses the method: the line for two points or a table marked exact, the three-point routine for
// three, otherwise the spline with the line as fallback. In the fallback the inner points are no
// longer met, yet the call still succeeds.
extern "C" int ap_MkNubs(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "ap_MkNubs";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr || pzTable->npnt < 2)
        return Fail(kName, AP_MKNUBS_RC_INPUT, "illegal inputs ( pass0 = NULL ).");
    const int32_t n = pzTable->npnt;
    if (n == 2 || pzTable->exact != 0) {
        if (ap_MkNubs2(pzTable, ppzCurve) != 0)
            return Fail(kName, AP_MKNUBS_RC_LINE, "err in ap_MkNubs2().");
        return 0;
    }
    if (n == 3) {
        if (ap_MkNubs3(pzTable, ppzCurve) != 0)
            return Fail(kName, AP_MKNUBS_RC_THREE, "err in ap_MkNubs3().");
        return 0;
    }
    const int iRc = ap_MkNubs4(pzTable, ppzCurve);
    if (iRc == 0)
        return 0;
    // A positive code left an entry on the error stack. It is cleared because the line may still
    // give a valid result, and a successful call should not leave errors behind.
    if (iRc > 0)
        erClear();
    if (ap_MkNubs2(pzTable, ppzCurve) != 0)
        return Fail(kName, AP_MKNUBS_RC_SPLINE, "err in ap_MkNubs4().");
    return 0;
}

// Gives each point the code of the boundary it lies on, within the underflow tolerance, and
// reports whether the codes all agree. The caller receives the array and has to free it.
extern "C" int ap_GetBoundaryFlagArray(const UV_PASS_TABLE* pzTable, int32_t** ppiFlag, int32_t* piAllEqual)
{
    static const char* const kName = "ap_GetBoundaryFlagArray";
    if (pzTable == nullptr || pzTable->srfp == nullptr || ppiFlag == nullptr || piAllEqual == nullptr)
        return Fail(kName, AP_BNDFLAG_RC_INPUT, " NULL pointer");
    *ppiFlag = nullptr;
    const int32_t n = pzTable->npnt;
    int32_t* pi = nullptr;
    // One element more than needed is requested, so that an empty table still asks for a block of
    // nonzero size.
    if (n < 0 || hxMemAlc(static_cast<size_t>(n) + 1, sizeof(int32_t), reinterpret_cast<void**>(&pi)) != 0 ||
        pi == nullptr)
        return Fail(kName, AP_BNDFLAG_RC_ALLOC, " Memory allocation error. ");
    double r[4];
    uv::SurfaceRange(pzTable->srfp, r);
    const double e = zbGetUflTol();
    *piAllEqual = 1;
    for (int32_t i = 0; i < n; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(pzTable, i);
        // The first match wins and u is tested before v, so a corner point gets a u code. A run
        // along a v boundary therefore changes its code when it reaches the corner.
        pi[i] = std::fabs(p->u - r[0]) < e   ? UV_BND_ULOW
                : std::fabs(p->u - r[1]) < e ? UV_BND_UHIGH
                : std::fabs(p->v - r[2]) < e ? UV_BND_VLOW
                : std::fabs(p->v - r[3]) < e ? UV_BND_VHIGH
                                             : UV_BND_NONE;
        // Comparing with the first code is enough to detect a difference. An empty or one-point
        // table counts as all equal.
        if (i > 0 && pi[i] != pi[0])
            *piAllEqual = 0;
    }
    *ppiFlag = pi;
    return 0;
}

// Copies the points ibgn .. iend, both included, into a new table that the caller owns. The other
// header fields are taken over from the source.
extern "C" int ap_GetDividedArray(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, UV_PASS_TABLE** ppzPiece)
{
    static const char* const kName = "ap_GetDividedArray";
    if (pzTable == nullptr || ppzPiece == nullptr)
        return Fail(kName, AP_DIVIDED_RC_INPUT, " NULL pointer");
    *ppzPiece = nullptr;
    if (ibgn < 0 || iend < ibgn || iend >= pzTable->npnt)
        return Fail(kName, AP_DIVIDED_RC_RANGE, " Index out of range. ");
    const int32_t n = iend - ibgn + 1;
    UV_PASS_TABLE* pz = nullptr;
    if (uvAlcPassTable(n, &pz) != 0)
        return Fail(kName, AP_DIVIDED_RC_ALLOC, " Memory allocation error. ");
    *pz = *pzTable;
    // These must follow the copy of the header, which brings in the source's count and exact mark.
    // With the mark cleared, ap_MkNubs chooses by the number of points in the piece.
    pz->npnt = n;
    pz->exact = 0;
    std::memcpy(uvPassPoint(pz, 0), uvPassPoint(pzTable, ibgn), static_cast<size_t>(n) * sizeof(UV_PASS_SLOT));
    *ppzPiece = pz;
    return 0;
}

// Cuts the table where the boundary code changes and keeps at least nMinSize points on both sides
// of a cut. *piDivided stays 0 when no cut is made, and the caller then uses the table as it is.
// The piece outputs are set after the last piece has been made, so a failure leaves them empty.
extern "C" int uvBrkPpByBnd(const UV_PASS_TABLE* pzTable, int32_t nMinSize, int32_t* piDivided, int32_t* pnPiece,
                            UV_PASS_TABLE*** pppzPiece, int32_t** ppiFlag, int32_t** ppiGroup)
{
    static const char* const kName = "uvBrkPpByBnd";
    if (ppiFlag != nullptr)
        *ppiFlag = nullptr;
    if (ppiGroup != nullptr)
        *ppiGroup = nullptr;
    if (pzTable == nullptr || piDivided == nullptr || pnPiece == nullptr || pppzPiece == nullptr)
        return Fail(kName, UV_BRKPP_RC_INPUT, " NULL pointer");
    *piDivided = 0;
    *pnPiece = 0;
    *pppzPiece = nullptr;
    const int32_t n = pzTable->npnt;
    uv::BlockHolder<int32_t> zGroup, zFlag;
    if (n < 0 ||
        hxMemAlc(static_cast<size_t>(n) + 1, sizeof(int32_t), reinterpret_cast<void**>(zGroup.Out())) != 0)
        return Fail(kName, UV_BRKPP_RC_GROUPS, " unknown error ");
    int32_t iAllEqual = 0;
    if (ap_GetBoundaryFlagArray(pzTable, zFlag.Out(), &iAllEqual) != 0)
        return Fail(kName, UV_BRKPP_RC_FLAGS, " Error in ap_GetBoundaryFlagArray. ");
    int32_t* g = zGroup.Get();
    const int32_t* f = zFlag.Get();
    // Passes on the flag and group arrays if the caller asked for them; otherwise they remain with
    // their holders.
    const auto Hand = [&]() {
        if (ppiFlag != nullptr)
            *ppiFlag = zFlag.Release();
        if (ppiGroup != nullptr)
            *ppiGroup = zGroup.Release();
        return 0;
    };
    // Points with a single common code form one run, and its code is recorded as the only group.
    if (iAllEqual != 0) {
        g[0] = n > 0 ? f[0] : UV_BND_NONE;
        return Hand();
    }
    // An exact table is represented by one line, so it is not cut.
    if (pzTable->exact > 0)
        return Hand();

    uv::PieceHolder zPieces;
    if (hxMemAlc(static_cast<size_t>(n), sizeof(UV_PASS_TABLE*), reinterpret_cast<void**>(&zPieces.m_apz)) != 0)
        return Fail(kName, UV_BRKPP_RC_ALLOC, " Memory allocation error. ");
    // b: code of the current piece, c: its first point, r: the reference
    // point (end of the last piece made).
    int32_t b = f[0], c = 0, r = 0;
    const auto Make = [&](int32_t iBgn, int32_t iEnd, int32_t iCode) {
        // The count goes up after the copy has succeeded, so the holder counts finished pieces at
        // any moment and g keeps one code for each of them.
        if (ap_GetDividedArray(pzTable, iBgn, iEnd, &zPieces.m_apz[zPieces.m_n]) != 0)
            return false;
        g[zPieces.m_n++] = iCode;
        return true;
    };
    for (int32_t j = 1; j < n; ++j) {
        if (j == c + 1 && (j > 1 || f[0] == f[1] || (f[0] != 0 && f[1] == 0))) {
            // The second point of a piece settles its code: a piece is a boundary run if both
            // points carry the same code, otherwise it is an interior piece with code 0.
            b = f[j] == f[r] ? f[j] : 0;
        } else if (f[j] != b) {
            // A boundary run ends at the last point that still has its code, an interior piece at
            // the first point that has a new one. The cut point is thus on the boundary in both
            // cases.
            const int32_t d = b != 0 ? j - 1 : j;
            // The cut point belongs to both sides, so the left side has d - c + 1 points and the
            // right side n - d. If either is too short the change is passed over and the current
            // piece goes on.
            if (d - c + 1 >= nMinSize && n - d >= nMinSize) {
                if (!Make(c, d, b))
                    return Fail(kName, UV_BRKPP_RC_PIECE, " Error in ap_GetDividedArray. ");
                r = d;
                // After a boundary run the new piece starts at j - 1, so its second point is j
                // itself and the code must be settled now; the branch above will not see that
                // point again.
                if (b != 0)
                    b = f[j] == f[r] ? f[j] : 0;
                c = d;
            }
        }
    }
    // The codes changed, but no cut left enough points on both sides, so the whole table counts as
    // one interior group.
    if (zPieces.m_n == 0) {
        g[0] = 0;
        return Hand();
    }
    // The points behind the last cut form the final piece, unless that cut fell on the last point.
    if (c != n - 1 && !Make(c, n - 1, b))
        return Fail(kName, UV_BRKPP_RC_PIECE, " Error in ap_GetDividedArray. ");
    *piDivided = 1;
    *pnPiece = zPieces.m_n;
    *pppzPiece = zPieces.m_apz;
    // The array now belongs to the caller, so the holder is emptied to keep it from freeing the
    // pieces.
    zPieces.m_apz = nullptr;
    zPieces.m_n = 0;
    return Hand();
}

extern "C" int uvBrkPpByBndNoGrp(const UV_PASS_TABLE* pzTable, int32_t nMinSize, int32_t* piDivided,
                                 int32_t* pnPiece, UV_PASS_TABLE*** pppzPiece, int32_t** ppiFlag)
{
    return uvBrkPpByBnd(pzTable, nMinSize, piDivided, pnPiece, pppzPiece, ppiFlag, nullptr);
}

// Builds the curve of a table with cuts at the surface boundary. The flagging step needs the
// surface, so a table without one fails with the break code before a curve is attempted.
extern "C" int uvMkNubs(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvMkNubs";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, UV_MKNUBS_RC_INPUT, "illegal inputs.");
    int32_t iDivided = 0;
    uv::PieceHolder zPieces;
    // A minimum size of 2 ensures that each piece can at least be drawn as a line, since ap_MkNubs
    // refuses fewer points. The pieces go straight into the holder, which keeps them until the
    // function returns.
    if (uvBrkPpByBndNoGrp(pzTable, 2, &iDivided, &zPieces.m_n, &zPieces.m_apz, nullptr) != 0)
        return Fail(kName, UV_MKNUBS_RC_BREAK, "err in uvBrkPpByBnd().");
    if (iDivided == 0) {
        if (ap_MkNubs(pzTable, ppzCurve) != 0)
            return Fail(kName, UV_MKNUBS_RC_WHOLE, "err in ap_MkNubs4().");
        return 0;
    }
    std::vector<uv::CurveHolder> vCurve;
    try {
        // The holders own the piece curves through the join, and vpz lists the same curves as
        // plain pointers. An allocation failure is turned into a return code so that no exception
        // leaves the C interface.
        vCurve = std::vector<uv::CurveHolder>(static_cast<size_t>(zPieces.m_n));
    } catch (const std::bad_alloc&) {
        return Fail(kName, UV_MKNUBS_RC_ALLOC, "memory allocation error.");
    }
    std::vector<NW_CURVE*> vpz;
    if (!zb::Resize(vpz, static_cast<size_t>(zPieces.m_n)))
        return Fail(kName, UV_MKNUBS_RC_ALLOC, "memory allocation error.");
    for (int32_t i = 0; i < zPieces.m_n; ++i) {
        // Each piece chooses its method by its own point count, so a line, a three-point curve and
        // a spline can meet in one result.
        if (ap_MkNubs(zPieces.m_apz[i], vCurve[i].Out()) != 0)
            return Fail(kName, UV_MKNUBS_RC_PIECE, "err in ap_MkNubs4().");
        vpz[i] = vCurve[i].Get();
    }
    // The pieces are in table order and each begins at the parameter where the one before it
    // ended.
    if (uvConcat(zPieces.m_n, vpz.data(), ppzCurve) != 0)
        return Fail(kName, UV_MKNUBS_RC_CONCAT, "err in uvConcat().");
    return 0;
}
