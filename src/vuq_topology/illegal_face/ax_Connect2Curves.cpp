#include "vuq_topology/illegal_face/ax_Connect2Curves.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/factory/ax_GetElmRelatedPMI.h"
#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "st_Connect2Curves2";

AX_CONNECT_TAN_CRV_CALLBACK g_pfOnConnect = nullptr;
void* g_pOnConnectData = nullptr;
const char* const NAME_UV = "st_Cre2EdgUVC";

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

using hx::Dist;

// The curve point of the edge at the end where the use connects it.
int st_GetEdgeTerminalCod(const double adTol[3], AX_ELEMENT* pzEdge, int iSide, double p[3])
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return 1;
    double s[3], e[3];
    if (gm_GetNbcTerminals(adTol, pz, 0, s, e, nullptr, nullptr) != 0)
        return 2;
    std::copy(iSide == 1 ? s : e, (iSide == 1 ? s : e) + 3, p);
    return 0;
}

// The distance between the two edges' curve ends at the vertex; the gap
// stays as it was unless the vertex's two uses are those of the two edges.
int st_GetTerminalGap(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], double* pdGap)
{
    std::vector<AX_ELEMENT*> vEdge;
    AX_ELEMENT** apz = nullptr;
    int n = 0;
    if (ax_GetVertexAllEdge(pzVertex, &n, &apz) != 0)
        return 11;
    vEdge.assign(apz, apz + std::max(n, 0));
    void* pv = apz;
    ax_free(&pv);
    if (vEdge.size() != 2 || !((vEdge[0] == apzEdge[0] && vEdge[1] == apzEdge[1]) ||
                               (vEdge[0] == apzEdge[1] && vEdge[1] == apzEdge[0])))
        return 0;
    double p[2][3];
    for (int i = 0; i < 2; ++i) {
        int bInvalid = 0, iSide = 0;
        if (ax_CheckEdgeVtxConnection(apzEdge[i], pzVertex, &bInvalid, &iSide) != 0 || bInvalid)
            return 21;
        if (st_GetEdgeTerminalCod(adTol, apzEdge[i], iSide, p[i]) != 0)
            return 22;
    }
    *pdGap = Dist(p[0], p[1]);
    return 0;
}

// The two edges are the two halves of one free circle: no uv-curves, arcs
// of one centre and radius, bounding the same two vertices with gaps within
// the coincidence tolerance at both.
int st_Check2Edges(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], bool* pbPair)
{
    *pbPair = false;
    double adCentre[2][3], adRadius[2];
    AX_ELEMENT* apzStart[2];
    AX_ELEMENT* apzEnd[2];
    for (int i = 0; i < 2; ++i) {
        int n = 0;
        if (ax_GetEdgeNumUvc(apzEdge[i], &n) != 0)
            return 11 + i;
        if (n != 0)
            return 0;
        NW_CURVE* pz = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pz) != 0 || pz == nullptr)
            return 21;
        int32_t bCircle = 0;
        double u[3], v[3], dEnd = 0.0;
        if (gr_CrvIsCircle(adTol, pz, &bCircle, adCentre[i], u, v, &adRadius[i], &dEnd) != 0)
            return 22;
        if (!bCircle)
            return 0;
        if (ax_GetEdgeVertices(apzEdge[i], &apzStart[i], &apzEnd[i]) != 0)
            return 31 + i;
    }
    if (Dist(adCentre[0], adCentre[1]) > adTol[2] || std::fabs(adRadius[0] - adRadius[1]) >= adTol[2])
        return 0;
    const bool bSame = (apzStart[0] == apzStart[1] && apzEnd[0] == apzEnd[1]) ||
                       (apzStart[0] == apzEnd[1] && apzEnd[0] == apzStart[1]);
    if (!bSame || apzStart[0] == apzEnd[0] || (pzVertex != apzStart[0] && pzVertex != apzEnd[0]))
        return 0;
    AX_ELEMENT* pzOther = pzVertex == apzStart[0] ? apzEnd[0] : apzStart[0];
    for (AX_ELEMENT* pz : {pzVertex, pzOther}) {
        double dGap = adTol[0] * 2.0 + 1.0;
        if (st_GetTerminalGap(adTol, pz, apzEdge, &dGap) != 0)
            return 1;
        if (dGap > adTol[0])
            return 0;
    }
    *pbPair = true;
    return 0;
}

// An exact line or circle for a joined curve that is one (*pzExact null
// otherwise). A line that cannot be recognised stays as it is (logged); a
// circle that cannot be is a failure.
int st_RecalcAnalyticCurve(const double adTol[3], const NW_CURVE* pzCurve, CurvePtr* pzExact)
{
    static const char* const NAME_EXACT = "st_RecalcAnalyticCurve";
    pzExact->reset();
    int iType = -1;
    int32_t iOrder = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(NAME_EXACT, 1, "ac_GetNbcType");
    if (nwGetInt(pzCurve, &iOrder, nullptr, nullptr) != 0)
        return ax_Fail(NAME_EXACT, 2, "ac_GetNbcOrder");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    void* pvForm = nullptr;
    int bFound = 0;
    if (iType == 1 && iOrder > 2) {
        NW_LINE* pzLine = nullptr;
        if (nwApNbLn(&zTol, adTol[2], pzCurve, &bFound, &pzLine) != 0) {
            ax_Warn(NAME_EXACT, 11, "nwApNbLn");
            bFound = 0;
        }
        pvForm = pzLine;
    } else if (iType == 3) {
        NW_CIRCLE* pzCircle = nullptr;
        const int iRc = nwApNbCr(&zTol, adTol[2], pzCurve, &bFound, &pzCircle);
        pvForm = pzCircle;
        if (iRc != 0) {
            if (pvForm != nullptr)
                nwFreGeo(&pvForm);
            return ax_Fail(NAME_EXACT, 12, "nwApNbCr");
        }
    }
    if (bFound && pvForm != nullptr) {
        NW_CURVE* pz = nullptr;
        if (nwCvAnalNb(&zTol, adTol[0], pvForm, &pz) == 0 && pz != nullptr)
            pzExact->reset(pz);
        else
            ax_Warn(NAME_EXACT, 13, "nwCvAnalNb");
    }
    if (pvForm != nullptr)
        nwFreGeo(&pvForm);
    return 0;
}

// The tangent of the edge at the vertex, pointing into the vertex.
bool TangentInto(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double d[3])
{
    int bInvalid = 0, iSide = 0;
    NW_CURVE* pz = nullptr;
    if (ax_CheckEdgeVtxConnection(pzEdge, pzVertex, &bInvalid, &iSide) != 0 || bInvalid ||
        ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return false;
    double s[3], e[3], ds[3], de[3];
    if (gm_GetNbcTerminals(adTol, pz, 1, s, e, ds, de) != 0)
        return false;
    for (int k = 0; k < 3; ++k)
        d[k] = iSide == 1 ? -ds[k] : de[k];
    return true;
}

// Whether the exact curve X loses a tangency with a neighbouring edge that
// the joined curve J had, at either far vertex.
int st_CheckG1ContinuityForCurves(const double adTol[3], double dAngleDeg, AX_ELEMENT* apzFar[2],
                                  AX_ELEMENT* apzOld[2], const NW_CURVE* pzJ, const NW_CURVE* pzX, bool* pbSpoils)
{
    *pbSpoils = false;
    if (dAngleDeg <= 0.0 && ax_GetTolByIndex(3, &dAngleDeg) != 0)
        return 5;
    double sJ[3], eJ[3], dsJ[3], deJ[3], sX[3], eX[3], dsX[3], deX[3];
    if (gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pzJ), 1, sJ, eJ, dsJ, deJ) != 0 ||
        gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pzX), 1, sX, eX, dsX, deX) != 0)
        return 31;
    for (int k = 0; k < 2; ++k) {
        std::vector<AX_ELEMENT*> vEdge;
        AX_ELEMENT** apz = nullptr;
        int n = 0;
        if (ax_GetVertexAllEdge(apzFar[k], &n, &apz) != 0)
            return 11;
        vEdge.assign(apz, apz + std::max(n, 0));
        void* pv = apz;
        ax_free(&pv);
        if (vEdge.size() != 2)
            continue;
        AX_ELEMENT* pzNeighbour = nullptr;
        for (AX_ELEMENT* pz : vEdge)
            if (pz != apzOld[0] && pz != apzOld[1])
                pzNeighbour = pz;
        if (pzNeighbour == nullptr)
            return 12;
        double dN[3];
        if (!TangentInto(adTol, pzNeighbour, apzFar[k], dN))
            return 22;
        // Leaving the far vertex along the joined curve.
        double dJ[3], dX[3];
        for (int m = 0; m < 3; ++m) {
            dJ[m] = k == 0 ? dsJ[m] : -deJ[m];
            dX[m] = k == 0 ? dsX[m] : -deX[m];
        }
        auto Smooth = [&](const double* a, bool* pbCompared) {
            double dRad = 0.0;
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            if (hxVecRad(adTol[1], a, dN, &dRad) != 0) {
                erClearTo(nKeep);
                *pbCompared = false;
                return false;
            }
            *pbCompared = true;
            return dRad * 57.29577951308232 < dAngleDeg;
        };
        bool bJ = false, bX = false;
        const bool bSmoothJ = Smooth(dJ, &bJ);
        const bool bSmoothX = Smooth(dX, &bX);
        if (bJ && bSmoothJ && bX && !bSmoothX)
            *pbSpoils = true;
    }
    return 0;
}

// A two-point line for a 2D curve that runs straight between its ends
// within the tolerance.
void ReplaceUvCurveByLine(const double adTol[3], CurvePtr* pz)
{
    int32_t k = 0, n = 0;
    if (nwGetInt(pz->get(), &k, &n, nullptr) != 0 || n <= 2)
        return;
    double a[4], b[4];
    if (nwGetXYZW(pz->get(), 0, a) != 0 || nwGetXYZW(pz->get(), n - 1, b) != 0)
        return;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz->get(), &t0, &t1) != 0)
        return;
    for (int k2 = 0; k2 < 3; ++k2)
        a[k2] /= a[3], b[k2] /= b[3];
    const double L = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (L <= adTol[0])
        return;
    for (int i = 0; i <= 32; ++i) {
        double p[3];
        if (nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / 32.0, pz->get(), p, nullptr, nullptr) != 0) {
            erClear();
            return;
        }
        const double d = std::fabs((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) / L;
        if (d > adTol[0])
            return;
    }
    const double ad[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pzLine = nullptr;
    if (nwStNURB2(2, 2, ad, adKnot, 2, 0, &pzLine) == 0 && pzLine != nullptr)
        pz->reset(pzLine);
}

// The two 2D curves joined end to end; -1 or -2 when no usable curve comes
// out (no output).
int st_ConnectUvGeometry(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, CurvePtr* pzOut)
{
    NW_CURVE* pzJoined = nullptr;
    double dCoinc = adTol[0];
    for (int i = 0; i < 4; ++i, dCoinc *= 10.0) {
        const ZB_TOL zTol{dCoinc, adTol[1], adTol[2]};
        if (nwConNbs(&zTol, pzA, pzB, &pzJoined) == 0 && pzJoined != nullptr)
            break;
        erClear();
        if (pzJoined != nullptr)
            nwFreNbs(&pzJoined);
    }
    if (pzJoined == nullptr) {
        ax_Warn("st_ConnectUvGeometry", -1, "Cannot connect UV curve");
        return -1;
    }
    CurvePtr z(pzJoined);
    ReplaceUvCurveByLine(adTol, &z);
    int32_t k = 0, n = 0;
    if (nwGetInt(z.get(), &k, &n, nullptr) != 0)
        return ax_Fail("st_ConnectUvGeometry", 11, "nwGetInt");
    if (k == 2 && n > 2)
        return -1;
    int nCusp = 0;
    if (ax_ckktdp(adTol, -1.0, z.get(), &nCusp) != 0)
        return ax_Fail("st_ConnectUvGeometry", 12, "ax_ckktdp");
    if (nCusp > 0)
        return -2;
    *pzOut = std::move(z);
    return 0;
}

// Whether the uv-curve of direction iDir on the surface runs along the
// whole side k of the parameter rectangle, from the side's first corner to
// its second. Its ends come from its 2D curve, else from its edge's curve,
// both running along the edge.
int st_CheckUvcSpansBoundarySide(const double adTol[3], const NF_SURFACE* pzSurface, const NW_CURVE* pz2D,
                                 const NW_CURVE* pz3D, int iDir, int iSide, bool* pbNotSpanning)
{
    *pbNotSpanning = true;
    if (iSide < 1 || iSide > 4)
        return 9;
    if (pzSurface == nullptr)
        return 1;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return 2;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double pS[3], pE[3];
    if (pz2D != nullptr) {
        double t0 = 0, t1 = 0, a[3], b[3];
        if (ac_GetNbcParamRange(pz2D, &t0, &t1) != 0 || nwGtPtVc(&zTol, 0, t0, pz2D, a, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, t1, pz2D, b, nullptr, nullptr) != 0)
            return 4;
        if (nfGtPtVc(&zTol, 0, a[0], a[1], pzSurface, pS, nullptr, nullptr) != 0 ||
            nfGtPtVc(&zTol, 0, b[0], b[1], pzSurface, pE, nullptr, nullptr) != 0)
            return 11;
    } else {
        if (pz3D == nullptr)
            return 3;
        if (gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pz3D), 0, pS, pE, nullptr, nullptr) != 0)
            return 21;
    }
    // Both curves run along the edge, which a uv-curve of direction -1 runs
    // against.
    if (iDir == -1)
        std::swap(pS, pE);
    // Corners 1 (u0, v0), 2 (u1, v0), 3 (u0, v1), 4 (u1, v1).
    const double aadCorner[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    static const int aaiPair[4][2] = {{1, 2}, {4, 3}, {3, 1}, {2, 4}};
    double c[2][3];
    for (int m = 0; m < 2; ++m) {
        const double* uv = aadCorner[aaiPair[iSide - 1][m] - 1];
        if (nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, c[m], nullptr, nullptr) != 0)
            return 12;
    }
    *pbNotSpanning = Dist(pS, c[0]) > adTol[2] || Dist(pE, c[1]) > adTol[2];
    return 0;
}

// The boundary flag of the joined uv-curve from those of its two halves and
// their neighbours.
int JoinedBoundaryFlag(const double adTol[3], const NF_SURFACE* pzSurface, const NW_CURVE* pz2D,
                       const NW_CURVE* pz3D, int iDir, int fU, int fW, int fB, int fA, int* piFlag)
{
    *piFlag = 0;
    if (fU != fW || fU < 1)
        return 0;
    if (fU <= 4) {
        *piFlag = fU;
        return 0;
    }
    if (fU >= 11 && fU <= 14) {
        *piFlag = fU;
        if (fU != fB && fU != fA && fB != 0 && fB != -1 && fA != 0 && fA != -1) {
            bool bNot = true;
            if (st_CheckUvcSpansBoundarySide(adTol, pzSurface, pz2D, pz3D, iDir, fU % 10, &bNot) != 0)
                return 3;
            if (!bNot)
                *piFlag = fU % 10;
        }
    }
    return 0;
}

// What one loop gets: the new uv-curve in place of U and W.
struct UvcPlan {
    AX_ELEMENT* pzU = nullptr;
    AX_ELEMENT* pzW = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    int iDir = 0;
    int iSeam = 0;
    int iFlag = 0;
    CurvePtr zJoined;
};

// The plan for one uv-curve U of edge 0: its partner W of edge 1, the
// direction, the joined 2D curve and the boundary flag. Nothing is changed.
int PlanUvc(const double adTol[3], AX_ELEMENT* apzOld[2], const NW_CURVE* pz3D, int bBuild, const int32_t aiSide[2],
            AX_ELEMENT* pzU, UvcPlan* pz)
{
    pz->pzU = pzU;
    if (ax_GetUvcTSur(pzU, &pz->pzTSur) != 0 || pz->pzTSur == nullptr)
        return ax_Fail(NAME_UV, 1, "Illegal topology!!");
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    AX_ELEMENT* pzPrevEdge = nullptr;
    AX_ELEMENT* pzNextEdge = nullptr;
    int iDirU = 0;
    if (ax_GetUvcPrevInLoop(pzU, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzU, &pzNext) != 0 || pzPrev == nullptr ||
        pzNext == nullptr || ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0 || ax_GetUvcEdge(pzNext, &pzNextEdge) != 0 ||
        ax_GetUvcDirectionFlag(pzU, &iDirU) != 0)
        return ax_Fail(NAME_UV, 2, "Illegal topology!!");
    bool bWNext = false;
    if (pzPrevEdge == apzOld[1] && pzNextEdge == apzOld[1]) {
        bWNext = aiSide[0] == 1 ? iDirU == -1 : iDirU != -1;
        pz->iDir = bWNext ? 1 : -1;
    } else if (pzPrevEdge == apzOld[1]) {
        pz->iDir = -1;
    } else if (pzNextEdge == apzOld[1]) {
        pz->iDir = 1;
        bWNext = true;
    } else {
        return ax_Fail(NAME_UV, 2, "Illegal topology!!");
    }
    pz->pzW = bWNext ? pzNext : pzPrev;
    AX_ELEMENT* pzB = nullptr;
    AX_ELEMENT* pzA = nullptr;
    if (bWNext) {
        pzB = pzPrev;
        ax_GetUvcNextInLoop(pz->pzW, &pzA);
    } else {
        ax_GetUvcPrevInLoop(pz->pzW, &pzB);
        pzA = pzNext;
    }
    int fU = -1, fW = -1, fB = -1, fA = -1;
    ax_GetUvcBndFlag(pzU, &fU);
    ax_GetUvcBndFlag(pz->pzW, &fW);
    if (pzB != nullptr)
        ax_GetUvcBndFlag(pzB, &fB);
    if (pzA != nullptr)
        ax_GetUvcBndFlag(pzA, &fA);
    ax_GetUvcSeamFlag(pzU, &pz->iSeam);

    if (bBuild) {
        int iStatusU = 0, iStatusW = 0;
        NW_CURVE* pzCopyU = nullptr;
        NW_CURVE* pzCopyW = nullptr;
        if (int iRc = ax_CopyUvc2DCurveGeometry(pzU, &iStatusU, &pzCopyU); iRc != 0)
            return ax_Fail(NAME_UV, iRc, "ax_CopyUvc2DCurveGeometry");
        CurvePtr zU(pzCopyU);
        if (int iRc = ax_CopyUvc2DCurveGeometry(pz->pzW, &iStatusW, &pzCopyW); iRc != 0)
            return ax_Fail(NAME_UV, iRc, "ax_CopyUvc2DCurveGeometry");
        CurvePtr zW(pzCopyW);
        if (zU && zW) {
            // Both along the new edge: from its start through the vertex.
            for (int i = 0; i < 2; ++i) {
                CurvePtr& z = i == 0 ? zU : zW;
                if ((i == 0 && aiSide[0] == 1) || (i == 1 && aiSide[1] == 2)) {
                    NW_CURVE* pzRev = nullptr;
                    if (int iRc = nwRevNbs(z.get(), &pzRev); iRc != 0 || pzRev == nullptr)
                        return ax_Fail(NAME_UV, iRc != 0 ? iRc : 4, "nwRevNbs");
                    z.reset(pzRev);
                }
            }
            const int iRc = st_ConnectUvGeometry(adTol, zU.get(), zW.get(), &pz->zJoined);
            if (iRc > 0)
                ax_Warn(NAME_UV, iRc, "st_ConnectUvGeometry");
            else if (iRc < 0)
                erClear();
        }
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzU, &pzSurface) != 0)
        return ax_Fail(NAME_UV, 11, "ax_GetUvcSurfaceGeometryPtr");
    if (JoinedBoundaryFlag(adTol, pzSurface, pz->zJoined.get(), pz3D, pz->iDir, fU, fW, fB, fA, &pz->iFlag) != 0)
        return ax_Fail(NAME_UV, 3, "Illegal topology!!");
    return 0;
}

// One uv-curve of the new edge beside the two old ones in every loop that
// held edge 0. Every loop is planned before any is changed, so that a
// failure leaves the loops as they were; the old uv-curves stay until the
// old edges are deleted, and the caller deletes the new edge (with the
// uv-curves made so far) when this fails.
int st_Cre2EdgUVC(const double adTol[3], AX_ELEMENT* apzOld[2], AX_ELEMENT* pzNew, int bBuild, const int32_t aiSide[2])
{
    std::vector<AX_ELEMENT*> vUvc, vUvc1;
    if (!st_topo::ListOf(apzOld[0], AX_LIST_EDGE_UVC, &vUvc) || !st_topo::ListOf(apzOld[1], AX_LIST_EDGE_UVC, &vUvc1))
        return ax_Fail(NAME_UV, 11, "ax_GetEdgeAllUvc");
    int c0 = 0, c1 = 0;
    if (ax_GetEdgeOfGXContinuousFaces(apzOld[0], &c0) != 0 || ax_GetEdgeOfGXContinuousFaces(apzOld[1], &c1) != 0)
        return ax_Fail(NAME_UV, 11, "ax_GetEdgeOfGXContinuousFaces");
    NW_CURVE* pz3D = nullptr;
    if (ax_GetEdgeGeometryPtr(pzNew, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_UV, 11, "ax_GetEdgeGeometryPtr");
    std::vector<UvcPlan> vPlan(vUvc.size());
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (int iRc = PlanUvc(adTol, apzOld, pz3D, bBuild, aiSide, vUvc[i], &vPlan[i]); iRc != 0)
            return iRc;
    // Each uv-curve of edge 1 pairs with exactly one of edge 0: a loop that
    // held edge 1 alone would be left open by the join.
    std::vector<AX_ELEMENT*> vClaimed;
    for (const UvcPlan& z : vPlan)
        vClaimed.push_back(z.pzW);
    std::sort(vClaimed.begin(), vClaimed.end());
    std::sort(vUvc1.begin(), vUvc1.end());
    if (vClaimed != vUvc1)
        return ax_Fail(NAME_UV, 2, "Illegal topology!!");

    // Every new uv-curve is made before any goes into a loop: a failure
    // while making them leaves every loop untouched.
    std::vector<AX_ELEMENT*> vNewUvc(vPlan.size(), nullptr);
    for (size_t i = 0; i < vPlan.size(); ++i) {
        UvcPlan& z = vPlan[i];
        AX_ELEMENT* pzNewUvc = nullptr;
        if (int iRc = ax_adduv2(z.pzTSur, pzNew, nullptr, z.iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc);
            iRc != 0 || pzNewUvc == nullptr)
            return ax_Fail(NAME_UV, iRc != 0 ? iRc : 5, "ax_adduv2");
        if (z.zJoined && ax_AttachUvcGeometry(pzNewUvc, z.zJoined.get(), 1) != 0)
            return ax_Fail(NAME_UV, 5, "ax_adduv2");
        ax_SetUvcSeamFlag(pzNewUvc, z.iSeam);
        ax_SetUvcBndFlag(pzNewUvc, z.iFlag);
        vNewUvc[i] = pzNewUvc;
    }
    for (size_t i = 0; i < vPlan.size(); ++i)
        if (int iRc = ax_InsertAfterUvc(vPlan[i].pzU, vNewUvc[i]); iRc != 0)
            return ax_Fail(NAME_UV, iRc, "ax_InsertAfterUvc");
    if (c0 > 0 && c1 > 0) {
        if (ax_MarkEdgeOfGXContinuousFaces(pzNew, 1) != 0)
            return ax_Fail(NAME_UV, 13, "ax_MarkEdgeOfGXContinuousFaces");
        return 0;
    }
    // The attribute relations of the old edges came over with the mark of
    // one of them; the whole edge is continuous only when both halves were.
    int cNew = 0;
    if (ax_GetEdgeOfGXContinuousFaces(pzNew, &cNew) != 0)
        return ax_Fail(NAME_UV, 11, "ax_GetEdgeOfGXContinuousFaces");
    if (cNew > 0 && ax_MarkEdgeOfGXContinuousFaces(pzNew, -1) != 0)
        return ax_Fail(NAME_UV, 13, "ax_MarkEdgeOfGXContinuousFaces");
    return 0;
}

// The new edge of a join until the join is complete: deleted on every way
// out unless kept.
class NewEdgeHolder {
public:
    explicit NewEdgeHolder(AX_ELEMENT* pzEdge) : m_pzEdge(pzEdge) {}
    NewEdgeHolder(const NewEdgeHolder&) = delete;
    NewEdgeHolder& operator=(const NewEdgeHolder&) = delete;
    ~NewEdgeHolder()
    {
        if (!Drop())
            erClear();
    }
    void Keep() { m_pzEdge = nullptr; }
    // Deletes the edge now; false when the deletion failed.
    bool Drop()
    {
        AX_ELEMENT* pz = m_pzEdge;
        m_pzEdge = nullptr;
        return pz == nullptr || ax_dlegal(pz) == 0;
    }
    // Logs the failure, then deletes the edge.
    int Fail(int iCode, const char* acText)
    {
        const int iRc = ax_Fail(NAME, iCode, acText);
        if (!Drop())
            ax_Warn(NAME, 59, "ax_dlegal");
        return iRc;
    }

private:
    AX_ELEMENT* m_pzEdge;
};

int st_Connect2Curves2(AX_ELEMENT* pzVertex, double dAngleDeg, int iKind, int bCirclePair, int bShortEdge, int bG2,
                       int bApproximate, int bNoFaceCheck, int bNoSeamCheck, int bBuildUv, int bOneFaceUse,
                       int bPmiCheck, int* pbConnected, AX_ELEMENT** ppzNewEdge)
{
    if (pbConnected == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbConnected = 0;
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = nullptr;
    if (iKind >= AX_CONNECT_KIND_TANGENT && iKind <= AX_CONNECT_KIND_BOUNDARY_ANY) {
        if (bCirclePair)
            return ax_Fail(NAME, 102, "Invalid flag");
    } else if (iKind == AX_CONNECT_KIND_NONE) {
        return 0;
    } else if (iKind == AX_CONNECT_KIND_CIRCLE) {
        if (!bCirclePair)
            return ax_Fail(NAME, 101, "Invalid flag");
    } else {
        return ax_Fail(NAME, bCirclePair ? 102 : 101, "Invalid flag");
    }
    if (pzVertex == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int bBoundarySense = iKind == AX_CONNECT_KIND_BOUNDARY || iKind == AX_CONNECT_KIND_BOUNDARY_ANY;
    const bool bNoClosed = iKind == AX_CONNECT_KIND_TANGENT || iKind == AX_CONNECT_KIND_BOUNDARY;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 2, "nfSetTol");

    std::vector<AX_ELEMENT*> vUse;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetVertexAllVxe(pzVertex, &n, &apz) != 0)
            return ax_Fail(NAME, 3, "ax_GetVertexAllVxe");
        vUse.assign(apz, apz + std::max(n, 0));
        void* pv = apz;
        ax_free(&pv);
    }
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_gtegvx(pzVertex, &n, &apz) != 0)
            return ax_Fail(NAME, 3, "ax_gtegvx");
        if (n == 2 && apz != nullptr)
            apzEdge[0] = apz[0], apzEdge[1] = apz[1];
        void* pv = apz;
        ax_free(&pv);
        if (vUse.size() != 2 || n != 2)
            return 0;
    }
    if (bCirclePair) {
        bool bPair = false;
        if (int iRc = st_Check2Edges(adTol, pzVertex, apzEdge, &bPair); iRc != 0) {
            ax_Warn("st_Check2Edges", iRc, "st_Check2Edges");
            return 0;
        }
        if (!bPair)
            return 0;
    }
    int iType = 0;
    int32_t aiSide[2] = {-1, -1};
    NW_CURVE* pzJoinedRaw = nullptr;
    const int iCheck = ax_CheckEdgeConnectable2(pzVertex, apzEdge, dAngleDeg, !bNoFaceCheck, bNoSeamCheck,
                                                bBoundarySense, bShortEdge, bG2, bApproximate, bOneFaceUse, &iType,
                                                aiSide, &pzJoinedRaw);
    CurvePtr zJoined(pzJoinedRaw);
    if (iCheck != 0 && iCheck != AX_CONNECT_REFUSED)
        return ax_Fail(NAME, 4, "ax_CheckEdgeConnectable2");
    if (iCheck == AX_CONNECT_REFUSED || iType == AX_CONNECT_NONE || !zJoined)
        return 0;
    if (bPmiCheck) {
        int bSame = 0;
        if (ax_CheckElmsRelatedPMI(apzEdge[0], apzEdge[1], &bSame) != 0) {
            ax_Warn(NAME, 5, "ax_CheckElmsRelatedPMI");
            return 0;
        }
        if (!bSame)
            return 0;
    }

    // The far end of each old edge.
    AX_ELEMENT* apzFar[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        if (ax_GetEdgeVertices(apzEdge[i], &pzS, &pzE) != 0)
            return ax_Fail(NAME, i == 0 ? 13 : 31, "ax_GetEdgeVertices");
        if (pzS == pzVertex)
            apzFar[i] = pzE;
        else if (pzE == pzVertex)
            apzFar[i] = pzS;
        else
            return ax_Fail(NAME, i == 0 ? 21 : 41, "Invalid topology!!");
    }
    if (bNoClosed && apzFar[0] == apzFar[1])
        return 0;
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 12, "ax_mxegid2");
    const int iNewId = iMaxEdge + 1;

    int iAnalytic = -1;
    if (ac_GetNbcType(zJoined.get(), &iAnalytic) != 0)
        return ax_Fail(NAME, 50, "ac_GetNbcType");
    if (gm_CheckNbcFlagAll(adTol, adTol[2], zJoined.get()) != 0)
        return ax_Fail(NAME, 51, "gm_CheckNbcFlagAll");
    CurvePtr zExact;
    if (st_RecalcAnalyticCurve(adTol, zJoined.get(), &zExact) != 0)
        return ax_Fail(NAME, 52, "st_RecalcAnalyticCurve");
    if (zExact) {
        // A form found only now must not cost a tangency with a neighbour
        // that the joined curve had; when that cannot be judged, the joined
        // curve stays.
        bool bSpoils = false, bJudged = true;
        if (iAnalytic == -1 && st_CheckG1ContinuityForCurves(adTol, dAngleDeg, apzFar, apzEdge, zJoined.get(),
                                                             zExact.get(), &bSpoils) != 0) {
            erClear();
            bJudged = false;
        }
        if (bSpoils)
            ac_SetNbcType(zJoined.get(), 0);
        else if (bJudged)
            zJoined = std::move(zExact);
    }

    // The new curve element takes edge 0's display properties; a joined
    // curve is never degenerate.
    AX_ELEMENT* pzOldCurve = nullptr;
    if (ax_GetEdgeCurve(apzEdge[0], &pzOldCurve) != 0 || pzOldCurve == nullptr)
        return ax_Fail(NAME, 53, "ax_GetEdgeCurve");
    AX_ELEMENT* pzNewCurve = nullptr;
    if (ax_CopyCurveSkeleton(pzOldCurve, 0, zJoined.get(), &pzNewCurve) != 0 || pzNewCurve == nullptr)
        return ax_Fail(NAME, 53, "ax_CopyCurveSkeleton");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_creedg(iNewId, pzNewCurve, &pzNew) != 0 || pzNew == nullptr) {
        // The edge did not take the curve element over.
        if (pzNewCurve != nullptr && ax_delcrv(&pzNewCurve) != 0)
            erClear();
        return ax_Fail(NAME, 54, "ax_creedg");
    }
    // Until the old edges go, a failure takes the new edge (with its
    // uv-curves and vertex uses) away again, so that the body keeps the old
    // edges in their loops and no half-built edge.
    NewEdgeHolder zHold(pzNew);

    // The caller may still turn the join down: nothing but the new edge
    // exists yet, and it goes again.
    if (g_pfOnConnect != nullptr) {
        int bReject = 0;
        const int iRc = g_pfOnConnect(apzEdge, aiSide, pzNew, g_pOnConnectData, &bReject);
        if (bReject) {
            if (!zHold.Drop())
                ax_Warn(NAME, 59, "ax_dlegal");
            return iRc;
        }
        if (iRc != 0)
            ax_Warn(NAME, iRc, "fpOnConnectTanCrvCBFunc");
    }

    int iKeepVertex = 0;
    ax_GetSwitch(AX_SW_CONNECT_TAN_CRV_KEEP_VTX, &iKeepVertex);
    if (iKeepVertex != 0) {
        double p[3];
        if (ax_GetVertexGeometry(pzVertex, p) != 0)
            return zHold.Fail(55, "ax_GetVertexGeometry");
        if (ax_MergeEdgeConnectedPoint(apzEdge[0], apzEdge[1], p, aiSide[0], aiSide[1], pzNew) != 0)
            return zHold.Fail(56, "ax_MergeEdgeConnectedPoint");
    }
    for (AX_ELEMENT* pzOld : apzEdge) {
        if (int iRc = ax_SetGapUv3d(pzOld, -1); iRc != 0)
            return zHold.Fail(iRc, "ax_SetGapUv3d");
        if (ax_CopyElementProperties(pzOld, pzNew) != 0)
            return zHold.Fail(57, "ax_CopyElementProperties");
        if (ax_CopyRelationsOfAttribute(pzOld, pzNew) != 0)
            return zHold.Fail(58, "ax_CopyRelationsOfAttribute");
    }
    // The uv-curves take their places in the loops before the vertices are
    // attached: an edge whose vertices are attached before it joins a loop
    // is numbered anew together with them. Either edge having uv-curves
    // calls for them, so that no loop loses its part of edge 1.
    int nUvc0 = 0, nUvc1 = 0;
    if (ax_GetEdgeNumUvc(apzEdge[0], &nUvc0) != 0 || ax_GetEdgeNumUvc(apzEdge[1], &nUvc1) != 0)
        return zHold.Fail(71, "ax_GetEdgeNumUvc");
    if (nUvc0 > 0 || nUvc1 > 0) {
        if (st_Cre2EdgUVC(adTol, apzEdge, pzNew, bBuildUv, aiSide) != 0)
            return zHold.Fail(71, "st_Cre2EdgUVC");
    }
    if (int iRc = ax_setidx(pzNew, iNewId); iRc != 0)
        return zHold.Fail(iRc, "ax_setidx");
    if (ax_AttachVertexToEdge(pzNew, apzFar[0], apzFar[1]) != 0)
        return zHold.Fail(64, "ax_AttachVertexToEdge");
    zHold.Keep();
    *pbConnected = 1;
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = pzNew;
    // The old edges take their uv-curves out of the loops with them.
    if (ax_dlegal(apzEdge[0]) != 0)
        ax_Warn(NAME, 72, "ax_dlegal");
    if (ax_dlegal(apzEdge[1]) != 0)
        return ax_Fail(NAME, 73, "ax_dlegal");
    return 0;
}

// -1 for a vertex of other than two uses (nothing to do); 0 when both
// edges have no uv-curves.
int st_VerifyVertexIsBetweenIsoCurve(AX_ELEMENT* pzVertex)
{
    static const char* const NAME_ISO = "st_VerifyVertexIsBetweenIsoCurve";
    if (pzVertex == nullptr)
        return ax_Fail(NAME_ISO, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vUse;
    if (!st_topo::ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vUse))
        return ax_Fail(NAME_ISO, 2, "ax_GetVertexAllVxe");
    if (vUse.size() != 2)
        return -1;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_gtegvx(pzVertex, &n, &apz) != 0)
        return ax_Fail(NAME_ISO, 3, "ax_gtegvx");
    std::vector<AX_ELEMENT*> vEdge(apz, apz + std::max(n, 0));
    void* pv = apz;
    ax_free(&pv);
    for (AX_ELEMENT* pzEdge : vEdge) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(NAME_ISO, 10, "ax_GetEdgeNumUvc");
        if (nUvc != 0)
            return ax_Fail(NAME_ISO, 12, "not isolated edges");
    }
    return 0;
}

} // namespace

void ax_SetOnConnectTanCrvCBFunc(AX_CONNECT_TAN_CRV_CALLBACK pfCallback, void* pUserData)
{
    g_pfOnConnect = pfCallback;
    g_pOnConnectData = pfCallback != nullptr ? pUserData : nullptr;
}

int ax_ConnectTangentIsolatedEdges(AX_ELEMENT* pzVertex, int iKind, int bApproximate, int* pbModified,
                                   AX_ELEMENT** ppzNewEdge)
{
    return KXU_GUARD_RC("ax_ConnectTangentIsolatedEdges", 99, [&] {
        if (pbModified == nullptr)
            AX_RAISE("mod_flagp != 0");
        *pbModified = 0;
        const int iVerify = st_VerifyVertexIsBetweenIsoCurve(pzVertex);
        if (iVerify < 0)
            return 0;
        if (iVerify > 0)
            AX_RAISE("st_VerifyVertexIsBetweenIsoCurve");
        const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
        if (ax_Connect2Curves2(pzVertex, -1.0, iKind, 0, 1, 1, bApproximate, 1, 0, bBuildUv, 1, 0, pbModified,
                               ppzNewEdge) != 0)
            AX_RAISE("ax_Connect2Curves2");
        return 0;
    });
}

int ax_Connect2Curves2(AX_ELEMENT* pzVertex, double dAngleDeg, int iKind, int bCirclePair, int bShortEdge, int bG2,
                       int bApproximate, int bNoFaceCheck, int bNoSeamCheck, int bBuildUv, int bOneFaceUse,
                       int bPmiCheck, int* pbConnected, AX_ELEMENT** ppzNewEdge)
{
    return KXU_GUARD_RC("ax_Connect2Curves2", 99, [&] {
        return st_Connect2Curves2(pzVertex, dAngleDeg, iKind, bCirclePair, bShortEdge, bG2, bApproximate,
                                  bNoFaceCheck, bNoSeamCheck, bBuildUv, bOneFaceUse, bPmiCheck, pbConnected,
                                  ppzNewEdge);
    });
}

int ax_Connect2Curves(AX_ELEMENT* pzVertex, double dAngleDeg, int iKind, int bCirclePair, int bShortEdge, int bG2,
                      int bApproximate, int bNoFaceCheck, int bNoSeamCheck, int bBuildUv, int bOneFaceUse,
                      int* pbConnected, AX_ELEMENT** ppzNewEdge)
{
    return ax_Connect2Curves2(pzVertex, dAngleDeg, iKind, bCirclePair, bShortEdge, bG2, bApproximate, bNoFaceCheck,
                              bNoSeamCheck, bBuildUv, bOneFaceUse, 0, pbConnected, ppzNewEdge);
}

int ax_cntncv3(AX_ELEMENT* pzVertex, int iKind, int bApproximate, int* pbConnected)
{
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    return ax_Connect2Curves(pzVertex, -1.0, iKind, 0, 1, 1, bApproximate, 0, 0, bBuildUv, 1, pbConnected, nullptr);
}

int ax_cntncv2(AX_ELEMENT* pzVertex, int iKind, int* pbConnected)
{
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    return ax_Connect2Curves(pzVertex, -1.0, iKind, 0, 1, 1, 1, 0, 0, bBuildUv, 1, pbConnected, nullptr);
}

int ax_cntncv(AX_ELEMENT* pzVertex, int* pbConnected)
{
    return ax_cntncv2(pzVertex, 1, pbConnected);
}
