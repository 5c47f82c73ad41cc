#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_CalcAngleSpanOfFace";
const double TWO_PI = 2.0 * M_PI;

struct Walk {
    const double* o;
    const double* x;
    const double* y;
    ZB_TOL zTol;
    bool bStarted = false;
    double dCur = 0.0, dMin = 0.0, dMax = 0.0, dRadius = 0.0;

    void Add(const double p[3])
    {
        const double v[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const double px = v[0] * x[0] + v[1] * x[1] + v[2] * x[2];
        const double py = v[0] * y[0] + v[1] * y[1] + v[2] * y[2];
        // Points on the axis have no angle.
        if (std::fabs(px) < 0.9 * zTol.fittol && std::fabs(py) < 0.9 * zTol.fittol)
            return;
        const double a = std::atan2(py, px);
        if (!bStarted) {
            bStarted = true;
            dCur = dMin = dMax = a;
        } else {
            double d = a - std::remainder(dCur, TWO_PI);
            d = std::remainder(d, TWO_PI);
            dCur += d;
            dMin = std::min(dMin, dCur);
            dMax = std::max(dMax, dCur);
        }
        dRadius = std::max(dRadius, std::hypot(px, py));
    }
};

int WalkLoop(AX_ELEMENT* pzLoop, Walk* pw, int* pnSeam)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 13;
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) == 0)
            vEdge.push_back(pzEdge);
    }
    *pnSeam = 0;
    for (size_t i = 0; i < vEdge.size(); ++i)
        for (size_t k = i + 1; k < vEdge.size(); ++k)
            if (vEdge[i] != nullptr && vEdge[i] == vEdge[k])
                ++*pnSeam;
    for (AX_ELEMENT* pzUvc : vUvc) {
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
            pw->Add(p);
        }
    }
    return 0;
}

// A loop's range with its begin moved into [0, 2 pi).
void Normalise(double dTol, double* pdB, double* pdE)
{
    const double k = std::floor((*pdB + dTol) / TWO_PI);
    *pdB -= k * TWO_PI;
    *pdE -= k * TWO_PI;
    if (std::fabs(*pdB) < dTol)
        *pdB = 0.0;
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
        if (const int iRc = WalkLoop(pzLoop, &w, &nSeam); iRc != 0)
            return ax_Fail(NAME, iRc, "st_CalcAngleSpanOfLoop");
        if (!w.bStarted)
            continue;
        const double a = w.dRadius > adTol[1] ? 0.5 * adTol[2] / w.dRadius : adTol[1];
        double lb = w.dMin, le = w.dMax;
        if (nSeam > 0)
            bSeam = 1;
        if (nSeam > 0 || le - lb >= TWO_PI - a) {
            bFull = 1;
            le = lb + TWO_PI;
        }
        Normalise(a, &lb, &le);
        if (std::fabs(le - TWO_PI) < a)
            le = TWO_PI;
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
            b = bb, e = std::min(ee, bb + TWO_PI);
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
