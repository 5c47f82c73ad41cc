#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>

namespace {

const char* const kName = "ax_CreateFullBoundaryFace3";

// Surface analytic forms that decide the boundary curve kinds.
enum : int {
    ST_SRF_PLANE = 1,
    ST_SRF_CYLINDER = 2,
    ST_SRF_CONE = 3,
    ST_SRF_SPHERE = 4,
    ST_SRF_TORUS = 5,
    ST_SRF_REVOLUTION = 6,
    ST_SRF_TABCYL = 7,
    ST_SRF_INF_PLANE = 8,
};

// Legacy edge-curve kinds of the boundary edges.
enum : int {
    ST_CRV_GENERAL = 1,
    ST_CRV_LINE = AX_EDGE_KIND_LINE,
    ST_CRV_CIRCLE = AX_EDGE_KIND_CIRCLE,
    ST_CRV_DEGEN = AX_EDGE_KIND_DEGENERATE,
};

// UV-curve boundary flag of each side, in side order.
const int kSideBoundary[4] = {1, 4, 2, 3};

bool st_IsClosed(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The four boundary curves, freed on every way out.
struct StCurves {
    NW_CURVE* ap[4] = {nullptr, nullptr, nullptr, nullptr};
    StCurves() = default;
    StCurves(const StCurves&) = delete;
    StCurves& operator=(const StCurves&) = delete;
    ~StCurves()
    {
        for (NW_CURVE*& p : ap)
            Free(p);
    }
    static void Free(NW_CURVE*& p)
    {
        if (p != nullptr)
            nwFreNbs(&p);
        p = nullptr;
    }
};

// Puts the switch back, and during a check run the surface's flags, on
// every way out.
class StRestore {
public:
    StRestore(NF_SURFACE* pzSurface, bool bCheckRun, const int aiFlag[2])
        : m_pzSurface(pzSurface), m_bCheckRun(bCheckRun), m_aiFlag{aiFlag[0], aiFlag[1]}
    {
        ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, &m_iSwitch);
    }
    StRestore(const StRestore&) = delete;
    StRestore& operator=(const StRestore&) = delete;
    ~StRestore()
    {
        if (m_bCheckRun) {
            ac_SetNbfCloseFlag(m_pzSurface, 0, m_aiFlag[0]);
            ac_SetNbfCloseFlag(m_pzSurface, 1, m_aiFlag[1]);
        }
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, m_iSwitch);
    }

private:
    NF_SURFACE* m_pzSurface;
    bool m_bCheckRun;
    int m_aiFlag[2];
    int m_iSwitch = 0;
};

// Invalid when both mid iso-curves are shorter than the point tolerance.
int ValidateSurf(const double adTol[3], NF_SURFACE* pzSurface, int* pbInvalid)
{
    static const char* const acName = "ValidateSurf";
    if (pbInvalid == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return ax_Fail(acName, iRc, "gm_GetSurfParamRange");
    const ZB_TOL zTol = st_ZbTol(adTol);
    int nShort = 0;
    // dirflg 2: v fixed (the curve along u); 1: u fixed.
    const struct {
        int iDir;
        double u, v;
    } aIso[2] = {{2, u0, 0.5 * (v0 + v1)}, {1, 0.5 * (u0 + u1), v0}};
    for (const auto& iso : aIso) {
        NW_CURVE* pzIso = nullptr;
        if (const int iRc = nfNbsUvv(&zTol, iso.iDir, iso.u, iso.v, pzSurface, &pzIso))
            return ax_Fail(acName, iRc, "nfNbsUvv");
        double dLength = 0;
        int iRc = ax_CalculateCurveLengthByPassPoints(adTol, pzIso, &dLength);
        if (iRc == 0 && dLength < adTol[0]) {
            double t0 = 0, t1 = 0;
            iRc = gm_GetCurveParamRange(pzIso, &t0, &t1);
            if (iRc == 0)
                iRc = nwLenNbs(&zTol, t0, t1, pzIso, &dLength);
        }
        nwFreNbs(&pzIso);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CalculateCurveLengthByPassPoints");
        if (dLength < adTol[0])
            ++nShort;
    }
    *pbInvalid = nShort == 2 ? 1 : 0;
    return 0;
}

// Pole side flags in side order, and the pole pairs (start, end) of u and v.
int ChkSetDegen(const double adTol[3], NF_SURFACE* pzSurface, int aiPoleSide[4], int aiPoleU[2], int aiPoleV[2])
{
    static const char* const acName = "ChkSetDegen";
    int iPoleU = 0, iPoleV = 0;
    if (ac_GetNbfPoleFlag(pzSurface, 0, &iPoleU) != 0 || ac_GetNbfPoleFlag(pzSurface, 1, &iPoleV) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfPoleFlag");
    if (iPoleU == -1 || iPoleV == -1) {
        double dModelTol0 = 0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetModelTolerance");
        const double adPoleTol[3] = {adTol[0], adTol[1], dModelTol0};
        if (gm_SetNbfPoleFlag(adPoleTol, pzSurface) != 0)
            return ax_Fail(acName, 3, "gm_SetNbfPoleFlag");
        if (ac_GetNbfPoleFlag(pzSurface, 0, &iPoleU) != 0 || ac_GetNbfPoleFlag(pzSurface, 1, &iPoleV) != 0)
            return ax_Fail(acName, 1, "ac_GetNbfPoleFlag");
    }
    aiPoleU[0] = iPoleU == 1 || iPoleU == 3;
    aiPoleU[1] = iPoleU == 2 || iPoleU == 3;
    aiPoleV[0] = iPoleV == 1 || iPoleV == 3;
    aiPoleV[1] = iPoleV == 2 || iPoleV == 3;
    aiPoleSide[0] = aiPoleV[0];
    aiPoleSide[1] = aiPoleU[1];
    aiPoleSide[2] = aiPoleV[1];
    aiPoleSide[3] = aiPoleU[0];
    return 0;
}

int SetCrvType(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* const apzCurve[4], const int aiPoleSide[4],
               int aiType[4], int aiPlanar[4], int aiRational[4])
{
    static const char* const acName = "SetCrvType";
    int iType = 0, iRotation = 0, iRatU = 0, iRatV = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfType");
    if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
        return ax_Fail(acName, 2, "ac_GetNbfRotationParam");
    if (ac_GetNbfRational(pzSurface, 0, &iRatU) != 0 || ac_GetNbfRational(pzSurface, 1, &iRatV) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfRational");
    for (int i = 0; i < 4; ++i) {
        aiType[i] = ST_CRV_GENERAL;
        aiPlanar[i] = 0;
        const int iRat = i % 2 == 0 ? iRatU : iRatV;
        aiRational[i] = iRat == 1 || iRat == -1 ? 1 : 0;
    }
    // Sides 0 and 2 run along u, sides 1 and 3 along v.
    auto mark = [&](int iParity, int iKind, bool bPlanar) {
        for (int i = iParity; i < 4; i += 2) {
            aiType[i] = iKind;
            if (bPlanar)
                aiPlanar[i] = 1;
        }
    };
    auto line = [&](int iParity) {
        for (int i = iParity; i < 4; i += 2) {
            aiType[i] = ST_CRV_LINE;
            aiRational[i] = 0;
        }
    };
    const int iAlong = iRotation == 1 ? 1 : 0; // the parity of the rotating sides
    switch (iType) {
    case ST_SRF_CYLINDER:
    case ST_SRF_CONE:
        mark(iAlong, ST_CRV_CIRCLE, true);
        line(1 - iAlong);
        break;
    case ST_SRF_SPHERE:
    case ST_SRF_TORUS:
        mark(0, ST_CRV_CIRCLE, true);
        mark(1, ST_CRV_CIRCLE, true);
        break;
    case ST_SRF_REVOLUTION:
        mark(iAlong, ST_CRV_CIRCLE, true);
        break;
    case ST_SRF_TABCYL:
        for (int i = iAlong; i < 4; i += 2)
            aiType[i] = ST_CRV_LINE;
        break;
    default:
        break;
    }
    for (int i = 0; i < 4; ++i) {
        if (aiRational[i] != 0)
            continue;
        int bRational = 0;
        if (gm_CheckNbcRational(adTol[1], apzCurve[i], &bRational) != 0) {
            ax_Warn(acName, 4, "gm_CheckNbcRational");
            aiRational[i] = 1;
        } else if (bRational != 0) {
            ax_Warn(acName, 5, "created boundary curve has invalid rational flag -> set AX_RAT_YES");
            aiRational[i] = 1;
        }
    }
    for (int i = 0; i < 4; ++i)
        if (aiPoleSide[i] != 0)
            aiType[i] = ST_CRV_DEGEN;
    return 0;
}

// The distinct corner points and, per side, the indices of its start and
// end (aiCorner[2 i], aiCorner[2 i + 1]).
int GetCodOf4Corner(const double adTol[3], NF_SURFACE* pzSurface, const int aiPoleU[2], const int aiPoleV[2],
                    int bClosedU, int bClosedV, double adPoint[4][3], int aiCorner[8], int* pnPoint)
{
    static const char* const acName = "GetCodOf4Corner";
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return ax_Fail(acName, iRc, "gm_GetSurfParamRange");
    const ZB_TOL zTol = st_ZbTol(adTol);
    int n = 0;
    auto add = [&](double u, double v) {
        if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adPoint[n], nullptr, nullptr) != 0)
            return -1;
        return n++;
    };
    int c[4];
    if ((c[0] = add(u0, v0)) < 0)
        return ax_Fail(acName, 2, "nfGtPtVc");
    c[1] = aiPoleV[0] || bClosedU ? c[0] : add(u1, v0);
    if (c[1] < 0)
        return ax_Fail(acName, 2, "nfGtPtVc");
    c[2] = aiPoleU[1] || bClosedV ? c[1] : add(u1, v1);
    if (c[2] < 0)
        return ax_Fail(acName, 2, "nfGtPtVc");
    if (aiPoleV[1] || bClosedU)
        c[3] = c[2];
    else if (aiPoleU[0] || bClosedV)
        c[3] = c[0];
    else
        c[3] = add(u0, v1);
    if (c[3] < 0)
        return ax_Fail(acName, 2, "nfGtPtVc");
    for (int i = 0; i < 4; ++i) {
        aiCorner[2 * i] = c[i];
        aiCorner[2 * i + 1] = c[(i + 1) % 4];
    }
    *pnPoint = n;
    return 0;
}

struct StLook {
    int iLayer;
    int aiDisp[4];
    AX_MATERIAL_COLOR zColor;
};

int CreEdgBndCrv(const double adTol[3], NF_SURFACE* pzSurface, StCurves* pzCurves, const StLook& zLook,
                 const int aiType[4], const int aiPlanar[4], const int aiRational[4], const int aiPoleSide[4],
                 AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, const int aiPoleU[2], const int aiPoleV[2])
{
    static const char* const acName = "CreEdgBndCrv";
    int iClsU = 0, iClsV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iClsU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iClsV) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfOpnCls");
    const bool bClosedU = st_IsClosed(iClsU), bClosedV = st_IsClosed(iClsV);
    double adPoint[4][3];
    int aiCorner[8];
    int nPoint = 0;
    if (GetCodOf4Corner(adTol, pzSurface, aiPoleU, aiPoleV, bClosedU, bClosedV, adPoint, aiCorner, &nPoint) != 0)
        return ax_Fail(acName, 2, "GetCodOf4Corner");
    if (nPoint > 4)
        return ax_Fail(acName, 3, "internal error");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return ax_Fail(acName, iRc, "gm_GetSurfParamRange");

    int aiClosedEdge[4];
    for (int i = 0; i < 4; ++i)
        aiClosedEdge[i] = aiPoleSide[i] == 0 && aiCorner[2 * i] == aiCorner[2 * i + 1] ? 1 : 0;

    int iVertexId = 0;
    if (const int iRc = ax_mxvxid2(&iVertexId))
        return ax_Fail(acName, iRc, "ax_mxvxid2");
    AX_ELEMENT* apzVertex[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < nPoint; ++i)
        if (const int iRc = ax_AddVertex(iVertexId + 1 + i, zLook.iLayer, zLook.aiDisp[1], zLook.aiDisp[2], 0, -1,
                                         adPoint[i], &apzVertex[i]))
            return ax_Fail(acName, iRc, "ax_addvtx");

    int iEdgeId = 0;
    if (const int iRc = ax_mxegid2(&iEdgeId))
        return ax_Fail(acName, iRc, "ax_mxegid2");

    // The sides' corners in parameter space, counter-clockwise.
    const double adUv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    AX_ELEMENT* apzEdge[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < 4; ++i) {
        int iDirection = 1;
        AX_ELEMENT* pzEdge = nullptr;
        const double* a = adUv[i];
        const double* b = adUv[(i + 1) % 4];
        if (i == 2 && bClosedV) {
            pzEdge = apzEdge[0];
            a = adUv[3];
            b = adUv[2];
            iDirection = -1;
            StCurves::Free(pzCurves->ap[2]);
        } else if (i == 3 && bClosedU) {
            pzEdge = apzEdge[1];
            a = adUv[0];
            b = adUv[3];
            iDirection = -1;
            StCurves::Free(pzCurves->ap[3]);
        } else {
            if (const int iRc = ax_AddEdge3(iEdgeId + 1 + i, zLook.iLayer, zLook.aiDisp[1], zLook.aiDisp[2],
                                            zLook.zColor, zLook.aiDisp[3], 1, aiType[i], aiClosedEdge[i],
                                            aiPlanar[i], aiRational[i], 0, 0, 0, nullptr, nullptr, pzCurves->ap[i],
                                            &pzEdge))
                return ax_Fail(acName, iRc, "ax_AddEdge3");
            if (const int iRc = ax_AttachVertexToEdge(pzEdge, apzVertex[aiCorner[2 * i]],
                                                      apzVertex[aiCorner[2 * i + 1]]))
                return ax_Fail(acName, iRc, "ax_AttachVertexToEdge");
        }
        apzEdge[i] = pzEdge;
        const double adPoints[4] = {a[0], a[1], b[0], b[1]};
        const double adKnot[4] = {0, 0, 1, 1};
        AX_ELEMENT* pzUvc = nullptr;
        if (const int iRc = ax_adduv2(pzTSur, pzEdge, nullptr, iDirection, kSideBoundary[i], 2, 2, 2, adKnot,
                                      adPoints, &pzUvc))
            return ax_Fail(acName, iRc, "ax_adduv2");
        if (const int iRc = ax_SetUvcGeomStatus(pzUvc, 1))
            return ax_Fail(acName, iRc, "ax_SetUvcGeomStatus");
        if (const int iRc = ax_atlpuv2(pzLoop, pzUvc))
            return ax_Fail(acName, iRc, "ax_atlpuv2");
    }
    return 0;
}

} // namespace

int ax_CreateFullBoundaryFace3(const double adTol[3], AX_ELEMENT* pzTSur, int bAllowPlane, int bCopyAttributes,
                               int bHideSurface, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        if (adTol == nullptr || pzTSur == nullptr || ppzFace == nullptr)
            return ax_Fail(kName, 1, "NULL pointer");
        const bool bCheckRun = ax_IsCallingProcessChecking(ax_GetModel()) != 0;
        int32_t iTSurId = 0;
        if (const int iRc = ax_getidx(pzTSur, &iTSurId))
            return ax_Fail(kName, iRc, "ax_getidx");
        AX_ELEMENT* pzSurf = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf))
            return ax_Fail(kName, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzSurface))
            return ax_Fail(kName, iRc, "ax_GetSurfGeometryPtr");
        if (pzSurface == nullptr)
            return ax_Fail(kName, 1, "ax_GetSurfGeometryPtr");
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return ax_Fail(kName, iRc, "ac_GetNbfType");
        if (iType == ST_SRF_INF_PLANE || (iType == ST_SRF_PLANE && bAllowPlane == 0))
            return 0;

        if (ac_PrepareNbfPolynomial(pzSurface) != 0)
            ax_Warn(kName, 0, "ac_PrepareNbfPolynomial");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
            return ax_Fail(kName, iRc, "gm_GetSurfParamRange");

        int aiSavedFlag[2] = {0, 0};
        if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &aiSavedFlag[0]))
            return iRc;
        if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &aiSavedFlag[1]))
            return iRc;
        StRestore zRestore(pzSurface, bCheckRun, aiSavedFlag);
        // Decided anew; a periodic direction is kept as it is, since an
        // undecided flag could no longer say it was periodic.
        for (int iUV = 0; iUV < 2; ++iUV)
            if (aiSavedFlag[iUV] != 2)
                ac_SetNbfCloseFlag(pzSurface, iUV, -1);
        if (const int iRc = gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, nullptr, nullptr))
            return ax_Fail(kName, iRc, "gr_CheckNbfOpnClsKeepPeriodic");

        int bInvalid = 0;
        if (const int iRc = ValidateSurf(adTol, pzSurface, &bInvalid))
            return ax_Fail(kName, iRc, "ValidateSurf");
        if (bInvalid != 0) {
            if (ax_GetDebugLevel() > 1) {
                char acText[128];
                std::snprintf(acText, sizeof acText,
                              "(ax_CreateFullBoundaryFace) Surface->index(%" PRId32 ") is Invalid\n", iTSurId);
                ax_ShowMessageString(AX_MESSAGE_WARNING, 2, acText);
            }
            return ax_Fail(kName, 1, "invalid surface");
        }

        int iFaceId = 0;
        if (const int iRc = ax_mxfcid2(&iFaceId))
            return ax_Fail(kName, iRc, "ax_mxfcid2");
        StLook zLook{};
        if (const int iRc = ax_GetSurfLayer(pzSurf, &zLook.iLayer))
            return ax_Fail(kName, iRc, "ax_GetSurfLayer");
        for (int i = 1; i <= 3; ++i)
            if (const int iRc = ax_GetSurfDispAttr(pzSurf, i, &zLook.aiDisp[i]))
                return ax_Fail(kName, iRc, "ax_GetSurfDispAttr");
        int bColored = 0;
        if (const int iRc = ax_GetSurfMaterialColor(pzSurf, &zLook.zColor, &bColored))
            return ax_Fail(kName, iRc, "ax_GetSurfMaterialColor");
        if (bColored == 0)
            if (const int iRc = ax_GetDefaultMaterialColor(&zLook.zColor))
                return ax_Fail(kName, iRc, "ax_GetDefaultMaterialColor");

        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_addfac3(nullptr, pzTSur, iFaceId + 1, 1, zLook.iLayer, zLook.aiDisp[1],
                                       zLook.aiDisp[2], zLook.aiDisp[3], zLook.zColor, &pzFace))
            return ax_Fail(kName, iRc, "ax_addfac3");
        *ppzFace = pzFace;
        if (const int iRc = ax_SetFaceCreateStatus(pzFace, 4))
            return ax_Fail(kName, iRc, "ax_SetFaceCreateStatus");
        if (ax_GetDebugLevel() > 3) {
            char acText[128];
            std::snprintf(acText, sizeof acText,
                          "(ax_CreateFullBoundaryFace) Surface->index(%" PRId32 ") as Face->index(%d)\n", iTSurId,
                          iFaceId + 1);
            ax_ShowMessageString(AX_MESSAGE_INFO, 4, acText);
        }

        int iClsU = 0, iClsV = 0;
        if (ac_GetNbfOpnCls(pzSurface, 0, &iClsU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iClsV) != 0)
            return 1;
        if (st_IsClosed(iClsU) || st_IsClosed(iClsV))
            ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, 1);

        int iLoopId = 0;
        if (const int iRc = ax_mxlpid2(&iLoopId))
            return ax_Fail(kName, iRc, "ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_addlop2(pzFace, iLoopId + 1, &pzLoop))
            return ax_Fail(kName, iRc, "ax_addlop2");

        int aiPoleSide[4], aiPoleU[2], aiPoleV[2];
        if (const int iRc = ChkSetDegen(adTol, pzSurface, aiPoleSide, aiPoleU, aiPoleV))
            return ax_Fail(kName, iRc, "ChkSetDegen");

        const ZB_TOL zTol = st_ZbTol(adTol);
        StCurves zCurves;
        // dirflg 2: v fixed, along u; 1: u fixed, along v.
        const struct {
            int iDir;
            double u, v;
            bool bReverse;
        } aSide[4] = {{2, u0, v0, false}, {1, u1, v0, false}, {2, u0, v1, true}, {1, u0, v0, true}};
        for (int i = 0; i < 4; ++i) {
            NW_CURVE* pzIso = nullptr;
            if (const int iRc = nfNbsUvv(&zTol, aSide[i].iDir, aSide[i].u, aSide[i].v, pzSurface, &pzIso))
                return ax_Fail(kName, iRc, "nfNbsUvv");
            if (!aSide[i].bReverse) {
                zCurves.ap[i] = pzIso;
                continue;
            }
            const int iRc = nwRevNbs(pzIso, &zCurves.ap[i]);
            nwFreNbs(&pzIso);
            if (iRc != 0)
                return ax_Fail(kName, iRc, "nwRevNbs");
        }

        int aiCrvType[4], aiPlanar[4], aiRational[4];
        if (const int iRc = SetCrvType(adTol, pzSurface, zCurves.ap, aiPoleSide, aiCrvType, aiPlanar, aiRational))
            return ax_Fail(kName, iRc, "SetCrvType");
        if (const int iRc = CreEdgBndCrv(adTol, pzSurface, &zCurves, zLook, aiCrvType, aiPlanar, aiRational,
                                         aiPoleSide, pzTSur, pzLoop, aiPoleU, aiPoleV))
            return ax_Fail(kName, iRc, "CreEdgBndCrv");

        ax_SetFaceTrimStatus(pzFace, 1);
        if (bHideSurface != 0)
            ax_SetSurfDispAttr(pzSurf, AX_SURF_DISP_DISPLAY, 0);
        if (bCopyAttributes != 0 && ax_CopyRelationsOfAttribute(pzTSur, pzFace) == 0)
            ax_ElmDependentAttr(pzTSur);
        return 0;
    });
}

int ax_CreateFullBoundaryFace2(const double adTol[3], AX_ELEMENT* pzTSur, int bCopyAttributes, AX_ELEMENT** ppzFace)
{
    return ax_CreateFullBoundaryFace3(adTol, pzTSur, 1, bCopyAttributes, 1, ppzFace);
}

int ax_CreateFullBoundaryFace(const double adTol[3], AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace)
{
    return ax_CreateFullBoundaryFace2(adTol, pzTSur, 1, ppzFace);
}
