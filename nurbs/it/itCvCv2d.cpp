#include "nurbs/it/itCvCv2d.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

double First(const NW_CURVE* pz)
{
    return pz->knot[0];
}

double Last(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

void Cartesian(const NW_CURVE* pz, int32_t i, double adOut[2])
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    const double w = ad[3] != 0.0 ? ad[3] : 1.0;
    adOut[0] = ad[0] / w, adOut[1] = ad[1] / w;
}

int st_IsStraightCv2d(const NW_CURVE* pz, const ZB_TOL* pzTol)
{
    if (pz->clsflg == 1 || pz->clsflg == 2)
        return 0;
    if (pz->ncpnt == 2)
        return 1;
    double p0[2], pn[2];
    Cartesian(pz, 0, p0);
    Cartesian(pz, pz->ncpnt - 1, pn);
    const double dx = pn[0] - p0[0], dy = pn[1] - p0[1];
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    if (m <= pzTol->undflw) {
        // Closed control polygon: straight only when it has collapsed.
        for (int32_t k = 1; k + 1 < pz->ncpnt; ++k) {
            double pk[2];
            Cartesian(pz, k, pk);
            const double ex = pk[0] - p0[0], ey = pk[1] - p0[1];
            if (ex * ex + ey * ey > pzTol->undflw)
                return 0;
        }
        return 1;
    }
    const double l = std::sqrt(dx * dx + dy * dy), ux = dx / l, uy = dy / l;
    for (int32_t k = 1; k + 1 < pz->ncpnt; ++k) {
        double pk[2];
        Cartesian(pz, k, pk);
        const double ex = pk[0] - p0[0], ey = pk[1] - p0[1];
        const double e = ex * ex + ey * ey, a = ex * ux + ey * uy;
        if (e > pzTol->undflw && e - a * a > 1e-7)
            return 0;
    }
    return 1;
}

// Newton on c1(t) = c2(s).
int st_RefineCvCv2dPoint(const NW_CURVE* pz1, const NW_CURVE* pz2, const ZB_TOL* pzTol, double* pdT, double* pdS,
                         double adPnt[2])
{
    const double a1 = First(pz1), b1 = Last(pz1), a2 = First(pz2), b2 = Last(pz2);
    const double dLimT = 0.2 * (b1 - a1), dLimS = 0.2 * (b2 - a2);
    double dt = 0.0, ds = 0.0, t = *pdT, s = *pdS;
    for (int it = 0; it < 20; ++it) {
        if (std::fabs(dt) > dLimT || std::fabs(ds) > dLimS)
            break;
        t = std::min(std::max(t + dt, a1), b1);
        s = std::min(std::max(s + ds, a2), b2);
        double c1[3], d1[3], c2[3], d2[3];
        int iRc = nwCvVect(pz1, t, 1, c1, d1);
        if (iRc == 0)
            iRc = nwCvVect(pz2, s, 1, c2, d2);
        if (iRc != 0) {
            *pdT = t, *pdS = s;
            return iRc;
        }
        adPnt[0] = c1[0], adPnt[1] = c1[1];
        const double det = d1[1] * d2[0] - d1[0] * d2[1];
        if (std::fabs(det) <= pzTol->undflw)
            break;
        const double dx = c2[0] - c1[0], dy = c2[1] - c1[1];
        dt = (dy * d2[0] - dx * d2[1]) / det;
        ds = (dy * d1[0] - dx * d1[1]) / det;
        if (std::fabs(dt) <= pzTol->undflw && std::fabs(ds) <= pzTol->undflw)
            break;
    }
    *pdT = t, *pdS = s;
    return 0;
}

struct Box {
    double lo[3] = {0, 0, 0};
    double hi[3] = {0, 0, 0};
};

int MakeBox(const NW_CURVE* pz, const ZB_TOL* pzTol, Box* pzBox)
{
    const int32_t nMark = zb::ErrorMark();
    if (nwBoxNbs2(pzTol, pz, 2, pzBox->lo, pzBox->hi) != 0) {
        zb::DropErrorsTo(nMark);
        return 1;
    }
    for (int k = 0; k < 2; ++k)
        pzBox->lo[k] -= pzTol->pnttol, pzBox->hi[k] += pzTol->pnttol;
    return 0;
}

// Parameter slack of a straight piece: the parameter length of pnttol along
// its chord.
double Slack(const NW_CURVE* pz, const double adSeg[4], const ZB_TOL* pzTol)
{
    const double dRange = Last(pz) - First(pz);
    const double dChord = std::hypot(adSeg[2] - adSeg[0], adSeg[3] - adSeg[1]);
    return dChord > pzTol->undflw ? dRange * pzTol->pnttol / dChord : 0.001 * dRange;
}

int IntersectChords(const NW_CURVE* pz1, const NW_CURVE* pz2, const ZB_TOL* pzTol, int32_t nCap, int32_t* pnCount,
                    double* adPairs)
{
    double seg1[4], seg2[4];
    Cartesian(pz1, 0, seg1);
    Cartesian(pz1, pz1->ncpnt - 1, seg1 + 2);
    Cartesian(pz2, 0, seg2);
    Cartesian(pz2, pz2->ncpnt - 1, seg2 + 2);
    const double r1 = Last(pz1) - First(pz1), r2 = Last(pz2) - First(pz2);
    const double dSlack1 = Slack(pz1, seg1, pzTol), dSlack2 = Slack(pz2, seg2, pzTol);
    // The segment test works in fractions of the chord, the repeat test
    // below in parameters.
    const double dFrac1 = r1 > 0.0 ? dSlack1 / r1 : 0.0, dFrac2 = r2 > 0.0 ? dSlack2 / r2 : 0.0;
    double f1 = 0.0, f2 = 0.0, adX[2] = {0, 0};
    if (itLineLine2D(seg1, seg2, dFrac1, dFrac2, pzTol, &f1, &f2, adX) != 1)
        return 0;

    double t = First(pz1) + f1 * r1, s = First(pz2) + f2 * r2;
    const double adP[3] = {adX[0], adX[1], 0.0};
    double adFoot1[3], adFoot2[3], dDist = 0.0, dT = 0.0;
    int iEnd = 0;
    int iRc = nwCvPrp1(pz1, adP, t, adFoot1, &dT, &dDist, &iEnd);
    if (iRc > 0)
        return 4;
    if (iRc == 0)
        t = dT;
    else
        nwCvVect(pz1, t, 0, adFoot1, nullptr);
    iRc = nwCvPrp1(pz2, adP, s, adFoot2, &dT, &dDist, &iEnd);
    if (iRc > 0)
        return 4;
    if (iRc == 0)
        s = dT;
    else
        nwCvVect(pz2, s, 0, adFoot2, nullptr);
    if (std::hypot(adFoot1[0] - adFoot2[0], adFoot1[1] - adFoot2[1]) > pzTol->undflw) {
        // A failed refinement leaves the projected parameters.
        const int32_t nMark = zb::ErrorMark();
        double tr = t, sr = s, adQ[2];
        if (st_RefineCvCv2dPoint(pz1, pz2, pzTol, &tr, &sr, adQ) == 0)
            t = tr, s = sr;
        zb::DropErrorsTo(nMark);
    }
    for (int32_t i = 0; i < *pnCount; ++i)
        if (std::fabs(adPairs[2 * i] - t) <= dSlack1 && std::fabs(adPairs[2 * i + 1] - s) <= dSlack2)
            return 0;
    // Full only when there is a further pair to store.
    if (*pnCount >= nCap)
        return -1;
    adPairs[2 * *pnCount] = t;
    adPairs[2 * *pnCount + 1] = s;
    ++*pnCount;
    return 0;
}

int st_IntersectCvCv2dRecursive(const NW_CURVE* pz1, const NW_CURVE* pz2, const Box* pzBox1, const Box* pzBox2,
                                const ZB_TOL* pzTol, int32_t nCap, int* piStraight1, int* piStraight2,
                                int32_t* pnCount, double* adPairs)
{
    if (pz1 == nullptr || pz2 == nullptr)
        return 0;
    Box b1, b2;
    if (pzBox1 != nullptr)
        b1 = *pzBox1;
    else if (MakeBox(pz1, pzTol, &b1) != 0)
        return 1;
    if (pzBox2 != nullptr)
        b2 = *pzBox2;
    else if (MakeBox(pz2, pzTol, &b2) != 0)
        return 1;
    for (int k = 0; k < 2; ++k)
        if (b1.lo[k] > b2.hi[k] || b2.lo[k] > b1.hi[k])
            return 0;
    if (*piStraight1 != 1)
        *piStraight1 = st_IsStraightCv2d(pz1, pzTol);
    if (*piStraight2 != 1)
        *piStraight2 = st_IsStraightCv2d(pz2, pzTol);

    CurveHolder h1[2], h2[2];
    auto halve = [&](const NW_CURVE* pz, int* piStraight, CurveHolder* h) {
        if (*piStraight == 1)
            return;
        const int32_t nMark = zb::ErrorMark();
        if (nwBrkNb2(pzTol, 0.5 * (First(pz) + Last(pz)), pz, &h[0].p, &h[1].p) != 0) {
            // Too short to halve: take it as a chord.
            zb::DropErrorsTo(nMark);
            nwFreNbs(&h[0].p);
            nwFreNbs(&h[1].p);
            *piStraight = 1;
        }
    };
    halve(pz1, piStraight1, h1);
    halve(pz2, piStraight2, h2);
    if (*piStraight1 == 1 && *piStraight2 == 1)
        return IntersectChords(pz1, pz2, pzTol, nCap, pnCount, adPairs);

    const bool bSplit1 = h1[0].p != nullptr, bSplit2 = h2[0].p != nullptr;
    const NW_CURVE* a1[2] = {bSplit1 ? h1[0].p : pz1, bSplit1 ? h1[1].p : nullptr};
    const NW_CURVE* a2[2] = {bSplit2 ? h2[0].p : pz2, bSplit2 ? h2[1].p : nullptr};
    int iResult = 0;
    for (int i = 0; i < 2; ++i) {
        if (a1[i] == nullptr)
            continue;
        for (int j = 0; j < 2; ++j) {
            if (a2[j] == nullptr)
                continue;
            int f1 = bSplit1 ? -1 : *piStraight1, f2 = bSplit2 ? -1 : *piStraight2;
            const int iRc = st_IntersectCvCv2dRecursive(a1[i], a2[j], bSplit1 ? nullptr : &b1, bSplit2 ? nullptr : &b2,
                                                        pzTol, nCap, &f1, &f2, pnCount, adPairs);
            if (iRc == -1)
                return -1;
            if (iRc != 0)
                iResult = 1;
        }
    }
    return iResult;
}

} // namespace

extern "C" {

int itLineLine2D_2(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB,
                   const ZB_TOL* pzTol, double* pdS, double* pdT, double adPnt[2], int32_t* piCollinear,
                   int32_t* piFound)
{
    if (piCollinear != nullptr)
        *piCollinear = 0;
    if (piFound != nullptr)
        *piFound = 0;
    if (adSeg1 == nullptr || adSeg2 == nullptr || pzTol == nullptr || adPnt == nullptr)
        return 1;
    const double p0[2] = {adSeg1[0], adSeg1[1]}, q0[2] = {adSeg2[0], adSeg2[1]};
    const double d1[2] = {adSeg1[2] - p0[0], adSeg1[3] - p0[1]};
    const double d2[2] = {adSeg2[2] - q0[0], adSeg2[3] - q0[1]};
    if (std::hypot(d1[0], d1[1]) < pzTol->pnttol || std::hypot(d2[0], d2[1]) < pzTol->pnttol)
        return -1;
    if (dSlackA == 0.0 && dSlackB == 0.0) {
        for (int k = 0; k < 2; ++k) {
            const double lo = std::min(adSeg1[k], adSeg1[k + 2]), hi = std::max(adSeg1[k], adSeg1[k + 2]);
            const double e = pzTol->undflw;
            if ((adSeg2[k] < lo - e && adSeg2[k + 2] < lo - e) || (adSeg2[k] > hi + e && adSeg2[k + 2] > hi + e))
                return 0;
        }
    }
    if (piCollinear != nullptr) {
        double adFoot[2], dDist0 = 0.0, dDist1 = 0.0;
        if (hxPntLineDist2D(pzTol->undflw, adSeg2, p0, d1, adFoot, &dDist0) != 0)
            return 10;
        if (hxPntLineDist2D(pzTol->undflw, adSeg2 + 2, p0, d1, adFoot, &dDist1) != 0)
            return 11;
        if (dDist0 < pzTol->pnttol && dDist1 < pzTol->pnttol) {
            *piCollinear = 1;
            if (piFound != nullptr)
                *piFound = 1;
            return 0;
        }
    }
    if (piFound == nullptr)
        return 0;
    const double den = d2[0] * d1[1] - d2[1] * d1[0];
    if (std::fabs(den) <= pzTol->undflw)
        return 0;
    double s = ((p0[0] - q0[0]) * d2[1] - (p0[1] - q0[1]) * d2[0]) / den;
    double t = ((q0[1] - p0[1]) * d1[0] - (q0[0] - p0[0]) * d1[1]) / den;
    if (s >= -dSlackA && s <= 1.0 + dSlackA && t >= -dSlackB && t <= 1.0 + dSlackB) {
        s = std::min(std::max(s, 0.0), 1.0);
        t = std::min(std::max(t, 0.0), 1.0);
        if (pdS != nullptr)
            *pdS = s;
        if (pdT != nullptr)
            *pdT = t;
        adPnt[0] = p0[0] + s * d1[0];
        adPnt[1] = p0[1] + s * d1[1];
        *piFound = 1;
    }
    return 0;
}

int itLineLine2D(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB, const ZB_TOL* pzTol,
                 double* pdS, double* pdT, double adPnt[2])
{
    int32_t iFound = 0;
    if (itLineLine2D_2(adSeg1, adSeg2, dSlackA, dSlackB, pzTol, pdS, pdT, adPnt, nullptr, &iFound) != 0)
        return 0;
    return iFound == 1 ? 1 : 0;
}

int itCvCv2d(const NW_CURVE* pzCrv1, const NW_CURVE* pzCrv2, const ZB_TOL* pzTol, int32_t* pnCount,
             double* adPairs)
{
    if (pnCount == nullptr || *pnCount <= 0 || adPairs == nullptr || pzTol == nullptr)
        return 1;
    const int32_t nCap = *pnCount;
    *pnCount = 0;
    int f1 = -1, f2 = -1;
    const int iRc =
        st_IntersectCvCv2dRecursive(pzCrv1, pzCrv2, nullptr, nullptr, pzTol, nCap, &f1, &f2, pnCount, adPairs);
    return iRc == 4 ? 4 : iRc;
}

} // extern "C"
