/*
 * Measures arc length by halving Bezier pieces, collects runs of short spans, and boxes control
 * points. N_GPRCLE cuts the interval out of the curve, answers lines and arcs in closed form, and
 * otherwise splits the piece into Bezier pieces whose lengths B_CLNGTH adds up. N_CURSSI walks the
 * nonempty spans and calls N_GPRCLE only for those a cheap chord test has not ruled out. The boxes
 * are taken from Cartesian copies of the control points. Sizes such as k, nu and nLast are last
 * indices, so 0 means one element. Lists handed back live in the caller's pool, working data in a
 * local one.
 */
#include "tessellator/evaluation/ev_length.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_curve_analysis.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Halving beyond this depth takes the piece as it is: the budget is spent
// by rounding there.
constexpr int kMaxHalvings = 18;

// The first point sets minimum and maximum alike; widening a zeroed box instead would always
// include the origin.
void st_Widen(EvBox* pz, const EvPoint3& p, bool bFirst)
{
    if (bFirst) {
        *pz = {{p.x, p.x, p.y, p.y, p.z, p.z}};
        return;
    }
    if (p.x < pz->ad[0])
        pz->ad[0] = p.x;
    if (p.x > pz->ad[1])
        pz->ad[1] = p.x;
    if (p.y < pz->ad[2])
        pz->ad[2] = p.y;
    if (p.y > pz->ad[3])
        pz->ad[3] = p.y;
    if (p.z < pz->ad[4])
        pz->ad[4] = p.z;
    if (p.z > pz->ad[5])
        pz->ad[5] = p.z;
}

// dSum collects chord plus polygon of each accepted piece, which is twice the length estimate;
// B_CLNGTH halves it once at the end.
struct LengthStep {
    int p;
    double dSum;
};

// One piece: accepted when its polygon and chord differ by at most the
// budget; *pdBudget comes back as what the piece used.
EvStatus st_LengthStep(LengthStep* pz, const EvWeightedPoint* P, double* pdBudget, int iDepth)
{
    // With positive weights the arc is no shorter than its chord and no longer than its polygon,
    // so their mean is off by at most half their difference.
    const int p = pz->p;
    double dLp = 0.0;
    for (int i = 1; i <= p; ++i)
        dLp += EvCartesianDistance(P[i - 1], P[i]);
    const double dLc = EvCartesianDistance(P[0], P[p]);
    const double dDiff = std::fabs(dLp - dLc);
    // The depth limit also ends the recursion for a budget of 0, after at most 2^18 pieces.
    if (dDiff <= *pdBudget || iDepth >= kMaxHalvings) {
        pz->dSum += dLc + dLp;
        *pdBudget = dDiff;
        return 0;
    }
    EvWeightedPoint aLeft[kEvMaxDegree + 1], aRight[kEvMaxDegree + 1];
    if (B_CSPLIT(P, static_cast<int16_t>(p), 0.5, aLeft, aRight) != 0)
        return 1;
    double dLeft = 0.5 * *pdBudget;
    if (st_LengthStep(pz, aLeft, &dLeft, iDepth + 1) != 0)
        return 1;
    // What the left half did not use passes to the right: of a budget of 8 the left gets 4, and if
    // it uses 1 the right may use 7. This saves halvings when the curvature sits on one side.
    double dRight = *pdBudget - dLeft;
    if (st_LengthStep(pz, aRight, &dRight, iDepth + 1) != 0)
        return 1;
    *pdBudget = dLeft + dRight;
    return 0;
}

} // namespace

EvStatus U_MAPCPL(const EvCurve* pzCurve, int32_t i0, int32_t i1, EvPointList* pzList, EvBlockPool* pzPool)
{
    // i0 == i1 is valid and gives a list of one point with k = 0.
    if (i1 < i0 || i0 < 0 || i1 > pzCurve->pzPolygon->n) {
        EvSetError(EV_ERR_INCONSISTENT, "U_MAPCPL");
        return 1;
    }
    EvPoint3* p = S_GETP1D(i1 - i0, pzPool);
    if (p == nullptr)
        return 1;
    for (int32_t i = i0; i <= i1; ++i)
        p[i - i0] = EvToCartesian(pzCurve->pzPolygon->pzPoint[i]);
    pzList->k = i1 - i0;
    pzList->pzPoint = p;
    return 0;
}

EvStatus U_MAPCNT(const EvSurface* pzSurface, int32_t i0, int32_t i1, int32_t j0, int32_t j1, EvPointGrid* pzGrid,
                  EvBlockPool* pzPool)
{
    const EvControlNet& z = *pzSurface->pzNet;
    if (i1 < i0 || i0 < 0 || i1 > z.nu || j1 < j0 || j0 < 0 || j1 > z.nv) {
        EvSetError(EV_ERR_INCONSISTENT, "U_MAPCNT");
        return 1;
    }
    EvPoint3** pp = S_GETP2D(i1 - i0, j1 - j0, pzPool);
    if (pp == nullptr)
        return 1;
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j)
            pp[i - i0][j - j0] = EvToCartesian(z.ppzRow[i][j]);
    pzGrid->nu = i1 - i0;
    pzGrid->nv = j1 - j0;
    pzGrid->ppzRow = pp;
    return 0;
}

EvBox EvBoxOf(const EvPointList& z)
{
    // The box stays all zeros if the list is empty, that is when k is negative.
    EvBox zBox{};
    for (int32_t i = 0; i <= z.k; ++i)
        st_Widen(&zBox, z.pzPoint[i], i == 0);
    return zBox;
}

EvBox EvBoxOf(const EvPointGrid& z)
{
    EvBox zBox{};
    for (int32_t i = 0; i <= z.nu; ++i)
        for (int32_t j = 0; j <= z.nv; ++j)
            st_Widen(&zBox, z.ppzRow[i][j], i == 0 && j == 0);
    return zBox;
}

double EvDiagonal(const EvBox& z)
{
    return EvDistance({z.ad[0], z.ad[2], z.ad[4]}, {z.ad[1], z.ad[3], z.ad[5]});
}

EvStatus EvPolygonBox(const EvCurve* pzCurve, EvBox* pzBox)
{
    // The point list dies with this pool on return; the box is a plain value and outlives it.
    EvScopedPool zScratch;
    EvPointList zList;
    if (U_MAPCPL(pzCurve, 0, pzCurve->pzPolygon->n, &zList, zScratch.Get()) != 0)
        return 1;
    *pzBox = EvBoxOf(zList);
    return 0;
}

EvStatus EvNetBox(const EvSurface* pzSurface, EvBox* pzBox)
{
    EvScopedPool zScratch;
    EvPointGrid zGrid;
    if (U_MAPCNT(pzSurface, 0, pzSurface->pzNet->nu, 0, pzSurface->pzNet->nv, &zGrid, zScratch.Get()) != 0)
        return 1;
    *pzBox = EvBoxOf(zGrid);
    return 0;
}

EvStatus EvPolygonSize(const EvCurve* pzCurve, double* pdSize)
{
    EvBox zBox;
    if (EvPolygonBox(pzCurve, &zBox) != 0)
        return 1;
    *pdSize = EvDiagonal(zBox);
    return 0;
}

EvStatus B_CLNGTH(const EvWeightedPoint* P, int16_t p, double eps, double* pdLength)
{
    // The halving writes into arrays of kEvMaxDegree + 1 points, so a higher degree must be
    // stopped here.
    if (p < 0 || p > kEvMaxDegree) {
        EvSetError(EV_ERR_SIZES, "B_CLNGTH");
        return 1;
    }
    LengthStep z = {p, 0.0};
    // The mean errs by half the difference, so a difference of 2 * eps is allowed: eps = 1e-6
    // gives a budget of 2e-6.
    double dBudget = 2.0 * eps;
    if (st_LengthStep(&z, P, &dBudget, 0) != 0)
        return 1;
    *pdLength = 0.5 * z.dSum;
    return 0;
}

EvStatus N_GPRCLE(const EvCurve* pzCurve, double a, double b, double eps, int16_t iKind, double* pdLength)
{
    static const char* const acTag = "N_GPRCLE";
    // Intervals shorter than the parameter tolerance count as empty, in either direction, before
    // any piece is cut out.
    if (std::fabs(b - a) < EvGetSettings().dParamTol) {
        *pdLength = 0.0;
        return 0;
    }
    EvScopedPool zScratch;
    EvCurve zPiece;
    U_CUREMK(&zPiece);
    if (N_TOOCSG(pzCurve, a, b, &zPiece, zScratch.Get(), zScratch.Get()) != 0)
        return 1;
    // The box diagonal scales the line and arc test to the piece: for a diagonal of 100 the
    // tolerance is 1e-7.
    double D = 0.0;
    if (EvPolygonSize(&zPiece, &D) != 0)
        return 1;
    EvCurveType zType;
    if (N_CURTYP(&zPiece, 1e-9 * D, &zType) != 0)
        return 1;
    if (zType.iKind == EV_KIND_LINE) {
        *pdLength = EvLength(zType.zV);
        return 0;
    }
    // The angle is in degrees: 90 at radius 2 gives 90 / 180 * pi * 2 = pi.
    if (zType.iKind == EV_KIND_ARC) {
        *pdLength = zType.dAngle / 180.0 * kPi * zType.dRadius;
        return 0;
    }
    if (iKind == 2)
        eps *= D;
    else if (iKind != 1) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    EvCurve** ppz = nullptr;
    int32_t nLast = -1;
    if (N_TOOCDC(&zPiece, &ppz, &nLast, zScratch.Get()) != 0)
        return 1;
    double dLength = 0.0;
    // Each piece gets an equal share of eps so that the errors together stay within it: four
    // pieces at 1e-6 get 2.5e-7 each.
    for (int32_t k = 0; k <= nLast; ++k) {
        double d = 0.0;
        if (B_CLNGTH(ppz[k]->pzPolygon->pzPoint, zPiece.p, eps / (nLast + 1), &d) != 0)
            return 1;
        dLength += d;
    }
    *pdLength = dLength;
    return 0;
}

EvStatus N_CURSSI(const EvCurve* pzCurve, double L, double*** pppdRun, int32_t* pnLast, EvBlockPool* pzPool)
{
    const int p = pzCurve->p;
    const int32_t m = pzCurve->pzKnot->m;
    const double* U = pzCurve->pzKnot->adKnot;
    EvPoint3 Q0{};
    if (N_CUREVN(pzCurve, U[p], 1, &Q0) != 0)
        return 1;
    double** ppdRun = nullptr;
    int32_t nLast = -1;
    double dAcc = 0.0;
    for (int32_t i = p; i <= m - p - 1; ++i) {
        // Repeated knots enclose no curve, so Q0 stays valid for the next span.
        if (U[i + 1] == U[i])
            continue;
        EvPoint3 Q1{};
        if (N_CUREVN(pzCurve, U[i + 1], 1, &Q1) != 0)
            return 1;
        // The chord is a lower bound of the length, so a longer one rules the span out without
        // measuring it. Clearing dAcc ends the current run.
        if (EvDistance(Q1, Q0) > L) {
            dAcc = 0.0;
            Q0 = Q1;
            continue;
        }
        // Without inner knots the whole curve is one span, and a closed or bulging one can have a
        // tiny chord. Going through the midpoint gives a better lower bound; leaving the loop then
        // reports no run.
        if (m <= 2 * p + 1) {
            EvPoint3 Qm{};
            if (N_CUREVN(pzCurve, 0.5 * (U[i] + U[i + 1]), 1, &Qm) != 0)
                return 1;
            if (EvDistance(Qm, Q0) + EvDistance(Q1, Qm) > L)
                break;
        }
        double dLen = 0.0;
        if (N_GPRCLE(pzCurve, U[i], U[i + 1], L, 1, &dLen) != 0)
            return 1;
        if (dLen > L) {
            dAcc = 0.0;
        } else if (dAcc > 0.0 && dAcc + dLen <= L) {
            // dAcc is positive only while a run is open, so row nLast exists here and only its end
            // moves.
            ppdRun[nLast][1] = U[i + 1];
            dAcc += dLen;
        } else {
            if (ppdRun == nullptr) {
                if ((ppdRun = S_GETR2D(0, 1, pzPool)) == nullptr)
                    return 1;
            } else if (S_RESR2D(&ppdRun, nLast, 1, nLast + 1, 1, pzPool) != 0) {
                return 1;
            }
            ++nLast;
            ppdRun[nLast][0] = U[i];
            ppdRun[nLast][1] = U[i + 1];
            dAcc = dLen;
        }
        Q0 = Q1;
    }
    *pnLast = nLast;
    // Without a run the caller's pointer is left as it was; *pnLast must be checked first.
    if (nLast >= 0)
        *pppdRun = ppdRun;
    return 0;
}
