#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_JudgeUvcDirection";

enum : int { BND_SEAM_V = 5, BND_SEAM_U = 6 };
enum : int { SIDE_UNKNOWN = 0, SIDE_V_START = 1, SIDE_V_END = 2, SIDE_U_START = 3, SIDE_U_END = 4 };

bool IsSeamFlag(int i)
{
    return i == BND_SEAM_V || i == BND_SEAM_U;
}

// A side matches a seam flag of its direction: 5 with 1 and 2, 6 with 3 and 4.
bool SideMatchesSeam(int iSide, int iSeam)
{
    return (iSeam == BND_SEAM_V && (iSide == SIDE_V_START || iSide == SIDE_V_END)) ||
           (iSeam == BND_SEAM_U && (iSide == SIDE_U_START || iSide == SIDE_U_END));
}

// What the judgement reads and writes of one UV curve of the loop.
struct UvcState {
    AX_ELEMENT* pzUvc = nullptr;
    int iDir = 0;
    int iBnd = -1;
    int aiSide[2] = {SIDE_UNKNOWN, SIDE_UNKNOWN};  // at the curve's start and end
    bool bLong = false;
    int EnterSide() const { return iDir == 1 ? aiSide[0] : iDir == -1 ? aiSide[1] : SIDE_UNKNOWN; }
    int LeaveSide() const { return iDir == 1 ? aiSide[1] : iDir == -1 ? aiSide[0] : SIDE_UNKNOWN; }
};

using hx::Dot;

// A free-form surface recognised as analytic for the length of the
// judgement (its closedness is read from the form), given back its own
// type, rotation parameter and normal direction on every exit.
class AnalyticTypeGuard {
public:
    explicit AnalyticTypeGuard(NF_SURFACE* pzSurface) : m_pzSurface(pzSurface) {}
    ~AnalyticTypeGuard()
    {
        if (!m_bChanged)
            return;
        ac_SetNbfType(m_pzSurface, m_iType);
        ac_SetNbfRotationParam(m_pzSurface, m_iRotation);
        ac_SetNbfNormalDirection(m_pzSurface, m_iNormal);
    }
    AnalyticTypeGuard(const AnalyticTypeGuard&) = delete;
    AnalyticTypeGuard& operator=(const AnalyticTypeGuard&) = delete;
    // 0; the failing call's code.
    int Recognise(const double adTol[3])
    {
        int iType = 0;
        if (ac_GetNbfType(m_pzSurface, &iType) != 0)
            return 1;
        if (iType != 0 && iType != -1)
            return 0;
        int iForm = -1, iRotation = -1, iNormal = -1;
        void* pForm = nullptr;
        if (gm_ApNfAn(adTol, adTol[2], m_pzSurface, &iForm, &pForm, &iRotation, &iNormal) != 0) {
            erClear();  // not recognised: the surface stays free-form
            return 0;
        }
        if (pForm != nullptr)
            nfFreGeo(&pForm);
        if (iForm <= 0)
            return 0;
        if (ac_GetNbfRotationParam(m_pzSurface, &m_iRotation) != 0 ||
            ac_GetNbfNormalDirection(m_pzSurface, &m_iNormal) != 0)
            return 2;
        m_iType = iType;
        m_bChanged = true;
        if (ac_SetNbfType(m_pzSurface, iForm) != 0 || ac_SetNbfRotationParam(m_pzSurface, iRotation) != 0 ||
            ac_SetNbfNormalDirection(m_pzSurface, iNormal) != 0)
            return 3;
        return 0;
    }

private:
    NF_SURFACE* m_pzSurface;
    bool m_bChanged = false;
    int m_iType = 0, m_iRotation = -1, m_iNormal = -1;
};

bool Unit(double dTol, double* a)
{
    const double d = std::sqrt(Dot(a, a));
    if (!(d > dTol))
        return false;
    for (int k = 0; k < 3; ++k)
        a[k] /= d;
    return true;
}

// The parameter along the boundary curve at the fixed parameter (iDir 0: u
// fixed, the curve runs in v) nearest to the point.
bool NearestOnBoundary(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double dFixed, const double adRange[4],
                       const double adPoint[3], double* pdAlong)
{
    const double lo0 = adRange[2 * (1 - iDir)], hi0 = adRange[2 * (1 - iDir) + 1];
    auto Dist = [&](double x, double* pd) {
        double p[3];
        const double u = iDir == 0 ? dFixed : x, v = iDir == 0 ? x : dFixed;
        if (ax_sfvect(adTol, 0, u, v, pzSurface, p, nullptr, nullptr) != 0)
            return false;
        const double d[3] = {p[0] - adPoint[0], p[1] - adPoint[1], p[2] - adPoint[2]};
        *pd = Dot(d, d);
        return true;
    };
    const int n = 32;
    double xBest = lo0, dBest = HUGE_VAL;
    for (int i = 0; i <= n; ++i) {
        const double x = lo0 + (hi0 - lo0) * i / n;
        double d = 0.0;
        if (!Dist(x, &d))
            return false;
        if (d < dBest)
            dBest = d, xBest = x;
    }
    double lo = std::max(lo0, xBest - (hi0 - lo0) / n), hi = std::min(hi0, xBest + (hi0 - lo0) / n);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int i = 0; i < 60 && hi - lo > adTol[1]; ++i) {
        const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double d1 = 0.0, d2 = 0.0;
        if (!Dist(x1, &d1) || !Dist(x2, &d2))
            return false;
        if (d1 < d2)
            hi = x2;
        else
            lo = x1;
    }
    *pdAlong = 0.5 * (lo + hi);
    return true;
}

// The side of the seam (1 to 4) on which the 3D curve's end (1 start, 2
// end) lies: the curve leaves the seam into the surface towards growing u
// (side 3) or falling u (4), or likewise in v (1, 2); -1 when the surface
// is closed in neither direction. 0; 1 reading the ranges; 2 evaluation.
int CheckAreaAroundSeam(const double adTol[3], NW_CURVE* pz3D, int iEnd, NF_SURFACE* pzSurface, int* piSide)
{
    static const char* const NAME_AREA = "st_CheckAreaAroundSeam";
    *piSide = -1;
    double adRange[4], c0 = 0.0, c1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0 ||
        ac_GetNbcParamRange(pz3D, &c0, &c1) != 0)
        return ax_Fail(NAME_AREA, 1, "gm_GetSurfParamRange");
    const double e = iEnd == 1 ? c0 : c1, f = iEnd == 1 ? c1 : c0;
    double pe[3], pn[3];
    if (ax_gtptvc(adTol, 0, e, pz3D, pe, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, 0.99 * e + 0.01 * f, pz3D, pn, nullptr, nullptr) != 0)
        return ax_Fail(NAME_AREA, 2, "ax_gtptvc");
    double d[3] = {pn[0] - pe[0], pn[1] - pe[1], pn[2] - pe[2]};
    if (!Unit(adTol[1], d))
        return 0;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_AREA, 3, "gm_CheckNbfOpnCls");
    double dBest = -100.0;
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int iState = iDir == 0 ? iU : iV;
        if (iState != 1 && iState != 2)
            continue;
        double x = 0.0;
        if (!NearestOnBoundary(adTol, pzSurface, iDir, adRange[2 * iDir], adRange, pe, &x))
            return ax_Fail(NAME_AREA, 2, "ax_cvprp0");
        double p[3], adDu0[3], adDv0[3], adDu1[3], adDv1[3];
        const double uS = iDir == 0 ? adRange[0] : x, vS = iDir == 0 ? x : adRange[2];
        const double uE = iDir == 0 ? adRange[1] : x, vE = iDir == 0 ? x : adRange[3];
        if (ax_sfvect(adTol, 1, uS, vS, pzSurface, p, adDu0, adDv0) != 0 ||
            ax_sfvect(adTol, 1, uE, vE, pzSurface, p, adDu1, adDv1) != 0)
            return ax_Fail(NAME_AREA, 2, "ax_sfvect");
        const double* a = iDir == 0 ? adDu0 : adDv0;
        const double* b = iDir == 0 ? adDu1 : adDv1;
        double adSum[3] = {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
        if (!Unit(adTol[1], adSum))
            continue;
        const double t = Dot(adSum, d);
        if (std::fabs(t) > dBest) {
            dBest = std::fabs(t);
            *piSide = iDir == 0 ? (t > 0.0 ? SIDE_U_START : SIDE_U_END) : (t > 0.0 ? SIDE_V_START : SIDE_V_END);
        }
    }
    return 0;
}

// The loop's UV curves with their flags; side fields cleared.
bool ReadStates(const double adTol[3], AX_ELEMENT* pzLoop, double dLong, std::vector<UvcState>* pv)
{
    pv->clear();
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        UvcState z;
        z.pzUvc = pzUvc;
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        double dLength = 0.0;
        if (ax_GetUvcDirectionFlag(pzUvc, &z.iDir) != 0 || ax_GetUvcBndFlag(pzUvc, &z.iBnd) != 0 ||
            ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
            pzCurve == nullptr || ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
            return false;
        z.bLong = dLength > dLong;
        pv->push_back(z);
    }
    return true;
}

int CountUnknown(const std::vector<UvcState>& v)
{
    int n = 0;
    for (const UvcState& z : v)
        n += z.iDir == 0 && z.bLong ? 1 : 0;
    return n;
}

// One pass over the undecided UV curves: each takes its direction from the
// side at which the loop leaves the UV curve before it, looking past UV
// curves on one seam.
void PassDirections(std::vector<UvcState>* pv)
{
    std::vector<UvcState>& v = *pv;
    const size_t n = v.size();
    int iLastSeam = -1;
    for (size_t i = 0; i < n; ++i) {
        UvcState& z = v[i];
        if (z.iDir != 0)
            continue;
        size_t p = (i + n - 1) % n;
        while (p != i && IsSeamFlag(v[p].iBnd) && (iLastSeam == -1 || v[p].iBnd == iLastSeam)) {
            iLastSeam = v[p].iBnd;
            p = (p + n - 1) % n;
        }
        if (p == i)
            p = (i + n - 1) % n;
        const int s = v[p].LeaveSide();
        if (v[p].iDir == 0 || s == SIDE_UNKNOWN)
            continue;
        const int a = z.aiSide[0], b = z.aiSide[1];
        z.iDir = s == a && s != b ? 1 : s == b && s != a ? -1 : 0;
    }
}

// The side that a seam UV curve takes from its neighbours: where the loop
// leaves the previous one, else where it enters the next one.
int SeamSideFromNeighbours(const std::vector<UvcState>& v, size_t i)
{
    const size_t n = v.size();
    const UvcState& zPrev = v[(i + n - 1) % n];
    const UvcState& zNext = v[(i + 1) % n];
    if (zPrev.iDir != 0 && SideMatchesSeam(zPrev.LeaveSide(), v[i].iBnd))
        return zPrev.LeaveSide();
    if (zNext.iDir != 0 && SideMatchesSeam(zNext.EnterSide(), v[i].iBnd))
        return zNext.EnterSide();
    return SIDE_UNKNOWN;
}

// On a closed surface: the UV curves' ends placed on the sides of the seam
// from their 3D curves, and the directions passed on around the loop from
// the known ones. 0; the code of the failing step.
int JudgeOnClosedSurface(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* pzSurface, std::vector<UvcState>* pv)
{
    std::vector<UvcState>& v = *pv;
    const size_t n = v.size();
    if (ax_SetBoundaryFlagToLoop(adTol, pzLoop) != 0)
        return ax_Fail(NAME, 21, "ax_SetBoundaryFlagToLoop");
    for (UvcState& z : v)
        if (ax_GetUvcBndFlag(z.pzUvc, &z.iBnd) != 0)
            return ax_Fail(NAME, 21, "ax_GetUvcBndFlag");
    // Sides known from the boundary flags.
    for (size_t i = 0; i < n; ++i) {
        UvcState& z = v[i];
        if (z.iBnd >= SIDE_V_START && z.iBnd <= SIDE_U_END) {
            z.aiSide[0] = z.aiSide[1] = z.iBnd;
        } else if (IsSeamFlag(z.iBnd)) {
            const int s = SeamSideFromNeighbours(v, i);
            if (s != SIDE_UNKNOWN)
                z.aiSide[0] = z.aiSide[1] = s;
        }
    }
    // Sides from the 3D curves where a seam is near.
    for (size_t i = 0; i < n; ++i) {
        UvcState& z = v[i];
        if (IsSeamFlag(z.iBnd) && z.iDir != 0)
            continue;
        bool abEnd[2] = {z.iDir == 0, z.iDir == 0};
        if (z.iDir != 0) {
            if (IsSeamFlag(v[(i + n - 1) % n].iBnd))
                abEnd[z.iDir == 1 ? 0 : 1] = true;
            if (IsSeamFlag(v[(i + 1) % n].iBnd))
                abEnd[z.iDir == 1 ? 1 : 0] = true;
        }
        NW_CURVE* pz3D = nullptr;
        if ((abEnd[0] || abEnd[1]) && (ax_GetUvc3DCurveGeometryPtr(z.pzUvc, &pz3D) != 0 || pz3D == nullptr))
            return ax_Fail(NAME, 23, "ax_GetUvc3DCurveGeometryPtr");
        for (int k = 0; k < 2; ++k)
            if (abEnd[k] && CheckAreaAroundSeam(adTol, pz3D, k + 1, pzSurface, &z.aiSide[k]) != 0)
                return ax_Fail(NAME, 23, "st_CheckPositionOnSeam");
    }
    PassDirections(pv);
    return 0;
}

int st_JudgeUvcDirectionBody(const double adTol[3], AX_ELEMENT* pzLoop)
{
    if (adTol == nullptr || pzLoop == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    double dTol0 = 0.0, dTol2 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(2, &dTol2) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolerance");
    std::vector<UvcState> v;
    if (!ReadStates(adTol, pzLoop, dTol2, &v))
        return ax_Fail(NAME, 11, "st_CountUvcWithUnknownDir");
    if (CountUnknown(v) == 0)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 12, "ax_GetLoopFace");
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 13, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 14, "gm_CheckNbfOpnCls");
    const bool bClosed = iU == 1 || iU == 2 || iV == 1 || iV == 2;
    AnalyticTypeGuard zType(pzSurface);
    if (bClosed) {
        if (int iRc = zType.Recognise(adTol); iRc != 0)
            return ax_Fail("st_CheckAnalytic", 15, "ac_SetNbfType");
        if (const int iRc = JudgeOnClosedSurface(adTol, pzLoop, pzSurface, &v))
            return iRc;
    }
    // What stays undecided is decided one UV curve at a time (one whose
    // ends lie on different sides first), each decision passed on.
    int nLeft = CountUnknown(v);
    for (size_t nRound = 0; nLeft > 0 && nRound <= 4 * v.size(); ++nRound) {
        if (nRound > 0) {
            // Passes go on while they decide something.
            PassDirections(&v);
            const int nNow = CountUnknown(v);
            const bool bProgress = nNow < nLeft;
            nLeft = nNow;
            if (nLeft == 0)
                break;
            if (bProgress)
                continue;
        }
        UvcState* pzPick = nullptr;
        for (UvcState& z : v)
            if (z.iDir == 0 && z.aiSide[0] != z.aiSide[1]) {
                pzPick = &z;
                break;
            }
        for (UvcState& z : v)
            if (pzPick == nullptr && z.iDir == 0)
                pzPick = &z;
        if (pzPick == nullptr)
            return ax_Fail("st_DetermineOneOfUvc", 12, "no undecided UV curve");
        pzPick->iDir = 1;
        nLeft = CountUnknown(v);
    }
    for (const UvcState& z : v) {
        int iOld = 0;
        if (ax_GetUvcDirectionFlag(z.pzUvc, &iOld) != 0 ||
            (iOld != z.iDir && ax_SetUvcDirectionFlag(z.pzUvc, z.iDir) != 0))
            return ax_Fail(NAME, 26, "ax_SetUvcDirectionFlag");
    }
    // A seam UV curve takes the side on which the loop uses it; side flags
    // are graded whole or part.
    for (size_t i = 0; i < v.size(); ++i) {
        int iSide = v[i].iBnd >= SIDE_V_START && v[i].iBnd <= SIDE_U_END ? v[i].iBnd : SIDE_UNKNOWN;
        if (IsSeamFlag(v[i].iBnd))
            iSide = SeamSideFromNeighbours(v, i);
        if (iSide == SIDE_UNKNOWN)
            continue;
        if (iSide != v[i].iBnd && ax_SetUvcBndFlag(v[i].pzUvc, iSide) != 0)
            return ax_Fail("st_SetUsableBndFlag", 30, "ax_SetUvcBndFlag");
        int iFlag = iSide;
        if (ax_CheckBoundaryFullPart(adTol, v[i].pzUvc, &iFlag) != 0)
            return ax_Fail("st_SetUsableBndFlag", 30, "ax_CheckBoundaryFullPart");
        if (iFlag != iSide && ax_SetUvcBndFlag(v[i].pzUvc, iFlag) != 0)
            return ax_Fail("st_SetUsableBndFlag", 30, "ax_SetUvcBndFlag");
    }
    return 0;
}

} // namespace

int ax_JudgeUvcDirection(const double adTol[3], AX_ELEMENT* pzLoop)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_JudgeUvcDirectionBody(adTol, pzLoop); });
}
