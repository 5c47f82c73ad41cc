/*
 * Creates, links, sorts and frees the intersect infos of one iso curve. Infos are allocated singly
 * with neutral values and belong to the caller until a list takes them; from then on the list
 * frees them, unless one is pulled out again. Null arguments are refused before anything is
 * linked, so after a failed call the caller still owns its info.
 */
#include "vuq_seam/sm_IntersectInfo.h"

#include "vuq_seam/sm_LinkedList.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdlib>

namespace {
const char* const INVALID = "argument is invalid !";
}

int sm_AllocIntersectInfo(SM_INTERSECT_INFO** ppzInfo)
{
    static const char* const NAME = "sm_AllocIntersectInfo";
    if (ppzInfo == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    // The target must be null on entry, so a pointer that still holds an info is not overwritten
    // and lost.
    if (*ppzInfo != nullptr)
        return ax_Fail(NAME, 20, INVALID);
    auto* p = static_cast<SM_INTERSECT_INFO*>(calloc(1, sizeof(SM_INTERSECT_INFO)));
    if (p == nullptr)
        return ax_Fail(NAME, 30, "can't allocate !");
    p->dParam = -1.0;
    p->adPoint[0] = p->adPoint[1] = p->adPoint[2] = -1.0;
    p->iTypeBefore = p->iTypeAfter = SM_CONNECT_UNKNOWN;
    p->iKind = SM_KIND_UNSET;
    p->iSideBefore = p->iSideAfter = SM_SIDE_UNKNOWN;
    *ppzInfo = p;
    return 0;
}

int allocIntersectInfoList(int iDirection, SM_INTERSECT_INFO_LIST** ppzList)
{
    static const char* const NAME = "allocIntersectInfoList";
    if (ppzList == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    if (*ppzList != nullptr)
        return ax_Fail(NAME, 20, INVALID);
    auto* p = static_cast<SM_INTERSECT_INFO_LIST*>(calloc(1, sizeof(SM_INTERSECT_INFO_LIST)));
    if (p == nullptr)
        return ax_Fail(NAME, 110, "can't allocate !");
    p->iDirection = iDirection;
    *ppzList = p;
    return 0;
}

int sm_AppendIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo)
{
    if (pzList == nullptr || pzInfo == nullptr)
        return ax_Fail("sm_AppendIntersectInfo", 10, INVALID);
    sm_list::Append(pzList, pzInfo);
    return 0;
}

int appendIntersectInfoList(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO_LIST* pzOther)
{
    // A list cannot be spliced into itself, as its chain would then run in a circle.
    if (pzList == nullptr || pzOther == nullptr || pzList == pzOther)
        return ax_Fail("appendIntersectInfoList", 10, INVALID);
    sm_list::Splice(pzList, pzOther);
    return 0;
}

int sm_InsertIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo)
{
    static const char* const NAME = "sm_InsertIntersectInfo";
    if (pzList == nullptr || pzInfo == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    // Relies on the list being sorted already, which plain appending does not ensure. The strict
    // comparison puts equal parameters behind the ones present: 0.5 put into 0.2, 0.5, 0.8 lands
    // third.
    for (SM_INTERSECT_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        if (p->dParam > pzInfo->dParam) {
            sm_list::InsertBefore(pzList, p, pzInfo);
            return 0;
        }
    }
    if (sm_AppendIntersectInfo(pzList, pzInfo) != 0)
        return ax_Fail(NAME, 100, "sm_AppendIntersectInfo");
    return 0;
}

int sm_PullIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo, SM_INTERSECT_INFO** ppzOut)
{
    static const char* const NAME = "sm_PullIntersectInfo";
    if (pzList == nullptr || pzInfo == nullptr)
        return ax_Fail(NAME, 10, INVALID);
    // An info from another list is refused here, before any links are touched.
    if (!sm_list::Contains(pzList, pzInfo))
        return ax_Fail(NAME, 100, INVALID);
    sm_list::Unlink(pzList, pzInfo);
    // With an output pointer the caller becomes the owner; without one the info is freed, and the
    // pointer passed in must not be used again.
    if (ppzOut != nullptr)
        *ppzOut = pzInfo;
    else
        free(pzInfo);
    return 0;
}

int sm_FreeIntersectInfoList(SM_INTERSECT_INFO_LIST** ppzList)
{
    if (ppzList == nullptr || *ppzList == nullptr)
        return 0;
    SM_INTERSECT_INFO* p = (*ppzList)->pzFirst;
    while (p != nullptr) {
        // The successor is read before the node is freed, since its link is gone afterwards.
        SM_INTERSECT_INFO* pzNext = p->pzNext;
        free(p);
        p = pzNext;
    }
    free(*ppzList);
    *ppzList = nullptr;
    return 0;
}
