/*
 * Creates, links and releases seam infos and the lists that hold them. A list owns its infos, and
 * each info owns its curve, so freeing the list frees both. Pulling an info takes it out of that
 * ownership and either hands it to the caller or frees it.
 */
#include "vuq_seam/sm_SeamInfo.h"

#include "vuq_seam/sm_LinkedList.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <cstdlib>

namespace {
const char* const INVALID = "argument is invalid !";
}

int sm_AllocSeamInfo(SM_SEAM_INFO** ppzInfo)
{
    static const char* const NAME = "sm_AllocSeamInfo";
    if (ppzInfo == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    // The target must be null on entry, so an info still held there is not overwritten and lost.
    if (*ppzInfo != nullptr)
        return ax_Fail(NAME, 20, INVALID);
    auto* p = static_cast<SM_SEAM_INFO*>(calloc(1, sizeof(SM_SEAM_INFO)));
    if (p == nullptr)
        return ax_Fail(NAME, 30, "can't allocate !");
    // calloc has set everything else to zero; these get -1 because 0 can be a real parameter or
    // flag value.
    p->dStartParam = -1.0;
    p->dEndParam = -1.0;
    p->iForwardBoundaryFlag = -1;
    p->iBackwardBoundaryFlag = -1;
    *ppzInfo = p;
    return 0;
}

int sm_AllocSeamInfoList(SM_SEAM_INFO_LIST** ppzList)
{
    static const char* const NAME = "sm_AllocSeamInfoList";
    if (ppzList == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    if (*ppzList != nullptr)
        return ax_Fail(NAME, 20, INVALID);
    auto* p = static_cast<SM_SEAM_INFO_LIST*>(calloc(1, sizeof(SM_SEAM_INFO_LIST)));
    if (p == nullptr)
        return ax_Fail(NAME, 30, "can't allocate !");
    *ppzList = p;
    return 0;
}

int sm_AppendSeamInfo(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO* pzInfo)
{
    if (pzList == nullptr || pzInfo == nullptr)
        return ax_Fail("sm_AppendSeamInfo", 10, INVALID);
    sm_list::Append(pzList, pzInfo);
    return 0;
}

int sm_AppendSeamInfoList(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO_LIST* pzOther)
{
    if (pzList == nullptr || pzOther == nullptr || pzList == pzOther)
        return ax_Fail("sm_AppendSeamInfoList", 10, INVALID);
    sm_list::Splice(pzList, pzOther);
    return 0;
}

// Only the curve goes with the info. Linked seams, vertices and edges are left alone, so links
// from other infos to this one must not be followed afterwards.
static int FreeSeamInfo(SM_SEAM_INFO* pzInfo)
{
    const int iRc = nwFreNbs(&pzInfo->pzCurve);
    free(pzInfo);
    return iRc;
}

int sm_PullSeamInfo(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO* pzInfo, SM_SEAM_INFO** ppzOut)
{
    static const char* const NAME = "sm_PullSeamInfo";
    if (pzList == nullptr || pzInfo == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    // Unlinking rewrites neighbour pointers, so membership in this very list is checked first.
    if (!sm_list::Contains(pzList, pzInfo))
        return ax_Fail(NAME, 20, INVALID);
    sm_list::Unlink(pzList, pzInfo);
    if (ppzOut != nullptr) {
        *ppzOut = pzInfo;
        return 0;
    }
    // On code 30 the info is already unlinked and freed, so the caller must not use it again.
    if (FreeSeamInfo(pzInfo) != 0)
        return ax_Fail(NAME, 30, "nwFreNbs");
    return 0;
}

int freeSeamInfoList(SM_SEAM_INFO_LIST** ppzList)
{
    if (ppzList == nullptr || *ppzList == nullptr)
        return 0;
    int iRc = 0;
    SM_SEAM_INFO* p = (*ppzList)->pzFirst;
    while (p != nullptr) {
        // Read before the info is freed, as its memory is gone afterwards.
        SM_SEAM_INFO* pzNext = p->pzNext;
        // A failure does not stop the loop: the remaining infos are still freed, and only the
        // first failure is logged and returned.
        if (FreeSeamInfo(p) != 0 && iRc == 0)
            iRc = ax_Fail("freeSeamInfoList", 100, "nwFreNbs");
        p = pzNext;
    }
    free(*ppzList);
    *ppzList = nullptr;
    return iRc;
}
