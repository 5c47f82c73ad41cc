/*
 * Copies display attributes from a volume to the faces of a body, with iFlags choosing which of
 * them. The entry point fills one StAssign and hands its address through the list walk to
 * st_AssignFace, which finds the volume and runs the colour, display, layer and transparency steps
 * in that order. The order matters for the last one: it reads the face's material colour, which
 * the colour step may just have written. A face without a volume is left as it is and counts as a
 * success.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToFaceInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_ColorInheritance.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_MaterialMix.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

namespace {

// Bits to be or-ed together: 17 is colour plus overwrite, 34 is hide plus show. Overwrite does
// nothing alone, since it is read only inside the colour step.
enum : int {
    ST_FLAG_COLOR = 0x1,
    ST_FLAG_HIDE = 0x2,
    ST_FLAG_TRANSPARENCY = 0x4,
    ST_FLAG_LAYER = 0x8,
    ST_FLAG_OVERWRITE = 0x10,
    ST_FLAG_SHOW = 0x20,
};
// Display attribute indices.
const int ST_DISPLAY = 1;
// Transparency has index 3 on a volume but 5 on a face, so the two constants must not be swapped;
// colour is 4 on both.
const int ST_VOLUME_TRANSPARENCY = 3;
const int ST_COLOR = 4;
const int ST_FACE_TRANSPARENCY = 5;

// Travels through the walk as an int64_t holding its address, so the object must outlive the walk;
// it sits on the stack of the function that starts it.
struct StAssign {
    int32_t iCadId;
    int iFlags;
};

int st_AssignColorForFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume, const StAssign& z)
{
    // The volume is only read, so its setters are null; the face side below carries getters and
    // setters.
    const StColorSide zVolume{pzVolume, ST_COLOR, ax_GetVolDispAttr, "ax_GetVolDispAttr", ax_GetVolMaterialColor,
                              "ax_GetVolMaterialColor", nullptr, nullptr, nullptr, nullptr};
    const StColorSide zFace{pzFace,
                            ST_COLOR,
                            ax_GetFaceDispAttr,
                            "ax_GetFaceDispAttr",
                            ax_GetFaceMaterialColor,
                            "ax_GetFaceMaterialColor",
                            ax_SetFaceDispAttr,
                            "ax_SetFaceDispAttr",
                            ax_SetFaceMaterialColor,
                            "ax_SetFaceMaterialColor"};
    const StColorDefault zDefault{pzFace, ax_AssignDefaultColorToFace, "ax_AssignDefaultColorToFace"};
    return st_InheritColor("st_AssignColorForFace", 0, zVolume, zFace, zDefault, true, z.iCadId,
                           (z.iFlags & ST_FLAG_OVERWRITE) != 0);
}

// Each flag works in one direction only: hide turns a shown face off under a hidden volume, show
// turns a hidden face on under a shown one. With flags 34 the two cannot clash, because one needs
// iVol == 0 and the other iVol != 0.
int st_AssignDisplayForFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume, int iFlags)
{
    static const char* const acName = "st_AssignDisplayForFace";
    int iVol = 1;
    int iFace = 1;
    if (const int iRc = ax_GetVolDispAttr(pzVolume, ST_DISPLAY, &iVol))
        return st_StepFail(acName, 1, iRc, "ax_GetVolDispAttr");
    if (const int iRc = ax_GetFaceDispAttr(pzFace, ST_DISPLAY, &iFace))
        return st_StepFail(acName, 2, iRc, "ax_GetFaceDispAttr");
    int iNew = iFace;
    if ((iFlags & ST_FLAG_HIDE) != 0 && iVol == 0 && iFace != 0)
        iNew = 0;
    else if ((iFlags & ST_FLAG_SHOW) != 0 && iFace == 0 && iVol != 0)
        iNew = iVol;
    // A face that already agrees with the outcome is not written at all.
    if (iNew != iFace) {
        if (const int iRc = ax_SetFaceDispAttr(pzFace, ST_DISPLAY, iNew))
            return st_StepFail(acName, 3, iRc, "ax_SetFaceDispAttr");
    }
    return 0;
}

// Copies without comparing: the face's own layer is replaced even when the overwrite flag is not
// given.
int st_AssignLayerForFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_AssignLayerForFace";
    int iLayer = 0;
    if (const int iRc = ax_GetVolLayer(pzVolume, &iLayer))
        return st_StepFail(acName, 1, iRc, "ax_GetVolLayer");
    if (const int iRc = ax_SetFaceLayer(pzFace, iLayer))
        return st_StepFail(acName, 2, iRc, "ax_SetFaceLayer");
    return 0;
}

int st_AssignTranspForFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_AssignTranspForFace";
    AX_MATERIAL_COLOR zVol{};
    int bVol = 0;
    if (const int iRc = ax_GetVolMaterialColor(pzVolume, &zVol, &bVol))
        return st_StepFail(acName, 1, iRc, "ax_GetVolMaterialColor");
    // Without a material colour the volume's transparency is its plain attribute 3, written to the
    // face as attribute 5. The face's material colour is not looked at on this path.
    if (bVol == 0) {
        int iTransparency = 0;
        if (const int iRc = ax_GetVolDispAttr(pzVolume, ST_VOLUME_TRANSPARENCY, &iTransparency))
            return st_StepFail(acName, 2, iRc, "ax_GetVolDispAttr");
        if (const int iRc = ax_SetFaceDispAttr(pzFace, ST_FACE_TRANSPARENCY, iTransparency))
            return st_StepFail(acName, 3, iRc, "ax_SetFaceDispAttr");
        return 0;
    }
    AX_MATERIAL_COLOR zFace{};
    int bFace = 0;
    if (const int iRc = ax_GetFaceMaterialColor(pzFace, &zFace, &bFace))
        return st_StepFail(acName, 4, iRc, "ax_GetFaceMaterialColor");
    AX_MATERIAL_COLOR zNew{};
    // The null tells st_TakeAlpha that the face has no material colour, so that the zeros in zFace
    // are not taken for one.
    if (const int iRc = st_TakeAlpha(zVol, bFace != 0 ? &zFace : nullptr, &zNew))
        return st_StepFail(acName, 5, iRc, "ax_ConvertMaterialColorToAlpha");
    if (const int iRc = ax_SetFaceMaterialColor(pzFace, &zNew))
        return st_StepFail(acName, 6, iRc, "ax_SetFaceMaterialColor");
    return 0;
}

// The volume of the face's first face use; null without one.
int st_VolumeOfFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzVolume)
{
    *ppzVolume = nullptr;
    // Climbs from face to face use to shell to volume. A missing link ends the climb with 0 and a
    // null volume, so the caller must test the pointer as well as the code.
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    if (const int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace))
        return iRc;
    if (pzTFace == nullptr)
        return 0;
    if (const int iRc = ax_GetTFaceShell(pzTFace, &pzShell))
        return iRc;
    if (pzShell == nullptr)
        return 0;
    return ax_GetShellVolume(pzShell, ppzVolume);
}

// The first step that fails ends the work on this face, so the attributes after it are not copied;
// those already copied stay.
int st_AssignFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_AssignDispAttrToFace";
    const StAssign& z = *reinterpret_cast<const StAssign*>(lData);
    AX_ELEMENT* pzVolume = nullptr;
    if (const int iRc = st_VolumeOfFace(pzFace, &pzVolume))
        return st_StepFail(acName, 11, iRc, "st_VolumeOfFace");
    if (pzVolume == nullptr)
        return 0;
    if ((z.iFlags & ST_FLAG_COLOR) != 0) {
        if (const int iRc = st_AssignColorForFace(pzFace, pzVolume, z))
            return st_StepFail(acName, 12, iRc, "st_AssignColorForFace");
    }
    if ((z.iFlags & (ST_FLAG_HIDE | ST_FLAG_SHOW)) != 0) {
        if (const int iRc = st_AssignDisplayForFace(pzFace, pzVolume, z.iFlags))
            return st_StepFail(acName, 13, iRc, "st_AssignDisplayForFace");
    }
    if ((z.iFlags & ST_FLAG_LAYER) != 0) {
        if (const int iRc = st_AssignLayerForFace(pzFace, pzVolume))
            return st_StepFail(acName, 14, iRc, "st_AssignLayerForFace");
    }
    if ((z.iFlags & ST_FLAG_TRANSPARENCY) != 0) {
        if (const int iRc = st_AssignTranspForFace(pzFace, pzVolume))
            return st_StepFail(acName, 15, iRc, "st_AssignTranspForFace");
    }
    return 0;
}

}  // namespace

int ax_AssignDispAttrToFaceInBody(AX_ELEMENT* pzBody, int iFlags)
{
    static const char* const acName = "ax_AssignDispAttrToFaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StAssign z{0, iFlags};
        // Read once per body and whatever the flags are, so an unreadable id also stops a run that
        // only copies layers.
        if (const int iRc = ax_GetModelOrgCadId(ax_GetModel(), &z.iCadId))
            return st_StepFail(acName, 1, iRc, "ax_GetModelOrgCadId");
        if (const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_AssignFace, AX_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(&z)))
            return st_StepFail(acName, 2, iRc, "ax_DoForAllWithData");
        return 0;
    });
}

int ax_AssignDispAttrToFaceAll(int iFlags)
{
    return st_ForEachLoadedBodyWith<ax_AssignDispAttrToFaceInBody>(iFlags);
}

int ax_AssignColorToFaceAll()
{
    // Colour without overwrite: a face that has a colour keeps it.
    return ax_AssignDispAttrToFaceAll(1);
}
