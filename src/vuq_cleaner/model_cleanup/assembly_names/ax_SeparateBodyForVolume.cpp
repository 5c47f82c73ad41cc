/*
 * Splits a version-2 body flat, giving each volume a body of its own. st_VolumesToSeparate checks
 * the arguments, finds the volumes and tells whether the body is one volume only; such a body is
 * just renamed. Otherwise st_SeparateBodyForElement makes the bodies, and a loop then brings over
 * what belongs to the source as a whole. The source is not removed here.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolume.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const int ST_NAME_SIZE = 80;

// The array goes to the caller when asked for, else it is freed.
void st_HandOut(_AX_BODY** ppzNew, _AX_BODY*** pppzBody)
{
    // Ownership ends here in both branches, so ppzNew must not be used after the call.
    if (pppzBody != nullptr) {
        *pppzBody = ppzNew;
        return;
    }
    void* pv = ppzNew;
    ax_free(&pv);
}

}  // namespace

int ax_SeparateBodyForVolume(_AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody)
{
    static const char* const NAME = "ax_SeparateBodyForVolume";
    int bSingle = 0;
    std::vector<AX_ELEMENT*> vpzVolume;
    if (const int iRc = st_VolumesToSeparate(NAME, pzBody, pnBody, pppzBody, &bSingle, &vpzVolume))
        return iRc;
    if (vpzVolume.empty())
        return 0;
    if (bSingle != 0) {
        // The flag and the list come from the same inspection and must agree before element 0 is
        // used.
        if (vpzVolume.size() != 1)
            return ax_Fail(NAME, 12, "invalid count of volumes");
        char acName[ST_NAME_SIZE] = {0};
        if (st_GetVolumeNameOrEmpty(vpzVolume[0], acName) != 0)
            return ax_Fail(NAME, 13, "ax_GetVolName");
        // A volume without name leaves the body's own name in place.
        if (acName[0] != '\0' && ax_SetBodyName(pzBody, acName) != 0)
            return ax_Fail(NAME, 14, "ax_SetBodyName");
        return 0;
    }
    _AX_BODY** ppzNew = nullptr;
    const int iSeparate =
        st_SeparateBodyForElement(pzBody, static_cast<int>(vpzVolume.size()), vpzVolume.data(), &ppzNew);
    if (iSeparate != 0) {
        // Passing null frees the array even when the caller asked for it.
        st_HandOut(ppzNew, nullptr);
        return ax_Fail(NAME, 21, "st_SeparateBodyForElement");
    }
    int iPromote = 0;
    ax_GetSwitch(AX_SW_PROMOTE_ATTRIBUTE, &iPromote);
    for (size_t i = 0; i < vpzVolume.size(); ++i) {
        _AX_BODY* pzNew = ppzNew[i];
        int iCode = 0;
        const char* acCallee = nullptr;
        // The part properties bring the source's name along: the volume's
        // name is put back after them.
        char acName[ST_NAME_SIZE] = {0};
        // The first failing step ends the chain and sets code and callee together. For a new body
        // "V0" from source "src", the name is read before the property copy and written after it,
        // so it stays "V0".
        if (ax_GetBodyName(pzNew, acName) != 0)
            iCode = 31, acCallee = "ax_GetBodyName";
        else if (ax_CopyComponentPropertiesOfAsmOrBody(reinterpret_cast<AX_ELEMENT*>(pzBody),
                                                       reinterpret_cast<AX_ELEMENT*>(pzNew)) != 0)
            iCode = 32, acCallee = "ax_CopyComponentPropertiesOfAsmOrBody";
        else if (ax_SetBodyName(pzNew, acName) != 0)
            iCode = 33, acCallee = "ax_SetBodyName";
        else if (st_CopyUserAttributesInBody(pzBody, pzNew) != 0)
            iCode = 34, acCallee = "st_CopyUserAttributesInBody";
        else if (iPromote != 0 && ax_PromoteVolumeRelatedAttrToBodyRelated(reinterpret_cast<AX_ELEMENT*>(pzNew)) != 0)
            iCode = 35, acCallee = "ax_PromoteVolumeRelatedAttrToBodyRelated";
        // A failure for one body gives up the whole array; *pnBody receives the count only after
        // the loop has finished for every volume.
        if (iCode != 0) {
            st_HandOut(ppzNew, nullptr);
            return ax_Fail(NAME, iCode, acCallee);
        }
    }
    *pnBody = static_cast<int>(vpzVolume.size());
    st_HandOut(ppzNew, pppzBody);
    return 0;
}
