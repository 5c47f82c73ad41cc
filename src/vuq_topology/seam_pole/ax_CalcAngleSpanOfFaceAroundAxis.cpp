#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_UnwrapAngle.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_CalcAngleSpanOfFace";
const double TWO_PI = 2.0 * M_PI;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The frame of one point on a torus: round its tube (bMinor) the x
// direction points from the axis to the point's tube centre, which is the
// origin; on a lemon torus the nearer of the two tube circles counts.
void st_AdjustCoordinateForTorus(const NF_TORUS* pzTorus, const double p[3], bool bMinor, bool bLemon,
                                 double o[3], double x[3], double y[3])
{
    const double* c = pzTorus->origin;
    const double* n = pzTorus->n_vec;
    const double v[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
    const double h = Dot(v, n);
    double rh[3] = {v[0] - h * n[0], v[1] - h * n[1], v[2] - h * n[2]};
    const double l = std::sqrt(Dot(rh, rh));
    if (!(l > 1e-14))
        return;
    for (double& d : rh)
        d /= l;
    const double R = pzTorus->majrad, r = pzTorus->minrad;
    double e[2];
    for (int k = 0; k < 2; ++k) {
        const double s = k == 0 ? R : -R;
        const double q[3] = {p[0] - c[0] - s * rh[0], p[1] - c[1] - s * rh[1], p[2] - c[2] - s * rh[2]};
        e[k] = std::fabs(std::sqrt(Dot(q, q)) - r);
    }
    const bool bFar = bLemon && e[0] > e[1];
    if (bMinor) {
        const double s = bFar ? -1.0 : 1.0;
        for (int k = 0; k < 3; ++k) {
            x[k] = s * rh[k];
            o[k] = c[k] + s * R * rh[k];
        }
    } else if (bFar) {
        for (int k = 0; k < 3; ++k)
            x[k] = -x[k], y[k] = -y[k];
    }
}

// The walk along a loop: the angle unwrapped continuously (started below
// -4 pi), its range, the largest distance from the axis and where it was.
struct Walk {
    const double* o;
    const double* x;
    const double* y;
    ZB_TOL zTol;
    const NF_TORUS* pzTorus = nullptr;  // set for a torus whose frame moves per point
    bool bMinor = false, bLemon = false;
    bool bStarted = false;
    double dCur = -2.0 * TWO_PI, dMin = 2.0 * TWO_PI, dMax = -2.0 * TWO_PI, dRadius = 0.0, dAtRadius = 0.0;
    double dLastRaw = -2.0 * TWO_PI;

    // The angle of p in the point's frame; false for a point on the axis
    // (closer than max(2 w, 0.9 fitting tolerance) to it).
    bool Angle(const double p[3], double w, double* pdA, double* pdR) const
    {
        double oo[3] = {o[0], o[1], o[2]}, xx[3] = {x[0], x[1], x[2]}, yy[3] = {y[0], y[1], y[2]};
        if (pzTorus != nullptr)
            st_AdjustCoordinateForTorus(pzTorus, p, bMinor, bLemon, oo, xx, yy);
        const double v[3] = {p[0] - oo[0], p[1] - oo[1], p[2] - oo[2]};
        if (std::sqrt(Dot(v, v)) < zTol.undflw)
            return false;
        double px = Dot(v, xx), py = Dot(v, yy);
        const double g = std::max(2.0 * w, 0.9 * zTol.fittol);
        if (std::fabs(px) < g && std::fabs(py) < g)
            return false;
        if (std::fabs(px) <= zTol.undflw)
            px = 0.0;
        if (std::fabs(py) <= zTol.undflw)
            py = 0.0;
        *pdA = std::atan2(py, px);
        *pdR = std::hypot(px, py);
        return true;
    }

    int Take(double a, double r)
    {
        if (gm_UnwrapAngle(zTol.undflw, 2.0 * TWO_PI, 1.5 * M_PI, a, &dCur, &dMin, &dMax) != 0)
            return 25;
        bStarted = true;
        dLastRaw = a;
        if (r > dRadius)
            dRadius = r, dAtRadius = dCur;
        return 0;
    }
};

// The loop-start (bEnd false) or loop-end point of a uv curve's 3D curve.
bool st_UvcEndPoint(const ZB_TOL& zTol, AX_ELEMENT* pz, bool bEnd, double p[3])
{
    NW_CURVE* pzCurve = nullptr;
    int iDir = 1;
    if (ax_GetUvc3DCurveGeometryPtr(pz, &pzCurve) != 0 || pzCurve == nullptr)
        return false;
    if (ax_GetUvcDirectionFlag(pz, &iDir) != 0)
        iDir = 1;
    const bool bCurveEnd = (iDir == -1) != bEnd;
    const double t = bCurveEnd ? pzCurve->knot[pzCurve->ncpnt] : pzCurve->knot[pzCurve->mord - 1];
    return nwGtPtVc(&zTol, 0, t, pzCurve, p, nullptr, nullptr) == 0;
}

double Dist3(const double a[3], const double b[3])
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The largest distance between a degenerate neighbour's joint point and the
// uv curve's edge-curve end at that joint; -1 when no neighbour is
// degenerate or the uv curve is its own neighbour.
double st_CalcDistBetweenVtxAndEdgeTerm(const ZB_TOL& zTol, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) {
        erClear();  // an unreadable neighbour only means no gap to allow for
        return -1.0;
    }
    if (pzPrev == pzUvc || pzNext == pzUvc)
        return -1.0;
    double d = -1.0;
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzN = k == 0 ? pzPrev : pzNext;
        int iDegen = 0;
        if (pzN == nullptr)
            continue;
        if (ax_GetUvcCurveDegenFlag(pzN, &iDegen) != 0) {
            erClear();
            continue;
        }
        double a[3], b[3];
        if (iDegen == 0 || !st_UvcEndPoint(zTol, pzN, k == 0, a) || !st_UvcEndPoint(zTol, pzUvc, k != 0, b))
            continue;
        d = std::max(d, Dist3(a, b));
    }
    return d;
}

// One uv curve's 3D curve in loop direction, every knot span in n steps,
// each step walked in L sub-steps; a jump of a quarter to three quarters of
// a turn from the last angle redoes the step with L doubled (at most three
// times), so that a curve passing close by the axis is followed.
int st_WalkCurve(const NW_CURVE* pzCurve, int iDir, double w, Walk* pw)
{
    std::vector<double> vKnot;
    for (int i = pzCurve->mord - 1; i <= pzCurve->ncpnt; ++i)
        if (vKnot.empty() || pzCurve->knot[i] > vKnot.back())
            vKnot.push_back(pzCurve->knot[i]);
    if (vKnot.size() < 2)
        return 0;
    if (iDir == -1)
        std::reverse(vKnot.begin(), vKnot.end());
    const int n = pzCurve->mord * (pzCurve->ratflg != 0 ? 30 : 10);
    auto Eval = [&](double t, double* pdA, double* pdR, bool* pbOn) {
        double p[3];
        if (nwGtPtVc(&pw->zTol, 0, t, pzCurve, p, nullptr, nullptr) != 0)
            return 23;
        *pbOn = !pw->Angle(p, w, pdA, pdR);
        return 0;
    };
    double tPrev = vKnot.front();
    {
        double a = 0.0, r = 0.0;
        bool bOn = false;
        if (const int iRc = Eval(tPrev, &a, &r, &bOn); iRc != 0)
            return iRc;
        if (!bOn)
            if (const int iRc = pw->Take(a, r); iRc != 0)
                return iRc;
    }
    for (size_t k = 0; k + 1 < vKnot.size(); ++k)
        for (int i = 1; i <= n; ++i) {
            const double t = i == n ? vKnot[k + 1] : vKnot[k] + (vKnot[k + 1] - vKnot[k]) * i / n;
            int L = 1, nRefine = 0;
            const Walk zSaved = *pw;
            for (;;) {
                bool bRedo = false;
                for (int j = 1; j <= L && !bRedo; ++j) {
                    const double tj = j == L ? t : tPrev + (t - tPrev) * j / L;
                    double a = 0.0, r = 0.0;
                    bool bOn = false;
                    if (const int iRc = Eval(tj, &a, &r, &bOn); iRc != 0)
                        return iRc;
                    if (bOn)
                        continue;
                    const double dJump = std::fabs(a - pw->dLastRaw);
                    if (pw->bStarted && dJump > 0.5 * M_PI && dJump < 1.5 * M_PI && nRefine < 3) {
                        bRedo = true;
                        break;
                    }
                    if (const int iRc = pw->Take(a, r); iRc != 0)
                        return iRc;
                }
                if (!bRedo)
                    break;
                *pw = zSaved;
                L *= 2;
                ++nRefine;
            }
            tPrev = t;
        }
    return 0;
}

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
        // Next to a pole the edge may end a little off its degenerate
        // neighbour: points that close to the axis have no angle.
        const double w = st_CalcDistBetweenVtxAndEdgeTerm(pw->zTol, pzUvc);
        if (const int iRc = st_WalkCurve(pzCurve, iDir, w, pw); iRc != 0)
            return iRc;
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

// The raw angles of the uv curve's 3D control points: the smallest and the
// largest with the distance at each, and the largest distance; false when
// every point is on the axis.
struct Rough {
    double a0 = HUGE_VAL, a1 = -HUGE_VAL, d0 = 0.0, d1 = 0.0, dMax = 0.0;
};
bool st_CalcAngleSpanOfUvcRough(const Walk& zFrame, double w, AX_ELEMENT* pzUvc, Rough* pz)
{
    *pz = Rough();
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return false;
    bool bAny = false;
    for (int i = 0; i < pzCurve->ncpnt; ++i) {
        double p[3], a = 0.0, r = 0.0;
        if (ac_GetNbcCptOrd(zFrame.zTol.undflw, pzCurve, i, p) != 0 || !zFrame.Angle(p, w, &a, &r))
            continue;
        bAny = true;
        if (a < pz->a0)
            pz->a0 = a, pz->d0 = r;
        if (a > pz->a1)
            pz->a1 = a, pz->d1 = r;
        pz->dMax = std::max(pz->dMax, r);
    }
    return bAny;
}

bool st_IsDegenerateUse(AX_ELEMENT* pzUvc)
{
    int iDegen = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0 || ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0) {
        erClear();  // a use that cannot be read is passed over
        return true;
    }
    return iDegen != 0 || pzCurve == nullptr;
}

// What the pole-connection test found: the meridian from one pole, its
// distance from the axis and the range of one turn from its angle.
struct PoleConnection {
    AX_ELEMENT* pzUvc = nullptr;
    double b = HUGE_VAL, e = -HUGE_VAL, r = 0.0;
};

// Another meridian at U's angle m after U in the loop that ends at the
// other pole: 0 found, -1 none, 12 "illegal loop".
int st_AreSequenceUvcsConnectingAnotherPole(const Walk& zFrame, double dTol0, const std::vector<AX_ELEMENT*>& vUvc,
                                            size_t iU, double m, const double adPole[3])
{
    if (vUvc.size() < 2)
        return ax_Fail("st_AreSequenceUvcsConnectingAnotherPole", 12, "illegal loop");
    for (size_t k = 1; k < vUvc.size(); ++k) {
        AX_ELEMENT* pzV = vUvc[(iU + k) % vUvc.size()];
        if (st_IsDegenerateUse(pzV))
            continue;
        const double d = st_CalcDistBetweenVtxAndEdgeTerm(zFrame.zTol, pzV);
        Rough z;
        if (!st_CalcAngleSpanOfUvcRough(zFrame, d, pzV, &z) || !(z.dMax > zFrame.zTol.undflw))
            continue;
        double q[3];
        if (std::fabs(z.a1 - z.a0) <= dTol0 / z.dMax && std::fabs(m - z.a0) <= dTol0 / z.dMax &&
            st_UvcEndPoint(zFrame.zTol, pzV, true, q) && Dist3(q, adPole) < std::max(d, dTol0))
            return 0;
    }
    return -1;
}

// Whether the loop runs from one pole of a surface degenerate at both ends
// of one direction and closed in the other, along a meridian, to the other
// pole (directly or through later uv curves at the same angle).
// *pbHasPole 1 when the surface has any pole. Its edges through the poles
// are broken first.
int st_IsLoopWithEdgeSequenceConnecting2Poles(const Walk& zFrame, NF_SURFACE* pzSurface, AX_ELEMENT* pzFace,
                                              AX_ELEMENT* pzLoop, int* pbHasPole, PoleConnection* pzFound)
{
    static const char* const NAME_POLE = "st_IsLoopWithEdgeSequenceConnecting2Poles";
    *pzFound = PoleConnection();
    *pbHasPole = 0;
    const double adTol[3] = {zFrame.zTol.pnttol, zFrame.zTol.undflw, zFrame.zTol.fittol};
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_POLE, 11, "gm_CheckNbfPole");
    *pbHasPole = iU != 0 || iV != 0 ? 1 : 0;
    if (iU != 3 && iV != 3)
        return 0;
    double dTol0 = adTol[0];
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME_POLE, 12, "ax_GetModelTolerance");
    int iClsU = 0, iClsV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iClsU, &iClsV) != 0)
        return ax_Fail(NAME_POLE, 13, "gm_CheckNbfOpnCls");
    const int iOther = iU == 3 ? iClsV : iClsU;
    if (iOther != 1 && iOther != 2)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME_POLE, 14, "ax_GetFaceTSur");
    int iMode = 0;
    ax_GetSwitch(AX_SW_BRK_EDG_PAS_POLE, &iMode);
    const int iRcBreak = ax_BreakEdgePassPoleInTSur2(pzTSur, iMode == 0 ? 1 : iMode);
    // The surface may have been read again by the break.
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_POLE, 14, "ax_GetFaceSurfGeometryPtr");
    double adPole[2][3];
    const double u0 = pzSurface->uknot[pzSurface->uord - 1], u1 = pzSurface->uknot[pzSurface->ucpnt];
    const double v0 = pzSurface->vknot[pzSurface->vord - 1], v1 = pzSurface->vknot[pzSurface->vcpnt];
    if (nfGtPtVc(&zFrame.zTol, 0, u0, v0, pzSurface, adPole[0], nullptr, nullptr) != 0 ||
        nfGtPtVc(&zFrame.zTol, 0, u1, v1, pzSurface, adPole[1], nullptr, nullptr) != 0)
        return ax_Fail(NAME_POLE, 15, "ax_sfvect");
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_POLE, 16, "loop uv curves");
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT* pzU = vUvc[i];
        if (st_IsDegenerateUse(pzU))
            continue;
        const double d = st_CalcDistBetweenVtxAndEdgeTerm(zFrame.zTol, pzU);
        const double g = std::max(d, dTol0);
        double ps[3], pe[3];
        if (!st_UvcEndPoint(zFrame.zTol, pzU, false, ps) || !st_UvcEndPoint(zFrame.zTol, pzU, true, pe))
            continue;
        int iFrom = -1;
        for (int k = 0; k < 2 && iFrom < 0; ++k)
            if (Dist3(ps, adPole[k]) < g)
                iFrom = k;
        if (iFrom < 0)
            continue;
        const double* pdOther = adPole[1 - iFrom];
        Rough z;
        if (!st_CalcAngleSpanOfUvcRough(zFrame, d, pzU, &z) || z.dMax < zFrame.zTol.undflw ||
            !(z.a1 - z.a0 < 2.0 * zFrame.zTol.fittol / z.dMax))
            continue;
        const double m = 0.5 * (z.a0 + z.a1);
        *pzFound = PoleConnection{pzU, m, m + TWO_PI, z.dMax};
        if (Dist3(pe, pdOther) < g)
            break;
        const int iRc = st_AreSequenceUvcsConnectingAnotherPole(zFrame, dTol0, vUvc, i, m, pdOther);
        if (iRc != 0)
            *pzFound = PoleConnection();
        if (iRc > 0)
            return ax_Fail(NAME_POLE, 21, "st_AreSequenceUvcsConnectingAnotherPole");
        break;
    }
    return iRcBreak;
}

// Whether two uv curves of one edge make a real seam: not neighbours in
// their loop. 0; 11 the same uv curve; 23 different edges.
int st_IsSeam(AX_ELEMENT* pzU, AX_ELEMENT* pzV, int* pbSeam)
{
    static const char* const NAME_SEAM = "st_IsSeam";
    *pbSeam = 0;
    if (pzU == pzV)
        return ax_Fail(NAME_SEAM, 11, "2 uvc are the same");
    AX_ELEMENT *pzEu = nullptr, *pzEv = nullptr, *pzPrev = nullptr, *pzNext = nullptr;
    if (ax_GetUvcEdge(pzU, &pzEu) != 0 || ax_GetUvcEdge(pzV, &pzEv) != 0 || pzEu == nullptr || pzEu != pzEv)
        return ax_Fail(NAME_SEAM, 23, "not linked to common edge");
    if (ax_GetUvcPrevInLoop(pzU, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzU, &pzNext) != 0)
        return ax_Fail(NAME_SEAM, 10, "ax_GetUvcNextInLoop");
    *pbSeam = pzV != pzPrev && pzV != pzNext ? 1 : 0;
    return 0;
}

// The uv curve the loop's walk starts from: the first of a real seam pair;
// else one that starts or lies at angle 0; on a surface of rotation with a
// pole one that starts on the axis (on the seam edge when there is one). It
// is made the loop's first. *pbRealSeam 1 for a real seam pair.
int st_SelectFirstUvcInLoop(const Walk& zFrame, AX_ELEMENT* pzLoop, int iType, int bHasPole, int* pbRealSeam,
                            int* pbReordered)
{
    static const char* const NAME_FIRST = "st_SelectFirstUvcInLoop";
    *pbRealSeam = 0;
    *pbReordered = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_FIRST, 10, "loop uv curves");
    if (vUvc.empty())
        return 0;
    std::vector<AX_ELEMENT*> vEdge(vUvc.size(), nullptr);
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (ax_GetUvcEdge(vUvc[i], &vEdge[i]) != 0)
            return ax_Fail(NAME_FIRST, 11, "ax_GetUvcEdge");
    AX_ELEMENT* pzChoice = nullptr;
    AX_ELEMENT* pzFallback = nullptr;
    AX_ELEMENT* pzSeamEdge = nullptr;
    for (size_t i = 0; i < vUvc.size() && pzChoice == nullptr; ++i)
        for (size_t k = i + 1; k < vUvc.size() && pzChoice == nullptr; ++k) {
            if (vEdge[i] == nullptr || vEdge[i] != vEdge[k])
                continue;
            int bSeam = 0;
            if (const int iRc = st_IsSeam(vUvc[i], vUvc[k], &bSeam); iRc != 0)
                return ax_Fail(NAME_FIRST, iRc, "st_IsSeam");
            if (bSeam) {
                pzChoice = vUvc[i];
                pzSeamEdge = vEdge[i];
                *pbRealSeam = 1;
            } else if (pzFallback == nullptr) {
                pzFallback = vUvc[i];
            }
        }
    const double dUnd = zFrame.zTol.undflw, dFit = zFrame.zTol.fittol;
    if (pzChoice == nullptr) {
        for (AX_ELEMENT* pzU : vUvc) {
            if (st_IsDegenerateUse(pzU))
                continue;
            Rough z;
            if (!st_CalcAngleSpanOfUvcRough(zFrame, 0.0, pzU, &z) || z.dMax < dUnd)
                continue;
            const double s0 = std::fabs(z.a0 * z.d0), s1 = std::fabs(z.a1 * z.d1);
            bool bTouches = s0 < dFit && s1 < dFit;
            if (!bTouches && ((s0 < dUnd && s1 > dFit) || (s1 < dUnd && s0 > dFit))) {
                double p[3], a = 0.0, r = 0.0;
                if (!st_UvcEndPoint(zFrame.zTol, pzU, false, p))
                    return ax_Fail(NAME_FIRST, 23, "loop-start point");
                bTouches = zFrame.Angle(p, 0.0, &a, &r) && std::fabs(a * r) < dFit;
            }
            if (bTouches) {
                pzChoice = pzU;
                break;
            }
        }
        if (pzChoice == nullptr)
            pzChoice = pzFallback;
    }
    if (bHasPole && (iType == NF_TYPE_CONE || iType == NF_TYPE_SPHERE || iType == NF_TYPE_TORUS ||
                     iType == NF_TYPE_REVOLUTION)) {
        // The axis line through the origin along x x y.
        const double* x = zFrame.x;
        const double* y = zFrame.y;
        double n[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
        const double l = std::sqrt(Dot(n, n));
        AX_ELEMENT* pzOnAxis = nullptr;
        for (size_t i = 0; l > 0.0 && i < vUvc.size(); ++i) {
            if (st_IsDegenerateUse(vUvc[i]))
                continue;
            double p[3];
            if (!st_UvcEndPoint(zFrame.zTol, vUvc[i], false, p))
                return ax_Fail(NAME_FIRST, 23, "loop-start point");
            const double v[3] = {p[0] - zFrame.o[0], p[1] - zFrame.o[1], p[2] - zFrame.o[2]};
            const double h = Dot(v, n) / (l * l);
            const double q[3] = {v[0] - h * n[0], v[1] - h * n[1], v[2] - h * n[2]};
            if (!(std::sqrt(Dot(q, q)) < dFit))
                continue;
            pzOnAxis = vUvc[i];
            if (pzSeamEdge != nullptr && vEdge[i] == pzSeamEdge)
                break;
        }
        if (pzOnAxis != nullptr)
            pzChoice = pzOnAxis;
    }
    if (pzChoice != nullptr && pzChoice != vUvc.front()) {
        if (ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, pzChoice) != 0)
            return ax_Fail(NAME_FIRST, 10, "ax_SetFirstElement");
        *pbReordered = 1;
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
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    return st_CalcAngleSpanOfFace(adTol, pzSurface, pzFace, bBelieveLoopOrder, 0, 0, adOrigin, adX, adY, pdBegin,
                                  pdEnd, pdRadius, pbFullTurn, pbSeam);
}

int st_CalcAngleSpanOfFace(const double adTol[3], const NF_SURFACE* pzSurface, AX_ELEMENT* pzFace,
                           int bBelieveLoopOrder, int iDir, int bLemon, const double adOrigin[3], const double adX[3],
                           const double adY[3], double* pdBegin, double* pdEnd, double* pdRadius, int* pbFullTurn,
                           int* pbSeam)
{
    if (adTol == nullptr || pzSurface == nullptr || pzFace == nullptr || adOrigin == nullptr || adX == nullptr ||
        adY == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Round the tube the second direction is the axis: x x y.
    const double adNormal[3] = {adX[1] * adY[2] - adX[2] * adY[1], adX[2] * adY[0] - adX[0] * adY[2],
                                adX[0] * adY[1] - adX[1] * adY[0]};
    const double* pdY = iDir == 1 ? adNormal : adY;
    const NF_TORUS* pzTorus = nullptr;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if ((iDir == 1 || bLemon) && iType == NF_TYPE_TORUS && ac_GetNbfConstTorus(pzSurface, &pzTorus) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfConstTorus");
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
        Walk w{adOrigin, adX, pdY, ZB_TOL{adTol[0], adTol[1], adTol[2]}};
        w.pzTorus = pzTorus;
        w.bMinor = iDir == 1;
        w.bLemon = bLemon != 0;
        int bHasPole = 0;
        if (iDir == 0) {
            // A loop from pole to pole along a meridian goes all the way
            // round: the seam can run along that meridian.
            PoleConnection zPole;
            NF_SURFACE* pzWork = const_cast<NF_SURFACE*>(pzSurface);
            if (st_IsLoopWithEdgeSequenceConnecting2Poles(w, pzWork, pzFace, pzLoop, &bHasPole, &zPole) != 0)
                return ax_Fail(NAME, 20, "st_IsLoopWithEdgeSequenceConnecting2Poles");
            if (zPole.pzUvc != nullptr) {
                b = zPole.b, e = zPole.e, r = zPole.r;
                bFull = 1;
                bFirst = false;
                break;
            }
        }
        int bRealSeam = 0, bReordered = 0;
        if (st_SelectFirstUvcInLoop(w, pzLoop, iType, bHasPole, &bRealSeam, &bReordered) != 0)
            return ax_Fail(NAME, 21, "st_SelectFirstUvcInLoop");
        if (bRealSeam)
            bFull = 1;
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
        // A loop walked from a new first curve speaks for the face.
        if (bReordered) {
            b = lb, e = le, r = w.dRadius;
            break;
        }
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

int ax_CalcAngleSpanOfFaceAroundAxis(AX_ELEMENT* pzFace, int iDir, int bLemon, const double adOrigin[3],
                                     const double adX[3], const double adY[3], double* pdBegin, double* pdEnd,
                                     double* pdRadius)
{
    static const char* const NAME_AXIS = "ax_CalcAngleSpanOfFaceAroundAxis";
    double adTol[3] = {1e-7, 1e-14, 1e-7};
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTol(adTol) != 0 || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_AXIS, 1, "ax_GetFaceSurfGeometryPtr");
    int iBelieve = 0;
    ax_GetSwitch(AX_SW_BELIEVE_LOOP_ORDER, &iBelieve);
    if (st_CalcAngleSpanOfFace(adTol, pzSurface, pzFace, iBelieve, iDir, bLemon, adOrigin, adX, adY, pdBegin, pdEnd,
                               pdRadius, nullptr) != 0)
        return ax_Fail(NAME_AXIS, 2, "st_CalcAngleSpanOfFace");
    return 0;
}
