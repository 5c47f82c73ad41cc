/*
 * Gathers the seam points of a passing-point table at one end of the parameter range, and finds
 * the closest points of two lines. The adjustment counts the points on each seam side and runs one
 * pass for the direction that has any. In the pass, pairs of a seam point and an ordinary
 * neighbour decide for the low or high end, and seam points at the other end are then moved in
 * place. Unless the decisions conflicted, the two end points of a longer table are snapped last.
 * The line routine shares only the error helper with this.
 */
#include "nurbs/uv/uvAdjSem.h"

#include "nurbs/uv/uvCkSeam.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>

namespace {

using zb::Fail;

const char* const kAdj = "uvAdjSem";

// The failure codes and summaries of one direction's pass.
struct Pass {
    int iDir;          // 0 u, 1 v
    int32_t iLow;      // side at the low end (1 or 3)
    int iCkSeam;       // re-classification failures
    int iBySeam;
    int iMixed;        // conflicting decisions
    int iInternal;     // nothing decided, points left to move
    int32_t iSummary;  // 11 or 21
};

const Pass kUPass = {0, UV_SIDE_ULOW, 4, 5, 7, 12, UV_SUM_ULOW};
const Pass kVPass = {1, UV_SIDE_VLOW, 8, 9, 11, 13, UV_SUM_VLOW};

double& Coord(UV_PASS_POINT* pz, int iDir)
{
    return iDir == 0 ? pz->u : pz->v;
}

// Sides 1 and 2 belong to u, 3 and 4 to v, so in the v pass, with iLow 3, a side of 2 is no seam
// side.
bool IsSeam(int32_t iSide, const Pass& p)
{
    return iSide == p.iLow || iSide == p.iLow + 1;
}

// One direction's pass (steps 4 to 8): decides where the seam points belong
// and moves them there. *pbSnap false when the run was mixed.
int RunPass(UV_PASS_TABLE* pzT, const Pass& p, int32_t* piSummary, int32_t* piChanged, bool* pbSnap)
{
    const int32_t n = pzT->npnt;
    const NF_SURFACE* pzSrf = pzT->srfp;
    const double* adKnot = p.iDir == 0 ? pzSrf->uknot : pzSrf->vknot;
    const double f = adKnot[0];
    const double l = p.iDir == 0 ? adKnot[pzSrf->ucpnt + pzSrf->uord - 1] : adKnot[pzSrf->vcpnt + pzSrf->vord - 1];
    const int32_t iPole = p.iDir == 0 ? pzT->upole : pzT->vpole;
    const int32_t iHigh = p.iLow + 1;

    auto Count = [&](int32_t* pnLow, int32_t* pnHigh) {
        *pnLow = *pnHigh = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t s = uvPassPoint(pzT, i)->seamside;
            *pnLow += s == p.iLow ? 1 : 0;
            *pnHigh += s == iHigh ? 1 : 0;
        }
    };
    int32_t nLow = 0, nHigh = 0;
    Count(&nLow, &nHigh);

    // Every point on one seam side: perhaps only the seam band of the looser
    // seam tolerance holds them; look again with the fitting tolerance.
    const double dFit = zbGetFitTol();
    if (nLow + nHigh == n && (nLow == 0 || nHigh == 0) && zbGetSeamTol() > dFit) {
        int32_t iU = 0, iV = 0;
        double adU[2], adV[2];
        if (uvCkSeam(pzSrf, dFit, &iU, &iV, adU, adV) != 0)
            return Fail(kAdj, p.iCkSeam, "uvCkSeam()");
        for (int32_t i = 0; i < n; ++i) {
            UV_PASS_POINT* pz = uvPassPoint(pzT, i);
            int32_t s = 0;
            if (uvBySeam(pz->u, pz->v, iU, iV, adU, adV, &s) != 0)
                return Fail(kAdj, p.iBySeam, "uvBySeam()");
            // A side of the other direction becomes 0 as well, so the recount and the pairs below
            // see this direction only.
            pz->seamside = IsSeam(s, p) ? s : 0;
        }
        Count(&nLow, &nHigh);
    }

    // A curve along the seam: its side is left undecided, nothing moves.
    if (nLow + nHigh == n) {
        *piSummary = p.iSummary + 2;
        return 0;
    }

    int32_t iDecision = 0;

    // Loses one for each pair whose ordinary neighbour lies in a pole area, as such a neighbour
    // decides nothing. A seam point between two of them is taken off twice, so the count can fall
    // below zero.
    int32_t nMovable = nLow + nHigh;
    bool bOrdinaryPair = false, bMixed = false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const UV_PASS_POINT* pa = uvPassPoint(pzT, i);
        const UV_PASS_POINT* pb = uvPassPoint(pzT, i + 1);
        const bool bSeamA = IsSeam(pa->seamside, p), bSeamB = IsSeam(pb->seamside, p);
        if (pa->seamside == 0 && pb->seamside == 0)
            bOrdinaryPair = true;
        if (!((bSeamA && pb->seamside == 0) || (bSeamB && pa->seamside == 0)))
            continue;
        const UV_PASS_POINT* pzSeam = bSeamA ? pa : pb;
        const UV_PASS_POINT* pzOrd = bSeamA ? pb : pa;
        if (pzOrd->poleside != 0) {
            --nMovable;
            continue;
        }
        // The neighbour is compared with both ends of the range. For a seam point at 0.001 on the
        // low side and a neighbour at 0.97 in the range 0 to 1, the distances are 0.969 and 0.03,
        // so the decision is high. A tie also goes to the high end, the comparisons being strict.
        const double un = p.iDir == 0 ? pzOrd->u : pzOrd->v;
        const double us = p.iDir == 0 ? pzSeam->u : pzSeam->v;
        // The seam point's own value stands for the end it is at.
        const bool bLow = pzSeam->seamside == p.iLow ? std::fabs(un - us) < std::fabs(un - l)
                                                     : std::fabs(un - f) < std::fabs(un - us);
        const int32_t d = bLow ? 1 : 2;
        if (iDecision == 0) {
            iDecision = d;
        } else if (d != iDecision) {
            // One contradiction is tolerated and marks the run as mixed; later pairs are compared
            // with the newer decision. Low, high, high therefore passes as mixed, while low, high,
            // low fails.
            if (bMixed)
                return Fail(kAdj, p.iMixed, p.iDir == 0 ? "unknown side of u-seam." : "unknown side of v-seam.");
            bMixed = true;
            iDecision = d;
        }
    }
    if (bMixed) {
        *piSummary = p.iSummary + 3;
        *pbSnap = false;
        return 0;
    }
    // Decision 1 gives 11 or 21, decision 2 gives 12 or 22.
    if (iDecision != 0) {
        *piSummary = p.iSummary + iDecision - 1;
    } else if (!bOrdinaryPair) {
        // Low is a default here, needed for seam points that still count as movable; the summary
        // of 13 or 23 shows that no pair decided.
        iDecision = 1;
        *piSummary = p.iSummary + 2;
    } else {
        *piSummary = 0;
    }
    if (nMovable <= 0)
        return 0;
    // Reached, for example, by two adjacent seam points followed by a pole-area point and another
    // ordinary one: no pair decides, yet one seam point is left in the count.
    if (iDecision == 0)
        return Fail(kAdj, p.iInternal, "internal error.");
    for (int32_t i = 0; i < n; ++i) {
        UV_PASS_POINT* pz = uvPassPoint(pzT, i);
        if (iDecision == 1 && pz->seamside == iHigh) {
            pz->seamside = p.iLow;
            Coord(pz, p.iDir) = f;
        } else if (iDecision == 2 && pz->seamside == p.iLow) {
            pz->seamside = iHigh;
            Coord(pz, p.iDir) = l;
        } else {
            // Points already on the chosen side keep their own coordinate and do not set
            // *piChanged.
            continue;
        }
        if (iPole != 0)
            *piChanged = 1;
    }
    return 0;
}

// An end point beyond the seam band takes the end its neighbour is nearer to.
void SnapEnd(UV_PASS_TABLE* pzT, int32_t iEnd, int32_t iNext, int iDir)
{
    const NF_SURFACE* pzSrf = pzT->srfp;
    const double* adKnot = iDir == 0 ? pzSrf->uknot : pzSrf->vknot;
    const double f = adKnot[0];
    const double l = iDir == 0 ? adKnot[pzSrf->ucpnt + pzSrf->uord - 1] : adKnot[pzSrf->vcpnt + pzSrf->vord - 1];
    const double* adRange = iDir == 0 ? pzT->useamrange : pzT->vseamrange;
    double& x = Coord(uvPassPoint(pzT, iEnd), iDir);
    const double y = Coord(uvPassPoint(pzT, iNext), iDir);
    // With a band of 0.005 to 0.995, an end point at 0.999 whose neighbour is at 0.02 moves to 0.
    // A neighbour exactly in the middle moves nothing, and seamside is not updated.
    if (x > adRange[1] && y - f < l - y)
        x = f;
    else if (x < adRange[0] && y - f > l - y)
        x = l;
}

} // namespace

extern "C" {

// The summary is copied out only after a pass that returned 0, so it stays 0 on failure. Seam
// sides may already have been reclassified by then, because the pass works on the table itself.
int uvAdjSem(UV_PASS_TABLE* pzTable, int32_t* piSummary, int32_t* piChanged)
{
    if (pzTable == nullptr || piSummary == nullptr || piChanged == nullptr)
        return Fail(kAdj, 1, "No input passing pnts tab.?");
    *piSummary = 0;
    *piChanged = 0;
    if (pzTable->useam == 0 && pzTable->vseam == 0)
        return 0;
    const NF_SURFACE* pzSrf = pzTable->srfp;
    const int32_t n = pzTable->npnt;
    if (pzSrf == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr || n < 0)
        return Fail(kAdj, 1, "No input passing pnts tab.?");
    if (n == 0)
        return 0;
    int32_t anSide[5] = {0, 0, 0, 0, 0};
    for (int32_t i = 0; i < n; ++i) {
        // The range test must come before the side is used as an index into anSide.
        const int32_t s = uvPassPoint(pzTable, i)->seamside;
        if (s < 0 || s > 4)
            return Fail(kAdj, 2, "seam posiiton not 0,1,2,3,4.");
        ++anSide[s];
    }
    if (anSide[0] == n)
        return 0;
    const bool bU = anSide[1] + anSide[2] > 0, bV = anSide[3] + anSide[4] > 0;
    // Seam points in both directions are accepted only with one side per direction and a seam
    // point at each end of the table. Sides 1, 0, 4 pass and stay unmoved; 0, 1, 4 fail.
    if (bU && bV) {
        if ((anSide[1] > 0 && anSide[2] > 0) || (anSide[3] > 0 && anSide[4] > 0) ||
            uvPassPoint(pzTable, 0)->seamside == 0 || uvPassPoint(pzTable, n - 1)->seamside == 0)
            return Fail(kAdj, 3, "seam in both direction.");
        return 0;
    }
    int32_t iSummary = 0;
    bool bSnap = true;
    if (const int iRc = RunPass(pzTable, bU ? kUPass : kVPass, &iSummary, piChanged, &bSnap))
        return iRc;
    *piSummary = iSummary;
    if (!bSnap || n <= 4)
        return 0;
    // Snapping follows the seam flags of the table, not the direction of the pass, so both
    // coordinates of an end point can change.
    for (int iDir = 0; iDir < 2; ++iDir) {
        if ((iDir == 0 ? pzTable->useam : pzTable->vseam) == 0)
            continue;
        SnapEnd(pzTable, 0, 1, iDir);
        SnapEnd(pzTable, n - 1, n - 2, iDir);
    }
    return 0;
}

int uvLLCros(const NW_LINE* pzLine1, const NW_LINE* pzLine2, double adX1[3], double adX2[3], double* pdS1,
             double* pdS2, double* pdDist)
{
    static const char* const kName = "uvLLCros";
    if (pzLine1 == nullptr || pzLine2 == nullptr || adX1 == nullptr || adX2 == nullptr || pdS1 == nullptr ||
        pdS2 == nullptr || pdDist == nullptr)
        return Fail(kName, 4, "NULL pointer");
    for (int k = 0; k < 3; ++k)
        adX1[k] = adX2[k] = 0.0;
    *pdS1 = *pdS2 = *pdDist = 0.0;
    const double e = zbGetUflTol();
    double A1[3], A2[3], P1[3], P2[3];
    for (int k = 0; k < 3; ++k) {
        A1[k] = pzLine1->dirvec[k] * (pzLine1->tend - pzLine1->tbgn);
        A2[k] = pzLine2->dirvec[k] * (pzLine2->tend - pzLine2->tbgn);
        P1[k] = pzLine1->origin[k] + pzLine1->tbgn * pzLine1->dirvec[k];
        P2[k] = pzLine2->origin[k] + pzLine2->tbgn * pzLine2->dirvec[k];
    }
    auto Dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    auto Cross = [](const double* a, const double* b, double* c) {
        c[0] = a[1] * b[2] - a[2] * b[1];
        c[1] = a[2] * b[0] - a[0] * b[2];
        c[2] = a[0] * b[1] - a[1] * b[0];
    };
    const double l1 = std::sqrt(Dot(A1, A1)), l2 = std::sqrt(Dot(A2, A2));
    // The negated test also rejects a NaN length, and the test for zero still works if the
    // tolerance is 0.
    if (!(l1 >= e) || l1 == 0.0)
        return Fail(kName, 1, "line1 degenerated.");
    if (!(l2 >= e) || l2 == 0.0)
        return Fail(kName, 2, "line2 degenerated.");
    double e1[3], e2[3], N[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = A1[k] / l1;
        e2[k] = A2[k] / l2;
    }
    Cross(e2, e1, N);
    const double ln = std::sqrt(Dot(N, N));
    // The cross product of two unit vectors has the sine of their angle as its length, so this
    // limit does not depend on the segment lengths. The outputs stay zero.
    if (ln < e || ln == 0.0)
        return -1;
    double D[3], w[3];
    for (int k = 0; k < 3; ++k) {
        N[k] /= ln;
        D[k] = P2[k] - P1[k];
    }
    const double d = std::fabs(Dot(D, N));
    Cross(e2, N, w);
    const double q = Dot(e1, w);
    if (std::fabs(q) < e || q == 0.0)
        return Fail(kName, 3, "0 div.");
    const double s = Dot(D, w) / q;
    double X1[3], R[3];
    for (int k = 0; k < 3; ++k) {
        X1[k] = P1[k] + s * e1[k];
        R[k] = X1[k] - P2[k];
    }
    // s and sigma are lengths, because e1 and e2 are unit vectors; dividing by the segment lengths
    // below makes fractions of them.
    const double sigma = Dot(R, e2);
    for (int k = 0; k < 3; ++k) {
        adX1[k] = X1[k];
        adX2[k] = P2[k] + sigma * e2[k];
    }
    *pdS1 = s / l1;
    *pdS2 = sigma / l2;
    *pdDist = d;
    return 0;
}

} // extern "C"
