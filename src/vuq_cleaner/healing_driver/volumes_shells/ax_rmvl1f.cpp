/*
 * Removes volumes made of one shell with one face use, after putting the face behind that use into
 * the volume's groups. st_RemoveVolWith1Face decides and acts for one volume; the body function
 * hands it to a walk over the body's volumes, and the model function hands the body function to a
 * walk over the loaded bodies. Checks come first, the group transfer next and the deletion last,
 * so a failed transfer leaves the volume in place.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rmvl1f.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_RemoveVolWith1Face(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveVolWith1Face";
    if (ax_IsOrgVol(pzVolume))
        return 0;
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShells;
    if (ax_GetVolAllShell(pzVolume, &nShell, zShells.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetVolAllShell");
    // A volume with an inner shell has nShell 2 and is kept, even if each shell has just one face
    // use.
    if (nShell != 1 || zShells.Get() == nullptr)
        return 0;
    int nTFace = 0;
    KutAxBlock<AX_ELEMENT*> zTFaces;
    if (ax_GetShellAllTFace(zShells.Get()[0], &nTFace, zTFaces.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetShellAllTFace");
    if (nTFace != 1 || zTFaces.Get() == nullptr)
        return 0;

    int nGroup = 0;
    KutAxBlock<AX_ELEMENT*> zGroups;
    if (ax_GetVolumeAllGroup(pzVolume, &nGroup, zGroups.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetVolumeAllGroup");
    // The groups are read from the volume, so the transfer has to happen before ax_delvlm. A
    // volume without groups skips the face lookup.
    if (nGroup > 0 && zGroups.Get() != nullptr) {
        AX_ELEMENT* pzTFace = zTFaces.Get()[0];
        if (pzTFace == nullptr)
            return ax_Fail(acName, 21, "ax_GetShellAllTFace");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 22, "ax_GetTFaceFace");
        int32_t iFaceId = 0;
        if (ax_getidx(pzFace, &iFaceId) != 0)
            return ax_Fail(acName, 23, "ax_getidx");
        // The face is found by id in the current body: another body's face
        // of the same id must not join the groups.
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetVolBody(pzVolume, &pzBody) != 0)
            return ax_Fail(acName, 31, "ax_GetVolBody");
        // zCurrent lives to the end of this block: it covers the ax_attatr calls and is gone
        // before the deletion.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 31, "ax_SetCurrentBody");
        for (int i = 0; i < nGroup; ++i) {
            // A positive code ends the call. A negative one is tolerated: the error stack is
            // cleared so that it does not count against this volume, and the next group is tried.
            const int iRc = ax_attatr(AX_TYPE_FACE, iFaceId, zGroups.Get()[i], 1);
            if (iRc > 0)
                return ax_Fail(acName, 31, "ax_attatr");
            if (iRc < 0)
                erClear();
        }
    }
    if (ax_delvlm(pzVolume) != 0)
        return ax_Fail(acName, 3, "ax_delvlm");
    return 0;
}

int ax_RemoveVolWith1FaceInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_VOLUME, st_RemoveVolWith1Face, 0, 0, 100);
}

int ax_rmvl1f()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveVolWith1FaceInBody, 0);
}
