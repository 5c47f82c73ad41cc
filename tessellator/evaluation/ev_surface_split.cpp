/*
 * Cuts surfaces at parameter lines and judges how far they are from flat, working on the control
 * net line by line. Splits and iso curves come from inserting a knot until it occurs as often as
 * the degree; a sub-rectangle comes from running the curve segment routine along u, then along v.
 * The flatness test takes closed surfaces first, by way of an iso curve, then opposite poles, then
 * the distance of the net from a mean plane. Temporaries live in scoped scratch pools, and results
 * are sized before points are written to them.
 */
#include "tessellator/evaluation/ev_surface_split.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Point k of net line L: iDir 1 runs along u (L a v index), 2 along v.
inline EvWeightedPoint& st_At(const EvControlNet* pzNet, int iDir, int32_t L, int32_t k)
{
    // The reference is writable although the net is const, since the rows are reached through
    // pointers; N_TOOSSP stores its result points this way.
    return iDir == 1 ? pzNet->ppzRow[k][L] : pzNet->ppzRow[L][k];
}

// A curve over one net line, its points in the scratch pool and its knots
// borrowed from the surface.
EvStatus st_LineCurve(const EvKnotVector* pzKnot, int16_t p, int32_t n, EvCurve* pzLine, EvBlockPool* pzScratch)
{
    pzLine->pzPolygon = S_GETPOL(n, pzScratch);
    if (pzLine->pzPolygon == nullptr)
        return 1;
    pzLine->p = p;
    // The knots remain the surface's own: a write through this curve would change the surface, and
    // the curve is usable only as long as that knot vector exists.
    pzLine->pzKnot = const_cast<EvKnotVector*>(pzKnot);
    return 0;
}

// Refills the same curve for one line after another, so its polygon must have been made with the
// last index of the lines in direction iDir.
void st_LoadLine(const EvControlNet* pzNet, int iDir, int32_t L, EvCurve* pzLine)
{
    for (int32_t k = 0; k <= pzLine->pzPolygon->n; ++k)
        pzLine->pzPolygon->pzPoint[k] = st_At(pzNet, iDir, L, k);
}

// Looks at the record pointers and the degrees only. That the arrays exist and the sizes agree, m
// = n + p + 1, is left to the caller.
bool st_Valid(const EvSurface* pzSurface)
{
    return pzSurface != nullptr && pzSurface->pzNet != nullptr && pzSurface->pzKnotU != nullptr &&
           pzSurface->pzKnotV != nullptr && pzSurface->pu >= 1 && pzSurface->pv >= 1;
}

EvPoint3 st_Point(const EvSurface* pzSurface, int32_t i, int32_t j)
{
    return EvToCartesian(pzSurface->pzNet->ppzRow[i][j]);
}

// The longest of four vectors is the reference; the others are turned to
// its side, and the mean made a unit vector. 1 when it vanishes.
int st_MeanNormal(EvPoint3 az[4], EvPoint3* pzNormal)
{
    int iRef = 0;
    // Starting below zero makes the first vector the reference even when all four are zero.
    double dBest = -1.0;
    for (int k = 0; k < 4; ++k) {
        const double d = EvDot(az[k], az[k]);
        if (d > dBest) {
            dBest = d;
            iRef = k;
        }
    }
    EvPoint3 zSum = {0.0, 0.0, 0.0};
    // Without the turn, opposite vectors would cancel. For z values 2, -1, 1 and 1 the first is
    // the reference, the second is flipped, and the sum is 0.25 * 5 = 1.25.
    for (int k = 0; k < 4; ++k)
        EvAccumulate(&zSum, EvDot(az[k], az[iRef]) < 0.0 ? -0.25 : 0.25, az[k]);
    double dLength = 0.0;
    if (G_VECNOR(&zSum, pzNormal, &dLength) != 0 || !(dLength > 0.0)) {
        // A vanishing mean is an ordinary outcome here, so no error may stay behind; the caller
        // chooses another way.
        EvClearError();
        return 1;
    }
    return 0;
}

// Flatness of a surface closed in one direction: the net must collapse
// along it, and the iso curve across it must be straight.
EvStatus st_ClosedFlat(const EvSurface* pzSurface, int iDir, double x, int16_t* pbFlat, int16_t* piCode)
{
    const EvControlNet& z = *pzSurface->pzNet;
    const double dTol = EvGetSettings().dDistTol;
    const int32_t nAlong = iDir == 1 ? z.nu : z.nv, nLines = iDir == 1 ? z.nv : z.nu;
    // One step longer than the distance tolerance shows that the closed lines enclose something,
    // which settles the question: not flat, with code 2 for a surface closed in u and 1 for one
    // closed in v.
    for (int32_t L = 0; L <= nLines; ++L)
        for (int32_t k = 1; k <= nAlong; ++k)
            if (EvCartesianDistance(st_At(&z, iDir, L, k), st_At(&z, iDir, L, k - 1)) > dTol) {
                *pbFlat = 0;
                *piCode = static_cast<int16_t>(iDir == 1 ? 2 : 1);
                return 0;
            }
    *piCode = static_cast<int16_t>(iDir == 1 ? 1 : 2);
    EvScopedPool zScratch;
    EvCurve zIso;
    U_CUREMK(&zIso);
    const double dFirst = iDir == 1 ? pzSurface->pzKnotU->adKnot[0] : pzSurface->pzKnotV->adKnot[0];
    // N_TOOSCX takes the direction the curve runs in, so a surface closed in u asks for direction
    // 2 at the first u knot. On failure the flag keeps the 0 that N_SURFLT set.
    if (N_TOOSCX(pzSurface, dFirst, static_cast<int16_t>(iDir == 1 ? 2 : 1), &zIso, zScratch.Get()) != 0)
        return 1;
    *pbFlat = static_cast<int16_t>(EvIsPolygonFlat(&zIso, x));
    return 0;
}

} // namespace

EvStatus N_TOOSSP(const EvSurface* pzSurface, double x, int16_t iDir, EvSurface* pzBefore, EvSurface* pzAfter,
                  EvBlockPool* pzPool)
{
    static const char* const acTag = "N_TOOSSP";
    if (iDir != 1 && iDir != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    // The source net and knots are still read while the results are written, so neither result may
    // be the source, and the two may not be one record.
    if (!st_Valid(pzSurface) || pzBefore == pzSurface || pzAfter == pzSurface || pzBefore == pzAfter) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const EvKnotVector* pzK = iDir == 1 ? pzSurface->pzKnotU : pzSurface->pzKnotV;
    const int16_t p = iDir == 1 ? pzSurface->pu : pzSurface->pv;
    const double* U = pzK->adKnot;
    const int32_t m = pzK->m;
    // Outside the domain one of the parts would be empty.
    if (!(U[p] < x && x < U[m - p])) {
        // The negated comparison above also sends a NaN parameter here.
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    // k is the span that holds x and s the number of times x already occurs as a knot. The index
    // arithmetic below counts on U[k] <= x < U[k + 1], with the s equal knots at k - s + 1 to k.
    int32_t k = 0, s = 0;
    if (N_KNTFSM(pzK, p, x, 1, &k, &s) != 0)
        return 1;
    if (s > p) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    // Inserting x this many times brings its multiplicity to p, where a net point lies on the
    // surface line at x. With s = p nothing is inserted and the existing points are only shared
    // out.
    const int r = p - s;
    const EvControlNet& zNet = *pzSurface->pzNet;
    const int32_t n = iDir == 1 ? zNet.nu : zNet.nv, nLines = iDir == 1 ? zNet.nv : zNet.nu;
    // Last indexes of points and knots of the two parts, each with m = n + p + 1. For p = 2, knots
    // 0 0 0 1 2 2 2 and x = 1: n = 3, m = 6, k = 3, s = 1 and r = 1, so n1 = 2, m1 = 5, n2 = 3 + 1
    // - 2 = 2 and m2 = 2 + 6 - 3 = 5.
    const int32_t n1 = k - s, m1 = k - s + p + 1, n2 = n + r - (k - s), m2 = p + m - k;
    const EvSurface& S = *pzSurface;
    if (iDir == 1) {
        if (U_SURPRE(pzBefore, n1, zNet.nv, S.pu, S.pv, m1, S.pzKnotV->m, acTag, pzPool) != 0 ||
            U_SURPRE(pzAfter, n2, zNet.nv, S.pu, S.pv, m2, S.pzKnotV->m, acTag, pzPool) != 0)
            return 1;
    } else if (U_SURPRE(pzBefore, zNet.nu, n1, S.pu, S.pv, S.pzKnotU->m, m1, acTag, pzPool) != 0 ||
               U_SURPRE(pzAfter, zNet.nu, n2, S.pu, S.pv, S.pzKnotU->m, m2, acTag, pzPool) != 0) {
        return 1;
    }
    // Knot insertion on every net line at once, as the curve routine does it
    // on one line, without a curve record per line: the blend factors are
    // the same for every line.
    std::vector<double> adAlpha;
    // Stores r(r + 1)/2 factors in the order in which the blending loop reads them with its
    // running index; the two loops must keep the same bounds. The upper knot lies beyond x and the
    // lower one does not, so the divisor is positive. In the example above the only factor is (1 -
    // 0) / (2 - 0) = 0.5.
    for (int j = 1; j <= r; ++j)
        for (int i = 0; i <= p - j - s; ++i) {
            const int32_t L = k - p + j;
            adAlpha.push_back((x - U[L + i]) / (U[i + k + 1] - U[L + i]));
        }
    std::vector<EvWeightedPoint> Q(static_cast<size_t>(n + r + 1)), R(static_cast<size_t>(p - s + 1));
    for (int32_t L = 0; L <= nLines; ++L) {
        const auto P = [&](int32_t i) -> const EvWeightedPoint& { return st_At(&zNet, iDir, L, i); };
        for (int32_t i = 0; i <= k - p; ++i)
            Q[i] = P(i);
        // Points up to k - p and from k - s on are untouched by the insertion; the latter move up
        // by r to make room for the new ones.
        for (int32_t i = k - s; i <= n; ++i)
            Q[i + r] = P(i);
        for (int i = 0; i <= p - s; ++i)
            R[i] = P(k - p + i);
        int32_t iLast = k - p;
        size_t iAlpha = 0;
        for (int j = 1; j <= r; ++j) {
            iLast = k - p + j;
            // Blends in place: R[i] needs the old R[i + 1], so i has to go upwards.
            for (int i = 0; i <= p - j - s; ++i) {
                const double al = adAlpha[iAlpha++];
                R[i] = EvAffine(al, R[i + 1], 1.0 - al, R[i]);
            }
            // Each round settles one new point at either end of the gap, and the two ends meet in
            // the last round at index k - s.
            Q[iLast] = R[0];
            Q[k + r - j - s] = R[p - j - s];
        }
        for (int32_t i = iLast + 1; i < k - s; ++i)
            Q[i] = R[i - iLast];
        // Point Q[k - s] goes into both parts, as the last of one and the first of the other, so
        // they join without a gap. In the example Q[0] to Q[2] go before and Q[2] to Q[4] after.
        for (int32_t i = 0; i <= n1; ++i)
            st_At(pzBefore->pzNet, iDir, L, i) = Q[i];
        for (int32_t i = 0; i <= n2; ++i)
            st_At(pzAfter->pzNet, iDir, L, i) = Q[k - s + i];
    }
    double* U1 = iDir == 1 ? pzBefore->pzKnotU->adKnot : pzBefore->pzKnotV->adKnot;
    double* U2 = iDir == 1 ? pzAfter->pzKnotU->adKnot : pzAfter->pzKnotV->adKnot;
    // Each part gets x as an end knot p + 1 times, in place of the s copies the source had. In the
    // example the parts become 0 0 0 1 1 1 and 1 1 1 2 2 2.
    std::copy(U, U + k - s + 1, U1);
    std::fill(U1 + k - s + 1, U1 + m1 + 1, x);
    std::fill(U2, U2 + p + 1, x);
    std::copy(U + k + 1, U + m + 1, U2 + p + 1);
    const EvKnotVector* pzOther = iDir == 1 ? S.pzKnotV : S.pzKnotU;
    // The direction that is not cut keeps its knots, so both parts receive the full vector.
    for (EvSurface* pz : {pzBefore, pzAfter}) {
        double* W = iDir == 1 ? pz->pzKnotV->adKnot : pz->pzKnotU->adKnot;
        std::copy(pzOther->adKnot, pzOther->adKnot + pzOther->m + 1, W);
    }
    return 0;
}

EvStatus N_TOOSCX(const EvSurface* pzSurface, double x, int16_t iDir, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    static const char* const acTag = "N_TOOSCX";
    if (iDir != 1 && iDir != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    if (!st_Valid(pzSurface) || pzTarget == nullptr) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const EvControlNet& zNet = *pzSurface->pzNet;
    // The curve runs along iDir's own direction; x lies in the other one.
    const EvKnotVector* pzAlong = iDir == 1 ? pzSurface->pzKnotU : pzSurface->pzKnotV;
    const EvKnotVector* pzAcross = iDir == 1 ? pzSurface->pzKnotV : pzSurface->pzKnotU;
    const int16_t p = iDir == 1 ? pzSurface->pu : pzSurface->pv;
    const int16_t q = iDir == 1 ? pzSurface->pv : pzSurface->pu;
    const int32_t n = iDir == 1 ? zNet.nu : zNet.nv, nAcross = iDir == 1 ? zNet.nv : zNet.nu;
    // Points across the curve lie along the other direction of the net.
    const int iAcrossDir = iDir == 1 ? 2 : 1;
    const double* W = pzAcross->adKnot;
    // At either end of the domain the border line of the net is copied as it stands, which needs
    // no span search and no blending. This relies on end knots repeated often enough for the
    // surface to reach its border points.
    int32_t iCopy = -1, k = 0, s = 0;
    if (x == W[q])
        iCopy = 0;
    else if (x == W[pzAcross->m - q])
        iCopy = nAcross;
    else if (N_KNTFSM(pzAcross, q, x, 1, &k, &s) != 0)
        return 1;
    // Keeps h from going negative when x occurs more than q times.
    s = std::min<int32_t>(s, q);
    EvScopedPool zScratch;
    EvWeightedPoint* R = S_GETC1D(q, zScratch.Get());
    if (R == nullptr)
        return 1;
    // Comes after the scratch allocation, so a failure there leaves the target as it was.
    if (U_CURPRE(pzTarget, n, p, pzAlong->m, acTag, pzPool) != 0)
        return 1;
    EvWeightedPoint* P = pzTarget->pzPolygon->pzPoint;
    const int h = q - s;
    for (int32_t i = 0; i <= n; ++i) {
        if (iCopy >= 0) {
            P[i] = st_At(&zNet, iAcrossDir, i, iCopy);
            continue;
        }
        // Only the points k - q to k - s have influence at x. With s = q that is a single point,
        // and it is taken unblended.
        for (int t = 0; t <= h; ++t)
            R[t] = st_At(&zNet, iAcrossDir, i, k - q + t);
        // Each round leaves one point fewer until R[0] is the point at x. For q = 2, knots 0 0 0 1
        // 2 2 2 and x = 1, h is 1 and the factor 0.5, so the result is the mean of net points 1
        // and 2.
        for (int r = 1; r <= h; ++r) {
            const int32_t L = k - q + r;
            for (int t = 0; t <= h - r; ++t) {
                const double al = (x - W[L + t]) / (W[t + k + 1] - W[L + t]);
                R[t] = EvAffine(al, R[t + 1], 1.0 - al, R[t]);
            }
        }
        P[i] = R[0];
    }
    std::copy(pzAlong->adKnot, pzAlong->adKnot + pzAlong->m + 1, pzTarget->pzKnot->adKnot);
    return 0;
}

EvStatus N_TOOSSG(const EvSurface* pzSurface, double a, double b, double c, double d, EvSurface* pzTarget,
                  EvBlockPool* pzNewPool, EvBlockPool* pzTargetPool)
{
    static const char* const acTag = "N_TOOSSG";
    // Written as negations so that NaN limits are refused along with empty or reversed ranges.
    if (!(a < b) || !(c < d)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    if (!st_Valid(pzSurface) || pzTarget == nullptr) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    const EvSurface& S = *pzSurface;
    const EvControlNet& zNet = *S.pzNet;
    EvScopedPool zScratch;
    EvBlockPool* pzS = zScratch.Get();
    // Along u first into a scratch surface, then along v into the result.
    EvCurve zLine, zOut;
    // Only zOut has to be made empty: it is handed over as a target, while st_LineCurve sets the
    // fields of zLine itself.
    U_CUREMK(&zOut);
    if (st_LineCurve(S.pzKnotU, S.pu, zNet.nu, &zLine, pzS) != 0)
        return 1;
    EvSurface zMid;
    U_SUREMK(&zMid);
    for (int32_t j = 0; j <= zNet.nv; ++j) {
        st_LoadLine(&zNet, 1, j, &zLine);
        if (N_TOOCSG(&zLine, a, b, &zOut, pzS, pzS) != 0)
            return 1;
        // The lines share knots, degree and limits, so the first result gives the size and the u
        // knots for the whole intermediate surface. It cannot be sized earlier, because the number
        // of points left between a and b is known only then.
        if (j == 0) {
            if (U_SURSTO(&zMid, zOut.pzPolygon->n, zNet.nv, S.pu, S.pv, zOut.pzKnot->m, S.pzKnotV->m, pzS) != 0)
                return 1;
            std::copy(zOut.pzKnot->adKnot, zOut.pzKnot->adKnot + zOut.pzKnot->m + 1, zMid.pzKnotU->adKnot);
        }
        for (int32_t i = 0; i <= zOut.pzPolygon->n; ++i)
            zMid.pzNet->ppzRow[i][j] = zOut.pzPolygon->pzPoint[i];
    }
    EvCurve zLineV, zOutV;
    U_CUREMK(&zOutV);
    if (st_LineCurve(S.pzKnotV, S.pv, zNet.nv, &zLineV, pzS) != 0)
        return 1;
    // Writing straight into the source would destroy the v knots that zLineV still borrows, so an
    // in-place call builds a separate record first.
    const bool bInPlace = pzTarget == pzSurface;
    EvSurface zNew;
    U_SUREMK(&zNew);
    EvSurface* pzResult = bInPlace ? &zNew : pzTarget;
    const int32_t nu1 = zMid.pzNet->nu;
    for (int32_t i = 0; i <= nu1; ++i) {
        st_LoadLine(zMid.pzNet, 2, i, &zLineV);
        if (N_TOOCSG(&zLineV, c, d, &zOutV, pzS, pzS) != 0)
            return 1;
        if (i == 0) {
            const int32_t nv1 = zOutV.pzPolygon->n, mv1 = zOutV.pzKnot->m;
            // A new record gets storage from pzNewPool; a separate target is prepared from
            // pzTargetPool and may keep its arrays.
            const EvStatus iStatus =
                bInPlace ? U_SURSTO(&zNew, nu1, nv1, S.pu, S.pv, zMid.pzKnotU->m, mv1, pzNewPool)
                         : U_SURPRE(pzTarget, nu1, nv1, S.pu, S.pv, zMid.pzKnotU->m, mv1, acTag, pzTargetPool);
            if (iStatus != 0)
                return 1;
            std::copy(zMid.pzKnotU->adKnot, zMid.pzKnotU->adKnot + zMid.pzKnotU->m + 1, pzResult->pzKnotU->adKnot);
            std::copy(zOutV.pzKnot->adKnot, zOutV.pzKnot->adKnot + mv1 + 1, pzResult->pzKnotV->adKnot);
        }
        std::copy(zOutV.pzPolygon->pzPoint, zOutV.pzPolygon->pzPoint + zOutV.pzPolygon->n + 1,
                  pzResult->pzNet->ppzRow[i]);
    }
    // Only now, with everything computed, does the source change, so an earlier failure leaves it
    // whole. The copy in zOld keeps hold of the old arrays while the record takes the new ones.
    // They are looked up in pzNewPool, so an in-place surface should have been allocated from that
    // pool.
    if (bInPlace) {
        EvSurface zOld = *pzTarget;
        *pzTarget = zNew;
        S_FRESUR(&zOld, pzNewPool);
    }
    return 0;
}

// Measures the net, not the surface: polygon lengths are summed along u for each v index and along
// v for each u index. The size is the product of the longest of each kind, the means are averages
// over the lines. A flat 3 by 2 rectangle with four corner points gives size 6 and means 3 and 2.
EvStatus N_SURSIZ(const EvSurface* pzSurface, double* pdSize, double* pdMeanU, double* pdMeanV)
{
    if (pzSurface == nullptr || pzSurface->pzNet == nullptr) {
        EvSetError(EV_ERR_INCONSISTENT, "N_SURSIZ");
        return 1;
    }
    const EvControlNet& z = *pzSurface->pzNet;
    double dMaxCol = 0.0, dSumCol = 0.0, dMaxRow = 0.0, dSumRow = 0.0;
    for (int32_t j = 0; j <= z.nv; ++j) {
        double dLength = 0.0;
        for (int32_t i = 1; i <= z.nu; ++i)
            dLength += EvCartesianDistance(z.ppzRow[i][j], z.ppzRow[i - 1][j]);
        dMaxCol = std::max(dMaxCol, dLength);
        dSumCol += dLength;
    }
    for (int32_t i = 0; i <= z.nu; ++i) {
        double dLength = 0.0;
        for (int32_t j = 1; j <= z.nv; ++j)
            dLength += EvCartesianDistance(z.ppzRow[i][j], z.ppzRow[i][j - 1]);
        dMaxRow = std::max(dMaxRow, dLength);
        dSumRow += dLength;
    }
    *pdSize = dMaxRow * dMaxCol;
    *pdMeanU = dSumCol / (z.nv + 1);
    *pdMeanV = dSumRow / (z.nu + 1);
    return 0;
}

EvStatus N_SURFLT(const EvSurface* pzSurface, double x, int16_t* pbFlat, int16_t* piCode)
{
    static const char* const acTag = "N_SURFLT";
    if (!st_Valid(pzSurface)) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    *pbFlat = 0;
    *piCode = 0;
    // Closed surfaces go first because their opposite borders coincide, which leaves no corner
    // edges for a plane. One closed both ways is treated as closed in u.
    if (N_SURCLS(pzSurface, 1) != 0)
        return st_ClosedFlat(pzSurface, 1, x, pbFlat, piCode);
    if (N_SURCLS(pzSurface, 2) != 0)
        return st_ClosedFlat(pzSurface, 2, x, pbFlat, piCode);
    const EvControlNet& z = *pzSurface->pzNet;
    const int32_t nu = z.nu, nv = z.nv;
    const EvPoint3 P00 = st_Point(pzSurface, 0, 0), P10 = st_Point(pzSurface, nu, 0);
    const EvPoint3 P01 = st_Point(pzSurface, 0, nv), P11 = st_Point(pzSurface, nu, nv);
    // Sides count from 1, so entry 0 is unused. Sides 1 and 2 are the first and last u border, 3
    // and 4 the first and last v border.
    bool abPole[5] = {false};
    for (int16_t iSide = 1; iSide <= 4; ++iSide)
        abPole[iSide] = N_SURPOL(pzSurface, iSide) != 0;
    const double dTol = EvGetSettings().dDistTol;
    *pbFlat = 1;
    if ((abPole[1] && abPole[2]) || (abPole[3] && abPole[4])) {
        if (EvDistance(P00, P10) <= dTol && EvDistance(P00, P01) <= dTol && EvDistance(P00, P11) <= dTol)
            return 0;
        EvLine zLine;
        zLine.bBounded = 0;
        // Picks the direction whose ends are narrower, and the axis then joins the middles of
        // those ends. With poles at sides 1 and 2 the left sum is about zero, so the axis runs
        // along u.
        const bool bAlongU = EvDistance(P00, P01) + EvDistance(P10, P11) < EvDistance(P01, P11) + EvDistance(P00, P10);
        if (bAlongU) {
            *piCode = 2;
            zLine.zP = EvScale(0.5, EvAdd(P00, P01));
            zLine.zV = EvSub(EvScale(0.5, EvAdd(P10, P11)), zLine.zP);
        } else {
            *piCode = 1;
            zLine.zP = EvScale(0.5, EvAdd(P00, P10));
            zLine.zV = EvSub(EvScale(0.5, EvAdd(P01, P11)), zLine.zP);
        }
        const int32_t nLast = bAlongU ? nu : nv;
        for (int32_t k = 0; k <= nLast; ++k) {
            const EvPoint3 Q = bAlongU ? st_Point(pzSurface, k, 0) : st_Point(pzSurface, 0, k);
            double dDist = 0.0;
            if (G_DISPLN(&zLine, &Q, &dDist) != 0)
                return 1;
            if (dDist > x) {
                *pbFlat = 0;
                break;
            }
        }
        return 0;
    }
    // The centre of the distinct corners: a pole side counts once.
    EvPoint3 M;
    if (abPole[1])
        M = EvScale(1.0 / 3.0, EvAdd(EvAdd(P00, P10), P11));
    else if (abPole[2])
        M = EvScale(1.0 / 3.0, EvAdd(EvAdd(P00, P01), P10));
    else if (abPole[3])
        M = EvScale(1.0 / 3.0, EvAdd(EvAdd(P00, P01), P11));
    else if (abPole[4])
        M = EvScale(1.0 / 3.0, EvAdd(EvAdd(P00, P10), P01));
    else
        M = EvBlend4(0.25, P00, 0.25, P10, 0.25, P01, 0.25, P11);
    const EvPoint3 eu0 = EvSub(P10, P00), eu1 = EvSub(P11, P01), ev0 = EvSub(P01, P00), ev1 = EvSub(P11, P10);
    // Corner products at P00, P10, P01, P11; at a pole the two edges that
    // leave it.
    EvPoint3 az[4] = {EvCross(eu0, ev0), EvCross(eu0, ev1), EvCross(eu1, ev0), EvCross(eu1, ev1)};
    // At a pole one edge has no length and its products vanish, so the two edges that meet there
    // are used instead. With P00 = P01 = (0,0,0), P10 = (1,0,0) and P11 = (1,1,0) the product is
    // (0,0,1).
    if (abPole[1])
        az[0] = az[2] = EvCross(eu0, eu1);
    if (abPole[2])
        az[1] = az[3] = EvCross(eu1, eu0);
    if (abPole[3])
        az[0] = az[1] = EvCross(ev1, ev0);
    if (abPole[4])
        az[2] = az[3] = EvCross(ev0, ev1);
    EvPoint3 zNormal;
    // The corners give no direction, for instance when their edges are all parallel, so normals of
    // the surface itself are tried.
    if (st_MeanNormal(az, &zNormal) != 0) {
        const double* U = pzSurface->pzKnotU->adKnot;
        const double* V = pzSurface->pzKnotV->adKnot;
        const double u0 = U[pzSurface->pu], u1 = U[pzSurface->pzKnotU->m - pzSurface->pu];
        const double v0 = V[pzSurface->pv], v1 = V[pzSurface->pzKnotV->m - pzSurface->pv];
        // The samples lie one hundredth of the domain inside the borders, away from poles where a
        // normal may not exist. For a range of 0 to 2 they are at 0.02 and 1.98.
        const double du = 0.01 * (u1 - u0), dv = 0.01 * (v1 - v0);
        const double au[4] = {u0 + du, u1 - du, u0 + du, u1 - du}, av[4] = {v0 + dv, v0 + dv, v1 - dv, v1 - dv};
        for (int k = 0; k < 4; ++k) {
            EvPoint3 zP, zSu, zSv;
            if (N_SURNOR(pzSurface, au[k], av[k], 1, 1, &zP, &zSu, &zSv, &az[k]) != 0) {
                // Without a usable normal the answer stays flat, as set above, and the failed
                // attempt is not reported as an error.
                EvClearError();
                return 0;
            }
        }
        if (st_MeanNormal(az, &zNormal) != 0)
            return 0;
    }
    bool bAllNear = true;
    for (int32_t i = 0; i <= nu && bAllNear; ++i)
        for (int32_t j = 0; j <= nv; ++j)
            if (std::fabs(EvDot(EvSub(st_Point(pzSurface, i, j), M), zNormal)) > x) {
                bAllNear = false;
                break;
            }
    // Lying near the plane is not enough, since a border can still bow within it. The inner border
    // points are therefore measured against the straight line between their corners; a border with
    // no inner points adds nothing.
    if (bAllNear) {
        double dDevU = 0.0, dDevV = 0.0, dDist = 0.0;
        for (int32_t i = 1; i < nu; ++i) {
            const EvPoint3 Q0 = st_Point(pzSurface, i, 0), Q1 = st_Point(pzSurface, i, nv);
            if (G_DISPAB(&Q0, &P00, &P10, &dDist) != 0)
                return 1;
            dDevU = std::max(dDevU, dDist);
            if (G_DISPAB(&Q1, &P01, &P11, &dDist) != 0)
                return 1;
            dDevU = std::max(dDevU, dDist);
        }
        for (int32_t j = 1; j < nv; ++j) {
            const EvPoint3 Q0 = st_Point(pzSurface, 0, j), Q1 = st_Point(pzSurface, nu, j);
            if (G_DISPAB(&Q0, &P00, &P01, &dDist) != 0)
                return 1;
            dDevV = std::max(dDevV, dDist);
            if (G_DISPAB(&Q1, &P10, &P11, &dDist) != 0)
                return 1;
            dDevV = std::max(dDevV, dDist);
        }
        // When this fails, the code is 2 if the borders along u bow more than those along v, else
        // 1.
        if (dDevU <= x && dDevV <= x)
            return 0;
        *pbFlat = 0;
        *piCode = static_cast<int16_t>(dDevU <= dDevV ? 1 : 2);
        return 0;
    }
    // Signed distance from the mean plane. The difference of its highest and lowest value along a
    // line shows how much that line bends or tilts, whichever side of the plane it is on.
    auto plane = [&](int32_t i, int32_t j) { return EvDot(EvSub(st_Point(pzSurface, i, j), M), zNormal); };
    double dVarU = 0.0, dVarV = 0.0;
    for (int32_t j = 0; j <= nv; ++j) {
        double dLo = plane(0, j), dHi = dLo;
        for (int32_t i = 1; i <= nu; ++i) {
            dLo = std::min(dLo, plane(i, j));
            dHi = std::max(dHi, plane(i, j));
        }
        dVarU += dHi - dLo;
    }
    for (int32_t i = 0; i <= nu; ++i) {
        double dLo = plane(i, 0), dHi = dLo;
        for (int32_t j = 1; j <= nv; ++j) {
            dLo = std::min(dLo, plane(i, j));
            dHi = std::max(dHi, plane(i, j));
        }
        dVarV += dHi - dLo;
    }
    // A pole line has no range and does not count.
    dVarU /= (abPole[3] || abPole[4]) && nv > 0 ? nv : nv + 1;
    // With nu = 3 and a pole at side 1 or 2 the sum is divided by 3 instead of 4. Two opposite
    // poles have returned earlier, so at most one line drops out, and the test for nu > 0 prevents
    // a division by zero.
    dVarV /= (abPole[1] || abPole[2]) && nu > 0 ? nu : nu + 1;
    // Points off the plane: the patch is not flat whatever the size gives.
    *pbFlat = 0;
    // A tie is decided by length: the mean net lengths replace both variations, so lengths of 3
    // along u and 2 along v give code 2, and equal lengths give 1.
    if (std::fabs(dVarU - dVarV) <= 1e-14) {
        double dSize = 0.0;
        if (N_SURSIZ(pzSurface, &dSize, &dVarU, &dVarV) != 0)
            return 1;
    }
    *piCode = static_cast<int16_t>(dVarV < dVarU ? 2 : 1);
    return 0;
}
