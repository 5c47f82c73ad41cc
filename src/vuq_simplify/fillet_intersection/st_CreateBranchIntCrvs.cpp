#include "vuq_simplify/fillet_intersection/st_CreateBranchIntCrvs.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

constexpr double ST_PI = 3.14159265358979323846;

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Joins a found branch to the trunk's connector and to this fillet face.
int MergeFound(const char* acName, AX_ELEMENT* pzFilletFace, mox::KxmAttribute* pzFound, mox::KxmAttribute* pzCon,
               int iCodeBase)
{
    mox::KxmAttribute *pzStart = nullptr, *pzEnd = nullptr;
    if (sp_GetConnectorsFromFilletIntCrv(pzFound, &pzStart, &pzEnd) != 0 || pzEnd == nullptr)
        return ax_Fail(acName, iCodeBase, "sp_GetConnectorsFromFilletIntCrv");
    if (pzEnd != pzCon && sp_MergeFilletIntCrvConnectors(pzCon, &pzEnd) != 0)
        return ax_Fail(acName, iCodeBase + 1, "sp_MergeFilletIntCrvConnectors");
    if (sp_AttachFilletFace2BranchIntCrv(pzFound, pzFilletFace) < 0)
        return ax_Fail(acName, iCodeBase + 2, "sp_MergeFilletIntCrvs");
    return 0;
}

} // namespace

int st_SearchOtherBranchIntCrv(const double adTol[3], double dDistTol, AX_ELEMENT* pzVertex, const double adPoint[3],
                               NF_SURFACE* const apzSurface[2], mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "st_SearchOtherBranchIntCrv";
    if (adTol == nullptr || pzVertex == nullptr || adPoint == nullptr || apzSurface == nullptr || ppzIntCrv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzIntCrv = nullptr;
    double dT0 = 0.0;
    if (ax_GetTolByIndex(0, &dT0) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    mox::KxmAttribute* pzCon = nullptr;
    if (sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pzCon) != 0)
        return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorFromVertex");
    if (pzCon == nullptr)
        return 0;
    double adV[3];
    if (ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ax_Fail(acName, 10, "ax_GetVertexGeometry");
    int nRel = 0;
    mox::KxmAttribute** apzRel = nullptr;
    if (sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, nullptr, &nRel, &apzRel) != 0)
        return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorInfo");
    const double adToPoint[3] = {adPoint[0] - adV[0], adPoint[1] - adV[1], adPoint[2] - adV[2]};
    double dBest = dDistTol;
    for (mox::KxmAttribute* pzRel : TakeArray(nRel, apzRel)) {
        mox::KxmAttribute* pzIntCrv = nullptr;
        if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, nullptr, &pzIntCrv) != 0)
            return ax_Fail(acName, 13, "sp_GetFilletIntCrvConnectorRelInfo");
        int iType = -1;
        NW_CURVE* pzBase = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, &pzBase, &t0, &t1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "sp_GetFilletIntCrvInfo");
        const sp_fic::CurvePtr pzOwn(pzBase);
        if (iType != 1)
            continue;
        double adQ[3];
        if (ax_gtptvc(adTol, 0, t1, pzBase, adQ, nullptr, nullptr) != 0)
            return ax_Fail(acName, 15, "ax_gtptvc");
        const double d = Dist(adQ, adPoint);
        if (!(d < dBest))
            continue;
        const double adToQ[3] = {adQ[0] - adV[0], adQ[1] - adV[1], adQ[2] - adV[2]};
        const double la = std::sqrt(adToPoint[0] * adToPoint[0] + adToPoint[1] * adToPoint[1] + adToPoint[2] * adToPoint[2]);
        const double lb = std::sqrt(adToQ[0] * adToQ[0] + adToQ[1] * adToQ[1] + adToQ[2] * adToQ[2]);
        if (la > adTol[1] && lb > adTol[1]) {
            const double c = (adToPoint[0] * adToQ[0] + adToPoint[1] * adToQ[1] + adToPoint[2] * adToQ[2]) / (la * lb);
            if (std::acos(std::max(-1.0, std::min(1.0, c))) > ST_PI / 3.0)
                continue;
        }
        if (d > dT0) {
            bool bOnBoth = true;
            for (int k = 0; k < 2 && bOnBoth; ++k) {
                double adFoot[3], u = 0.0, v = 0.0, dd = 0.0;
                int iStatus = 0;
                if (apzSurface[k] == nullptr || nfSfPrp0(apzSurface[k], adQ, adFoot, &u, &v, &dd, &iStatus) > 0)
                    return 0;  // the nearest so far stands
                bOnBoth = dd <= dT0;
            }
            if (!bOnBoth)
                continue;
        }
        dBest = d;
        *ppzIntCrv = pzIntCrv;
    }
    return 0;
}

int st_CreateSimpleBranchIntCrv(const double adTol[3], AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzVertex,
                                mox::KxmAttribute* pzCon, NF_SURFACE* pzSurface, mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "st_CreateSimpleBranchIntCrv";
    if (adTol == nullptr || pzVertex == nullptr || pzCon == nullptr || ppzIntCrv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzIntCrv = nullptr;
    const double t2 = adTol[2];
    double adV[3], adK[3];
    AX_ELEMENT* pzConVertex = nullptr;
    if (ax_GetVertexGeometry(pzVertex, adV) != 0 ||
        sp_GetFilletIntCrvConnectorInfo(pzCon, adK, &pzConVertex, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    if (Dist(adV, adK) <= t2) {
        // The vertex stands on the connector: no curve between them.
        if (pzConVertex == nullptr) {
            if (sp_AttachVertex2FilletIntCrvConnector(pzCon, pzVertex) != 0)
                return ax_Fail(acName, 25, "sp_AttachVertex2FilletIntCrvConnector");
        } else if (pzConVertex != pzVertex) {
            AX_ELEMENT* pzMerged = pzVertex;
            if (ax_mrrkdx(pzConVertex, &pzMerged) != 0)
                return ax_Fail(acName, 27, "ax_mrrkdx");
        }
        return 0;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzLine = nullptr;
    if (nwCvLnNb(&zTol, 0, adV, adK, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(acName, 21, "nwCvLnNb");
    sp_fic::CurvePtr pzCurve(pzLine);
    NW_CURVE* pzProjected = nullptr;
    if (pzSurface != nullptr && gm_ProjectCrvOntoSrf(adTol, pzLine, pzSurface, nullptr, &pzProjected) == 0 &&
        pzProjected != nullptr) {
        pzCurve.reset(pzProjected);
    } else {
        (void)ax_Fail(acName, 22, "gm_ProjectCrvOntoSrf");
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pzLine, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 22, "nwCpyNbs");
        pzCurve.reset(pzCopy);
    }
    // A projection that is a line or an arc is kept in its exact form.
    int iId = 0;
    void* pForm = nullptr;
    if (nwApNbAn(&zTol, t2, pzCurve.get(), &iId, &pForm) != 0) {
        (void)ax_Fail(acName, 23, "nwApNbAn");
    } else if (iId != 0 && iId != -1 && pForm != nullptr) {
        NW_CURVE* pzExact = nullptr;
        if (gm_nwCvAnalNb(adTol, pForm, &pzExact) == 0 && pzExact != nullptr)
            pzCurve.reset(pzExact);
        else
            (void)ax_Fail(acName, 23, "gm_nwCvAnalNb");
    }
    if (pForm != nullptr)
        nwFreGeo(&pForm);
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pzCurve.get(), 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "gm_GetNbcTerminals");
    if (Dist(adS, adE) < t2) {
        if (sp_AttachVertex2FilletIntCrvConnector(pzCon, pzVertex) != 0)
            return ax_Fail(acName, 24, "sp_AttachVertex2FilletIntCrvConnector");
        return 0;
    }
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 31, "ax_GetElementBody");
    mox::KxmAttribute* pzNewCon = nullptr;
    if (sp_CreateFilletIntCrvConnector(reinterpret_cast<AX_ELEMENT*>(pzBody), adV, pzVertex, &pzNewCon) != 0 ||
        pzNewCon == nullptr)
        return ax_Fail(acName, 32, "sp_CreateFilletIntCrvConnector");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve.get(), &t0, &t1) != 0)
        return ax_Fail(acName, 33, "gm_GetCurveParamRange");
    mox::KxmAttribute* pzIntCrv = nullptr;
    AX_ELEMENT* const apzAtSide[1] = {pzFilletFace};
    if (sp_CreateFilletIntCrv(1, pzFilletFace, pzFilletFace != nullptr ? 1 : 0, apzAtSide, pzCurve.get(), t0, t1, 0,
                              &pzIntCrv) != 0 ||
        pzIntCrv == nullptr)
        return ax_Fail(acName, 34, "sp_CreateFilletIntCrv");
    // A branch without both ends would mislead the joining: taken back.
    if (sp_CreateFilletIntCrvConnectorRel(pzIntCrv, 1, pzNewCon, nullptr) != 0) {
        sp_DeleteFilletIntCrv(&pzIntCrv);
        return ax_Fail(acName, 35, "sp_CreateFilletIntCrvConnectorRel");
    }
    if (sp_CreateFilletIntCrvConnectorRel(pzIntCrv, 2, pzCon, nullptr) != 0) {
        sp_DeleteFilletIntCrv(&pzIntCrv);
        return ax_Fail(acName, 36, "sp_CreateFilletIntCrvConnectorRel");
    }
    *ppzIntCrv = pzIntCrv;
    return 0;
}

int st_CreateBranchIntCrvs(const double adTol[3], double dDistTol, AX_ELEMENT* pzFilletFace, int nGeom,
                           const SP_INTERSECTION_GEOMETRY* azGeom, mox::KxmAttribute* const* apzIntCrv)
{
    static const char* const acName = "st_CreateBranchIntCrvs";
    if (adTol == nullptr || (nGeom > 0 && (azGeom == nullptr || apzIntCrv == nullptr)))
        return ax_Fail(acName, 1, "NULL pointer");
    for (int s = 0; s < 2; ++s) {
        mox::KxmAttribute* pzCarried = nullptr;
        for (int i = 0; i < nGeom; ++i) {
            const SP_INTERSECTION_GEOMETRY& g = azGeom[i];
            const SP_INTERSECTION_SIDE& zSide = g.azSide[s];
            NF_SURFACE* const apzSurface[2] = {g.azSide[0].pzSurface, g.azSide[1].pzSurface};
            mox::KxmAttribute *pzStartCon = nullptr, *pzEndCon = nullptr;
            if (sp_GetConnectorsFromFilletIntCrv(apzIntCrv[i], &pzStartCon, &pzEndCon) != 0)
                return ax_Fail(acName, s == 0 ? 1 : 71, "sp_GetConnectorsFromFilletIntCrv");
            double adS[3], adE[3];
            if (gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adS, adE, nullptr, nullptr) != 0)
                return ax_Fail(acName, 11, "gm_GetNbcTerminals");
            if (i == 0 && zSide.pzStartVertex != nullptr) {
                mox::KxmAttribute* pzFound = nullptr;
                if (st_SearchOtherBranchIntCrv(adTol, dDistTol, zSide.pzStartVertex, adS, apzSurface, &pzFound) != 0)
                    return ax_Fail(acName, 11, "st_SearchOtherBranchIntCrv");
                if (pzFound != nullptr) {
                    const int iMerged = MergeFound(acName, pzFilletFace, pzFound, pzStartCon, 12);
                    if (iMerged != 0)
                        return iMerged;
                    pzCarried = pzFound;
                }
            }
            if (pzCarried == nullptr && zSide.pzStartVertex != nullptr) {
                mox::KxmAttribute* pzMade = nullptr;
                if (st_CreateSimpleBranchIntCrv(adTol, pzFilletFace, zSide.pzStartVertex, pzStartCon,
                                                zSide.pzSurface, &pzMade) != 0)
                    return ax_Fail(acName, 23, "st_CreateSimpleBranchIntCrv");
            }
            pzCarried = nullptr;
            if (zSide.pzEndVertex == nullptr)
                continue;
            mox::KxmAttribute* pzFound = nullptr;
            if (st_SearchOtherBranchIntCrv(adTol, dDistTol, zSide.pzEndVertex, adE, apzSurface, &pzFound) != 0)
                return ax_Fail(acName, s == 0 ? 42 : 102, "st_SearchOtherBranchIntCrv");
            if (pzFound != nullptr) {
                const int iMerged = MergeFound(acName, pzFilletFace, pzFound, pzEndCon, s == 0 ? 12 : 103);
                if (iMerged != 0)
                    return iMerged;
                pzCarried = pzFound;
            } else {
                if (st_CreateSimpleBranchIntCrv(adTol, pzFilletFace, zSide.pzEndVertex, pzEndCon, zSide.pzSurface,
                                                &pzCarried) != 0)
                    return ax_Fail(acName, s == 0 ? 41 : 111, "st_CreateSimpleBranchIntCrv");
            }
        }
    }
    return 0;
}
