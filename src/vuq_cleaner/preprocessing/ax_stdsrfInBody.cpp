#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"

#include "vuq_cleaner/preprocessing/ax_creltp.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod.h"
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_topology/seam_pole/ax_TrimTooLargeAnalyticSrf3.h"
#include "vuq_topology/seam_pole/st_ModifyConeCylinderHeight.h"

#include <cstdint>

namespace {

// The walks pass the tolerance triple as their context.
int StdSrf(void* pTol, AX_ELEMENT* pzTSur)
{
    return ax_stdsrf(static_cast<const double*>(pTol), pzTSur);
}

int ConeHeight(void* pTol, AX_ELEMENT* pzTSur)
{
    return st_ModifyConeCylinderHeight(static_cast<const double*>(pTol), pzTSur, 0);
}

int StdSrfBody(void* pTol, AX_ELEMENT* pzBody)
{
    return ax_stdsrfInBody(static_cast<const double*>(pTol), pzBody);
}

int ConeHeightBody(void* pTol, AX_ELEMENT* pzBody)
{
    return ax_ModifyConeCylinderHeightInBody(static_cast<const double*>(pTol), pzBody);
}

int PlaneSize(AX_ELEMENT* pzTSur, int64_t lRecord)
{
    const auto* pz = reinterpret_cast<const PlaneSizeRecord*>(lRecord);
    const int iMinimal = ax_GetFlagToModifyPlaneSizeMinimally(ax_GetModel());
    return ax_ModifyPlaneSizeOfTSur(pz->tol, pzTSur, pz->planesOnly, pz->sizeMode, iMinimal);
}

int PlaneSizeBody(AX_ELEMENT* pzBody, int64_t lRecord)
{
    const auto* pz = reinterpret_cast<const PlaneSizeRecord*>(lRecord);
    return ax_ModifyPlaneSizeInBody2(pz->tol, pzBody, pz->planesOnly, pz->sizeMode);
}

TrimLargeSurfaceRecord TrimRecord(int iMode, int iAdjustSeam, const int aiSeamOptions[3])
{
    TrimLargeSurfaceRecord z{iMode, iAdjustSeam, {0, 0, 0}};
    if (iAdjustSeam != 0 && aiSeamOptions != nullptr)
        for (int i = 0; i < 3; ++i)
            z.seamOptions[i] = aiSeamOptions[i];
    return z;
}

int TrimFace(AX_ELEMENT* pzFace, int64_t lRecord)
{
    const auto* pz = reinterpret_cast<const TrimLargeSurfaceRecord*>(lRecord);
    return ax_TrimTooLargeAnalyticSrf3(pzFace, pz->mode, 1, pz->adjustSeam, pz->seamOptions);
}

int TrimBody(AX_ELEMENT* pzBody, int64_t lRecord)
{
    const auto* pz = reinterpret_cast<const TrimLargeSurfaceRecord*>(lRecord);
    return ax_TrimTooLargeAnalyticSrfInBody2(pzBody, pz->mode, pz->adjustSeam, pz->seamOptions);
}

int RecoverVertex(AX_ELEMENT* pzVertex)
{
    int iChanged = 0;
    return hl_RecoverIllegalVertexCod(pzVertex, &iChanged);
}

int RecoverVertex2(AX_ELEMENT* pzVertex)
{
    int iChanged = 0;
    return hl_RecoverIllegalVertexCod2(pzVertex, &iChanged);
}

int RecoverBody(AX_ELEMENT* pzBody, int64_t lType)
{
    return ax_RecoverIllegalVertexCodInBody(pzBody, static_cast<int>(lType));
}

}  // namespace

int ax_stdsrfInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_TSUR, StdSrf, const_cast<double*>(adTol), 0, 0, 100);
}

int ax_stdsrfAll(const double adTol[3])
{
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), StdSrfBody, const_cast<double*>(adTol), 0);
}

int ax_ModifyPlaneSizeInBody2(const double adTol[3], AX_ELEMENT* pzBody, int iPlanesOnly, int iSizeMode)
{
    PlaneSizeRecord z{{adTol[0], adTol[1], adTol[2]}, iPlanesOnly, iSizeMode};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, PlaneSize, 0, reinterpret_cast<int64_t>(&z), 0, 100);
}

int ax_ModifyPlaneSizeInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    return ax_ModifyPlaneSizeInBody2(adTol, pzBody, 1, 0);
}

int ax_ModifyPlaneSizeAll2(const double adTol[3], int iPlanesOnly, int iSizeMode)
{
    PlaneSizeRecord z{{adTol[0], adTol[1], adTol[2]}, iPlanesOnly, iSizeMode};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), PlaneSizeBody, 0, reinterpret_cast<int64_t>(&z));
}

int ax_ModifyPlaneSizeAll(const double adTol[3])
{
    return ax_ModifyPlaneSizeAll2(adTol, 1, 0);
}

int ax_stdsrfAndModifyPlaneSizeInBody2(const double adTol[3], AX_ELEMENT* pzBody, int iSizeMode)
{
    ax_stdsrfInBody(adTol, pzBody);
    return ax_ModifyPlaneSizeInBody2(adTol, pzBody, 1, iSizeMode);
}

int ax_stdsrfAndModifyPlaneSizeInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    return ax_stdsrfAndModifyPlaneSizeInBody2(adTol, pzBody, 0);
}

int ax_stdsrfAndModifyPlaneSizeAll(const double adTol[3])
{
    ax_stdsrfAll(adTol);
    return ax_ModifyPlaneSizeAll(adTol);
}

int ax_ModifyConeCylinderHeightInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_TSUR, ConeHeight, const_cast<double*>(adTol), 0, 0, 100);
}

int ax_ModifyConeCylinderHeightAll(const double adTol[3])
{
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), ConeHeightBody, const_cast<double*>(adTol), 0);
}

int ax_TrimTooLargeAnalyticSrfInBody2(AX_ELEMENT* pzBody, int iMode, int iAdjustSeam, const int aiSeamOptions[3])
{
    TrimLargeSurfaceRecord z = TrimRecord(iMode, iAdjustSeam, aiSeamOptions);
    return ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, TrimFace, 0, reinterpret_cast<int64_t>(&z),
                                             0, 100);
}

int ax_TrimTooLargeAnalyticSrfInBody(AX_ELEMENT* pzBody, int iMode)
{
    return ax_TrimTooLargeAnalyticSrfInBody2(pzBody, iMode, 0, nullptr);
}

int ax_TrimTooLargeAnalyticSrfAll2(int iMode, int iAdjustSeam, const int aiSeamOptions[3])
{
    TrimLargeSurfaceRecord z = TrimRecord(iMode, iAdjustSeam, aiSeamOptions);
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), TrimBody, 0, reinterpret_cast<int64_t>(&z));
}

int ax_TrimTooLargeAnalyticSrfAll(int iMode)
{
    return ax_TrimTooLargeAnalyticSrfAll2(iMode, 0, nullptr);
}

int ax_RecoverIllegalVertexCodInBody(AX_ELEMENT* pzBody, int iType)
{
    if (iType == 1)
        return ax_DoForAllPB(pzBody, AX_LIST_BODY_VERTEX, RecoverVertex, 0, 0, 100);
    if (iType == 2) {
        // Vertex-edge uses may have been detached: the topology is built again.
        ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_VERTEX, RecoverVertex2, 0, 0, 100);
        return ax_creltpInBody(pzBody);
    }
    return 0;
}

int ax_RecoverIllegalVertexCodAll(int iType)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), RecoverBody, 0, iType);
}
