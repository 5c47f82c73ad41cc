/*
 * Gives surfaces the colour of a face that lies on them. The walk goes over the trimmed surfaces
 * of the body; st_AssignTSur takes the first face of each, and st_AssignColorForSurface hands that
 * face as source and the surface beneath as target to st_InheritColor. The flags and the CAD id
 * travel in one StAssign whose address is passed through the walk as an int64_t, so it must live
 * until the walk ends.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToSurfaceInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_ColorInheritance.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

namespace {

enum : int { ST_FLAG_COLOR = 0x1, ST_FLAG_OVERWRITE = 0x10 };
// The colour has index 4 on a face but 5 on a surface.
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
    // The face is the source here and is only read, hence the null setters.
    const StColorSide zFace{pzFace, ST_FACE_COLOR, ax_GetFaceDispAttr, "ax_GetFaceDispAttr", ax_GetFaceMaterialColor,
                            "ax_GetFaceMaterialColor", nullptr, nullptr, nullptr, nullptr};
    const StColorSide zSurface{pzSurface,
                               ST_SURFACE_COLOR,
                               ax_GetSurfDispAttr,
                               "ax_GetSurfDispAttr",
                               ax_GetSurfMaterialColor,
                               "ax_GetSurfMaterialColor",
                               ax_SetSurfDispAttr,
                               "ax_SetSurfDispAttr",
                               ax_SetSurfMaterialColor,
                               "ax_SetSurfMaterialColor"};
    // The default is set by way of the trimmed surface, while the inherited colour is written to
    // the surface itself.
    const StColorDefault zDefault{pzTSur, ax_AssignDefaultColorToSurface, "ax_AssignDefaultColorToSurface"};
    return st_InheritColor(acName, 1, zFace, zSurface, zDefault, false, z.iCadId,
                           (z.iFlags & ST_FLAG_OVERWRITE) != 0);
}

int st_AssignTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    const StAssign& z = *reinterpret_cast<const StAssign*>(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace))
        return st_StepFail("st_AssignDispAttrToSurface", 11, iRc, "ax_GetTSurFirstFace");
    // A trimmed surface without a face has no colour to pass on and is no error. Flag 16 without
    // flag 1 ends here too, so it changes nothing.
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
        // Fetched before the walk so that one value serves all trimmed surfaces of the body.
        if (const int iRc = ax_GetModelOrgCadId(ax_GetModel(), &z.iCadId))
            return st_StepFail(acName, 1, iRc, "ax_GetModelOrgCadId");
        // The walk gets a raw address in the integer argument; st_AssignTSur casts it back to the
        // same StAssign type, and both casts must change together.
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
