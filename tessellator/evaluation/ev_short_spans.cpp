/*
 * Cuts short pieces out of a curve and closes the gaps, working on a copy that is delivered at the
 * end. N_TOORDS takes the short intervals from N_CURSSI, joins touching ones into groups, raises
 * the knots at their ends to multiplicity p and squeezes wide groups by a piecewise linear change
 * of the knots. Then st_Remove drops the groups one by one and st_Deliver writes the target. The
 * squeezing comes first because closing a gap moves its end knots together.
 */
#include "tessellator/evaluation/ev_short_spans.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_knot_removal.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_length.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace {

using Group = std::pair<double, double>;

// Raises the multiplicity of u to p where it is lower.
EvStatus st_Raise(EvCurve* pzW, double u, EvBlockPool* pzScratch)
{
    const double* U = pzW->pzKnot->adKnot;
    // End knots need no raising, so a caller may pass a group end without asking whether it is an
    // end of the curve.
    if (!(U[0] < u && u < U[pzW->pzKnot->m]))
        return 0;
    int32_t k = 0, s = 0;
    if (N_KNTFSM(pzW->pzKnot, pzW->p, u, 1, &k, &s) != 0)
        return 1;
    if (s >= pzW->p)
        return 0;
    return N_TOOCKI(pzW, u, pzW->p - s, pzW, pzScratch, pzScratch);
}

// Piecewise linear map taking [a0, a1] to [b0, b1] and the parts left and
// right of it onto what remains of [lo, hi].
struct LinearMaps {
    // Knots and group ends go through the same map, and a0 and a1 give b0 and b1 without
    // arithmetic, so a group end still equals its knot exactly. The later comparisons and knot
    // searches rely on that.
    double lo, hi, a0, a1, b0, b1;
    double operator()(double t) const
    {
        if (t == a0)
            return b0;
        if (t == a1)
            return b1;
        if (t < a0)
            return a0 == lo ? t : lo + (t - lo) * (b0 - lo) / (a0 - lo);
        if (t > a1)
            return a1 == hi ? t : b1 + (t - a1) * (hi - b1) / (hi - a1);
        return b0 + (t - a0) * (b1 - b0) / (a1 - a0);
    }
};

// Cuts the (compressed) group out of the curve, its knot range kept.
EvStatus st_Remove(EvCurve* pzW, const Group& zG, EvBlockPool* pzScratch)
{
    const int16_t p = pzW->p;
    const bool bInterior = zG.first != pzW->pzKnot->adKnot[0] && zG.second != pzW->pzKnot->adKnot[pzW->pzKnot->m];
    const double g = 0.5 * (zG.first + zG.second);
    // Insertion gives the curve new records: take them afterwards.
    if (bInterior && st_Raise(pzW, g, pzScratch) != 0)
        return 1;
    EvWeightedPoint* P = pzW->pzPolygon->pzPoint;
    double* U = pzW->pzKnot->adKnot;
    int32_t& n = pzW->pzPolygon->n;
    int32_t& m = pzW->pzKnot->m;
    int32_t k = 0, s = 0;
    // Group at the end: its start knots become end knots. With p = 3, knots 0 0 0 0 1 1.5 2 a a a
    // 3 3 3 3 and k = 9, i is 10: U[7..10] become 3, P[9] goes to P[6], n drops from 9 to 6 and m
    // from 13 to 10.
    if (zG.second == U[m]) {
        if (N_KNTFSM(pzW->pzKnot, p, zG.first, 1, &k, &s) != 0)
            return 1;
        const int32_t i = k + 1;
        for (int32_t t = i - p; t <= i; ++t)
            U[t] = U[m];
        P[n + i - m] = P[n];
        n = n + i - m;
        m = i;
        return 0;
    }
    // Group at the start: P[0] and the first p + 1 knots stay, the rest moves down by i. For 0 0 0
    // 0 a a a 1.5 and i = 3, U[7] goes to U[4] and P[4] to P[1].
    if (zG.first == U[0]) {
        if (N_KNTFSM(pzW->pzKnot, p, zG.second, 2, &k, &s) != 0)
            return 1;
        const int32_t i = k;
        for (int32_t t = i + p + 1, to = p + 1; t <= m; ++t, ++to)
            U[to] = U[t];
        for (int32_t t = i + 1, to = 1; t <= n; ++t, ++to)
            P[to] = P[t];
        n -= i;
        m -= i;
        return 0;
    }
    int32_t a = 0, c = 0, e = 0;
    if (N_KNTFSM(pzW->pzKnot, p, zG.first, 1, &a, &s) != 0 || N_KNTFSM(pzW->pzKnot, p, g, 1, &c, &s) != 0 ||
        N_KNTFSM(pzW->pzKnot, p, zG.second, 1, &e, &s) != 0)
        return 1;
    // The two sides meet at g, in the curve point P[c - p]. With p = 3, a = 7, c = 10, e = 13:
    // U[5..7] become g, U[14] goes to U[8], P[7] to P[4], P[11] to P[5], and n and m drop by 6.
    for (int32_t t = a - p + 1; t <= a; ++t)
        U[t] = g;
    for (int32_t t = e + 1, to = a + 1; t <= m; ++t, ++to)
        U[to] = U[t];
    P[a - p] = P[c - p];
    for (int32_t t = e - p + 1, to = a - p + 1; t <= n; ++t, ++to)
        P[to] = P[t];
    n -= e - a;
    m -= e - a;
    return 0;
}

// The result into the target: in place the curve takes new storage from
// the target pool when its own is too small.
EvStatus st_Deliver(const EvCurve* pzW, const EvCurve* pzCurve, EvCurve* pzTarget, EvBlockPool* pzTargetPool)
{
    const int32_t n = pzW->pzPolygon->n, m = pzW->pzKnot->m;
    // Raising knots can leave more points than before: a cubic with n = 7 can end with n = 8.
    // U_CURCAP records an error for that, cleared here because new storage solves it.
    if (pzTarget == pzCurve && U_CURCAP(pzTarget, n, m, "N_TOORDS") != 0) {
        EvClearError();
        EvCurve zNew;
        U_CUREMK(&zNew);
        if (U_CURSTO(&zNew, n, pzW->p, m, pzTargetPool) != 0 || U_CURCOP(pzW, &zNew, pzTargetPool) != 0)
            return 1;
        EvCurve zOld = *pzTarget;
        *pzTarget = zNew;
        S_FRECUR(&zOld, pzTargetPool);
        return 0;
    }
    return U_CURCOP(pzW, pzTarget, pzTargetPool);
}

} // namespace

EvStatus N_TOORDS(const EvCurve* pzCurve, double x, EvCurve* pzTarget, EvBlockPool* pzTargetPool,
                  EvBlockPool* pzScratchPool, int32_t* pnCount)
{
    static const char* const acTag = "N_TOORDS";
    *pnCount = 0;
    if (pzCurve == nullptr || pzTarget == nullptr || U_CUREMP(pzCurve)) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const int p = pzCurve->p;
    if (p >= pzCurve->pzPolygon->n)
        return 0;
    // Without a scratch pool of the caller's the work gets its own.
    EvScopedPool zOwn;
    EvBlockPool* pzS = pzScratchPool != nullptr ? pzScratchPool : zOwn.Get();
    double** ppdRun = nullptr;
    int32_t nLast = -1;
    if (N_CURSSI(pzCurve, x, &ppdRun, &nLast, pzS) != 0)
        return 1;
    const double* U0 = pzCurve->pzKnot->adKnot;
    const int32_t m0 = pzCurve->pzKnot->m;
    if (nLast < 0 || (nLast == 0 && ppdRun[0][0] == U0[0] && ppdRun[0][1] == U0[m0]))
        return 0;
    const int32_t nCount = nLast + 1;
    const double d = 5e-5 * (U0[m0] - U0[0]);
    // The work is done on a copy: the curve stays as it was on failure.
    EvCurve zW;
    U_CUREMK(&zW);
    if (U_CURCOP(pzCurve, &zW, pzS) != 0)
        return 1;
    std::vector<Group> vGroup;
    try {
        for (int32_t k = 0; k <= nLast; ++k) {
            // Runs [1, 1.5] and [1.5, 2] become the one group [1, 2], yet nCount stays 2.
            if (!vGroup.empty() && vGroup.back().second == ppdRun[k][0])
                vGroup.back().second = ppdRun[k][1];
            else
                vGroup.push_back({ppdRun[k][0], ppdRun[k][1]});
        }
    } catch (const std::bad_alloc&) {
        EvSetError(EV_ERR_MEMORY, acTag);
        return 1;
    }
    for (std::size_t iG = 0; iG < vGroup.size(); ++iG) {
        const double lo = zW.pzKnot->adKnot[0], hi = zW.pzKnot->adKnot[zW.pzKnot->m];
        Group& zG = vGroup[iG];
        // Touching runs cover the whole curve: a cut would leave nothing, so N_TOOCRA takes over.
        if (zG.first == lo && zG.second == hi) {
            if (N_TOOCRA(&zW, x, &zW, pzS) != 0)
                return 1;
            *pnCount = nCount;
            return st_Deliver(&zW, pzCurve, pzTarget, pzTargetPool);
        }
        // At a knot of multiplicity p the two sides share one control point, so a linear change of
        // one side's knots keeps its shape.
        if (st_Raise(&zW, zG.first, pzS) != 0 || st_Raise(&zW, zG.second, pzS) != 0)
            return 1;
        if (!(zG.second - zG.first > d))
            continue;
        LinearMaps zMap = {lo, hi, zG.first, zG.second, 0.0, 0.0};
        if (zG.second == hi) {
            zMap.b0 = hi - d;
            zMap.b1 = hi;
        } else if (zG.first == lo) {
            zMap.b0 = lo;
            zMap.b1 = lo + d;
        } else {
            const double c = 0.5 * (zG.first + zG.second);
            zMap.b0 = c - 0.499 * d;
            zMap.b1 = c + 0.499 * d;
        }
        double* U = zW.pzKnot->adKnot;
        for (int32_t t = 0; t <= zW.pzKnot->m; ++t)
            U[t] = zMap(U[t]);
        // The current group is among these, so st_Remove later sees its squeezed ends.
        for (Group& z : vGroup) {
            z.first = zMap(z.first);
            z.second = zMap(z.second);
        }
    }
    for (const Group& zG : vGroup)
        if (st_Remove(&zW, zG, pzS) != 0)
            return 1;
    if (st_Deliver(&zW, pzCurve, pzTarget, pzTargetPool) != 0)
        return 1;
    *pnCount = nCount;
    return 0;
}
