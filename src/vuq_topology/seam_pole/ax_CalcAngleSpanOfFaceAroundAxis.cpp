#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_UnwrapAngle.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_CalcAngleSpanOfFace";
const double TWO_PI = 2.0 * M_PI;

// The walk along a loop: the angle unwrapped continuously (started below
// -4 pi), its range, the largest distance from the axis and where it was.
struct Walk {
    const double* o;
    const double* x;
    const double* y;
    ZB_TOL zTol;
    bool bStarted = false;
    double dCur = -2.0 * TWO_PI, dMin = 2.0 * TWO_PI, dMax = -2.0 * TWO_PI, dRadius = 0.0, dAtRadius = 0.0;

    int Add(const double p[3])
    {
        const double v[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const double px = v[0] * x[0] + v[1] * x[1] + v[2] * x[2];
        const double py = v[0] * y[0] + v[1] * y[1] + v[2] * y[2];
        // Points on the axis have no angle.
        if (std::fabs(px) < 0.9 * zTol.fittol && std::fabs(py) < 0.9 * zTol.fittol)
            return 0;
        if (gm_UnwrapAngle(zTol.undflw, 2.0 * TWO_PI, 1.5 * M_PI, std::atan2(py, px), &dCur, &dMin, &dMax) != 0)
            return 25;
        bStarted = true;
        const double r = std::hypot(px, py);
        if (r > dRadius)
            dRadius = r, dAtRadius = dCur;
        return 0;
    }
};

// The loop's walk; *pnSeam counts its edges used twice, *pdSeamAngle is
// where its first curve lies (at its farthest point when it turns less
// than pi / 5 about the axis).
int WalkLoop(AX_ELEMENT* pzLoop, Walk* pw, int* pnSeam, double* pdSeamAngle)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 13;
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        vEdge.push_back(ax_GetUvcEdge(pzUvc, &pzEdge) == 0 ? pzEdge : nullptr);
    }
    *pnSeam = 0;
    for (size_t i = 0; i < vEdge.size(); ++i)
        for (size_t k = i + 1; k < vEdge.size(); ++k)
            if (vEdge[i] != nullptr && vEdge[i] == vEdge[k])
                ++*pnSeam;
    *pdSeamAngle = 0.0;
    bool bFirst = true;
    for (size_t iUvc = 0; iUvc < vUvc.size(); ++iUvc) {
        AX_ELEMENT* pzUvc = vUvc[iUvc];
        NW_CURVE* pzCurve = nullptr;
        int iDir = 1;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            continue;  // a degenerate use has no curve of its own
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            iDir = 1;
        const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
        // Rational curves turn faster between their knots: sampled finer.
        const int n = pzCurve->mord * (pzCurve->ratflg == 1 ? 30 : 10) * std::max(1, pzCurve->ncpnt - pzCurve->mord + 1);
        for (int i = 0; i <= n; ++i) {
            const double f = static_cast<double>(i) / n;
            const double t = iDir == -1 ? t1 - (t1 - t0) * f : t0 + (t1 - t0) * f;
            double p[3];
            if (nwGtPtVc(&pw->zTol, 0, t, pzCurve, p, nullptr, nullptr) != 0)
                return 23;
            if (const int iRc = pw->Add(p); iRc != 0)
                return iRc;
        }
        if (bFirst && pw->bStarted) {
            bFirst = false;
            // A first curve along angle 0 on a seam edge: both turns open.
            bool bSeamEdge = false;
            for (size_t k = 0; k < vEdge.size(); ++k)
                if (k != iUvc && vEdge[k] != nullptr && vEdge[k] == vEdge[iUvc])
                    bSeamEdge = true;
            if (bSeamEdge && std::fabs(pw->dMin) <= pw->zTol.undflw && std::fabs(pw->dMax) <= pw->zTol.undflw)
                pw->dMin = -TWO_PI, pw->dMax = TWO_PI;
            *pdSeamAngle = pw->dMax - pw->dMin < M_PI / 5.0 ? pw->dAtRadius : pw->dCur;
        }
    }
    return 0;
}

// A loop's range: with seams one turn at most, the begin moved into
// [0, 2 pi), ends near 0 and 2 pi snapped to them.
void st_FinishLoopSpan(double a, int nSeam, double dSeamAngle, double* pdB, double* pdE)
{
    double b = *pdB, e = *pdE;
    if (nSeam > 0 && e - b > TWO_PI + a) {
        if (e - b - TWO_PI < M_PI / 5.0)
            b = dSeamAngle, e = dSeamAngle + TWO_PI;
        else if (dSeamAngle > 0.5 * (b + e))
            b = e - TWO_PI;
        else
            e = b + TWO_PI;
    }
    double k = std::trunc(b / TWO_PI);
    if (b < 0.0 && b < k * TWO_PI - a)
        k -= 1.0;
    b -= k * TWO_PI;
    e -= k * TWO_PI;
    if (std::fabs(b) < a)
        b = 0.0;
    if (std::fabs(e) < a)
        e = 0.0;
    else if (std::fabs(e - TWO_PI) < a)
        e = TWO_PI;
    if (nSeam > 0 && std::fabs(e - b) < a)
        e += TWO_PI;
    *pdB = b, *pdE = e;
}

} // namespace

int st_CalcAngleSpanOfFace(AX_ELEMENT* pzFace, int bBelieveLoopOrder, const double adOrigin[3], const double adX[3],
                           const double adY[3], double* pdBegin, double* pdEnd, double* pdRadius, int* pbFullTurn,
                           int* pbSeam)
{
    if (pzFace == nullptr || adOrigin == nullptr || adX == nullptr || adY == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3] = {1e-7, 1e-14, 1e-7};
    ax_GetTol(adTol);
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 13, "face loops");
    if (vLoop.size() > 1) {
        int iType = -1;
        if (bBelieveLoopOrder || (ax_GetLoopType(vLoop.front(), &iType) == 0 && iType == 0))
            vLoop.resize(1);
    }
    double b = 0.0, e = 0.0, r = 0.0;
    int bFull = 0, bSeam = 0;
    bool bFirst = true;
    for (AX_ELEMENT* pzLoop : vLoop) {
        Walk w{adOrigin, adX, adY, ZB_TOL{adTol[0], adTol[1], adTol[2]}};
        int nSeam = 0;
        double dSeamAngle = 0.0;
        if (const int iRc = WalkLoop(pzLoop, &w, &nSeam, &dSeamAngle); iRc != 0)
            return ax_Fail(NAME, iRc, "st_CalcAngleSpanOfLoop");
        if (!w.bStarted)
            continue;
        const double a = w.dRadius > adTol[1] ? 0.5 * adTol[2] / w.dRadius : adTol[1];
        double lb = w.dMin, le = w.dMax;
        if (nSeam > 0)
            bSeam = bFull = 1;
        st_FinishLoopSpan(a, nSeam, dSeamAngle, &lb, &le);
        if (bFirst) {
            b = lb, e = le;
            bFirst = false;
        } else if (e - b <= TWO_PI) {
            // United as angle ranges: the other loop taken where it overlaps.
            double best = HUGE_VAL, bb = b, ee = e;
            for (int k = -1; k <= 1; ++k) {
                const double nb = std::min(b, lb + k * TWO_PI), ne = std::max(e, le + k * TWO_PI);
                if (ne - nb < best)
                    best = ne - nb, bb = nb, ee = ne;
            }
            if (le - lb <= TWO_PI)
                b = bb, e = std::min(ee, bb + TWO_PI);
            else
                b = std::min(b, lb), e = std::max(e, le);
        }
        r = std::max(r, w.dRadius);
    }
    if (pdBegin != nullptr)
        *pdBegin = b;
    if (pdEnd != nullptr)
        *pdEnd = e;
    if (pdRadius != nullptr)
        *pdRadius = r;
    if (pbFullTurn != nullptr)
        *pbFullTurn = bFull;
    if (pbSeam != nullptr)
        *pbSeam = bSeam;
    return 0;
}
