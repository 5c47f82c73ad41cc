#include "vuq_cleaner/face_surface_repair/ax_RefineVertexCodAgainInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

const char* const NAME = "ax_RefineVertexCodAgainInBody";

// The status of a vertex that the boundary fit may have left out of place.
const int ST_VERTEX_FITTED = 2;

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// *pbNear 1 when the vertex lies closer than the coincidence tolerance to a
// pole of the surface of one of its faces. 0; 99 (logged) on a failure.
int st_CheckNearPole(const double adTol[3], AX_ELEMENT* pzVertex, int* pbNear)
{
    static const char* const acName = "st_CheckNearPole";
    *pbNear = 0;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adPoint[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetVertexGeometry", __FILE__, __LINE__);
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetVertexAllFace", __FILE__, __LINE__);
        for (int i = 0; i < nFace; ++i) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(zFace[i], &pzSurface) != 0 || pzSurface == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_GetFaceSurfGeometryPtr", __FILE__, __LINE__);
            AX_DEGEN_INFO zInfo{};
            if (ax_GetNbfDegenInfo(adTol, pzSurface, &zInfo) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetNbfDegenInfo", __FILE__, __LINE__);
            for (int k = 0; k < zInfo.nPole && k < 4; ++k)
                if (st_Distance(adPoint, zInfo.adPole[k]) < adTol[0]) {
                    *pbNear = 1;
                    return 0;
                }
        }
        return 0;
    });
}

// *pbFar 1 as soon as the surface of one of the vertex's faces lies farther
// than dGapTol from it. 0; 11 the faces; 12 a gap.
int st_CheckVertexSurfGap(double dGapTol, AX_ELEMENT* pzVertex, int* pbFar)
{
    static const char* const acName = "st_CheckVertexSurfGap";
    *pbFar = 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (const int iRc = ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetVertexAllFace");
    for (int i = 0; i < nFace; ++i) {
        double dGap = 0.0;
        if (const int iRc = ax_GetVertexSurfGap2(pzVertex, zFace[i], &dGap, nullptr))
            return st_StepFail(acName, 12, iRc, "ax_GetVertexSurfGap2");
        if (dGap > dGapTol) {
            *pbFar = 1;
            return 0;
        }
    }
    return 0;
}

// *pbIllegal 1 for a vertex that was out of place before the fit: its edge
// ends apart by the move tolerance or more and a face's surface farther
// than the gap tolerance. Without both tolerances every vertex counts as
// legal. 0; 11 the terminal gap; 12 the surface gap.
int st_IsOriginallyIllegalVertex(const double adTol[3], AX_ELEMENT* pzVertex, int* pbIllegal)
{
    static const char* const acName = "st_IsOriginallyIllegalVertex";
    *pbIllegal = 0;
    const double dMove = ax_GetFitEdgeVertexTolMove(ax_GetModel());
    const double dGap = ax_GetFitEdgeVertexTolGap(ax_GetModel());
    if (dMove < adTol[1] || dGap < adTol[1])
        return 0;
    double dMaxGap = 0.0;
    const int iRc = ax_GetMinMaxEdgeTerminalGap(pzVertex, -1.0, dMove, nullptr, nullptr, &dMaxGap, nullptr);
    if (iRc > 0)
        return st_StepFail(acName, 11, iRc, "ax_GetMinMaxEdgeTerminalGap");
    if (dMaxGap < dMove)
        return 0;
    if (const int iFar = st_CheckVertexSurfGap(dGap, pzVertex, pbIllegal))
        return st_StepFail(acName, 12, iFar, "st_CheckVertexSurfGap");
    return 0;
}

// 0; 11 the status; 20 the pole test; 12 the earlier state; 13 the
// refinement; 14 the edge ends.
int st_RefineVertexCodAgain(void* pvTol, AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_RefineVertexCodAgain";
    const double* adTol = static_cast<const double*>(pvTol);
    int iStatus = 0;
    if (const int iRc = ax_GetVertexStatus(pzVertex, &iStatus))
        return st_StepFail(acName, 11, iRc, "ax_GetVertexStatus");
    if (iStatus != ST_VERTEX_FITTED)
        return 0;
    int bNear = 0;
    if (const int iRc = st_CheckNearPole(adTol, pzVertex, &bNear))
        return st_StepFail(acName, 20, iRc, "st_CheckNearPole");
    if (bNear)
        return 0;
    int bIllegal = 0;
    if (const int iRc = st_IsOriginallyIllegalVertex(adTol, pzVertex, &bIllegal))
        return st_StepFail(acName, 12, iRc, "st_IsOriginallyIllegalVertex");
    if (bIllegal)
        return 0;
    int bMoved = 0;
    if (const int iRc = hl_RefineVertexCod(adTol, pzVertex, &bMoved))
        return st_StepFail(acName, 13, iRc, "hl_RefineVertexCod");
    if (!bMoved)
        return 0;
    const int iHeal = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE);
    if (const int iRc = hl_FitEdgeTermsToVertex3(adTol, pzVertex, 0, st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 1,
                                                 1, 0, 0, iHeal == 2, iHeal == 3, 1))
        return st_StepFail(acName, 14, iRc, "hl_FitEdgeTermsToVertex3");
    return 0;
}

}  // namespace

int ax_RefineVertexCodAgainInBody(AX_ELEMENT* pzBody)
{
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 11, iRc, "ax_GetTol");
    if (const int iRc = ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_VERTEX, st_RefineVertexCodAgain, adTol,
                                                         AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
        return st_StepFail(NAME, 12, iRc, "ax_DoForAllWithTolByTableCheckPB");
    return 0;
}

int ax_RefineVertexCodAgainAll()
{
    return st_ForEachLoadedBody(ax_RefineVertexCodAgainInBody);
}
