/*
 * Gathers the elements of one list whose use list is empty, for a single body or for every body of
 * the current model. The body walk reads the whole list into one kernel block and filters it
 * there; the model walk calls it body by body, collects the results in a vector and copies them
 * into one new block. A block handed out belongs to the caller, who frees it with ax_free. Passing
 * a null array pointer asks for the count alone.
 */
#include "vuq_element/conversion/st_CollectIsolated.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

enum : int { ST_RC_LIST = 1, ST_RC_NULL = 2, ST_RC_USE = 11 };

// A block of the kernel allocator, freed on every way out unless released.
struct st_Block {
    AX_ELEMENT** ppElement = nullptr;
    // ax_free takes the address of a void pointer, hence the local copy of the typed one.
    ~st_Block()
    {
        void* pv = ppElement;
        ax_free(&pv);
    }
    // Clearing the member is what keeps the destructor from freeing a block the caller now owns.
    AX_ELEMENT** Release()
    {
        AX_ELEMENT** pp = ppElement;
        ppElement = nullptr;
        return pp;
    }
};

} // namespace

int st_CollectIsolatedInBody(const char* acName, AX_ELEMENT* pzBody, int iBodyList, int iUseList, int* pnOut,
                             AX_ELEMENT*** ppOut)
{
    if (pnOut == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL pointer");
    *pnOut = 0;
    if (ppOut != nullptr)
        *ppOut = nullptr;
    int nElement = 0;
    st_Block zAll;
    if (ax_GetAllElement(pzBody, iBodyList, &nElement, &zAll.ppElement) != 0)
        return ax_Fail(acName, ST_RC_LIST, "ax_GetAllElement");
    // Kept in place: the isolated ones move to the front of the same block.
    int nIsolated = 0;
    // The write index never passes the read index, so no unread entry is overwritten. With a, b, c
    // where only b is used, a stays in slot 0, c moves to slot 1 and the count is 2.
    for (int i = 0; i < nElement; ++i) {
        AX_ELEMENT* pzUse = nullptr;
        if (ax_GetFirstElement(zAll.ppElement[i], iUseList, &pzUse) != 0)
            return ax_Fail(acName, ST_RC_USE, "ax_GetFirstElement");
        if (pzUse == nullptr)
            zAll.ppElement[nIsolated++] = zAll.ppElement[i];
    }
    *pnOut = nIsolated;
    // With nothing isolated the block is not released, so the caller gets a null array with a
    // count of 0.
    if (ppOut != nullptr && nIsolated > 0)
        *ppOut = zAll.Release();
    return 0;
}

int st_CollectIsolatedInModel(const char* acName, int iBodyList, int iUseList, int* pnOut, AX_ELEMENT*** ppOut)
{
    if (pnOut == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL pointer");
    *pnOut = 0;
    if (ppOut != nullptr)
        *ppOut = nullptr;
    st_Block zBodies;
    int nBody = 0;
    if (ax_GetAllElement(ax_GetModel(), AX_LIST_MODEL_BODY, &nBody, &zBodies.ppElement) != 0)
        return ax_Fail(acName, ST_RC_LIST, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzIsolated;
    for (int i = 0; i < nBody; ++i) {
        int n = 0;
        st_Block zOne;
        if (st_CollectIsolatedInBody(acName, zBodies.ppElement[i], iBodyList, iUseList, &n, &zOne.ppElement) != 0)
            return ax_Fail(acName, ST_RC_USE, "st_CollectIsolatedInBody");
        // The pointers must be copied here, because zOne frees its block at the end of each pass.
        if (zOne.ppElement != nullptr)
            vpzIsolated.insert(vpzIsolated.end(), zOne.ppElement, zOne.ppElement + n);
    }
    // The vector's memory cannot be given away, as the caller frees with ax_free. The count is set
    // only after this copy, so a failed allocation still reports 0 and null.
    if (ppOut != nullptr && !vpzIsolated.empty()) {
        void* pv = nullptr;
        if (ax_calloc(vpzIsolated.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, ST_RC_LIST, "ax_calloc");
        std::copy(vpzIsolated.begin(), vpzIsolated.end(), static_cast<AX_ELEMENT**>(pv));
        *ppOut = static_cast<AX_ELEMENT**>(pv);
    }
    *pnOut = static_cast<int>(vpzIsolated.size());
    return 0;
}
