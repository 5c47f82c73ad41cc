/*
 * Splits a version-2 body into volume bodies gathered under a new assembly named after it. Volumes
 * are moved first, each into a body that joins the model and is placed by an identity instance;
 * whatever top-level elements remain then go into one group body. After that the assembly gets a
 * new instance for each instance of the source, and attributes are promoted if the switch asks for
 * it. The order matters, since the group is filled from what the volumes leave behind. The source
 * itself is not removed here.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolume2.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBody.h"

#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_CreateBodyForVolume.h"
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const int ST_NAME_SIZE = 80;

// An identity instance of the body, named, under the assembly. 0; 1 the
// instance; 2 attaching it.
int st_PlaceUnder(AX_ELEMENT* pzAssembly, _AX_BODY* pzBody, const char* acName)
{
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzBody), acName, nullptr, &pzInstance) != 0)
        return 1;
    // The caller adds this result to a base code: 34 gives 35 or 36 for a volume body, 43 gives 44
    // or 45 for the group body.
    return ax_AttachAssemblyInstance(pzAssembly, pzInstance) != 0 ? 2 : 0;
}

// The new bodies made so far go to the caller also after a failure (they
// stay in the model); *pnBody counts them.
struct NewBodies {
    // Owns the array, not the bodies in it: the destructor frees only the pointer array, unless
    // HandOut has passed it on.
    _AX_BODY** ppz = nullptr;
    int n = 0;
    void HandOut(int* pnBody, _AX_BODY*** pppzBody)
    {
        *pnBody = n;
        if (pppzBody != nullptr) {
            *pppzBody = ppz;
            // Without this the destructor would free the array the caller has just received.
            ppz = nullptr;
        }
    }
    ~NewBodies()
    {
        void* pv = ppz;
        ax_free(&pv);
    }
};

}  // namespace

int ax_SeparateBodyForVolume2(_AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody)
{
    static const char* const NAME = "ax_SeparateBodyForVolume2";
    int bSingle = 0;
    std::vector<AX_ELEMENT*> vpzVolume;
    if (const int iRc = st_VolumesToSeparate(NAME, pzBody, pnBody, pppzBody, &bSingle, &vpzVolume))
        return iRc;
    if (vpzVolume.empty() || bSingle != 0)
        return 0;
    int nTop = 0;
    // Only the count is wanted, so no element list is requested and there is nothing to free.
    if (ax_GetBodyData(pzBody, nullptr, &nTop, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 21, "ax_GetBodyData");
    // Two volumes and one loose edge give 3 top-level elements against 2 volumes, so a group body
    // is needed and the array gets a third slot.
    const bool bRest = nTop != static_cast<int>(vpzVolume.size());
    NewBodies zNew;
    void* pvNew = nullptr;
    if (ax_calloc(vpzVolume.size() + (bRest ? 1 : 0), sizeof(_AX_BODY*), &pvNew) != 0 || pvNew == nullptr)
        return ax_Fail(NAME, 22, "ax_calloc");
    // From here each return frees the array or hands it out. The two checks that follow return
    // directly, as no body has been made yet.
    zNew.ppz = static_cast<_AX_BODY**>(pvNew);
    char acBody[ST_NAME_SIZE] = {0};
    if (ax_GetBodyName(pzBody, acBody) != 0)
        return ax_Fail(NAME, 23, "ax_GetBodyName");
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_CreateAssembly(-1, 0, nullptr, acBody, &pzAssembly) != 0)
        return ax_Fail(NAME, 24, "ax_CreateAssembly");
    // Used once bodies may exist: the caller learns how many were finished before the failing step
    // and receives them with the error code.
    const auto fail = [&](int iCode, const char* acCallee) {
        zNew.HandOut(pnBody, pppzBody);
        return ax_Fail(NAME, iCode, acCallee);
    };
    for (AX_ELEMENT* pzVolume : vpzVolume) {
        _AX_BODY* pzNew = nullptr;
        if (ax_CreateBodyForVolume(pzVolume, &pzNew) != 0)
            return fail(31, "ax_CreateBodyForVolume");
        if (ax_PushBack(reinterpret_cast<AX_ELEMENT*>(pzNew), reinterpret_cast<AX_ELEMENT*>(ax_GetModel()),
                        AX_LIST_MODEL_BODY) != 0)
            return fail(32, "ax_PushBack");
        // A body is counted only after it has joined the model. Entry i belongs to volume i, which
        // the promotion further down relies on.
        zNew.ppz[zNew.n++] = pzNew;
        char acVolume[ST_NAME_SIZE] = {0};
        if (st_GetVolumeNameOrEmpty(pzVolume, acVolume) != 0)
            return fail(33, "ax_GetVolName");
        // A volume without name leaves the body the name it was made with.
        if (acVolume[0] == '\0' && ax_GetBodyName(pzNew, acVolume) != 0)
            return fail(33, "ax_GetBodyName");
        if (ax_SetBodyName(pzNew, acVolume) != 0)
            return fail(34, "ax_SetBodyName");
        if (const int iPlace = st_PlaceUnder(pzAssembly, pzNew, acVolume))
            return fail(34 + iPlace, iPlace == 1 ? "ax_CreateAssemblyInstance" : "ax_AttachAssemblyInstance");
    }
    if (bRest) {
        int nRest = 0;
        AX_ELEMENT** ppzRest = nullptr;
        // The list is read again rather than kept from the first query, because the volumes now
        // have bodies of their own and only the rest is to go into the group.
        const int iData = ax_GetBodyData(pzBody, nullptr, &nRest, nullptr, &ppzRest);
        const std::vector<AX_ELEMENT*> vpzRest = st_Take(nRest, ppzRest);
        if (iData != 0)
            return fail(41, "ax_GetBodyData");
        _AX_BODY* pzGroup = nullptr;
        if (ax_CreateGroup(-1, static_cast<int>(vpzRest.size()), vpzRest.data(), acBody, &pzGroup) != 0)
            return fail(43, "ax_CreateGroup");
        // The group body follows the volume bodies, at index vpzVolume.size().
        zNew.ppz[zNew.n++] = pzGroup;
        if (const int iPlace = st_PlaceUnder(pzAssembly, pzGroup, acBody))
            return fail(43 + iPlace, iPlace == 1 ? "ax_CreateAssemblyInstance" : "ax_AttachAssemblyInstance");
    }
    int nInstance = 0;
    AX_ELEMENT** ppzInstance = nullptr;
    // The source's instances are collected before any new one is created, so the loop runs over a
    // fixed list.
    const int iList = ax_GetBodyInstances(pzBody, &nInstance, &ppzInstance);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(nInstance, ppzInstance);
    if (iList != 0)
        return fail(51, "ax_GetBodyInstances");
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        AX_ELEMENT* pzCopy = nullptr;
        if (st_CreateNewInstance(pzInstance, pzAssembly, &pzCopy) != 0)
            return fail(52, "st_CreateNewInstance");
    }
    int iPromote = 0;
    ax_GetSwitch(AX_SW_PROMOTE_ATTRIBUTE, &iPromote);
    if (iPromote != 0) {
        // Stops at the volume count, which leaves the group body out.
        for (size_t i = 0; i < vpzVolume.size(); ++i)
            if (ax_PromoteVolumeRelatedAttrToBodyRelated(reinterpret_cast<AX_ELEMENT*>(zNew.ppz[i])) != 0)
                return fail(53, "ax_PromoteVolumeRelatedAttrToBodyRelated");
        // The source's own attributes go to the assembly, which now stands for it as a whole.
        if (ax_PromoteBodyRelatedAttrToAssmRelated(pzAssembly, reinterpret_cast<AX_ELEMENT*>(pzBody)) != 0)
            return fail(54, "ax_PromoteBodyRelatedAttrToAssmRelated");
    }
    // The split is complete by now, so a failure here is logged and the result stays 0.
    if (const int iRc = ax_DeleteIllegalBodyAttributeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)))
        ax_ErrorClear(NAME, iRc, "ax_DeleteIllegalBodyAttributeInBody", __FILE__, __LINE__);
    zNew.HandOut(pnBody, pppzBody);
    return 0;
}
