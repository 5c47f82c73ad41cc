#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"

#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_VTX_PRM_EDGE = 1,
    AX_VTX_PRM_START = 2,
    AX_VTX_PRM_END = 3,
    AX_VTX_PRM_FLAG = 4,
    AX_VTX_PRM_LOOP = 11,
    AX_VTX_PRM_FACE = 12,
    AX_VTX_PRM_GAP_READ = 21,
    AX_VTX_PRM_GAP_COMPUTE = 22,
    AX_VTX_PRM_FAILED = 99,
};
enum : int { AX_MOD_TOLERANCE = 5, AX_MOD_PARAMETER = 11, AX_MOD_SEAM = 12 };

// Codes of the seam adjustment; v codes are the u codes plus 10.
enum : int {
    AX_SEAM_TSUR = 5,
    AX_SEAM_SURFACE = 6,
    AX_SEAM_CLOSEDNESS = 11,
    AX_SEAM_RANGE_START = 21,
    AX_SEAM_RANGE_END = 22,
    AX_SEAM_2D_CURVE = 23,
    AX_SEAM_2D_START = 24,
    AX_SEAM_V_OFFSET = 10,
};

// Closedness of a surface direction: 0 open, 1 closed, 2 periodic.
enum : int { AX_SURF_CLOSED = 1, AX_SURF_PERIODIC = 2 };
// Boundary flags of a uv-curve: the sides of the surface's parameter range.
enum : int {
    AX_BND_V_START = 1,
    AX_BND_V_END = 2,
    AX_BND_U_START = 3,
    AX_BND_U_END = 4,
    AX_BND_OFFSET = 10,
};
enum : int { AX_UVC_GEOMETRY_NURBS = 1 };

bool st_IsOnSide(int iBoundary, int iSide)
{
    return iBoundary == iSide || iBoundary == iSide + AX_BND_OFFSET;
}

// The closedness of both directions; flags not yet determined are decided
// and kept on the surface.
bool st_Closedness(const double adTol[3], const KxmSmartPtr<mox::KxmBrepSurface>& pzSurface, int aiClosed[2])
{
    return gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface->GetGeometryPtr(), &aiClosed[0], &aiClosed[1]) == 0;
}

// Brings one coordinate (0 u, 1 v) of the start parameter to the
// uv-curve's side of the seam of a closed direction.
int st_AdjustCoordinate(const char* acName, const double adTol[3], const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc,
                        const NF_SURFACE* pzSurface, int iCoord, int iBoundary, double adParam[2])
{
    const int iOffset = iCoord == 0 ? 0 : AX_SEAM_V_OFFSET;
    const int iStartSide = iCoord == 0 ? AX_BND_U_START : AX_BND_V_START;
    const int iEndSide = iCoord == 0 ? AX_BND_U_END : AX_BND_V_END;
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    if (st_IsOnSide(iBoundary, iStartSide)) {
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, AX_SEAM_RANGE_START + iOffset, "gm_GetSurfParamRange");
        adParam[iCoord] = adRange[2 * iCoord];
        return 0;
    }
    if (st_IsOnSide(iBoundary, iEndSide)) {
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, AX_SEAM_RANGE_END + iOffset, "gm_GetSurfParamRange");
        adParam[iCoord] = adRange[2 * iCoord + 1];
        return 0;
    }
    if (pzUvc->GetGeometryStatusForVuqInternalUse() != AX_UVC_GEOMETRY_NURBS)
        return 0;
    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzUvc->GetUVGeom();
    const NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : pzUVGeom->GetUVCurveForVuqInternalUse();
    if (pz2D == nullptr)
        return ax_Fail(acName, AX_SEAM_2D_CURVE + iOffset, "ax_GetUvc2DCurveGeometryPtr");
    double adStart[4] = {0.0, 0.0, 0.0, 0.0}, adEnd[4] = {0.0, 0.0, 0.0, 0.0};
    if (gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pz2D), 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, AX_SEAM_2D_START + iOffset, "gm_GetNbcTerminals");
    adParam[iCoord] = adStart[iCoord];
    return 0;
}

int st_AdjustToSeamSide(const double adTol[3], AX_ELEMENT* pzHandle, double adParam[2])
{
    static const char* const acName = "st_AdjustToSeamSide";
    KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzHandle);
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzUvc.IsNull() ? nullptr : pzUvc->GetTSurface();
    if (pzTSur.IsNull())
        return ax_Fail(acName, AX_SEAM_TSUR, "ax_GetUvcTSur");
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    if (pzSurface.IsNull() || pzSurface->GetSurfaceForVuqInternalUse() == nullptr)
        return ax_Fail(acName, AX_SEAM_SURFACE, "ax_GetTSurGeometryPtr");
    int aiClosed[2] = {0, 0};
    if (!st_Closedness(adTol, pzSurface, aiClosed))
        return ax_Fail(acName, AX_SEAM_CLOSEDNESS, "gm_CheckNbfOpnCls");
    const int iBoundary = pzUvc->GetBoundaryForVuqInternalUse();
    const NF_SURFACE* pzGeometry = pzSurface->GetSurfaceForVuqInternalUse();
    for (int iCoord = 0; iCoord < 2; ++iCoord) {
        if (aiClosed[iCoord] != AX_SURF_CLOSED && aiClosed[iCoord] != AX_SURF_PERIODIC)
            continue;
        if (const int iRc = st_AdjustCoordinate(acName, adTol, pzUvc, pzGeometry, iCoord, iBoundary, adParam))
            return iRc;
    }
    return 0;
}

} // namespace

int ax_GetUvcVtxPrm(AX_ELEMENT* pzUvc, int iEndFlag, double adParam[2], double* pdGap)
{
    static const char* const acName = "ax_GetUvcVtxPrm";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_VTX_PRM_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || adParam == nullptr)
            return ax_Fail(acName, AX_VTX_PRM_EDGE, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_VTX_PRM_EDGE, "ax_GetUvcEdge");
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex;
        if (iEndFlag == AX_UVC_START_VERTEX) {
            if ((pzVertex = pzEdge->GetStartVertex()).IsNull())
                return ax_Fail(acName, AX_VTX_PRM_START, "ax_GetEdgeStartVertex");
        } else if (iEndFlag == AX_UVC_END_VERTEX) {
            if ((pzVertex = pzEdge->GetEndVertex()).IsNull())
                return ax_Fail(acName, AX_VTX_PRM_END, "ax_GetEdgeEndVertex");
        } else {
            return ax_Fail(acName, AX_VTX_PRM_FLAG, "Illegal start-end flag");
        }
        KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pz->GetLoop();
        if (pzLoop.IsNull())
            return ax_Fail(acName, AX_VTX_PRM_LOOP, "ax_GetUvcLoop");
        KxmSmartPtr<mox::KxmBrepFace> pzFace = pzLoop->GetFace();
        if (pzFace.IsNull())
            return ax_Fail(acName, AX_VTX_PRM_FACE, "ax_GetLoopFace");

        AX_ELEMENT* pzVertexHandle = vuq::st_HandleOf(pzVertex);
        AX_ELEMENT* pzFaceHandle = vuq::st_HandleOf(pzFace);
        int bFound = 0;
        double dGap = 0.0;
        double adUv[2] = {0.0, 0.0};
        if (ax_GetVertexSurfGap(pzVertexHandle, pzFaceHandle, &bFound, &dGap, adUv) != 0)
            return ax_Fail(acName, AX_VTX_PRM_GAP_READ, "ax_GetVertexSurfGap");
        if (bFound == 0 && ax_SetVertexSurfGap(pzVertexHandle, pzFaceHandle, &dGap, adUv) != 0)
            return ax_Fail(acName, AX_VTX_PRM_GAP_COMPUTE, "ax_SetVertexSurfGap");
        adParam[0] = adUv[0];
        adParam[1] = adUv[1];
        if (pdGap != nullptr)
            *pdGap = dGap;
        return 0;
    });
}

int ax_GetUvcStartVtxPrm(AX_ELEMENT* pzUvc, double adParam[2])
{
    return ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adParam, nullptr);
}

int ax_GetUvcStartVtxPrmMod(AX_ELEMENT* pzUvc, double adParam[2])
{
    static const char* const acName = "ax_GetUvcStartVtxPrmMod";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_VTX_PRM_FAILED), [&] {
        if (adParam == nullptr)
            return ax_Fail(acName, AX_MOD_PARAMETER, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, AX_MOD_TOLERANCE, "ax_GetTol");
        double adUv[2] = {0.0, 0.0};
        if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adUv, nullptr) != 0)
            return ax_Fail(acName, AX_MOD_PARAMETER, "ax_GetUvcVtxPrm");
        if (st_AdjustToSeamSide(adTol, pzUvc, adUv) != 0)
            return ax_Fail(acName, AX_MOD_SEAM, "st_AdjustToSeamSide");
        adParam[0] = adUv[0];
        adParam[1] = adUv[1];
        return 0;
    });
}
