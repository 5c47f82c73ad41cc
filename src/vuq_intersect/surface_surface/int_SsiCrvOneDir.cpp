#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_intersect/analytic_plane/int_IntAnalSrfs.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const c_acName = "int_SsiCrvOneDir2";

struct FormHolder {
    void* p = nullptr;
    FormHolder() = default;
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

struct LineHolder {
    NW_LINE* p = nullptr;
    LineHolder() = default;
    LineHolder(const LineHolder&) = delete;
    LineHolder& operator=(const LineHolder&) = delete;
    ~LineHolder()
    {
        if (p != nullptr) {
            void* pv = p;
            nwFreGeo(&pv);
        }
    }
};

// The analytic form attached to a surface (owned by the surface), or null.
const void* st_FormOf(const double adTol[3], NF_SURFACE* pzSurf)
{
    if (gm_AttachAnalyticSurface(adTol, pzSurf) > 0)
        return nullptr;
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(pzSurf, &pForm) != 0)
        return nullptr;
    return pForm;
}

// The record's points and curve: nPnt points (parameters included) copied.
int st_FillRecord(const std::vector<SSIPoint>& vPoints, NW_CURVE* pzCurve, int iStatus, SSIData* pzData)
{
    void* pv = nullptr;
    if (ax_calloc(vPoints.size(), sizeof(SSIPoint), &pv) != 0 || pv == nullptr)
        return 55;
    SSIPoint* pPnt = static_cast<SSIPoint*>(pv);
    std::copy(vPoints.begin(), vPoints.end(), pPnt);
    pzData->pPnt = pPnt;
    pzData->nPnt = static_cast<int32_t>(vPoints.size());
    pzData->pzSsiCurve = pzCurve;
    pzData->nStatus = iStatus;
    return 0;
}

// Two planes: their common segment from the start point's foot to its end
// in the travel direction. 0 filled; -1 no segment through the start point.
int st_IntPlPlOneDir(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                     const double adStartPnt[3], const double adRefDir[3], SSIData* pzData)
{
    LineHolder zLine;
    int iAnswer = 0;
    if (gm_IntPlanePlane(adTol, pzPlane1, pzPlane2, &zLine.p, &iAnswer) != 0)
        return ax_Fail("st_IntPlPlOneDir", 95, "gm_IntPlanePlane");
    if (iAnswer != 1 || zLine.p == nullptr)
        return -1;
    double O[3], D[3], t0 = 0.0, t1 = 0.0;
    if (ac_GetLineParam(zLine.p, O, D, &t0, &t1) != 0)
        return ax_Fail("st_IntPlPlOneDir", 105, "ac_GetLineParam");
    if (t0 > t1)
        return ax_Fail("st_IntPlPlOneDir", 115, "the line is invalid");
    double W[3];
    hx::Sub(adStartPnt, O, W);
    const double m = hx::Dot(W, D);
    if (!(t0 - adTol[1] < m && m < t1 + adTol[1]))
        return -1;
    const double c = hx::Dot(D, adRefDir);
    LineHolder zPart;
    if (c > adTol[1]) {
        if (ac_CreateLine(O, D, m, t1, &zPart.p) != 0)
            return ax_Fail("st_IntPlPlOneDir", 125, "ac_CreateLine");
    } else if (c < -adTol[1]) {
        const double R[3] = {-D[0], -D[1], -D[2]};
        if (ac_CreateLine(O, R, -m, -t0, &zPart.p) != 0)
            return ax_Fail("st_IntPlPlOneDir", 125, "ac_CreateLine");
    } else {
        return ax_Fail("st_IntPlPlOneDir", 120, "direction is indefinite");
    }
    grh::CurveHolder zCurve;
    if (gm_CnvLineToNURB(zPart.p, &zCurve.p) != 0 || zCurve.p == nullptr)
        return ax_Fail("st_IntPlPlOneDir", 205, "gm_CnvLineToNURB");
    if (ax_NormalizeCurve(zCurve.p) != 0)
        return ax_Fail("st_IntPlPlOneDir", 215, "ax_NormalizeCurve");
    if (pzData == nullptr)
        return 0;
    std::vector<SSIPoint> vEnds(2, SSIPoint{});
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwGtPtVc(&zTol, 0, 0.0, zCurve.p, vEnds[0].adPnt, nullptr, nullptr) != 0)
        return ax_Fail("st_IntPlPlOneDir", 225, "ax_gtptvc");
    if (nwGtPtVc(&zTol, 0, 1.0, zCurve.p, vEnds[1].adPnt, nullptr, nullptr) != 0)
        return ax_Fail("st_IntPlPlOneDir", 235, "ax_gtptvc");
    if (st_FillRecord(vEnds, zCurve.p, 1, pzData) != 0)
        return ax_Fail("st_IntPlPlOneDir", 245, "ax_calloc");
    zCurve.Release();
    return 0;
}

// Unit direction of the intersection at the (u, v) pair, oriented along
// adPrev; false where the normals are parallel.
bool st_Tangent(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv[4],
                const double adPrev[3], double adT[3])
{
    double P[3], Su[3], Sv[3], N1[3], N2[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf1, adUv, P, Su, Sv, N1) != 0 ||
        gm_GetVectorsOnSrf(adTol, pzSurf2, adUv + 2, P, Su, Sv, N2) != 0)
        return false;
    double C[3];
    hx::Cross(N1, N2, C);
    if (hxVecUnt(adTol[1], C, adT) != 0)
        return false;
    if (hx::Dot(adT, adPrev) < 0.0)
        for (int i = 0; i < 3; ++i)
            adT[i] = -adT[i];
    return true;
}

// The point on both surfaces reached by a step of length h from the current
// point along adT; false when none is found or it does not move forward,
// which is where the trace leaves a bounded surface.
bool st_StepPoint(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const SSIPoint& zFrom,
                  const double adT[3], double h, SSIPoint* pzTo)
{
    double G[3], Q[3];
    hx::AddScaled(zFrom.adPnt, h, adT, G);
    // Tight enough that a point past a boundary is not taken for a common
    // point: the last step ends on the boundary within adTol[0].
    const double adPoint[3] = {adTol[0], adTol[1], adTol[0]};
    double adUv[4] = {zFrom.adUv1[0], zFrom.adUv1[1], zFrom.adUv2[0], zFrom.adUv2[1]};
    for (int iTry = 0; iTry < 2; ++iTry) {
        if (iTry == 1) {
            // At a seam the previous parameters hold the point on the far
            // side: start again from the guess's own feet.
            double F[3], d = 0.0;
            int iStatus = 0;
            if (nfSfPrp0(pzSurf1, G, F, &adUv[0], &adUv[1], &d, &iStatus) > 0 ||
                nfSfPrp0(pzSurf2, G, F, &adUv[2], &adUv[3], &d, &iStatus) > 0) {
                ax_ErrorClear(c_acName, 0, "nfSfPrp0", __FILE__, __LINE__);
                return false;
            }
        }
        int iLimit = 0;
        if (mcItePnt2(adPoint, G, pzSurf1, pzSurf2, 2.0 * h + adTol[2], 1, adUv, Q, nullptr, &iLimit) != 0) {
            ax_ErrorClear(c_acName, 0, "mcItePnt2", __FILE__, __LINE__);
            continue;
        }
        double W[3];
        hx::Sub(Q, zFrom.adPnt, W);
        if (hx::Dot(W, adT) < 0.25 * h)
            continue;
        hx::Copy3(pzTo->adPnt, Q);
        pzTo->adUv1[0] = adUv[0], pzTo->adUv1[1] = adUv[1];
        pzTo->adUv2[0] = adUv[2], pzTo->adUv2[1] = adUv[3];
        return true;
    }
    return false;
}

enum { MARCH_OUT = 1, MARCH_CLOSED = 4, MARCH_LIMIT = 8 };

// A rough polyline of the intersection from the start point: fixed steps,
// the last one shortened by bisection onto the boundary. The exact section
// is taken along it afterwards, so it only has to follow the curve. Returns
// the termination code (MARCH_*); 0 when not even the start point lies on
// both surfaces.
int st_March(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adStartPnt[3],
             const double adStartUv[4], const double adDir[3], double h, std::vector<SSIPoint>* pvPoints)
{
    const int c_nMaxPoint = 2000;
    SSIPoint zStart{};
    double adUv[4] = {adStartUv[0], adStartUv[1], adStartUv[2], adStartUv[3]};
    if (mcItePnt2(adTol, adStartPnt, pzSurf1, pzSurf2, h, 0, adUv, zStart.adPnt, nullptr, nullptr) != 0)
        return 0;
    zStart.adUv1[0] = adUv[0], zStart.adUv1[1] = adUv[1];
    zStart.adUv2[0] = adUv[2], zStart.adUv2[1] = adUv[3];
    pvPoints->assign(1, zStart);
    double T[3];
    hx::Copy3(T, adDir);
    while (static_cast<int>(pvPoints->size()) < c_nMaxPoint) {
        const SSIPoint zCur = pvPoints->back();
        const double adCurUv[4] = {zCur.adUv1[0], zCur.adUv1[1], zCur.adUv2[0], zCur.adUv2[1]};
        double N[3];
        if (!st_Tangent(adTol, pzSurf1, pzSurf2, adCurUv, T, N))
            return MARCH_OUT;
        hx::Copy3(T, N);
        // Back at the start: the section is closed.
        if (pvPoints->size() > 3) {
            double W[3];
            hx::Sub(zStart.adPnt, zCur.adPnt, W);
            if (hx::Len(W) < 1.5 * h && hx::Dot(W, T) > 0.0) {
                pvPoints->push_back(zStart);
                return MARCH_CLOSED;
            }
        }
        SSIPoint zNext{};
        if (st_StepPoint(adTol, pzSurf1, pzSurf2, zCur, T, h, &zNext)) {
            pvPoints->push_back(zNext);
            continue;
        }
        double dIn = 0.0, dOut = h;
        SSIPoint zLast = zCur;
        while (dOut - dIn > adTol[0]) {
            const double dMid = 0.5 * (dIn + dOut);
            if (st_StepPoint(adTol, pzSurf1, pzSurf2, zCur, T, dMid, &zNext))
                dIn = dMid, zLast = zNext;
            else
                dOut = dMid;
        }
        if (dIn > 0.0)
            pvPoints->push_back(zLast);
        return MARCH_OUT;
    }
    return MARCH_LIMIT;
}

// A plane and a cylinder: the exact conic piece along a rough trace.
int st_IntPlCylOneDir(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const void* pForm1,
                      const void* pForm2, const double adStartPnt[3], const double adStartUv[4],
                      const double adDir[3], SSIData* pzData, int* piExact)
{
    const void* pCyl = reinterpret_cast<const NF_PLANE*>(pForm1)->type == NF_TYPE_CYLINDER ? pForm1 : pForm2;
    double dRadius = 0.0;
    if (ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pCyl), nullptr, nullptr, nullptr, nullptr, &dRadius,
                          nullptr, nullptr, nullptr, nullptr) != 0 ||
        !(dRadius > adTol[0]))
        return ax_Fail(c_acName, 8, "ac_GetCylinderAll");
    std::vector<SSIPoint> vPoints;
    const int iEnd = st_March(adTol, pzSurf1, pzSurf2, adStartPnt, adStartUv, adDir, 0.2 * dRadius, &vPoints);
    if (iEnd == 0 || vPoints.size() < 2) {
        if (pzData != nullptr)
            pzData->nStatus = 2;
        return 0;
    }
    std::vector<double> vXyz;
    for (const SSIPoint& z : vPoints)
        vXyz.insert(vXyz.end(), z.adPnt, z.adPnt + 3);
    const int n = static_cast<int>(vPoints.size());
    grh::CurveHolder zRef;
    if (gm_InterpolPntsByBsplineCrv(adTol, vXyz.data(), n, 0, std::min(n, 4), &zRef.p) != 0 || zRef.p == nullptr)
        return ax_Fail(c_acName, 132, "gm_InterpolPntsByBsplineCrv");
    FormHolder zLim1, zLim2;
    grh::CurveHolder zExact;
    int iStatus = 0;
    if (int_IntAnalSrfs(adTol, pForm1, pForm2, zRef.p, &zLim1.p, &zLim2.p, &zExact.p, &iStatus) != 0 ||
        zExact.p == nullptr)
        return ax_Fail(c_acName, 140, "int_IntAnalSrfs");
    if (iStatus != 1) {
        if (pzData != nullptr)
            pzData->nStatus = 2;
        return 0;
    }
    if (ax_NormalizeCurve(zExact.p) != 0)
        return ax_Fail(c_acName, 140, "ax_NormalizeCurve");
    int iType = 0;
    ac_GetNbcType(zExact.p, &iType);
    if (piExact != nullptr)
        *piExact = 1;
    if (pzData == nullptr)
        return 0;
    const int iCode = iEnd == MARCH_CLOSED ? 4 : iType == NW_TYPE_LINE ? 13 : iEnd;
    if (st_FillRecord(vPoints, zExact.p, iCode, pzData) != 0)
        return ax_Fail(c_acName, 55, "ax_calloc");
    zExact.Release();
    return 0;
}

} // namespace

int int_SsiCrvOneDir2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                      const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                      SSIData* pzData, int* piExact)
{
    (void)dTol;
    (void)dAngle;
    if (piExact != nullptr)
        *piExact = 0;
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adStartPnt == nullptr ||
        adStartUv == nullptr || adRefDir == nullptr)
        return ax_Fail(c_acName, 4, "NULL pointer");
    int iType1 = 0, iType2 = 0;
    if (ac_GetNbfType(pzSurf1, &iType1) != 0)
        return ax_Fail(c_acName, 4, "ac_GetNbfType");
    if (ac_GetNbfType(pzSurf2, &iType2) != 0)
        return ax_Fail(c_acName, 5, "ac_GetNbfType");
    const bool bPlanes = iType1 == NF_TYPE_PLANE && iType2 == NF_TYPE_PLANE;
    const bool bPlaneCyl = (iType1 == NF_TYPE_PLANE && iType2 == NF_TYPE_CYLINDER) ||
                           (iType1 == NF_TYPE_CYLINDER && iType2 == NF_TYPE_PLANE);
    // The general march of other pairs comes with the full tracer.
    if (!bPlanes && !bPlaneCyl)
        return AX_NOT_AVAILABLE(c_acName);
    const double adWork[3] = {adTol[0], adTol[1], dMaxTol > adTol[2] ? dMaxTol : adTol[2]};
    const void* pForm1 = st_FormOf(adWork, pzSurf1);
    const void* pForm2 = st_FormOf(adWork, pzSurf2);
    if (pForm1 == nullptr || pForm2 == nullptr)
        return ax_Fail(c_acName, 8, "gm_AttachAnalyticSurface");
    double adDir[3];
    if (hxVecUnt(adTol[1], adRefDir, adDir) != 0)
        return ax_Fail(c_acName, 15, "hxVecUnt");
    if (bPlanes) {
        SSIData zLocal{};
        const int iRc = st_IntPlPlOneDir(adWork, static_cast<const NF_PLANE*>(pForm1),
                                         static_cast<const NF_PLANE*>(pForm2), adStartPnt, adDir, &zLocal);
        if (iRc > 0)
            return ax_Fail(c_acName, 7, "st_IntPlPlOneDir");
        if (iRc == 0 && piExact != nullptr)
            *piExact = 1;
        if (iRc < 0)
            zLocal.nStatus = 2;
        if (pzData != nullptr)
            *pzData = zLocal;
        else
            int_SsiFreeSSIData(&zLocal);
        return 0;
    }
    return st_IntPlCylOneDir(adWork, pzSurf1, pzSurf2, pForm1, pForm2, adStartPnt, adStartUv, adDir, pzData,
                             piExact);
}

int int_SsiCrvOneDir(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                     SSIData* pzData)
{
    return int_SsiCrvOneDir2(adTol, dTol, 0.017453292519943295, pzSurf1, pzSurf2, adStartPnt, adStartUv, adRefDir,
                             dMaxTol, pzData, nullptr);
}

int int_CalcSufSurfIntPnt(double adTol[3], const double adGuess[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          double adUv[4], double dMaxTol, double dLimit, double adPoint[3])
{
    if (adTol == nullptr || adGuess == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv == nullptr ||
        adPoint == nullptr)
        return ax_Fail("int_CalcSufSurfIntPnt", 1, "NULL pointer");
    double dWork = adTol[2];
    const double adSaved[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
    int iState = 0;
    // A working tolerance of 0 never grows: the passes are counted too.
    for (int iPass = 0; iState < 2 && iPass < 64; ++iPass) {
        const double adCopy[3] = {adTol[0], adTol[1], dWork};
        if (mcItePnt2(adCopy, adGuess, pzSurf1, pzSurf2, dLimit, 1, adUv, adPoint, nullptr, nullptr) == 0) {
            adTol[2] = dWork;
            return 0;
        }
        ax_ErrorClear("int_CalcSufSurfIntPnt", 1, "mcItePnt2", __FILE__, __LINE__);
        dWork *= 2.0;
        if (iState == 0 && dWork > dMaxTol) {
            dWork = dMaxTol;
            iState = 1;
        } else if (iState == 1) {
            iState = 2;
        }
        std::copy(adSaved, adSaved + 4, adUv);
    }
    return 1;
}
