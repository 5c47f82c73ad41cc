#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_IsBelieveLoopDirSystem.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/check/gm_CheckRevProfile.h"
#include "vuq_geometry/check/surface_shape/gm_IsSurfTabCylAndSweepingCurveSelfInt2D.h"
#include "vuq_geometry/check/gm_RotateNbf.h"
#include "vuq_geometry/check/gm_RotateNbfAboutAxis.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"
#include "vuq_topology/seam_pole/ax_CalculateFaceAngleAndHeightAroundAxis.h"
#include "vuq_topology/seam_pole/ax_ReplaceRotatedBaseSurface.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_AdjustSeamOfRevSrf3";
const double TWO_PI = 2.0 * M_PI;

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// What the classification found out about a surface.
struct Classified {
    bool bMustCheck = false;
    bool bOtherClosed = false;  // a torus closed round its tube
    int iRotDir = 0;
    double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    double dRange = TWO_PI;
    bool bLemon = false;  // a torus whose tube crosses its axis
};

// -1 when no form can be attached, else 0 or the code of the failing step.
// With bProfileCheck a surface of revolution whose profile does not lie in
// one plane through the axis needs no check.
int st_SurfMustBeChecked(NF_SURFACE* pzSurface, bool bRevolutionOnly, Classified* pz, bool bProfileCheck = false)
{
    static const char* const NAME_CLS = "st_SurfMustBeChecked";
    *pz = Classified();
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_CLS, 2, "ax_GetTol");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME_CLS, 11, "ac_GetNbfType");
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_TABCYL || (bRevolutionOnly && iType != NF_TYPE_REVOLUTION))
        return 0;
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzSurface);
    if (iAttach == -1)
        return -1;
    if (iAttach != 0)
        return ax_Fail(NAME_CLS, 12, "gm_AttachAnalyticSurface");
    int iRot = 0;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(NAME_CLS, 13, "ac_GetNbfRotationParam");
    pz->iRotDir = iRot == 1 ? 1 : 0;
    if (iType == NF_TYPE_TABCYL)
        pz->iRotDir = 1 - pz->iRotDir;
    int iState = 0, iOther = 0;
    if (ac_GetNbfOpnCls(pzSurface, pz->iRotDir, &iState) != 0)
        return ax_Fail(NAME_CLS, 14, "ac_GetNbfOpnCls");
    if (iType == NF_TYPE_TORUS) {
        if (ac_GetNbfOpnCls(pzSurface, 1 - pz->iRotDir, &iOther) != 0)
            return ax_Fail(NAME_CLS, 15, "ac_GetNbfOpnCls");
        pz->bOtherClosed = IsClosed(iOther);
    }
    if (bProfileCheck && iType == NF_TYPE_REVOLUTION && IsClosed(iState)) {
        int bPlanar = 1;
        if (gm_CheckRevProfile(adTol, pzSurface, &bPlanar) != 0) {
            ax_ErrorClearHere(NAME_CLS, 16, "gm_CheckRevProfile");
            bPlanar = 0;
        }
        if (bPlanar == 0)
            return 0;
    }
    pz->bMustCheck = IsClosed(iState);
    if (!pz->bMustCheck && !pz->bOtherClosed)
        return 0;
    if (iType == NF_TYPE_TABCYL)
        return 0;
    double b = 0.0, e = 0.0;
    if (gm_GetRotationFrame(pzSurface, pz->o, pz->x, pz->y, pz->n, &b, &e) != 0)
        return ax_Fail(NAME_CLS, 21, "ac_GetNbfAnalytic");
    pz->dRange = e - b;
    if (iType == NF_TYPE_TORUS) {
        const NF_TORUS* pzTorus = nullptr;
        if (ac_GetNbfConstTorus(pzSurface, &pzTorus) != 0 || pzTorus == nullptr)
            return ax_Fail(NAME_CLS, 51, "ac_GetTorusKind");
        pz->bLemon = pzTorus->majrad < pzTorus->minrad - adTol[2];
    }
    // Angles of faces are measured from the begin of the range.
    const double c = std::cos(b), s = std::sin(b);
    for (int k = 0; k < 3; ++k) {
        const double xk = pz->x[k], yk = pz->y[k];
        pz->x[k] = c * xk + s * yk;
        pz->y[k] = -s * xk + c * yk;
    }
    return 0;
}

// The angle range of a revolution's profile about the axis, from its
// control points in the begin frame; -1 when none is off the axis.
int st_CalcNbfRevolutionProfileAngleRange(const NF_SURFACE* pzSurface, const Classified& c, double dFit,
                                          double* pd0, double* pd1)
{
    const NF_REVOLUTION* pzRev = nullptr;
    if (ac_GetNbfConstRevolution(pzSurface, &pzRev) != 0 || pzRev == nullptr || pzRev->prfcrv == nullptr)
        return 99;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 99;
    const double aadFrame[3][3] = {{c.x[0], c.x[1], c.x[2]}, {c.y[0], c.y[1], c.y[2]}, {c.n[0], c.n[1], c.n[2]}};
    double adAngle[2];
    const int iRc =
        ax_CalculateNbcRangeAlongAxisByCtrlPoint(adTol, dFit, pzRev->prfcrv, c.o, aadFrame, nullptr, nullptr, adAngle);
    if (iRc != 0)
        return iRc;
    const double lo = adAngle[0] * M_PI / 180.0, hi = adAngle[1] * M_PI / 180.0;
    const double k = std::floor(lo / TWO_PI);
    *pd0 = lo - k * TWO_PI;
    *pd1 = hi - k * TWO_PI;
    return 0;
}

// The parameter of the closed direction iDir along one uv curve, in loop
// direction, unwrapped by whole periods P from dPrev on.
bool st_WalkUvc(AX_ELEMENT* pzUvc, int iDir, double P, bool* pbStarted, double* pdPrev, double* pdLo, double* pdHi)
{
    int iStatus = 0, iSense = 1;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
        return false;
    if (ax_GetUvcDirectionFlag(pzUvc, &iSense) != 0)
        iSense = 1;
    const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
    const int n = 10 * pz2D->mord * std::max(1, pz2D->ncpnt - pz2D->mord + 1);
    const ZB_TOL zTol{1e-9, 1e-15, 1e-9};
    for (int k = 0; k <= n; ++k) {
        const double f = static_cast<double>(k) / n;
        const double t = iSense == -1 ? t1 - (t1 - t0) * f : t0 + (t1 - t0) * f;
        double p[3] = {0, 0, 0};
        if (nwGtPtVc(&zTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
            return false;
        double x = p[iDir];
        if (*pbStarted)
            x = *pdPrev + std::remainder(x - *pdPrev, P);
        *pdLo = *pbStarted ? std::min(*pdLo, x) : x;
        *pdHi = *pbStarted ? std::max(*pdHi, x) : x;
        *pdPrev = x;
        *pbStarted = true;
    }
    return true;
}

} // namespace

// A torus closed round its tube keeps that seam while no loop of the face
// passes it. Else the seam goes where the face begins round the tube (modes
// 1 and 3, for a face that leaves part of the tube free: into the middle of
// that part): *ppzWork (S itself
// or the copy turned about the axis, whose parameters *pzMap gives) is
// restarted there, its form's tube range [botang, topang] following the new
// seam. S, the face and its uv curves are those of before the turn.
static int st_AdjustTubeSeam(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int iRotDir, int iMode, NF_SURFACE** ppzWork,
                             AX_UV_MAP* pzMap, int* pbChanged)
{
    static const char* const NAME_TUBE = "ax_AdjustSeamToFace3";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_TUBE, 1, "ax_GetTol");
    const int iDir = 1 - iRotDir;
    double s = 0.0, e = 0.0;
    std::vector<AX_ELEMENT*> vLoop;
    if (ac_GetNbfStartParam(pzSurface, iDir, &s) != 0 || ac_GetNbfEndParam(pzSurface, iDir, &e) != 0 || !(e > s) ||
        !st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_TUBE, 44, "st_CalcAngleSpanOfFace");
    const double P = e - s, dTol = adTol[1];
    bool bAny = false, bCrosses = false;
    double dLo = 0.0, dHi = 0.0;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME_TUBE, 44, "st_CalcAngleSpanOfFace");
        bool bStarted = false;
        double dPrev = 0.0, lo = 0.0, hi = 0.0;
        for (AX_ELEMENT* pzUvc : vUvc)
            if (!st_WalkUvc(pzUvc, iDir, P, &bStarted, &dPrev, &lo, &hi))
                return ax_Fail(NAME_TUBE, 44, "st_CalcAngleSpanOfFace");
        if (!bStarted)
            continue;
        const double k = std::ceil((lo + dTol - s) / P);
        if (s + k * P < hi - dTol)
            bCrosses = true;
        // The face's stretch: the first loop's, widened by the others.
        if (!bAny)
            dLo = lo, dHi = hi, bAny = true;
    }
    if (!bCrosses)
        return 0;
    // A face that goes all the way round the tube has no free part to put
    // the seam into: it goes where the face begins (its seam edge).
    const bool bFullTurn = dHi - dLo >= P - dTol;
    const double m = !bFullTurn && (iMode == 1 || iMode == 3) ? 0.5 * (dHi + dLo + P) : dLo;
    double x = s + std::fmod(std::fmod(m - s, P) + P, P);
    if (x - s < dTol || e - x < dTol)
        return 0;
    // In the parameters of the surface worked on.
    const double xWork = (iDir == 0 ? pzMap->adU : pzMap->adV)[0] * x + (iDir == 0 ? pzMap->adU : pzMap->adV)[1];
    NF_SURFACE* pzWork = *ppzWork != nullptr ? *ppzWork : pzSurface;
    double w0 = 0.0, w1 = 0.0;
    if (ac_GetNbfStartParam(pzWork, iDir, &w0) != 0 || ac_GetNbfEndParam(pzWork, iDir, &w1) != 0)
        return ax_Fail(NAME_TUBE, 44, "parameter range");
    const double xIn = w0 + std::fmod(std::fmod(xWork - w0, w1 - w0) + (w1 - w0), w1 - w0);
    NF_SURFACE* pzNew = nullptr;
    if (gm_RotateNbf(iDir, xIn, pzWork, &pzNew) != 0)
        return ax_Fail(NAME_TUBE, 45, "gm_RotateNbf");
    // The tube angle of the new seam, from the outer equator towards the
    // axis direction, and the way the parameter runs round the tube.
    const NF_TORUS* pzOld = nullptr;
    void* pForm = nullptr;
    int iRc = ac_GetNbfConstTorus(pzWork, &pzOld) != 0 || pzOld == nullptr || nfCpyNbfGeo(pzWork, &pForm) != 0 ? 43 : 0;
    double adAngle[2] = {0.0, 0.0};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double r0 = 0.0;
    ac_GetNbfStartParam(pzWork, iRotDir, &r0);
    for (int i = 0; i < 2 && iRc == 0; ++i) {
        const double v = i == 0 ? xIn : xIn + 1e-3 * (w1 - w0);
        double p[3];
        if (nfGtPtVc(&zTol, 0, iDir == 0 ? v : r0, iDir == 0 ? r0 : v, pzWork, p, nullptr, nullptr) != 0) {
            iRc = 46;
            break;
        }
        const double* o = pzOld->origin;
        const double* n = pzOld->n_vec;
        const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const double h = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
        double rr[3] = {d[0] - h * n[0], d[1] - h * n[1], d[2] - h * n[2]};
        const double dl = std::sqrt(rr[0] * rr[0] + rr[1] * rr[1] + rr[2] * rr[2]);
        if (!(dl > 0.0)) {
            iRc = 46;
            break;
        }
        for (double& c : rr)
            c /= dl;
        const double q[3] = {d[0] - pzOld->majrad * rr[0], d[1] - pzOld->majrad * rr[1], d[2] - pzOld->majrad * rr[2]};
        adAngle[i] = std::atan2(q[0] * n[0] + q[1] * n[1] + q[2] * n[2], q[0] * rr[0] + q[1] * rr[1] + q[2] * rr[2]);
    }
    if (iRc == 0) {
        auto* pzTorus = static_cast<NF_TORUS*>(pForm);
        const bool bUp = std::remainder(adAngle[1] - adAngle[0], TWO_PI) > 0.0;
        pzTorus->botang = bUp ? adAngle[0] : adAngle[0] - TWO_PI;
        pzTorus->topang = pzTorus->botang + TWO_PI;
        if (ac_UpdateNbfAnalytic(pzNew, pForm) != 0)
            iRc = 45;
        else
            pForm = nullptr;
        pzNew->nrmdir = pzWork->nrmdir;
    }
    nfFreGeo(&pForm);
    if (iRc == 0 && ax_ComposeUvMapOfRotation(pzWork, iDir, xIn, pzMap) != 0)
        iRc = 46;
    if (iRc != 0) {
        nfFreNbf(&pzNew);
        return ax_Fail(NAME_TUBE, iRc, "gm_CnvTorusToNURB");
    }
    if (*ppzWork != nullptr)
        nfFreNbf(ppzWork);
    *ppzWork = pzNew;
    *pbChanged = 1;
    return 0;
}

namespace {

double Dot3(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Cross3(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double Norm3(const double a[3])
{
    return std::sqrt(Dot3(a, a));
}

// Loops are written in a direction to trust: a source system known for it,
// and a driver that asks for it.
bool st_GetBelieveLoopDirFlag()
{
    int32_t iCad = 0;
    if (ax_GetCurrentOrgCadId(&iCad) != 0) {
        erClear();
        return false;
    }
    return ax_IsBelieveLoopDirSystem(iCad) != 0 && ax_GetFlagCallingProcess(ax_GetModel()) != 0;
}

// The nearest point of a use's edge curve to a point: sampled, then the
// foot from the nearest sample.
bool st_NearestOnCurve(const ZB_TOL& zTol, const NW_CURVE* pz, const double adPoint[3], double* pdT,
                       double adFoot[3], double* pdDist)
{
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    const int n = 16 * pz->mord * std::max(1, pz->ncpnt - pz->mord + 1);
    double dBest = HUGE_VAL, tBest = t0;
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        double p[3];
        if (nwGtPtVc(&zTol, 0, t, pz, p, nullptr, nullptr) != 0)
            return false;
        const double d[3] = {p[0] - adPoint[0], p[1] - adPoint[1], p[2] - adPoint[2]};
        if (Norm3(d) < dBest)
            dBest = Norm3(d), tBest = t;
    }
    double t = tBest, foot[3], dist = 0.0;
    int iEnd = 0;
    const int iRc = nwCvPrp1(pz, adPoint, tBest, foot, &t, &dist, &iEnd);
    if (iRc > 0 || !(dist <= dBest)) {
        erClear();
        t = tBest;
        if (nwGtPtVc(&zTol, 0, t, pz, foot, nullptr, nullptr) != 0)
            return false;
        const double d[3] = {foot[0] - adPoint[0], foot[1] - adPoint[1], foot[2] - adPoint[2]};
        dist = Norm3(d);
    }
    *pdT = t;
    *pdDist = dist;
    for (int k = 0; k < 3; ++k)
        adFoot[k] = foot[k];
    return true;
}

// The tangent of a use in loop direction at t of its edge curve.
bool st_UseTangent(const ZB_TOL& zTol, AX_ELEMENT* pzUvc, double t, double adTan[3])
{
    NW_CURVE* pz = nullptr;
    int iDir = 1;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
        return false;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        iDir = 1;
    double p[3];
    if (nwGtPtVc(&zTol, 1, t, pz, p, adTan, nullptr) != 0)
        return false;
    if (iDir == -1)
        for (int k = 0; k < 3; ++k)
            adTan[k] = -adTan[k];
    return true;
}

// The boundary's direction arriving at (adIn) and leaving (adOut) the point
// at t of the use: at an end of its curve that meets the neighbouring
// non-degenerate use, the tangents of both; elsewhere the use's tangent.
bool st_GetSemiDifference(const ZB_TOL& zTol, const std::vector<AX_ELEMENT*>& vUvc, size_t i, double t,
                          double adIn[3], double adOut[3])
{
    if (!st_UseTangent(zTol, vUvc[i], t, adIn))
        return false;
    for (int k = 0; k < 3; ++k)
        adOut[k] = adIn[k];
    NW_CURVE* pz = nullptr;
    int iDir = 1;
    if (ax_GetUvc3DCurveGeometryPtr(vUvc[i], &pz) != 0 || pz == nullptr)
        return false;
    if (ax_GetUvcDirectionFlag(vUvc[i], &iDir) != 0)
        iDir = 1;
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    const bool bAtStart = std::fabs(t - t0) <= zTol.undflw, bAtEnd = std::fabs(t - t1) <= zTol.undflw;
    if (!bAtStart && !bAtEnd)
        return true;
    // The end in loop direction: the loop-start is the curve's start for a
    // use along its curve.
    const bool bLoopStart = (iDir == -1) ? bAtEnd : bAtStart;
    const size_t n = vUvc.size();
    for (size_t step = 1; step < n; ++step) {
        const size_t j = bLoopStart ? (i + n - step) % n : (i + step) % n;
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(vUvc[j], &iDegen) == 0 && iDegen == 1)
            continue;
        NW_CURVE* pzN = nullptr;
        int iDirN = 1;
        if (ax_GetUvc3DCurveGeometryPtr(vUvc[j], &pzN) != 0 || pzN == nullptr)
            return true;
        if (ax_GetUvcDirectionFlag(vUvc[j], &iDirN) != 0)
            iDirN = 1;
        // The neighbour's joint: its loop-end before us, its loop-start after.
        const bool bCurveEnd = bLoopStart ? iDirN != -1 : iDirN == -1;
        const double tn = bCurveEnd ? pzN->knot[pzN->ncpnt] : pzN->knot[pzN->mord - 1];
        double p[3], q[3];
        if (nwGtPtVc(&zTol, 0, tn, pzN, q, nullptr, nullptr) != 0 || nwGtPtVc(&zTol, 0, t, pz, p, nullptr, nullptr) != 0)
            return false;
        const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        if (Norm3(d) < zTol.pnttol && !st_UseTangent(zTol, vUvc[j], tn, bLoopStart ? adIn : adOut))
            return false;
        return true;
    }
    return true;
}

// Whether d lies in the sector turned counter-clockwise about the axis r
// from a to b: 1 when it does, -1 when not, 0 undecided (a vector too
// short or along r).
int st_CheckVertorsRotationDir(const double adTol[3], const double r[3], const double a[3], const double b[3],
                               const double d[3])
{
    const double dR = Norm3(r);
    if (!(dR > adTol[1]))
        return 0;
    const double n[3] = {r[0] / dR, r[1] / dR, r[2] / dR};
    double aa[3][3];
    const double* v[3] = {a, b, d};
    for (int i = 0; i < 3; ++i) {
        const double h = Dot3(v[i], n);
        for (int k = 0; k < 3; ++k)
            aa[i][k] = v[i][k] - h * n[k];
        const double dLen = Norm3(v[i]);
        if (!(dLen > adTol[1]) || Norm3(aa[i]) < std::sin(adTol[0]) * dLen)
            return 0;
    }
    // Angles about n measured from a.
    auto AngleFromA = [&](const double w[3]) {
        double c[3];
        Cross3(aa[0], w, c);
        double x = std::atan2(Dot3(c, n), Dot3(aa[0], w));
        return x < 0.0 ? x + TWO_PI : x;
    };
    return AngleFromA(aa[2]) < AngleFromA(aa[1]) ? 1 : -1;
}

// Whether a sphere face contains a pole of its surface, and the point of
// its boundary nearest that pole (*pbFound 0: not decided).
int st_CheckFaceContainPole(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int bBelieveLoopOrder,
                            bool bBelieveLoopDir, bool bWide, const double adCentre[3], bool* pbContains,
                            double adPolePoint[3], bool* pbFound)
{
    static const char* const NAME_POLE = "st_CheckFaceContainPole";
    *pbContains = false;
    *pbFound = false;
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_POLE, 11, "gm_CheckNbfPole");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetNbfStartParam(pzSurface, 0, &u0) != 0 || ac_GetNbfEndParam(pzSurface, 0, &u1) != 0 ||
        ac_GetNbfStartParam(pzSurface, 1, &v0) != 0 || ac_GetNbfEndParam(pzSurface, 1, &v1) != 0)
        return ax_Fail(NAME_POLE, 12, "ac_GetNbfStartParam");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    bool abHas[2] = {iU == 1 || iU == 3 || iV == 1 || iV == 3, iU == 2 || iU == 3 || iV == 2 || iV == 3};
    double aadPole[2][3];
    for (int i = 0; i < 2; ++i)
        if (abHas[i] && nfGtPtVc(&zTol, 0, i == 0 ? u0 : u1, i == 0 ? v0 : v1, pzSurface, aadPole[i], nullptr,
                                 nullptr) != 0)
            return ax_Fail(NAME_POLE, 13, "nfGtPtVc");
    const int nPole = (abHas[0] ? 1 : 0) + (abHas[1] ? 1 : 0);
    if (nPole == 0 || (nPole == 1 && !bWide)) {
        *pbFound = true;
        return 0;
    }
    if (!bBelieveLoopDir || pzSurface->nrmdir == -1 || pzSurface->type != NF_TYPE_SPHERE)
        return 0;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_POLE, 21, "face loops");
    if (vLoop.size() > 1) {
        int iType = -1;
        if (bBelieveLoopOrder || (ax_GetLoopType(vLoop.front(), &iType) == 0 && iType == 0))
            vLoop.resize(1);
    }
    // Per pole the nearest use, its parameter and foot point.
    struct Nearest {
        double dDist = HUGE_VAL, t = 0.0, foot[3] = {0, 0, 0};
        size_t i = 0;
        std::vector<AX_ELEMENT*> vUvc;
    } az[2];
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME_POLE, 22, "loop uv curves");
        for (size_t i = 0; i < vUvc.size(); ++i) {
            int iDegen = 0;
            AX_ELEMENT* pzEdge = nullptr;
            NW_CURVE* pz = nullptr;
            if (ax_GetUvcCurveDegenFlag(vUvc[i], &iDegen) != 0 || iDegen == 1 || ax_GetUvcEdge(vUvc[i], &pzEdge) != 0 ||
                ax_GetUvc3DCurveGeometryPtr(vUvc[i], &pz) != 0 || pz == nullptr)
                continue;
            int nSame = 0;
            for (AX_ELEMENT* pzOther : vUvc) {
                AX_ELEMENT* pzE = nullptr;
                if (ax_GetUvcEdge(pzOther, &pzE) == 0 && pzE == pzEdge)
                    ++nSame;
            }
            if (nSame > 1)
                continue;  // a seam edge runs into the pole itself
            for (int p = 0; p < 2; ++p) {
                if (!abHas[p])
                    continue;
                double t = 0.0, foot[3], dist = 0.0;
                if (!st_NearestOnCurve(zTol, pz, aadPole[p], &t, foot, &dist))
                    return ax_Fail(NAME_POLE, 23, "ax_cvprp0");
                if (dist < az[p].dDist) {
                    az[p].dDist = dist, az[p].t = t, az[p].i = i, az[p].vUvc = vUvc;
                    for (int k = 0; k < 3; ++k)
                        az[p].foot[k] = foot[k];
                }
            }
        }
    }
    int aiVerdict[2] = {0, 0};  // 1 inside, -1 outside, 0 undecided
    for (int p = 0; p < 2; ++p) {
        if (!abHas[p] || az[p].vUvc.empty() || az[p].dDist < adTol[0])
            continue;
        double adIn[3], adOut[3];
        if (!st_GetSemiDifference(zTol, az[p].vUvc, az[p].i, az[p].t, adIn, adOut))
            return ax_Fail(NAME_POLE, 24, "st_GetSemiDifference");
        const double r[3] = {az[p].foot[0] - adCentre[0], az[p].foot[1] - adCentre[1], az[p].foot[2] - adCentre[2]};
        const double back[3] = {-adIn[0], -adIn[1], -adIn[2]};
        const double d[3] = {aadPole[p][0] - az[p].foot[0], aadPole[p][1] - az[p].foot[1],
                             aadPole[p][2] - az[p].foot[2]};
        // The face lies on the left of its loops seen against the outward
        // normal: from the leaving direction round to the arriving one.
        const int iSense = st_CheckVertorsRotationDir(adTol, r, adOut, back, d);
        if (iSense != 0)
            aiVerdict[p] = (iSense == 1) == (pzSurface->nrmdir == 1) ? 1 : -1;
    }
    int iPick = -1;
    if (aiVerdict[0] != 0 && aiVerdict[1] != 0) {
        if (aiVerdict[0] == aiVerdict[1])
            iPick = az[0].dDist <= az[1].dDist ? 0 : 1;
        else
            iPick = aiVerdict[0] == 1 ? 0 : 1;
    } else if (aiVerdict[0] != 0) {
        iPick = 0;
    } else if (aiVerdict[1] != 0) {
        iPick = 1;
    }
    if (iPick < 0)
        return 0;
    *pbContains = aiVerdict[iPick] == 1;
    for (int k = 0; k < 3; ++k)
        adPolePoint[k] = az[iPick].foot[k];
    *pbFound = true;
    return 0;
}

} // namespace

// The decision itself: *ppzWork receives the new surface, if any, and
// *pzMap the map to its parameters.
static int st_AdjustSeamToFace(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, const int aiOptions[3], NF_SURFACE** ppzWork,
                               AX_UV_MAP* pzMap)
{
    static const char* const NAME_FACE = "ax_AdjustSeamToFace3";
    int bChanged = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_GetTol");
    const int iMode = aiOptions[0];
    Classified c;
    const int iCls = st_SurfMustBeChecked(pzSurface, false, &c);
    if (iCls > 0)
        return ax_Fail(NAME_FACE, 12, "st_SurfMustBeChecked");
    if (iCls < 0 || !c.bMustCheck) {
        if (iCls < 0)
            erClear();
        if (iCls == 0 && c.bOtherClosed)
            return st_AdjustTubeSeam(pzSurface, pzFace, c.iRotDir, iMode, ppzWork, pzMap, &bChanged);
        return 0;
    }
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME_FACE, 21, "ac_GetNbfType");
    double b = 0.0, e = 0.0, r = 0.0;
    int F = 0, bSeam = 0;
    if (st_CalcAngleSpanOfFace(pzFace, aiOptions[2], c.o, c.x, c.y, &b, &e, &r, &F, &bSeam) != 0)
        return ax_Fail(NAME_FACE, 22, "st_CalcAngleSpanOfFace");
    const double t = adTol[1] > r ? adTol[1] : adTol[2] / r;

    // A sphere face round a pole without a seam edge: the seam runs from
    // the pole to the face's boundary point nearest it.
    if (iType == NF_TYPE_SPHERE && bSeam == 0) {
        bool bContains = false, bFound = false;
        double q[3];
        if (st_CheckFaceContainPole(adTol, pzSurface, pzFace, aiOptions[2], st_GetBelieveLoopDirFlag(),
                                    e - b > TWO_PI - t, c.o, &bContains, q, &bFound) != 0)
            return ax_Fail(NAME_FACE, 24, "st_CheckFaceContainPole");
        if (bFound && bContains) {
            const double v[3] = {q[0] - c.o[0], q[1] - c.o[1], q[2] - c.o[2]};
            const double px = Dot3(v, c.x), py = Dot3(v, c.y);
            if (std::hypot(px, py) > adTol[1]) {
                b = std::atan2(py, px);
                if (b < 0.0)
                    b += TWO_PI;
                e = b + TWO_PI;
            }
        }
    }

    bool bKeep = false;
    if (iType == NF_TYPE_REVOLUTION) {
        double p0 = 0.0, p1 = 0.0;
        const int iRc = st_CalcNbfRevolutionProfileAngleRange(pzSurface, c, adTol[2], &p0, &p1);
        if (iRc > 0) {
            ax_Warn(NAME_FACE, iRc, "st_CalcNbfRevolutionProfileAngleRange");
        } else if (iRc == 0) {
            double s = iMode == 1 ? 0.5 * (p0 + p1) : p1;
            const double dRoom = F ? t : TWO_PI - (e - b);
            if (dRoom < p1 - p0)
                return 0;
            if (b < s)
                s -= TWO_PI;
            b -= s;
            e -= s;
        }
    }
    if (F == 0 && (iMode == 1 || iMode == 3)) {
        const double dGap = TWO_PI - (e - b);
        if (iMode == 1 && t < dGap)
            b -= 0.5 * dGap;
        else if (iMode == 3)
            b = t <= dGap ? b - 0.5 * dGap : b + M_PI / 18.0;
        e = b + TWO_PI;
    }
    if (iMode == 2 && -t < b && e < c.dRange + t)
        bKeep = true;
    if (!bKeep && std::fabs(b - TWO_PI) < t)
        bKeep = true;
    if (!bKeep && -t <= b && e <= TWO_PI + t)
        bKeep = true;  // the face lies inside the surface's angle range
    if (!bKeep) {
        double dSeam = 0.0;
        if (gm_RotateNbfAboutAxis(pzSurface, b, ppzWork, &dSeam) != 0)
            return ax_Fail(NAME_FACE, 31, "st_CalcRotatedSurf");
        if (ax_UvMapOfRotation(pzSurface, c.iRotDir, dSeam, pzMap) != 0)
            return ax_Fail(NAME_FACE, 31, "st_CalcRotatedSurf");
    }
    return c.bOtherClosed ? st_AdjustTubeSeam(pzSurface, pzFace, c.iRotDir, iMode, ppzWork, pzMap, &bChanged) : 0;
}


int ax_AdjustSeamToFace3(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, const int aiOptions[3], int* pbChanged,
                         NF_SURFACE** ppzNew, AX_UV_MAP* pzMapOut)
{
    static const char* const NAME_FACE = "ax_AdjustSeamToFace3";
    if (pbChanged == nullptr || ppzNew == nullptr || pzSurface == nullptr || pzFace == nullptr || aiOptions == nullptr)
        return ax_Fail(NAME_FACE, 1, "NULL pointer");
    *pbChanged = 0;
    AX_UV_MAP zMap{{1.0, 0.0}, {1.0, 0.0}, {0, 0}};
    NF_SURFACE* pzWork = nullptr;
    const int iRc = st_AdjustSeamToFace(pzSurface, pzFace, aiOptions, &pzWork, &zMap);
    if (iRc != 0 || pzWork == nullptr) {
        if (pzWork != nullptr)
            nfFreNbf(&pzWork);
        return iRc;
    }
    if (*ppzNew != nullptr)
        nfFreNbf(ppzNew);
    *ppzNew = pzWork;
    *pbChanged = 1;
    if (pzMapOut != nullptr)
        *pzMapOut = zMap;
    return 0;
}

namespace {

// pzSurface is what the decision looks at: the face's own surface, or the
// analytic one that stands for it (bApprox), whose parameters the face's uv
// curves do not follow, so they go and are computed again later.
int st_AdjustSeamForRevFace(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, NF_SURFACE* pzOwn, bool bApprox,
                            const int aiOptions[3], int iKind)
{
    static const char* const NAME_REV = "st_AdjustSeamForRevFace";
    int bChanged = 0;
    NF_SURFACE* pzNew = nullptr;
    AX_UV_MAP zMap;
    const int iRc = ax_AdjustSeamToFace3(pzSurface, pzFace, aiOptions, &bChanged, &pzNew, &zMap);
    if (iRc != 0 || !bChanged) {
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        return iRc == 0 ? 0 : ax_Fail(NAME_REV, 12, "ax_AdjustSeamToFace3");
    }
    int iType = 0;
    if (iKind == 2 && ac_GetNbfType(pzOwn, &iType) == 0)
        ac_SetNbfType(pzNew, iType);
    const int iRcReplace =
        bApprox ? ax_ReplaceFaceBaseSurface(pzFace, pzNew) : ax_ReplaceRotatedBaseSurface(pzFace, pzNew, &zMap);
    nfFreNbf(&pzNew);
    if (iRcReplace != 0)
        return ax_Fail(NAME_REV, 13, "ax_ReplaceFaceBaseSurface");
    return 0;
}

// The tabulated cylinder restarted at x of its closed direction iDir: the
// net turned there, the directrix of its form restarted at the same point.
int st_UpdateClosedTabCylByNewSeamPos(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iDir, double x)
{
    static const char* const NAME_TAB = "st_UpdateClosedTabCylByNewSeamPos";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_TAB, 11, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The curve joins read the thread's tolerances.
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME_TAB, 11, "nfSetTol");
    const NF_TABCYL* pzForm = nullptr;
    if (ac_GetNbfConstTabCyl(pzSurface, &pzForm) != 0 || pzForm == nullptr || pzForm->prfcrv == nullptr)
        return ax_Fail(NAME_TAB, 13, "ac_GetNbfTabCyl");
    // The point of the new seam, brought along the ruling into the plane of
    // the directrix's first control point, finds the directrix parameter.
    double w0 = 0.0, q[3];
    if (ac_GetNbfStartParam(pzSurface, 1 - iDir, &w0) != 0 ||
        nfGtPtVc(&zTol, 0, iDir == 0 ? x : w0, iDir == 0 ? w0 : x, pzSurface, q, nullptr, nullptr) != 0)
        return ax_Fail(NAME_TAB, 11, "nfGtPtVc");
    const NW_CURVE* pzDir = pzForm->prfcrv;
    double d[3] = {pzForm->swpvec[0], pzForm->swpvec[1], pzForm->swpvec[2]};
    const double dLen = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(dLen > 0.0))
        return ax_Fail(NAME_TAB, 14, "ruling direction");
    for (double& c : d)
        c /= dLen;
    struct Curve {
        NW_CURVE* p = nullptr;
        ~Curve()
        {
            if (p != nullptr)
                nwFreNbs(&p);
        }
    } zFlat, zFirst, zSecond, zJoined;
    if (nwCpyNbs(pzDir, &zFlat.p) != 0)
        return ax_Fail(NAME_TAB, 21, "nwCpyNbs");
    nwFreeCachedData2(zFlat.p, 1);
    zFlat.p->type = 0;
    const double* c0 = pzDir->cpnt;
    const double w = c0[3] != 0.0 ? c0[3] : 1.0;
    const double o[3] = {c0[0] / w, c0[1] / w, c0[2] / w};
    for (int32_t i = 0; i < zFlat.p->ncpnt; ++i) {
        double* c = zFlat.p->cpnt + static_cast<size_t>(i) * 4;
        const double wi = c[3] != 0.0 ? c[3] : 1.0;
        const double h = (c[0] / wi - o[0]) * d[0] + (c[1] / wi - o[1]) * d[1] + (c[2] / wi - o[2]) * d[2];
        for (int k = 0; k < 3; ++k)
            c[k] -= h * d[k] * wi;
    }
    const double h = (q[0] - o[0]) * d[0] + (q[1] - o[1]) * d[1] + (q[2] - o[2]) * d[2];
    const double qp[3] = {q[0] - h * d[0], q[1] - h * d[1], q[2] - h * d[2]};
    const double t0 = pzDir->knot[pzDir->mord - 1], t1 = pzDir->knot[pzDir->ncpnt];
    double s = 0.0, e = 0.0;
    ac_GetNbfStartParam(pzSurface, iDir, &s);
    ac_GetNbfEndParam(pzSurface, iDir, &e);
    const double dGuess = t0 + (t1 - t0) * (x - s) / (e - s);
    double foot[3], t = dGuess, dist = 0.0;
    int iEnd = 0;
    if (nwCvPrp1(zFlat.p, qp, dGuess, foot, &t, &dist, &iEnd) > 0 || dist > adTol[2])
        return ax_Fail(NAME_TAB, 21, "nwCvPrp1");
    if (!(t > t0 + adTol[1] && t < t1 - adTol[1]))
        return ax_Fail(NAME_TAB, 21, "nwBrkNb3");
    if (nwBrkNb3(&zTol, t, pzDir, &zFirst.p, &zSecond.p) != 0)
        return ax_Fail(NAME_TAB, 21, "nwBrkNb3");
    if (ax_NormalizeCurve(zFirst.p) != 0 || ax_NormalizeCurve(zSecond.p) != 0)
        return ax_Fail(NAME_TAB, 22, "ax_NormalizeCurve");
    if (nwConNb1(&zTol, zSecond.p, zFirst.p, &zJoined.p) != 0 || zJoined.p == nullptr)
        return ax_Fail(NAME_TAB, 24, "nwConNb1");
    zJoined.p->clsflg = pzDir->clsflg;
    NF_SURFACE* pzNew = nullptr;
    if (gm_RotateNbf(iDir, x, pzSurface, &pzNew) != 0)
        return ax_Fail(NAME_TAB, 32, "gm_RotateNbf");
    void* pNewForm = nullptr;
    int iRc = nfCpyNbfGeo(pzSurface, &pNewForm) != 0 || pNewForm == nullptr ? 31 : 0;
    if (iRc == 0) {
        auto* pzTab = static_cast<NF_TABCYL*>(pNewForm);
        nwFreNbs(&pzTab->prfcrv);
        pzTab->prfcrv = zJoined.p;
        zJoined.p = nullptr;
        pzTab->botprm = pzTab->prfcrv->knot[pzTab->prfcrv->mord - 1];
        pzTab->topprm = pzTab->prfcrv->knot[pzTab->prfcrv->ncpnt];
        if (ac_UpdateNbfAnalytic(pzNew, pNewForm) != 0)
            iRc = 31;
        else
            pNewForm = nullptr;
    }
    nfFreGeo(&pNewForm);
    if (iRc == 0) {
        pzNew->nrmdir = pzSurface->nrmdir;
        AX_UV_MAP zMap;
        iRc = ax_UvMapOfRotation(pzSurface, iDir, x, &zMap) != 0 || ax_ReplaceRotatedBaseSurface(pzFace, pzNew, &zMap) != 0
                  ? 33
                  : 0;
    }
    nfFreNbf(&pzNew);
    return iRc == 0 ? 0 : ax_Fail(NAME_TAB, iRc, iRc == 31 ? "ac_CreateTabCyl" : "ax_ReplaceFaceBaseSurface");
}

} // namespace

int st_SetMultiplePatch(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy)
{
    static const char* const NAME_PATCH = "st_SetMultiplePatch";
    if (adTol == nullptr || pzSurface == nullptr || ppzCopy == nullptr)
        return ax_Fail(NAME_PATCH, 1, "NULL pointer");
    *ppzCopy = nullptr;
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(NAME_PATCH, 11, "ac_GetNbfRotationParam");
    // The ruling runs along the rotation parameter of a tabulated cylinder.
    if (iRot != 0 && iRot != 1)
        return ax_Fail(NAME_PATCH, 16, "Internal error");
    const int iOrd = iRot == 0 ? pzSurface->uord : pzSurface->vord;
    const int nCpt = iRot == 0 ? pzSurface->ucpnt : pzSurface->vcpnt;
    if (iOrd <= 0 || nCpt < iOrd)
        return ax_Fail(NAME_PATCH, 12, "order and control points");
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(NAME_PATCH, 31, "nfCpyNbf");
    if (nCpt == iOrd) {
        const double* adKnot = iRot == 0 ? pzSurface->uknot : pzSurface->vknot;
        const double a = adKnot[iOrd - 1], b = adKnot[nCpt];
        if (!(b > a)) {
            nfFreNbf(&pzCopy);
            return ax_Fail(NAME_PATCH, 21, "parameter range");
        }
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        for (double t : {(2.0 * a + b) / 3.0, (a + 2.0 * b) / 3.0}) {
            int32_t iIndex = 0;
            if (nfInsNt(&zTol, iRot + 1, t, &iIndex, &pzCopy) != 0) {
                nfFreNbf(&pzCopy);
                return ax_Fail(NAME_PATCH, 22, "nfInsNt");
            }
        }
        // The inserted net carries no form of its own.
        if (ac_SetNbfType(pzCopy, NF_TYPE_TABCYL) != 0) {
            nfFreNbf(&pzCopy);
            return ax_Fail(NAME_PATCH, 31, "ac_SetNbfType");
        }
        if (gm_AttachAnalyticSurface(adTol, pzCopy) != 0) {
            nfFreNbf(&pzCopy);
            return ax_Fail(NAME_PATCH, 32, "gm_AttachAnalyticSurface");
        }
    }
    *ppzCopy = pzCopy;
    return 0;
}

namespace {

// The seam of a tabulated cylinder moves along the face's seam edge, or,
// for a face without one that crosses the seam, into the middle of the part
// of the closed direction that the face leaves free.
int st_AdjustSeamForTabCylFace(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iDir)
{
    static const char* const NAME_TAB = "st_AdjustSeamForTabCylFace";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_TAB, 1, "ax_GetTol");
    double s = 0.0, e = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iDir, &s) != 0 || ac_GetNbfEndParam(pzSurface, iDir, &e) != 0 || !(e > s))
        return ax_Fail(NAME_TAB, 13, "parameter range");
    const double P = e - s;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop) || vLoop.empty() ||
        !st_topo::ListOf(vLoop.front(), AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_TAB, 23, "first outer loop");
    // A seam edge: used twice by the loop.
    AX_ELEMENT* pzSeamUvc = nullptr;
    for (size_t i = 0; i < vUvc.size() && pzSeamUvc == nullptr; ++i)
        for (size_t k = i + 1; k < vUvc.size(); ++k) {
            AX_ELEMENT *pa = nullptr, *pb = nullptr;
            if (ax_GetUvcEdge(vUvc[i], &pa) == 0 && ax_GetUvcEdge(vUvc[k], &pb) == 0 && pa != nullptr && pa == pb)
                pzSeamUvc = vUvc[i];
        }
    double x = 0.0;
    if (pzSeamUvc != nullptr) {
        bool bStarted = false;
        double dPrev = 0.0, lo = 0.0, hi = 0.0;
        if (!st_WalkUvc(pzSeamUvc, iDir, P, &bStarted, &dPrev, &lo, &hi))
            return ax_Fail(NAME_TAB, 24, "ax_CollectSeamEdgesInLoop");
        x = s + std::fmod(std::fmod(lo - s, P) + P, P);
        if (x - s < adTol[1] || e - x < adTol[1] || std::fabs(x - e) < adTol[1])
            return 0;
    } else {
        // A directrix that crosses itself seen along the ruling has no free
        // part to put the seam into.
        double dTol0 = adTol[0];
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            dTol0 = adTol[0];
        int bSelfInt = 0;
        if (gm_IsSurfTabCylAndSweepingCurveSelfInt2D(adTol, dTol0, pzSurface, &bSelfInt) != 0) {
            ax_ErrorClearHere(NAME_TAB, 0, "gm_IsSurfTabCylAndSweepingCurveSelfInt2D");
            bSelfInt = 0;
        }
        if (bSelfInt) {
            ax_ErrorClearHere(NAME_TAB, 0, "self-intersecting tabcyl -> skip adjusting seam");
            return 0;
        }
        bool bStarted = false;
        double dPrev = 0.0, lo = 0.0, hi = 0.0;
        for (AX_ELEMENT* pzUvc : vUvc)
            if (!st_WalkUvc(pzUvc, iDir, P, &bStarted, &dPrev, &lo, &hi))
                return ax_Fail(NAME_TAB, 33, "st_AdjustSeamOfTabCylWithoutSeamEdge");
        if (!bStarted || hi - lo >= P - adTol[1])
            return 0;
        // Does the covered stretch pass the seam (s + k P strictly inside)?
        const double k = std::ceil((lo + adTol[1] - s) / P);
        if (!(s + k * P < hi - adTol[1]))
            return 0;
        const double m = 0.5 * (hi + lo + P);
        x = s + std::fmod(std::fmod(m - s, P) + P, P);
    }
    // The new surface is made from a working copy with at least three
    // patches along the ruling; its parameters are those of the surface.
    NF_SURFACE* pzWork = nullptr;
    if (st_SetMultiplePatch(adTol, pzSurface, &pzWork) != 0)
        return ax_Fail(NAME_TAB, 21, "st_SetMultiplePatch");
    const int iRc = st_UpdateClosedTabCylByNewSeamPos(pzFace, pzWork, iDir, x);
    nfFreNbf(&pzWork);
    return iRc == 0 ? 0 : ax_Fail(NAME_TAB, pzSeamUvc != nullptr ? 32 : 33, "st_UpdateClosedTabCylByNewSeamPos");
}

// pzApprox: the analytic surface standing for a general trimmed surface's,
// or null.
int st_AdjustSeamForFace(AX_ELEMENT* pzFace, const int aiOptions[3], int iKind, int iType, int iRotDir,
                         NF_SURFACE* pzApprox)
{
    static const char* const NAME_FACE = "st_AdjustSeamForFace";
    int iCreate = 0, iTrim = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0)
        return ax_Fail(NAME_FACE, 11, "ax_GetFaceCreateStatus");
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
        return ax_Fail(NAME_FACE, 12, "ax_GetFaceTrimStatus");
    if (iCreate == 4 && (iTrim == 1 || iTrim == 2))
        return 0;
    // Every face reads its surface anew: a face before it may have moved to
    // a turned copy.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_FACE, 21, "ax_GetFaceSurfGeometryPtr");
    if (iType == NF_TYPE_TABCYL) {
        const int iRc = st_AdjustSeamForTabCylFace(pzFace, pzSurface, iRotDir);
        return iRc == 0 ? 0 : ax_Fail(NAME_FACE, 22, "st_AdjustSeamForTabCylFace");
    }
    const int iRc = pzApprox != nullptr ? st_AdjustSeamForRevFace(pzFace, pzApprox, pzSurface, true, aiOptions, iKind)
                                        : st_AdjustSeamForRevFace(pzFace, pzSurface, pzSurface, false, aiOptions, iKind);
    return iRc == 0 ? 0 : ax_Fail(NAME_FACE, 23, "st_AdjustSeamForRevFace");
}

// A surface closed in u or v (at model tolerance 0) approximated by an
// analytic one (sphere, cylinder, cone, torus or surface of revolution),
// typed by its form; *ppzApprox stays null when there is none.
int st_CheckGeneralClosedSurface(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzApprox)
{
    static const char* const NAME_GEN = "st_CheckGeneralClosedSurface";
    *ppzApprox = nullptr;
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME_GEN, 1, "ax_GetModelTolerance");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_GEN, 11, "gm_CheckNbfOpnCls");
    if (!IsClosed(iU) && !IsClosed(iV))
        return 0;
    int bReplaced = 0;
    NF_SURFACE* pzNew = nullptr;
    if (gm_ApproximateGeneralSurf2Analytic2(adTol, pzSurface, 0, 62, &bReplaced, &pzNew) != 0) {
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        return ax_Fail(NAME_GEN, 21, "gm_ApproximateGeneralSurf2Analytic2");
    }
    if (!bReplaced || pzNew == nullptr)
        return 0;
    int iType = 0;
    if (ac_GetNbfType(pzNew, &iType) != 0 || ac_SetNbfType(pzNew, iType) != 0) {
        nfFreNbf(&pzNew);
        return ax_Fail(NAME_GEN, 22, "ac_SetNbfType");
    }
    *ppzApprox = pzNew;
    return 0;
}

} // namespace

// The operation itself; the interface function guards it.
static int st_AdjustSeamOfRevSrf3Body(AX_ELEMENT* pzTSur, const int aiOptions[3])
{
    if (pzTSur == nullptr || aiOptions == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int iMode = aiOptions[0], iKind = aiOptions[1];
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");

    // A general closed surface is looked at through the analytic surface it
    // is near; when none is found it stays as it is.
    NF_SURFACE* pzApprox = nullptr;
    struct FreeApprox {
        NF_SURFACE** pp;
        ~FreeApprox()
        {
            if (*pp != nullptr)
                nfFreNbf(pp);
        }
    } zFreeApprox{&pzApprox};
    if (iKind == 1 || iKind == 2) {
        if (const int iRc = st_CheckGeneralClosedSurface(adTol, pzSurface, &pzApprox); iRc != 0)
            ax_ErrorClearHere(NAME, iRc, "st_CheckGeneralClosedSurface");
        if (pzApprox != nullptr) {
            pzSurface = pzApprox;
            if (ac_GetNbfType(pzSurface, &iType) != 0)
                return ax_Fail(NAME, 12, "ac_GetNbfType");
        }
    }

    Classified c;
    const int iCls = st_SurfMustBeChecked(pzSurface, iKind == 3, &c);
    if (iCls < 0) {
        // No form: the surface is taken as a general one and left alone.
        erClear();
        return 0;
    }
    if (iCls > 0)
        return ax_Fail(NAME, 12, "st_SurfMustBeChecked");
    if (!c.bMustCheck && !c.bOtherClosed)
        return 0;
    const int aiFace[3] = {iMode, iKind == 3 ? 0 : iKind, aiOptions[2]};
    std::vector<AX_ELEMENT*> vFace;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 11, "ax_DoForAllWithDataByTable");
    for (AX_ELEMENT* pzFace : vFace)
        if (int iRc = st_AdjustSeamForFace(pzFace, aiFace, aiFace[1], iType, c.iRotDir, pzApprox); iRc != 0)
            return ax_Fail(NAME, iRc, "st_AdjustSeamForFace");
    return 0;
}

int ax_AdjustSeamOfRevSrf3(AX_ELEMENT** ppzTSur, const int aiOptions[3])
{
    if (ppzTSur == nullptr || *ppzTSur == nullptr || aiOptions == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iId = -1;
    if (ax_getidx(*ppzTSur, &iId) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    AX_ELEMENT* pzTSur = *ppzTSur;
    const int iRc =
        KXU_GUARD_RC("ax_AdjustSeamOfRevSrf3", 99, [&] { return st_AdjustSeamOfRevSrf3Body(pzTSur, aiOptions); });
    // The trimmed surface goes when its last face moved to a turned copy.
    AX_ELEMENT* pzFound = nullptr;
    if (ax_SearchTSurById(iId, &pzFound) != 0 || pzFound != *ppzTSur) {
        erClear();
        *ppzTSur = nullptr;
    }
    return iRc;
}

int ax_AdjustSeamOfRevSrf2(AX_ELEMENT** ppzTSur, int iMode)
{
    int iBelieve = 0;
    ax_GetSwitch(AX_SW_BELIEVE_LOOP_ORDER, &iBelieve);
    const int aiOptions[3] = {iMode, 0, iBelieve};
    return ax_AdjustSeamOfRevSrf3(ppzTSur, aiOptions);
}

int ax_AdjustSeamOfRevSrf(AX_ELEMENT** ppzTSur)
{
    return ax_AdjustSeamOfRevSrf2(ppzTSur, 0);
}

int ax_AdjustSeamToFace2(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int iMode, int* pbChanged, NF_SURFACE** ppzNew)
{
    int iBelieve = 0;
    ax_GetSwitch(AX_SW_BELIEVE_LOOP_ORDER, &iBelieve);
    const int aiOptions[3] = {iMode, 0, iBelieve};
    return ax_AdjustSeamToFace3(pzSurface, pzFace, aiOptions, pbChanged, ppzNew);
}

int ax_AdjustSeamToFace(NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, int* pbChanged, NF_SURFACE** ppzNew)
{
    return ax_AdjustSeamToFace2(pzSurface, pzFace, 0, pbChanged, ppzNew);
}

int ax_GetAxisOfClosedRevSrf(NF_SURFACE* pzSurface, int* pbMustCheck, double adOrigin[3], double adBeginX[3],
                             double adBeginY[3], int* pbLemon)
{
    return KXU_GUARD_RC("ax_GetAxisOfClosedRevSrf", 99, [&]() -> int {
        if (pzSurface == nullptr || pbMustCheck == nullptr || adOrigin == nullptr || adBeginX == nullptr ||
            adBeginY == nullptr || pbLemon == nullptr)
            return ax_Fail("ax_GetAxisOfClosedRevSrf", 1, "NULL pointer");
        Classified c;
        const int iRc = st_SurfMustBeChecked(pzSurface, false, &c, true);
        if (iRc != 0)
            return iRc;
        *pbMustCheck = c.bMustCheck ? 1 : 0;
        *pbLemon = c.bLemon ? 1 : 0;
        for (int k = 0; k < 3; ++k) {
            adOrigin[k] = c.o[k];
            adBeginX[k] = c.x[k];
            adBeginY[k] = c.y[k];
        }
        return 0;
    });
}
