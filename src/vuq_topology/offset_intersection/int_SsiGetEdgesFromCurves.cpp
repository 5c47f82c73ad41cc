#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <set>

namespace {

const char* const c_acWorker = "int_SsiGetEdgesFromCurves";

// The four flags of the new edge's curve in the interface's codes. 0; 11 to
// 14 reading, 21 to 24 converting the type, closed, planar, rational flag.
int st_GetNbcFlags(const NW_CURVE* pzCurve, int* piType, int* piOpenClosed, int* piPlanar, int* piRational)
{
    int iType = 0, iCls = 0, iPln = 0, iRat = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return 11;
    if (ac_GetNbcOpnCls(pzCurve, &iCls) != 0)
        return 12;
    if (ac_GetNbcPlnflg(pzCurve, &iPln) != 0)
        return 13;
    if (ac_GetNbcRational(pzCurve, &iRat) != 0)
        return 14;
    if (iType == -1)
        iType = 0;
    if (ac_CnvTypZBtoAX(iType, piType) != 0)
        return 21;
    if (ac_CnvClsZBtoAX(iCls, piOpenClosed) != 0)
        return 22;
    if (ac_CnvPlnZBtoAX(iPln, piPlanar) != 0)
        return 23;
    if (ac_CnvRatZBtoAX(iRat, piRational) != 0)
        return 24;
    return 0;
}

struct Look {
    int iLayer = 0;
    int iDisplay = 0, iPick = 0, iWidth = 0;
    AX_MATERIAL_COLOR zColor{};
};

struct ArrayHolder {
    void* p = nullptr;
    ArrayHolder() = default;
    ArrayHolder(const ArrayHolder&) = delete;
    ArrayHolder& operator=(const ArrayHolder&) = delete;
    ~ArrayHolder() { ax_free(&p); }
};

} // namespace

int int_SsiGetEdgesFromCurves(const double adTole[3], double dTol, int bAdjustTerminal, const int* aiVertexId,
                              int iNumVertexId, AX_ELEMENT* pzRefEdge, int iNumNbc, NW_CURVE* const* apzNbc,
                              std::vector<AX_ELEMENT*>* pvXEdge)
{
    return KXU_GUARD_RC(c_acWorker, 99, [&] {
        AX_CHECK(adTole != 0 && pzRefEdge != 0 && apzNbc != 0 && pvXEdge != 0);
        AX_CHECK(iNumVertexId == 0 || aiVertexId != 0);
        AX_ELEMENT* pzRefCurve = nullptr;
        if (ax_GetEdgeCurve(pzRefEdge, &pzRefCurve) != 0 || pzRefCurve == nullptr)
            return ax_Fail(c_acWorker, 11, "ax_GetEdgeCurve");
        Look zLook;
        int bColored = 0;
        if (ax_GetCurveLayer(pzRefCurve, &zLook.iLayer) > 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_DISPLAY, &zLook.iDisplay) != 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_PICK, &zLook.iPick) != 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_LINE_WIDTH, &zLook.iWidth) != 0 ||
            ax_GetCurveMaterialColor(pzRefCurve, &zLook.zColor, &bColored) != 0)
            return ax_Fail(c_acWorker, 11, "ax_GetCurveDispAttr");
        if (bColored == 0 && ax_GetDefaultMaterialColor(&zLook.zColor) != 0)
            return ax_Fail(c_acWorker, 11, "ax_GetDefaultMaterialColor");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzRefEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(c_acWorker, 12, "ax_GetElementBody");

        for (int iCurve = 0; iCurve < iNumNbc; ++iCurve) {
            NW_CURVE* pzCurve = apzNbc[iCurve];
            int iType = 0, iCls = 0, iPln = 0, iRat = 0;
            if (st_GetNbcFlags(pzCurve, &iType, &iCls, &iPln, &iRat) != 0)
                return ax_Fail(c_acWorker, 21, "st_GetNbcFlags");
            int iEdgeId = 0;
            if (ax_mxegid2(&iEdgeId) != 0)
                return ax_Fail(c_acWorker, 22, "ax_mxegid2");
            AX_ELEMENT* pzEdge = nullptr;
            // The line type is not among the copied properties: none given.
            if (ax_AddEdge3(iEdgeId + 1, zLook.iLayer, zLook.iDisplay, zLook.iPick, zLook.zColor, -1, zLook.iWidth,
                            iType, iCls, iPln, iRat, 0, 0, 0, nullptr, nullptr, pzCurve, &pzEdge) != 0 ||
                pzEdge == nullptr)
                return ax_Fail(c_acWorker, 22, "ax_AddEdge3");
            double S[3], E[3];
            if (gm_GetNbcTerminals(adTole, pzCurve, 0, S, E, nullptr, nullptr) != 0)
                return ax_Fail(c_acWorker, 23, "gm_GetNbcTerminals");

            bool bStart = false, bEnd = false;
            for (int k = 0; k < iNumVertexId; ++k) {
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, aiVertexId[k], &pzVertex) != 0 ||
                    pzVertex == nullptr) {
                    ax_ErrorClearHere(c_acWorker, 0, "ax_SearchElementByIdInBody");
                    continue;
                }
                double P[3];
                if (ax_GetVertexGeometry(pzVertex, P) != 0)
                    return ax_Fail(c_acWorker, 31, "ax_GetVertexGeometry");
                if (hx::Dist(P, S) < dTol) {
                    if (!bStart) {
                        if (ax_AttachVertexToEdge(pzEdge, pzVertex, nullptr) != 0)
                            return ax_Fail(c_acWorker, 32, "ax_AttachVertexToEdge");
                        bStart = true;
                    } else {
                        AX_ELEMENT* pzCurrent = nullptr;
                        if (ax_GetEdgeStartVertex(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
                            return ax_Fail(c_acWorker, 33, "ax_GetEdgeStartVertex");
                        if (pzCurrent != pzVertex && ax_mrrkdx(pzVertex, &pzCurrent) != 0)
                            return ax_Fail(c_acWorker, 34, "ax_mrrkdx");
                    }
                } else if (hx::Dist(P, E) < dTol) {
                    if (!bEnd) {
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzVertex) != 0)
                            return ax_Fail(c_acWorker, 35, "ax_AttachVertexToEdge");
                        bEnd = true;
                    } else {
                        AX_ELEMENT* pzCurrent = nullptr;
                        if (ax_GetEdgeEndVertex(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
                            return ax_Fail(c_acWorker, 36, "ax_GetEdgeEndVertex");
                        AX_ELEMENT* pzMerged = pzVertex;
                        if (pzCurrent != pzVertex && ax_mrrkdx(pzCurrent, &pzMerged) != 0)
                            return ax_Fail(c_acWorker, 37, "ax_mrrkdx");
                    }
                }
            }
            if (!(bStart && bEnd)) {
                int bSame = 0;
                if (ax_SamePoint(dTol, 3, S, E, &bSame) != 0)
                    return ax_Fail(c_acWorker, 41, "ax_SamePoint");
                if (bSame != 0 && bSame != 1)
                    return ax_Fail(c_acWorker, !bStart && !bEnd ? 48 : bStart ? 55 : 64, "wrong duplication flag");
                int iVertexId = 0;
                if (ax_mxvxid2(&iVertexId) != 0)
                    return ax_Fail(c_acWorker, 42, "ax_mxvxid2");
                auto addVertex = [&](const double* P, int iId, int iAddCode, AX_ELEMENT** ppzVertex) {
                    if (ax_AddVertex2(iId, zLook.iLayer, zLook.iDisplay, zLook.iPick, -1, zLook.zColor, P,
                                      ppzVertex) != 0 ||
                        *ppzVertex == nullptr)
                        return ax_Fail(c_acWorker, iAddCode, "ax_AddVertex2");
                    return 0;
                };
                AX_ELEMENT* pzNew = nullptr;
                if (!bStart && !bEnd) {
                    if (const int iRc = addVertex(S, iVertexId + 1, 43, &pzNew))
                        return iRc;
                    if (ax_AttachVertexToEdge(pzEdge, pzNew, nullptr) != 0)
                        return ax_Fail(c_acWorker, 44, "ax_AttachVertexToEdge");
                    if (bSame == 1) {
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzNew) != 0)
                            return ax_Fail(c_acWorker, 47, "ax_AttachVertexToEdge");
                    } else {
                        AX_ELEMENT* pzEndVertex = nullptr;
                        if (const int iRc = addVertex(E, iVertexId + 2, 45, &pzEndVertex))
                            return iRc;
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzEndVertex) != 0)
                            return ax_Fail(c_acWorker, 46, "ax_AttachVertexToEdge");
                    }
                } else if (bStart) {
                    if (bSame == 1) {
                        AX_ELEMENT* pzStartVertex = nullptr;
                        if (ax_GetEdgeStartVertex(pzEdge, &pzStartVertex) != 0 || pzStartVertex == nullptr)
                            return ax_Fail(c_acWorker, 53, "ax_GetEdgeStartVertex");
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzStartVertex) != 0)
                            return ax_Fail(c_acWorker, 54, "ax_AttachVertexToEdge");
                    } else {
                        if (const int iRc = addVertex(E, iVertexId + 1, 51, &pzNew))
                            return iRc;
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzNew) != 0)
                            return ax_Fail(c_acWorker, 52, "ax_AttachVertexToEdge");
                    }
                } else {
                    if (bSame == 1) {
                        AX_ELEMENT* pzEndVertex = nullptr;
                        if (ax_GetEdgeEndVertex(pzEdge, &pzEndVertex) != 0 || pzEndVertex == nullptr)
                            return ax_Fail(c_acWorker, 63, "ax_GetEdgeEndVertex");
                        if (ax_AttachVertexToEdge(pzEdge, pzEndVertex, nullptr) != 0)
                            return ax_Fail(c_acWorker, 64, "ax_AttachVertexToEdge");
                    } else {
                        if (const int iRc = addVertex(S, iVertexId + 1, 61, &pzNew))
                            return iRc;
                        if (ax_AttachVertexToEdge(pzEdge, pzNew, nullptr) != 0)
                            return ax_Fail(c_acWorker, 62, "ax_AttachVertexToEdge");
                    }
                }
            }
            if (bAdjustTerminal != 0 && ax_AdjustCurveTerminalToVertex(adTole, 0, 0, 0, 0, pzEdge) != 0)
                return ax_Fail(c_acWorker, 71, "ax_AdjustCurveTerminalToVertex");
            pvXEdge->push_back(pzEdge);
        }
        return 0;
    });
}

int int_SsiGetEdgesFromXCurves2(const double adTole[3], double dTol, int bAdjustTerminal, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge)
{
    static const char* const acName = "int_SsiGetEdgesFromXCurves2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace0 == nullptr || pzFace1 == nullptr || adTole == nullptr || iNumNbc <= 0 || apzNbc == nullptr)
            return ax_Fail(acName, 11, "Illegal input");
        std::set<int> zIds;
        AX_ELEMENT* pzRefEdge = nullptr;
        for (int iFace = 0; iFace < 2; ++iFace) {
            ArrayHolder zEdges;
            int nEdge = 0;
            if (ax_CollectAllEdgeInFace(iFace == 0 ? pzFace0 : pzFace1, &nEdge,
                                        reinterpret_cast<AX_ELEMENT***>(&zEdges.p)) != 0)
                return ax_Fail(acName, iFace == 0 ? 35 : 55, "ax_CollectAllEdgeInFace");
            AX_ELEMENT** apzEdge = static_cast<AX_ELEMENT**>(zEdges.p);
            if (iFace == 0 && nEdge > 0)
                pzRefEdge = apzEdge[0];
            for (int i = 0; i < nEdge; ++i) {
                AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
                if (ax_GetEdgeStartVertex(apzEdge[i], &apzVertex[0]) != 0 ||
                    ax_GetEdgeEndVertex(apzEdge[i], &apzVertex[1]) != 0)
                    return ax_Fail(acName, iFace == 0 ? 45 : 65, "ax_GetEdgeVertices");
                for (AX_ELEMENT* pzVertex : apzVertex) {
                    int32_t iId = 0;
                    if (pzVertex != nullptr && ax_getidx(pzVertex, &iId) == 0)
                        zIds.insert(iId);
                }
            }
        }
        const std::vector<int> viVertexId(zIds.begin(), zIds.end());
        if (viVertexId.empty())
            return ax_Fail(acName, 76, "viVertexId.empty()");
        // A face without edges has no reference edge.
        if (pzRefEdge == nullptr)
            return ax_Fail(acName, 35, "No edge in face");
        std::vector<AX_ELEMENT*> vEdge;
        if (int_SsiGetEdgesFromCurves(adTole, dTol, bAdjustTerminal, viVertexId.data(),
                                      static_cast<int>(viVertexId.size()), pzRefEdge, iNumNbc, apzNbc, &vEdge) != 0)
            return ax_Fail(acName, 85, "int_SsiGetEdgesFromCurves");
        if (papzXEdge != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 95, "ax_calloc");
            std::copy(vEdge.begin(), vEdge.end(), static_cast<AX_ELEMENT**>(pv));
            *papzXEdge = static_cast<AX_ELEMENT**>(pv);
        }
        return 0;
    });
}

int int_SsiGetEdgesFromXCurves(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge)
{
    return int_SsiGetEdgesFromXCurves2(adTole, dTol, 1, pzFace0, pzFace1, iNumNbc, apzNbc, papzXEdge);
}
