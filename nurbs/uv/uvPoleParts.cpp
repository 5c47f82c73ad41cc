/*
 * Splits a chain of passing points into parts inside and outside the pole areas of a surface and
 * gives the points on a pole usable parameters. ap_AdjustPoleFlags drives the work: it moves the
 * terminal points, copies the table with a boundary entry wherever poleside changes, places these
 * entries, lets ap_stcond settle each pole run, and sets the seam sides last. Two ranges must be
 * kept apart: the knot range of the surface, where the pole edges lie, and urange and vrange of
 * the table, which bound the pole areas.
 */
#include "nurbs/uv/uvPoleParts.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvAdjSem.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

// Routine names handed to Fail along with the error code; one code can occur under several names,
// so only the pair identifies an error.
const char* const kAdjust = "(ap_AdjustPoleFlags)";
const char* const kPre = "(ap_PreAdjustTerminalPoles)";
const char* const kAlloc = "(ap_AllocateNewPointArray)";
const char* const kOne = "(ap_IsOnePointAvailable)";
const char* const kArc = "(ap_CalcIntersectionWithArcArea)";
const char* const kSetT = "(ap_SetCrvParam)";
const char* const kStcond = "(ap_stcond)";
const char* const kLarge = "uvUpdatePoleFlagWithLargePoleArea";

// True when the pole edge is a line of constant u. Then u tells how near a point is to the pole
// and v is the degenerate parameter; for the v sides the roles are swapped.
bool USide(int32_t iSide)
{
    return iSide == UV_SIDE_ULOW || iSide == UV_SIDE_UHIGH;
}

// Parameter range of the surface: u0, u1, v0, v1.
void Range(const NF_SURFACE* pz, double ad[4])
{
    // The parameter range starts at knot[order - 1] and ends at knot[control point count], also
    // for unclamped knots. Order 3 with three points and knots 0 0 0 1 1 1 gives knot[2] = 0 and
    // knot[3] = 1.
    ad[0] = pz->uknot[pz->uord - 1];
    ad[1] = pz->uknot[pz->ucpnt];
    ad[2] = pz->vknot[pz->vord - 1];
    ad[3] = pz->vknot[pz->vcpnt];
}

// Precondition of Range: orders of at least 1 and no fewer control points than the order keep its
// indices from going negative and its ends in sequence.
bool HasKnots(const NF_SURFACE* pz)
{
    return pz != nullptr && pz->uknot != nullptr && pz->vknot != nullptr && pz->uord >= 1 && pz->vord >= 1 &&
           pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

// Limits an extrapolated t to the parameter range of the curve. Without a curve that has a usable
// knot vector, t comes back unchanged.
double ClampToCurve(const UV_PASS_TABLE* pzT, double t)
{
    const NW_CURVE* pzC = pzT->crvp;
    if (pzC == nullptr || pzC->knot == nullptr || pzC->mord < 1 || pzC->ncpnt < pzC->mord)
        return t;
    return std::min(std::max(t, pzC->knot[pzC->mord - 1]), pzC->knot[pzC->ncpnt]);
}

// The (u, v) segment from a to b as a line record (unit direction).
NW_LINE Chord(const UV_PASS_POINT* pa, const UV_PASS_POINT* pb, double dUnitTol)
{
    NW_LINE z{};
    z.type = 1;
    const double du = pb->u - pa->u, dv = pb->v - pa->v;
    const double l = std::sqrt(du * du + dv * dv);
    z.origin[0] = pa->u, z.origin[1] = pa->v;
    // A chord shorter than the tolerance is not normalised: dividing by a tiny length would blow
    // up noise or divide by zero. It keeps its raw difference as direction and 1 as its end
    // parameter.
    const double s = l >= dUnitTol && l > 0.0 ? 1.0 / l : 1.0;
    z.dirvec[0] = du * s, z.dirvec[1] = dv * s;
    z.tbgn = 0.0;
    z.tend = l >= dUnitTol && l > 0.0 ? l : 1.0;
    return z;
}

// Straight edge from (u, v) along u (iAlong 0) or v (1) of the given length.
NW_LINE Edge(double u, double v, int iAlong, double dLen)
{
    NW_LINE z{};
    z.type = 1;
    z.origin[0] = u, z.origin[1] = v;
    z.dirvec[iAlong] = 1.0;
    z.tbgn = 0.0;
    z.tend = dLen;
    return z;
}

// The copy of a real point that a parts table carries.
void CopyPoint(const UV_PASS_POINT* pzFrom, UV_PASS_POINT* pzTo)
{
    // poleentry and partkind are not copied. A copied point keeps the poleentry it got from the
    // allocation, and ap_IsOnePointAvailable compares that with UV_ENTRY_REAL to tell real points
    // from boundary entries.
    pzTo->t = pzFrom->t;
    for (int k = 0; k < 3; ++k)
        pzTo->xyz[k] = pzFrom->xyz[k];
    pzTo->u = pzFrom->u;
    pzTo->v = pzFrom->v;
    pzTo->gap = pzFrom->gap;
    pzTo->seamside = pzFrom->seamside;
    pzTo->poleside = pzFrom->poleside;
    pzTo->apxstate = UV_APX_FINE;
}

// Terminal point iEnd on a pole, iNext off it and iFar beyond: the chord
// from iFar through iNext meets the pole edge of the surface.
int MoveTerminal(UV_PASS_TABLE* pzT, int32_t iEnd, int32_t iNext, int32_t iFar)
{
    // Returns 0 when the terminal point was moved, -1 when it was left as it is, and a positive
    // code on failure.
    UV_PASS_POINT* pzEnd = uvPassPoint(pzT, iEnd);
    const UV_PASS_POINT* pzNext = uvPassPoint(pzT, iNext);
    const UV_PASS_POINT* pzFar = uvPassPoint(pzT, iFar);
    double r[4];
    // The target is the true edge of the surface, taken from the knots, not the limit of the pole
    // area.
    Range(pzT->srfp, r);
    NW_LINE zEdge;
    switch (pzEnd->poleside) {
    case UV_SIDE_ULOW: zEdge = Edge(r[0], r[2], 1, r[3] - r[2]); break;
    case UV_SIDE_UHIGH: zEdge = Edge(r[1], r[2], 1, r[3] - r[2]); break;
    case UV_SIDE_VLOW: zEdge = Edge(r[0], r[2], 0, r[1] - r[0]); break;
    default: zEdge = Edge(r[0], r[3], 0, r[1] - r[0]); break;
    }
    const NW_LINE zChord = Chord(pzFar, pzNext, zbGetPrmTol());
    double X1[3], X2[3], s = 0, sEdge = 0, d = 0;
    if (uvLLCros(&zChord, &zEdge, X1, X2, &s, &sEdge, &d) != 0)
        return Fail(kPre, 1, "error in uvLLCros()");
    // s is used as a multiple of the chord, 0 at iFar and 1 at iNext. Below 1 the edge is not met
    // beyond iNext, so the chord gives no usable end point and nothing is changed.
    if (s < 1.0)
        return -1;
    // The same multiple extrapolates t. With t = 0.2 at iFar, 0.1 at iNext and s = 2, the estimate
    // is 0.2 + 2 * (0.1 - 0.2) = 0.
    const double t = ClampToCurve(pzT, pzFar->t + s * (pzNext->t - pzFar->t));
    double cu = X1[0], cv = X1[1];
    // A crossing inside a pole area snaps to the surface edge. With a surface range 0..1 and
    // urange 0.01..0.99, cu = 0.004 becomes 0 while cu = 0.3 stays.
    if (cu < pzT->urange[0])
        cu = r[0];
    else if (cu > pzT->urange[1])
        cu = r[1];
    if (cv < pzT->vrange[0])
        cv = r[2];
    else if (cv > pzT->vrange[1])
        cv = r[3];
    pzEnd->u = cu;
    pzEnd->v = cv;
    // Has to follow the assignment of u and v, because the refinement starts from the surface
    // point at the stored parameters.
    if (ap_SetCrvParam(pzT, iEnd, t) != 0)
        return Fail(kPre, 3, "error in ap_SetCrvParam()");
    return 0;
}

// Frees the table on every early return until bKeep is set. It holds the address of the owner's
// pointer, so that pointer must be declared before the guard and outlive it.
struct TableFree {
    UV_PASS_TABLE** pp;
    bool bKeep = false;
    ~TableFree()
    {
        if (!bKeep)
            uvFrePassTable(pp);
    }
};

} // namespace

extern "C" {

// Stores t for point i after refining it: the surface point at the stored (u, v) is projected onto
// the curve with t as the starting estimate. The caller must therefore have set u and v first.
int ap_SetCrvParam(UV_PASS_TABLE* pzTable, int32_t i, double t)
{
    if (pzTable == nullptr || i < 0 || i >= pzTable->npnt)
        return Fail(kSetT, 1, "index is out of range");
    UV_PASS_POINT* pz = uvPassPoint(pzTable, i);
    // With no curve to project onto, the estimate is stored as it is.
    if (pzTable->crvp == nullptr) {
        pz->t = t;
        return 0;
    }
    double S[3];
    if (pzTable->srfp == nullptr || nfSfVect(pzTable->srfp, pz->u, pz->v, 0, S, nullptr, nullptr) != 0)
        return Fail(kSetT, 2, "error in nfSfVect()");
    double F[3], tf = t, d = 0;
    int iEnd = 0;
    const int iRc = nwCvPrp1(pzTable->crvp, S, t, F, &tf, &d, &iEnd);
    if (iRc > 0)
        return Fail(kSetT, 3, "error in nwCvPrp1()");
    // No foot found (-1): the estimate stands.
    pz->t = iRc == 0 ? tf : t;
    return 0;
}

// Flags a pole area that reaches past the middle of the surface range. For u from 0 to 1,
// urange[0] = 0.6 makes the low u side large and 0.4 does not. An unknown side gives 0 without an
// error.
int ap_IsLargePoleArea(const NF_SURFACE* pzSrf, int32_t iSide, const double adURange[2], const double adVRange[2],
                       int32_t* piFlag)
{
    if (piFlag == nullptr || !HasKnots(pzSrf) || adURange == nullptr || adVRange == nullptr)
        return Fail("(ap_IsLargePoleArea)", 1, "NULL pointer");
    *piFlag = 0;
    double r[4];
    Range(pzSrf, r);
    const double mu = 0.5 * (r[0] + r[1]), mv = 0.5 * (r[2] + r[3]);
    switch (iSide) {
    case UV_SIDE_ULOW: *piFlag = mu < adURange[0] ? 1 : 0; break;
    case UV_SIDE_UHIGH: *piFlag = adURange[1] < mu ? 1 : 0; break;
    case UV_SIDE_VLOW: *piFlag = mv < adVRange[0] ? 1 : 0; break;
    case UV_SIDE_VHIGH: *piFlag = mv > adVRange[1] ? 1 : 0; break;
    default: break;
    }
    return 0;
}

// Clears *piSide when the surface point at (u, v) is farther from the pole in space than the pole
// tolerance; otherwise the side stays. The side must be one of the four on entry, as 0 is an
// error.
int uvUpdatePoleFlagWithLargePoleArea(const NF_SURFACE* pzSrf, double u, double v, int32_t* piSide)
{
    if (piSide == nullptr || !HasKnots(pzSrf))
        return Fail(kLarge, 3, "nfSfVect");
    double r[4];
    Range(pzSrf, r);
    double up = 0, vp = 0;
    // A pole edge shrinks to one point in space, so either end of it can stand for the pole. That
    // lets both low sides share the corner (u0, v0) and both high sides the corner (u1, v1).
    if (*piSide == UV_SIDE_ULOW || *piSide == UV_SIDE_VLOW)
        up = r[0], vp = r[2];
    else if (*piSide == UV_SIDE_UHIGH || *piSide == UV_SIDE_VHIGH)
        up = r[1], vp = r[3];
    else
        return Fail(kLarge, 3, "nfSfVect");
    double S[3], P[3];
    if (nfSfVect(pzSrf, u, v, 0, S, nullptr, nullptr) != 0)
        return Fail(kLarge, 11, "nfSfVect");
    if (nfSfVect(pzSrf, up, vp, 0, P, nullptr, nullptr) != 0)
        return Fail(kLarge, 3, "nfSfVect");
    const double d = std::sqrt((S[0] - P[0]) * (S[0] - P[0]) + (S[1] - P[1]) * (S[1] - P[1]) +
                               (S[2] - P[2]) * (S[2] - P[2]));
    if (d > zbGetPoleTol())
        *piSide = 0;
    return 0;
}

// Works on the caller's table in place. An end is moved only when it lies on a pole and its
// neighbour does not; a nonzero result at the first end returns before the last end is looked at.
int ap_PreAdjustTerminalPoles(UV_PASS_TABLE* pzTable)
{
    if (pzTable == nullptr || !HasKnots(pzTable->srfp))
        return Fail(kPre, 2, "NULL pointer");
    const int32_t n = pzTable->npnt;
    // The chord needs two points besides the terminal one, so shorter tables stay as they are.
    if (n < 3)
        return 0;
    if (uvPassPoint(pzTable, 0)->poleside != 0 && uvPassPoint(pzTable, 1)->poleside == 0)
        if (const int iRc = MoveTerminal(pzTable, 0, 1, 2))
            return iRc;
    // With exactly three points, n - 3 is the first point, so the chord used here already starts
    // from its moved position.
    if (uvPassPoint(pzTable, n - 1)->poleside != 0 && uvPassPoint(pzTable, n - 2)->poleside == 0)
        if (const int iRc = MoveTerminal(pzTable, n - 1, n - 2, n - 3))
            return iRc;
    return 0;
}

// Runs over the points twice: first to check the sides and count the changes, then to fill the new
// table. Sides 1 1 0 0 3 have two changes and give seven entries: 1, 1, leave 1, 0, 0, enter 3, 3.
// On success the caller owns the new table.
int ap_AllocateNewPointArray(const UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzNew)
{
    if (ppzNew == nullptr || pzTable == nullptr || *ppzNew != nullptr)
        return Fail(kAlloc, 1, "NULL pointer for output");
    const int32_t n = pzTable->npnt;
    int64_t c = 0;
    int32_t nOnPole = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = uvPassPoint(pzTable, i)->poleside;
        if (s < 0 || s > 4)
            return Fail(kAlloc, 6, "unknown error");
        nOnPole += s != 0 ? 1 : 0;
        if (i == 0)
            continue;
        const int32_t p = uvPassPoint(pzTable, i - 1)->poleside;
        if (p == s)
            continue;
        // Going straight from one pole to another is refused, since a boundary entry needs a point
        // off the pole on one side.
        if (p != 0 && s != 0)
            return Fail(kAlloc, 6, "unknown error");
        ++c;
    }
    // With every point on a pole there is no boundary, and nothing outside to take the degenerate
    // parameter from.
    if (c == 0 && n > 0 && nOnPole == n)
        return Fail(kAlloc, 2, "all pass points on pole.");
    UV_PASS_TABLE* pzNew = nullptr;
    if (uvAlcPassTable(static_cast<int64_t>(n) + c, &pzNew) != 0)
        return Fail(kAlloc, 3, "err in calloc of pass1.");
    pzNew->npnt = static_cast<int32_t>(n + c);
    pzNew->srfp = pzTable->srfp;
    pzNew->crvp = pzTable->crvp;
    pzNew->upole = pzTable->upole;
    pzNew->vpole = pzTable->vpole;
    pzNew->exact = 0;
    for (int k = 0; k < 2; ++k) {
        pzNew->urange[k] = pzTable->urange[k];
        pzNew->vrange[k] = pzTable->vrange[k];
        pzNew->useamrange[k] = pzTable->useamrange[k];
        pzNew->vseamrange[k] = pzTable->vseamrange[k];
    }
    pzNew->useam = pzTable->useam;
    pzNew->vseam = pzTable->vseam;
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i) {
        const UV_PASS_POINT* pz = uvPassPoint(pzTable, i);
        if (i > 0) {
            const int32_t p = uvPassPoint(pzTable, i - 1)->poleside;
            if (p != pz->poleside) {
                // Only the kind and the side are set here; u, v and t are worked out in
                // ap_AdjustPoleFlags. The side is that of the neighbour on the pole, whether the
                // curve enters or leaves.
                UV_PASS_POINT* pzE = uvPassPoint(pzNew, j++);
                pzE->apxstate = UV_APX_FINE;
                pzE->poleentry = p == 0 ? UV_ENTRY_ENTER : UV_ENTRY_LEAVE;
                pzE->poleside = p == 0 ? pz->poleside : p;
            }
        }
        CopyPoint(pz, uvPassPoint(pzNew, j++));
    }
    *ppzNew = pzNew;
    return 0;
}

// Handles a boundary entry with a single real point between it and the table end or the next
// boundary. No chord can be formed outside the pole then, so the boundary point is built from its
// two direct neighbours. *piAvail stays 0 when a second point exists.
int ap_IsOnePointAvailable(const UV_PASS_TABLE* pzParts, int32_t i, int32_t* piAvail, double* pdU, double* pdV,
                           double* pdT)
{
    if (piAvail == nullptr || pdU == nullptr || pdV == nullptr || pdT == nullptr || pzParts == nullptr)
        return Fail(kOne, 1, "NULL pointer for result");
    *piAvail = 0;
    *pdU = *pdV = *pdT = 0.0;
    const int32_t n = pzParts->npnt;
    if (i < 1 || i > n - 2)
        return Fail(kOne, 2, "internal error");
    const UV_PASS_POINT* pzE = uvPassPoint(pzParts, i);
    const bool bEnter = pzE->poleentry == UV_ENTRY_ENTER;
    if (!bEnter && pzE->poleentry != UV_ENTRY_LEAVE)
        return Fail(kOne, 2, "internal error");
    const bool bSingle = bEnter ? (i == 1 || uvPassPoint(pzParts, i - 2)->poleentry != UV_ENTRY_REAL)
                                : (i == n - 2 || uvPassPoint(pzParts, i + 2)->poleentry != UV_ENTRY_REAL);
    if (!bSingle)
        return 0;
    const UV_PASS_POINT* pa = uvPassPoint(pzParts, i - 1);
    const UV_PASS_POINT* pb = uvPassPoint(pzParts, i + 1);
    // The degenerate parameter comes from the neighbour off the pole, because on the pole itself
    // it is not determined by the position.
    const UV_PASS_POINT* pzOff = bEnter ? pa : pb;
    const int32_t s = pzE->poleside;
    const bool bU = USide(s);
    const double w = bU ? (s == UV_SIDE_ULOW ? pzParts->urange[0] : pzParts->urange[1])
                        : (s == UV_SIDE_VLOW ? pzParts->vrange[0] : pzParts->vrange[1]);
    const double xa = bU ? pa->u : pa->v, xb = bU ? pb->u : pb->v;
    // Fraction of the way from pa to pb at which the area limit is crossed. From 0.2 to 0 with the
    // limit at 0.05 it is 0.75, so t from 0.4 to 0.8 gives 0.7. Neighbours closer than the
    // tolerance would make the quotient unstable, and t of pa is taken.
    const double r = std::fabs(xb - xa) <= zbGetPrmTol() ? 0.0 : (w - xa) / (xb - xa);
    *pdU = bU ? w : pzOff->u;
    *pdV = bU ? pzOff->v : w;
    *pdT = pa->t + r * (pb->t - pa->t);
    *piAvail = 1;
    return 0;
}

// Extends the chord from a through b until it meets the limit line of the pole area. Point b must
// be the one nearer the pole, since only crossings at or beyond b are accepted.
int ap_CalcIntersectionWithArcArea(const UV_PASS_TABLE* pzParts, int32_t iSide, int32_t a, int32_t b, double* pdU,
                                   double* pdV, double* pdT)
{
    if (pdU == nullptr || pdV == nullptr || pdT == nullptr || pzParts == nullptr)
        return Fail(kArc, 1, "NULL pointer for result");
    const int32_t n = pzParts->npnt;
    if (a < 0 || a >= n || b < 0 || b >= n || iSide < 1 || iSide > 4)
        return Fail(kArc, 4, "illegal inputs");
    const double* ur = pzParts->urange;
    const double* vr = pzParts->vrange;
    NW_LINE zEdge;
    switch (iSide) {
    case UV_SIDE_ULOW: zEdge = Edge(ur[0], vr[0], 1, vr[1] - vr[0]); break;
    case UV_SIDE_UHIGH: zEdge = Edge(ur[1], vr[0], 1, vr[1] - vr[0]); break;
    case UV_SIDE_VLOW: zEdge = Edge(ur[0], vr[0], 0, ur[1] - ur[0]); break;
    default: zEdge = Edge(ur[0], vr[1], 0, ur[1] - ur[0]); break;
    }
    const UV_PASS_POINT* pa = uvPassPoint(pzParts, a);
    const UV_PASS_POINT* pb = uvPassPoint(pzParts, b);
    const NW_LINE zChord = Chord(pa, pb, zbGetPrmTol());
    double X1[3], X2[3], s = 0, sEdge = 0, d = 0;
    if (uvLLCros(&zChord, &zEdge, X1, X2, &s, &sEdge, &d) != 0)
        return Fail(kArc, 2, "error in uvLLCros()");
    // Unlike in MoveTerminal this is an error: the boundary entry has no earlier position to fall
    // back on. The accepted crossing is then limited to the table's ranges and its t to the curve.
    if (s < 1.0)
        return Fail(kArc, 3, "strange behavior around pole");
    *pdT = ClampToCurve(pzParts, pa->t + s * (pb->t - pa->t));
    *pdU = std::min(std::max(X1[0], ur[0]), ur[1]);
    *pdV = std::min(std::max(X1[1], vr[0]), vr[1]);
    return 0;
}

// Settles the run from s to e, both included, as the start, the end or a middle part of the curve.
// The side is read from point s alone, so a run must not mix poles, and its boundary entries must
// already be placed.
int ap_stcond(UV_PASS_TABLE* pzParts, int32_t s, int32_t e, int32_t* piKind)
{
    if (pzParts == nullptr || piKind == nullptr || s < 0 || e < s || e >= pzParts->npnt)
        return Fail(kStcond, 4, "illegal inputs");
    const int32_t n = pzParts->npnt;
    const int32_t b = uvPassPoint(pzParts, s)->poleside;
    if (b < 1 || b > 4)
        return Fail(kStcond, 1, "pole flag not 1,2,3,4");
    const bool bU = USide(b);
    int32_t iLarge = 0;
    ap_IsLargePoleArea(pzParts->srfp, b, pzParts->urange, pzParts->vrange, &iLarge);
    auto P = [&](int32_t i) { return uvPassPoint(pzParts, i); };
    // Whether the point is in fact away from the pole of a large pole area.
    auto AwayFromPole = [&](int32_t i, bool* pbAway) {
        int32_t iSide = b;
        if (uvUpdatePoleFlagWithLargePoleArea(pzParts->srfp, P(i)->u, P(i)->v, &iSide) != 0)
            return 1;
        *pbAway = iSide == 0;
        return 0;
    };
    if (s == 0) {
        // The curve starts on the pole: the degenerate parameter follows the
        // run's last point.
        for (int32_t i = 0; i <= e; ++i) {
            // Point e is the exit entry, whose degenerate parameter came from outside the pole, so
            // the run meets the following part without a jump.
            if (bU)
                P(i)->v = P(e)->v;
            else
                P(i)->u = P(e)->u;
            P(i)->partkind = i == 0 ? UV_PART_START : UV_PART_IN_START;
        }
        if (iLarge != 0) {
            // Walks outward from the pole. The first point found away from it and all later ones
            // of the run lose their part kind: with e = 4 and point 2 away, the kinds are start,
            // in-start, zero, zero, zero.
            for (int32_t i = 1; i <= e; ++i) {
                bool bAway = false;
                if (AwayFromPole(i, &bAway) != 0)
                    return Fail(kStcond, 2, "error in uvUpdatePoleFlagWithLargePoleArea()");
                if (bAway) {
                    for (int32_t k = i; k <= e; ++k)
                        P(k)->partkind = UV_PART_ZERO;
                    break;
                }
            }
        }
        *piKind = UV_PART_START;
        return 0;
    }
    if (e == n - 1) {
        for (int32_t i = s; i <= e; ++i) {
            // Mirror of the start case: the entry point s holds the reliable value, and the last
            // point of the curve is the one on the pole.
            if (bU)
                P(i)->v = P(s)->v;
            else
                P(i)->u = P(s)->u;
            P(i)->partkind = i == e ? UV_PART_END : UV_PART_IN_END;
        }
        if (iLarge != 0) {
            // Goes backwards from the pole, so that everything between the entry and the away
            // point nearest the end is reset.
            for (int32_t i = e - 1; i >= s; --i) {
                bool bAway = false;
                if (AwayFromPole(i, &bAway) != 0)
                    return Fail(kStcond, 3, "error in uvUpdatePoleFlagWithLargePoleArea()");
                if (bAway) {
                    for (int32_t k = i; k >= s; --k)
                        P(k)->partkind = UV_PART_ZERO;
                    break;
                }
            }
        }
        *piKind = UV_PART_END;
        return 0;
    }
    // A middle part runs along the pole edge line from point s to point e.
    double dEdge = bU ? P(s)->u : P(s)->v;
    // Finds the value of the run closest to the pole: the smallest for a low side, the largest for
    // a high one. On a low side 0.05, 0.01, 0.04 give 0.01.
    for (int32_t i = s; i <= e; ++i) {
        const double x = bU ? P(i)->u : P(i)->v;
        dEdge = (b == UV_SIDE_ULOW || b == UV_SIDE_VLOW) ? std::min(dEdge, x) : std::max(dEdge, x);
    }
    // Spread from the run's first point to its last in the order the curve
    // runs, so that the part does not turn back on itself.
    const double y0 = bU ? P(s)->v : P(s)->u, y1 = bU ? P(e)->v : P(e)->u;
    // Only inner points are moved; s and e keep their places on the area limit. With s = 2, e = 6
    // and y from 0.2 to 0.6, point 3 gets 0.2 + 1 * 0.4 / 4 = 0.3. A run of one or two points
    // skips the loop, so e - s is never zero in the division.
    for (int32_t i = s + 1; i < e; ++i) {
        const double y = y0 + (i - s) * (y1 - y0) / (e - s);
        if (bU)
            P(i)->u = dEdge, P(i)->v = y;
        else
            P(i)->v = dEdge, P(i)->u = y;
        P(i)->partkind = UV_PART_IN_MIDDLE;
    }
    P(s)->partkind = UV_PART_MIDDLE;
    P(e)->partkind = UV_PART_MIDDLE;
    *piKind = UV_PART_MIDDLE;
    return 0;
}

// On success the caller owns *ppzParts, which must be null on entry and is written only then. A
// negative result is passed on from the terminal step and comes without a table. The terminal
// points of pzTable may have moved whatever the result.
int ap_AdjustPoleFlags(UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzParts, int32_t iPole, int32_t* piSeam)
{
    if (ppzParts == nullptr || piSeam == nullptr || pzTable == nullptr || *ppzParts != nullptr)
        return Fail(kAdjust, 1, "NULL pointer for result");
    {
        // Comes before the copy, because the new table takes over u, v and t of the terminal
        // points.
        const int iRc = ap_PreAdjustTerminalPoles(pzTable);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return Fail(kAdjust, 2, "error in uvBySeam()");
    }
    UV_PASS_TABLE* pzParts = nullptr;
    if (ap_AllocateNewPointArray(pzTable, &pzParts) != 0)
        return Fail(kAdjust, 3, "error in uvBySeam()");
    TableFree zFree{&pzParts};
    // Without pole handling the table goes out at once: its boundary entries have no parameters
    // yet and piSeam is not written.
    if (iPole == 0) {
        zFree.bKeep = true;
        *ppzParts = pzParts;
        return 0;
    }
    const int32_t n = pzParts->npnt;
    // A boundary entry lies between two real points, so the first and last index cannot hold one.
    for (int32_t i = 1; i <= n - 2; ++i) {
        UV_PASS_POINT* pz = uvPassPoint(pzParts, i);
        if (pz->poleentry != UV_ENTRY_ENTER && pz->poleentry != UV_ENTRY_LEAVE)
            continue;
        int32_t iAvail = 0;
        double u = 0, v = 0, t = 0;
        if (ap_IsOnePointAvailable(pzParts, i, &iAvail, &u, &v, &t) != 0)
            return Fail(kAdjust, 11, "unknown error");
        if (iAvail == 0) {
            const bool bEnter = pz->poleentry == UV_ENTRY_ENTER;
            // Both orders head towards the pole: an entry extends the points before it, an exit
            // the points after it, read backwards.
            const int32_t a = bEnter ? i - 2 : i + 2, b = bEnter ? i - 1 : i + 1;
            if (ap_CalcIntersectionWithArcArea(pzParts, pz->poleside, a, b, &u, &v, &t) != 0)
                return Fail(kAdjust, 12, "unknown error");
        }
        pz->u = u;
        pz->v = v;
        if (ap_SetCrvParam(pzParts, i, t) != 0)
            return Fail(kAdjust, 13, "unknown error");
    }
    // Pole runs: from an entry (or the start when the curve starts on a
    // pole) to the next exit (or the end).
    int32_t i = 0;
    // Starts only after all boundary entries are placed, since ap_stcond takes their parameters
    // over into the run.
    while (i < n) {
        int32_t s = -1;
        if (i == 0 && uvPassPoint(pzParts, 0)->poleside != 0) {
            s = 0;
        } else {
            for (; i < n; ++i)
                if (uvPassPoint(pzParts, i)->poleentry == UV_ENTRY_ENTER)
                    break;
            if (i >= n)
                break;
            s = i;
        }
        int32_t e = s + 1;
        while (e < n && uvPassPoint(pzParts, e)->poleentry != UV_ENTRY_LEAVE)
            ++e;
        // No exit was found, so the curve ends on the pole and the run takes in the last point.
        if (e >= n)
            e = n - 1;
        int32_t iKind = 0;
        if (ap_stcond(pzParts, s, e, &iKind) != 0)
            return Fail(kAdjust, 12, "unknown error");
        i = e + 1;
    }
    for (int32_t k = 0; k < n; ++k) {
        UV_PASS_POINT* pz = uvPassPoint(pzParts, k);
        // Judged anew for every entry, because the steps above have changed u and v and the
        // boundary entries had no seam side at all.
        if (uvBySeam(pz->u, pz->v, pzParts->useam, pzParts->vseam, pzParts->useamrange, pzParts->vseamrange,
                     &pz->seamside) != 0)
            return Fail(kAdjust, 35, "unknown error");
    }
    int32_t iChanged = 0;
    if (uvAdjSem(pzParts, piSeam, &iChanged) != 0)
        return Fail(kAdjust, 36, "unknown error");
    // Releases the guard only after the last step that can fail, so an error before this point
    // leaves no table behind.
    zFree.bKeep = true;
    *ppzParts = pzParts;
    return 0;
}

} // extern "C"
