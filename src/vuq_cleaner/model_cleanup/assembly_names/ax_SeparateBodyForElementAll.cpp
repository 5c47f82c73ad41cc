/*
 * Splits a version-2 body into one new body per top-level element, for a single body or for the
 * loaded ones. ax_SeparateBodyForElement prepares the body, reads its elements, separates them,
 * promotes attributes if the switch asks for it and may then remove the source. The model-wide
 * entry passes the same work as a callback to st_SeparateEveryLoadedBody and leaves removal to
 * that driver.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForElementAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBody.h"

#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Fits the single-body function to the driver's callback form. The two integers are ignored, and
// the null last argument makes the callee free its array.
int st_SeparateWithoutRemoval(_AX_BODY** ppzBody, int, int, int* pnNew)
{
    return ax_SeparateBodyForElement(ppzBody, 0, pnNew, nullptr);
}

}  // namespace

int ax_SeparateBodyForElement(_AX_BODY** ppzBody, int bRemoveSource, int* pnBody, _AX_BODY*** pppzBody)
{
    static const char* const NAME = "ax_SeparateBodyForElement";
    if (ppzBody == nullptr || *ppzBody == nullptr || pnBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnBody = 0;
    // Cleared before the first step that can fail, so an error return leaves the caller no array
    // to free.
    if (pppzBody != nullptr)
        *pppzBody = nullptr;
    _AX_BODY* pzBody = *ppzBody;
    if (st_PreProcessForSeparateBody(pzBody) != 0)
        return ax_Fail(NAME, 2, "st_PreProcessForSeparateBody");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetBodyData(pzBody, nullptr, &n, nullptr, &ppz) != 0) {
        st_Take(0, ppz);
        return ax_Fail(NAME, 1, "ax_GetBodyData");
    }
    const std::vector<AX_ELEMENT*> vpzElement = st_Take(n, ppz);
    _AX_BODY** ppzNew = nullptr;
    // ppzNew is captured by reference, so the array allocated later is the one freed.
    const auto free = [&] {
        void* pv = ppzNew;
        ax_free(&pv);
    };
    if (st_SeparateBodyForElement(pzBody, static_cast<int>(vpzElement.size()), vpzElement.data(), &ppzNew) != 0) {
        free();
        return ax_Fail(NAME, 11, "st_SeparateBodyForElement");
    }
    int iPromote = 0;
    ax_GetSwitch(AX_SW_PROMOTE_ATTRIBUTE, &iPromote);
    // New body i belongs to element i, so the element count also bounds ppzNew.
    if (iPromote != 0)
        for (size_t i = 0; i < vpzElement.size(); ++i)
            if (ax_PromoteVolumeRelatedAttrToBodyRelated(reinterpret_cast<AX_ELEMENT*>(ppzNew[i])) != 0) {
                free();
                return ax_Fail(NAME, 12, "ax_PromoteVolumeRelatedAttrToBodyRelated");
            }
    // A body without elements is kept, and the call returns 0 with a count of 0.
    if (bRemoveSource != 0 && !vpzElement.empty())
        if (const int iRc = st_RemoveOriginalBody(ppzBody))
            ax_ErrorClear(NAME, iRc, "st_RemoveOriginalBody", __FILE__, __LINE__);
    *pnBody = static_cast<int>(vpzElement.size());
    if (pppzBody != nullptr)
        *pppzBody = ppzNew;
    else
        free();
    return 0;
}

int ax_SeparateBodyForElementAll()
{
    return st_SeparateEveryLoadedBody(st_SeparateWithoutRemoval, 0, 0);
}
