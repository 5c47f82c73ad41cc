#include "vuq_cleaner/healing_driver/vertices_edges/ax_hlega2.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_MarkRemovableEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHealAl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <set>

namespace {

// A face that the healing itself built keeps its place even without loops.
enum : int { FACE_CREATED_BY_HEALING = 3 };

// The trimmed surface of each modified surface goes into the id set.
int st_SurfaceModifyCallBack(AX_ELEMENT* pzSurface, void* pUserData)
{
    static const char* const acName = "st_SurfaceModifyCallBack";
    return KXU_GUARD_RC(acName, 99, [&] {
        auto* pSet = static_cast<std::set<int32_t>*>(pUserData);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0)
            return ax_Fail(acName, 11, "ax_GetSurfTSur");
        if (pzTSur == nullptr || pSet == nullptr)
            return 0;
        int32_t iId = -1;
        if (ax_getidx(pzTSur, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        pSet->insert(iId);
        return 0;
    });
}

// Cylinders, cones and spheres closed or periodic in one direction.
int st_IsSeamTarget(const double adTol[3], AX_ELEMENT* pzTSur, bool* pbTarget)
{
    static const char* const acName = "st_IsSeamTarget";
    *pbTarget = false;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iForm = -1;
    if (ac_GetNbfType(pzSurface, &iForm) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    if (iForm != 2 && iForm != 3 && iForm != 4)
        return 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 13, "ax_GetTolByIndex");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 14, "gm_CheckNbfOpnCls");
    *pbTarget = iU == 1 || iU == 2 || iV == 1 || iV == 2;
    return 0;
}

// Ids in ascending order; a trimmed surface no longer in the body is
// skipped.
int st_AdjustSeamOfClosedAnalyticSurfaceModifiedInHealing(const double adTol[3], AX_ELEMENT* pzBody,
                                                          const std::set<int32_t>& setTSurId)
{
    static const char* const acName = "st_AdjustSeamOfClosedAnalyticSurfaceModifiedInHealing";
    return KXU_GUARD_RC(acName, 12, [&] {
        for (int32_t iId : setTSurId) {
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), AX_TYPE_TSUR, iId, &pzTSur) != 0 ||
                pzTSur == nullptr) {
                erClear();
                continue;
            }
            bool bTarget = false;
            if (st_IsSeamTarget(adTol, pzTSur, &bTarget) != 0) {
                ax_Warn(acName, 11, "st_IsSeamTarget");
                continue;
            }
            if (bTarget && ax_AdjustSeamOfRevSrf(&pzTSur) != 0)
                ax_Warn(acName, 12, "ax_AdjustSeamOfRevSrf");
        }
        return 0;
    });
}

int st_RemoveMarkedEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_RemoveMarkedEdge";
    int bMarked = 0;
    if (ax_EdgeIsMarkedRemovable(pzEdge, &bMarked) != 0)
        return ax_Fail(acName, 11, "ax_EdgeIsMarkedRemovable");
    if (bMarked != 1)
        return 0;
    if (ax_RemoveEdgeAndMergeVertex(0, &pzEdge) != 0)
        return ax_Fail(acName, 12, "ax_RemoveEdgeAndMergeVertex");
    return 0;
}

int st_DeleteEmptyFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_DeleteEmptyFace";
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceCreateStatus");
    if (iStatus == FACE_CREATED_BY_HEALING)
        return 0;
    int nLoop = 0;
    if (ax_gnlpfc(pzFace, &nLoop) != 0)
        return ax_Fail(acName, 12, "ax_gnlpfc");
    if (nLoop > 0)
        return 0;
    if (ax_dlfcal(0, pzFace) != 0)
        return ax_Fail(acName, 13, "ax_dlfcal");
    return 0;
}

// The temporary edges the healing marked removable and the faces left
// without a loop.
int st_RemoveShortCurves(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveShortCurves";
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_EDGE, st_RemoveMarkedEdge, 0) != 0)
        return ax_Fail(acName, 11, "st_RemoveMarkedEdge");
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_FACE, st_DeleteEmptyFace, 0) != 0)
        return ax_Fail(acName, 12, "st_DeleteEmptyFace");
    return 0;
}

}  // namespace

int ax_HealEdgeOnFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_HealEdgeOnFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetModelCalcTolerances");
        std::set<int32_t> setTSurId;
        {
            vuq::KacElementModifyCallBack zCallBack;
            zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_SurfaceModifyCallBack, &setTSurId);
            if (mkHealAl(adTol, static_cast<_AX_BODY*>(pzBody), 1) != 0)
                return ax_Fail(acName, 11, "mkHealAl");
        }
        if (st_AdjustSeamOfClosedAnalyticSurfaceModifiedInHealing(adTol, pzBody, setTSurId) != 0)
            return ax_Fail(acName, 12, "st_AdjustSeamOfClosedAnalyticSurfaceModifiedInHealing");
        if (st_RemoveShortCurves(pzBody) != 0)
            return ax_Fail(acName, 13, "st_RemoveShortCurves");
        return 0;
    });
}

int ax_hlega2()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_HealEdgeOnFaceInBody, 0);
}
