#include "vuq_cleaner/healing_driver/vertices_edges/ax_mdedvx.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_heal/primitives/vertex_terminal/ax_IsNeedCheckSliverFaceInRefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod3.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

constexpr const char* NAME = "ax_mdedvx";

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

struct End {
    AX_ELEMENT* pzVertex = nullptr;
    double adPoint[3] = {};
};

// iBase 10 for the start vertex, 20 for the end.
int st_ReadEnd(AX_ELEMENT* pzEdge, bool bStart, int iBase, End* pzEnd)
{
    const int iRc = bStart ? ax_GetEdgeStartVertex(pzEdge, &pzEnd->pzVertex)
                           : ax_GetEdgeEndVertex(pzEdge, &pzEnd->pzVertex);
    if (iRc != 0)
        return ax_Fail(NAME, iBase + 1, bStart ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
    if (pzEnd->pzVertex == nullptr)
        return 0;
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzEnd->pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(NAME, iBase + 2, "ax_GetVertexPoint");
    if (ax_GetPointGeometry(pzPoint, pzEnd->adPoint) != 0)
        return ax_Fail(NAME, iBase + 3, "ax_GetPointGeometry");
    return 0;
}

// iBase 40 for the start vertex, 50 for the end. 0 also when the vertex
// stays; iBase + 3 after a failed refinement (a warning).
int st_RefineEnd(const double adTol[3], const End& zEnd, const double adCurveEnd[3], double dLimit,
                 bool bSliverCheck, int iBase)
{
    if (st_Distance(zEnd.adPoint, adCurveEnd) <= dLimit)
        return 0;
    int iStatus = 0;
    if (ax_GetVertexStatus(zEnd.pzVertex, &iStatus) != 0)
        return ax_Fail(NAME, iBase + 1, "ax_GetVertexStatus");
    if (iStatus != 0)
        return 0;
    AX_ELEMENT* pzSliver = nullptr;
    if (bSliverCheck && st_GetSliverFaceRelatedToVtx(zEnd.pzVertex, &pzSliver) != 0)
        return ax_Fail(NAME, iBase + 2, "st_GetSliverFaceRelatedToVtx");
    if (const int iRc = hl_RefineVertexCod3(adTol, -1.0, zEnd.pzVertex, pzSliver, nullptr)) {
        ax_Warn(NAME, iRc, "hl_RefineVertexCod3");
        return iBase + 3;
    }
    return 0;
}

}  // namespace

int st_GetSliverFaceRelatedToVtx(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_GetSliverFaceRelatedToVtx";
    if (ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *ppzFace = nullptr;
    double dWidth = 0.0;
    if (ax_GetTolByIndex(6, &dWidth) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllFace");
    AX_ELEMENT* pzFound = nullptr;
    for (int i = 0; i < nFace; ++i) {
        int bSliver = 0;
        if (ax_IsSliverFace(dWidth, zFace[static_cast<size_t>(i)], &bSliver) != 0)
            return ax_Fail(acName, 12, "ax_IsSliverFace");
        if (bSliver == 0)
            continue;
        // Two slivers at one vertex: none of them is the one.
        if (pzFound != nullptr)
            return 0;
        pzFound = zFace[static_cast<size_t>(i)];
    }
    *ppzFace = pzFound;
    return 0;
}

int ax_mdedvx(AX_ELEMENT* pzEdge)
{
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    const _AX_MODEL* pzModel = ax_GetModel();
    double dFit = 0.0, dFree = 0.0;
    if (ax_GetModelTolerance(pzModel, 2, &dFit) != 0 || ax_GetModelTolerance(pzModel, 11, &dFree) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolerance");
    double dLimit = dFit;
    if (dFree > adTol[1]) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(NAME, 1, "ax_GetEdgeNumUvc");
        if (nUvc < 2)
            dLimit = dFree;
    }
    int iHeal = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHeal);
    int bSliverCheck = 0;
    if (ax_IsNeedCheckSliverFaceInRefineVertexCod(iHeal == 3 ? 1 : 0, &bSliverCheck) != 0)
        return ax_Fail(NAME, 2, "ax_IsNeedCheckSliverFaceInRefineVertexCod");
    End zStart, zEnd;
    if (const int iRc = st_ReadEnd(pzEdge, true, 10, &zStart))
        return iRc;
    if (const int iRc = st_ReadEnd(pzEdge, false, 20, &zEnd))
        return iRc;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 31, "ax_GetEdgeCurve");
    double adCurveStart[3] = {}, adCurveEnd[3] = {};
    if (ax_gtcvep(pzCurve, adCurveStart, adCurveEnd) != 0)
        return ax_Fail(NAME, 32, "ax_gtcvep");
    int iResult = 0;
    if (zStart.pzVertex != nullptr) {
        iResult = st_RefineEnd(adTol, zStart, adCurveStart, dLimit, bSliverCheck != 0, 40);
        if (iResult != 0 && iResult != 43)
            return iResult;
    }
    if (zEnd.pzVertex != nullptr) {
        // A closed edge's end vertex is the start vertex: refined once, its
        // status keeps it from a second refinement.
        if (const int iRc = st_RefineEnd(adTol, zEnd, adCurveEnd, dLimit, bSliverCheck != 0, 50))
            iResult = iRc;
    }
    return iResult;
}
