/*
 * Finds the angular range that a surface of revolution covers and supplies small steps shared by
 * the calculations on such surfaces. Boundary control points are walked once round the parameter
 * rectangle, turned into angles about the axis and unwrapped into one continuous run, whose least
 * and greatest values give the range. AngleRange puts a known sweep before this and a full turn
 * behind it as fallback. Other helpers translate the rotation direction into an iso direction or a
 * parameter range; they take any value but 0 as turning in v, so the direction must be settled
 * first.
 */
#include "nurbs/analysis/na_revolved_range.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

const double kTwoPi = 6.283185307179586;

// The boundary curve of edge b as the surface keeps it, and whether it has
// collapsed to a point.
int EdgeCurve(NF_SURFACE* pzSurface, int b, const NW_CURVE** ppzCurve, int* piDegenerate)
{
    // Called for its effect on the surface: no copy is asked for, and the curve is read from the
    // surface's own fields afterwards. It stays the surface's property and must not be freed by
    // the caller.
    if (const int rc = nfEdgeCv(pzSurface, b, nullptr, piDegenerate))
        return rc;
    NW_CURVE* const apz[4] = {pzSurface->u0bndcv, pzSurface->u1bndcv, pzSurface->v0bndcv, pzSurface->v1bndcv};
    *ppzCurve = apz[b - 1];
    return *ppzCurve == nullptr ? 1 : 0;
}

} // namespace

extern "C" int ap_CalculateScalarData(const double adPair[2], const double adOrigin[3], const double adU[3],
                                      const double adV[3], const double adAxis[3], NF_SURFACE* pzSurface,
                                      const double adRange[2], double* pdBgnAng, double* pdEndAng)
{
    using namespace na;
    static const char* const acName = "ap_CalculateScalarData";
    if (adPair == nullptr || adOrigin == nullptr || adU == nullptr || adV == nullptr || adAxis == nullptr)
        return zb::Fail(acName, 4, "hxVecPtL");
    const double pnttol = adPair[0], undflw = adPair[1];
    // Once round the parameter rectangle: u = us backwards, v = vs, u = ue,
    // v = ve backwards.
    static const int aiLoop[4] = {1, 3, 2, 4};
    // Stays true until a point off the axis has given an angle, not just until the first boundary
    // is done.
    bool bFirst = true;
    double dMin = 0.0, dMax = 0.0, dPrev = 0.0;
    for (const int b : aiLoop) {
        if (b < 1 || b > 4)
            return zb::Fail(acName, 2, "Invalid boundary flag");
        const NW_CURVE* pzEdge = nullptr;
        int bDegenerate = 0;
        if (EdgeCurve(pzSurface, b, &pzEdge, &bDegenerate) != 0)
            return zb::Fail(acName, 1, "nfEdgeCv");
        // A collapsed boundary is a single point and adds no angle.
        if (bDegenerate)
            continue;
        // Boundaries 1 and 4 run against their own parameter, so that each one starts at the
        // corner where the one before it ended. The unwrapping below relies on this unbroken
        // chain.
        const bool bReverse = b == 1 || b == 4;
        // The first point of a later boundary is the corner already seen.
        const bool bSkipCorner = !bFirst;
        const int32_t n = pzEdge->ncpnt;
        for (int32_t k = bSkipCorner ? 1 : 0; k < n; ++k) {
            double h[4];
            ac_GetNbcCptHom(pzEdge, bReverse ? n - 1 - k : k, h);
            if (std::fabs(h[3]) < undflw)
                return zb::Fail(acName, 3, "Weight is zero");
            const double P[3] = {h[0] / h[3], h[1] / h[3], pzEdge->dim == 2 ? 0.0 : h[2] / h[3]};
            double dDist = 0.0;
            if (hxVecPtL(undflw, P, adOrigin, adAxis, nullptr, &dDist) != 0)
                return zb::Fail(acName, 4, "hxVecPtL");
            // On the axis the angle is undefined; atan2 of two near-zero numbers would put noise
            // into the range.
            if (dDist < pnttol)
                continue;
            double w[3];
            Sub(P, adOrigin, w);
            // adU is angle 0 and adV a quarter turn. The distance from the axis cancels out, and
            // so does the height along it when both are perpendicular to the axis.
            double a = std::atan2(Dot(w, adV), Dot(w, adU));
            if (bFirst) {
                dMin = dMax = dPrev = a;
                bFirst = false;
                continue;
            }
            // atan2 jumps between pi and -pi, so the angle is moved by a turn towards the one
            // before: after 3.0, an angle of -3.0 becomes 3.283. This takes neighbouring points to
            // be less than half a turn apart.
            if (a < dPrev - M_PI)
                a += kTwoPi;
            else if (a > dPrev + M_PI)
                a -= kTwoPi;
            dMin = std::min(dMin, a);
            dMax = std::max(dMax, a);
            dPrev = a;
        }
    }
    if (bFirst) {
        // Every boundary point on the axis: only the given range says anything.
        if (adRange == nullptr)
            return -1;
        dMin = adRange[0];
        dMax = adRange[1];
    }
    // Cuts a longer spread to one turn from its start: -0.1 to 6.4 becomes -0.1 to 6.183.
    double dHi = std::min(dMax, dMin + kTwoPi);
    if (adRange != nullptr) {
        // k is the number of whole turns, rounded to the nearest, between the two midpoints.
        // Points from -1.2 to -0.2 with the range 5 to 6 give k = -1 and move to 5.083 and 6.083;
        // the widening then yields 5 to 6.083.
        const double k = std::floor(((dHi + dMin) / 2.0 - (adRange[0] + adRange[1]) / 2.0) / kTwoPi + 0.5);
        if (k != 0.0) {
            dMin -= kTwoPi * k;
            dHi -= kTwoPi * k;
        }
        dMin = std::min(dMin, adRange[0]);
        dHi = std::max(dHi, adRange[1]);
    }
    // The span was cut to a turn above, so it is the widening that can exceed it: points from 0 to
    // 5 with the range -2 to 1 give -2 to 5, which is 7 and too much.
    if (dHi - dMin > undflw + kTwoPi)
        return -1;
    Put(pdBgnAng, dMin);
    // The test lets an excess of undflw through, so the end is limited once more.
    Put(pdEndAng, std::min(dMin + kTwoPi, dHi));
    return 0;
}

namespace na {
namespace rev {

// Order 4 with four points and knots {0, 0, 0, 0, 1, 1, 1, 1} reads knots 3 and 4, so 0 and 1.
// Nothing is checked here; ReadableSurface has to hold first.
Ranges GetRanges(const NF_SURFACE* pz)
{
    return {pz->uknot[pz->uord - 1], pz->uknot[pz->ucpnt], pz->vknot[pz->vord - 1], pz->vknot[pz->vcpnt]};
}

// Orders of at least 2 and counts no smaller than the orders keep the indices used by GetRanges in
// order.
bool ReadableSurface(const NF_SURFACE* pz)
{
    return pz != nullptr && pz->uknot != nullptr && pz->vknot != nullptr && pz->cpnt != nullptr && pz->uord >= 2 &&
           pz->vord >= 2 && pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

namespace {

int Iso(const double adPair[2], NF_SURFACE* pzSurface, int iDir, double t, NW_CURVE** ppzCurve)
{
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    *ppzCurve = nullptr;
    return nfNbsUvv(&zTol, iDir, t, t, pzSurface, ppzCurve);
}

} // namespace

int Parallel(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, double t, NW_CURVE** ppzCurve)
{
    // Turning in u: the parallels hold v fixed (direction 2).
    return Iso(adPair, pzSurface, iRotDir == 0 ? 2 : 1, t, ppzCurve);
}

// Takes the opposite iso direction to Parallel: turning in u, a profile holds u fixed.
int Profile(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, double t, NW_CURVE** ppzCurve)
{
    return Iso(adPair, pzSurface, iRotDir == 0 ? 1 : 2, t, ppzCurve);
}

void ProfileRange(const Ranges& z, int iRotDir, double* pdStart, double* pdEnd)
{
    *pdStart = iRotDir == 0 ? z.vs : z.us;
    *pdEnd = iRotDir == 0 ? z.ve : z.ue;
}

void AngularRange(const Ranges& z, int iRotDir, double* pdStart, double* pdEnd)
{
    *pdStart = iRotDir == 0 ? z.us : z.vs;
    *pdEnd = iRotDir == 0 ? z.ue : z.ve;
}

// The array has eight places, so a larger n is cut to 8; indices are not checked and must stay
// below n.
CurveSet::CurveSet(int n) : m_n(std::min(n, 8)) {}

CurveSet::~CurveSet()
{
    // Frees whatever is still held, so a curve handed on to a caller must be set to null in the
    // set first.
    for (int i = 0; i < m_n; ++i)
        nwFreNbs(&m_apz[i]);
}

int CheckContract(const char* acName, const void* ppForm, const char* acNullComment, int iRotDir)
{
    if (ppForm == nullptr)
        return zb::Fail(acName, 1, acNullComment);
    if (iRotDir == -1)
        return zb::Fail(acName, 2, "rotdir must be determined before");
    return 0;
}

void PreparePolynomial(NW_CURVE* pzCircle)
{
    // Segments that exist already are kept as they are.
    if (pzCircle != nullptr && pzCircle->plcurv == nullptr && ac_PrepareNbcPolynomial(pzCircle) != 0)
        erClear();
}

void AngleRange(const double adPair[2], int bSweep, double dSweep, const double adOrigin[3], const double adU[3],
                const double adV[3], const double adN[3], NF_SURFACE* pzSurface, double* pdBgn, double* pdEnd)
{
    *pdBgn = 0.0;
    *pdEnd = dSweep;
    if (bSweep != 0)
        return;
    const double adRange[2] = {0.0, dSweep};
    // The sweep also goes in as the range to contain: with dSweep = pi and points from 0 to 4 the
    // result is 0 to 4. Any nonzero code, -1 included, leads to the full turn.
    if (ap_CalculateScalarData(adPair, adOrigin, adU, adV, adN, pzSurface, adRange, pdBgn, pdEnd) != 0) {
        *pdBgn = 0.0;
        *pdEnd = kTwoPi;
    }
}

int ap_CheckSurfDirection(int iRotDir, double a0, double a1, int* pbFlag, double* pdBot, double* pdTop)
{
    static const char* const acName = "ap_CheckSurfDirection";
    if (pbFlag == nullptr)
        return zb::Fail(acName, 1, "Illegal input (in_out) ");
    if (pdBot == nullptr)
        return zb::Fail(acName, 2, "Illegal input (angle_bot) ");
    if (pdTop == nullptr)
        return zb::Fail(acName, 3, "Illegal input (angle_top) ");
    // The bottom is the larger angle in both branches, and equal angles take the second. Rotation
    // 0 with a0 = 0.2 and a1 = 1.0 gives flag 0, bottom 1.0 and top 0.2.
    if (a0 > a1) {
        *pbFlag = iRotDir == 0 ? 1 : 0;
        *pdBot = a0;
        *pdTop = a1;
    } else {
        *pbFlag = iRotDir != 0 ? 1 : 0;
        *pdBot = a1;
        *pdTop = a0;
    }
    return 0;
}

void MarkCircle(NW_CURVE* pzCurve)
{
    if (pzCurve != nullptr)
        zbSetIntField(&pzCurve->chghdr, &pzCurve->type, NW_TYPE_CIRCLE);
}

} // namespace rev
} // namespace na
