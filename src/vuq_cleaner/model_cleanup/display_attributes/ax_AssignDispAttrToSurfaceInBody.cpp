#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToSurfaceInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_MaterialMix.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_NoColor.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

namespace {

enum : int { ST_FLAG_COLOR = 0x1, ST_FLAG_OVERWRITE = 0x10 };
const int ST_FACE_COLOR = 4;
const int ST_SURFACE_COLOR = 5;

struct StAssign {
    int32_t iCadId;
    int iFlags;
};

int st_AssignColorForSurface(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const StAssign& z)
{
    static const char* const acName = "st_AssignColorForSurface";
    AX_ELEMENT* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
        return st_StepFail(acName, 1, iRc, "ax_GetTSurSurface");
    int iFaceColor = -1;
    int iSurfColor = -1;
    if (const int iRc = ax_GetFaceDispAttr(pzFace, ST_FACE_COLOR, &iFaceColor))
        return st_StepFail(acName, 2, iRc, "ax_GetFaceDispAttr");
    if (const int iRc = ax_GetSurfDispAttr(pzSurface, ST_SURFACE_COLOR, &iSurfColor))
        return st_StepFail(acName, 3, iRc, "ax_GetSurfDispAttr");
    const bool bSurfHas = !st_IsNoColor(z.iCadId, iSurfColor);
    if ((z.iFlags & ST_FLAG_OVERWRITE) == 0 && bSurfHas)
        return 0;
    if (st_IsNoColor(z.iCadId, iFaceColor)) {
        if (bSurfHas)
            return 0;
        if (const int iRc = ax_AssignDefaultColorToSurface(pzTSur))
            return st_StepFail(acName, 4, iRc, "ax_AssignDefaultColorToSurface");
        return 0;
    }
    AX_MATERIAL_COLOR zFace{};
    int bFace = 0;
    if (const int iRc = ax_GetFaceMaterialColor(pzFace, &zFace, &bFace))
        return st_StepFail(acName, 5, iRc, "ax_GetFaceMaterialColor");
    if (bFace == 0) {
        if (const int iRc = ax_SetSurfDispAttr(pzSurface, ST_SURFACE_COLOR, iFaceColor))
            return st_StepFail(acName, 6, iRc, "ax_SetSurfDispAttr");
        return 0;
    }
    AX_MATERIAL_COLOR zSurf{};
    int bSurf = 0;
    if (const int iRc = ax_GetSurfMaterialColor(pzSurface, &zSurf, &bSurf))
        return st_StepFail(acName, 7, iRc, "ax_GetSurfMaterialColor");
    AX_MATERIAL_COLOR zNew{};
    if (const int iRc = st_TakeRgb(zFace, bSurf != 0 ? &zSurf : nullptr, &zNew))
        return st_StepFail(acName, 8, iRc, "ax_ConvertMaterialColorToRgb");
    if (const int iRc = ax_SetSurfMaterialColor(pzSurface, &zNew))
        return st_StepFail(acName, 9, iRc, "ax_SetSurfMaterialColor");
    return 0;
}

int st_AssignTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    const StAssign& z = *reinterpret_cast<const StAssign*>(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace))
        return st_StepFail("st_AssignDispAttrToSurface", 11, iRc, "ax_GetTSurFirstFace");
    if (pzFace == nullptr || (z.iFlags & ST_FLAG_COLOR) == 0)
        return 0;
    if (const int iRc = st_AssignColorForSurface(pzFace, pzTSur, z))
        return st_StepFail("st_AssignDispAttrToSurface", 12, iRc, "st_AssignColorForSurface");
    return 0;
}

}  // namespace

int ax_AssignDispAttrToSurfaceInBody(AX_ELEMENT* pzBody, int iFlags)
{
    static const char* const acName = "ax_AssignDispAttrToSurfaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StAssign z{0, iFlags};
        if (const int iRc = ax_GetModelOrgCadId(ax_GetModel(), &z.iCadId))
            return st_StepFail(acName, 1, iRc, "ax_GetModelOrgCadId");
        if (const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_TSUR, st_AssignTSur, AX_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(&z)))
            return st_StepFail(acName, 2, iRc, "ax_DoForAllWithData");
        return 0;
    });
}

int ax_AssignDispAttrToSurfaceAll(int iFlags)
{
    return st_ForEachLoadedBodyWith<ax_AssignDispAttrToSurfaceInBody>(iFlags);
}
