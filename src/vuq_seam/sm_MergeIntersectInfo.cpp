/*
 * Reduces a list of boundary meetings to one info per place and works out on which side of the
 * face the curve runs before and after it. The list is emptied group by group: coincident
 * neighbours are pulled out, merged into the first of them, and looked up in a table by their two
 * connection types. The survivor goes to a result list, or is dropped if the curve stays on one
 * side. Finally the results move back into the caller's list record.
 */
#include "vuq_seam/sm_MergeIntersectInfo.h"

#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "sm_MergeIntersectInfo";
const char* const PAIR_ERROR = "Invalid intersection num of pair !";

// Sides as SmSide values, with -1 for unknown. An entry is marked removed where both sides are
// equal, since such a contact does not change the side.
struct Sides {
    signed char before;
    signed char after;
    bool removed;
};

// Rows: type before -1, 0, 1, 2, 3; columns: type after in the same order.
// A crossing gives outside/inside on its two sides; running along the
// boundary leaves the side to the neighbours.
const Sides SIDE_TABLE[5][5] = {
    {{-1, -1, false}, {1, 0, false}, {0, 1, false}, {-1, -1, false}, {-1, -1, false}},   // -1
    {{0, 1, false}, {0, 0, true}, {0, 1, false}, {0, -1, false}, {-1, 1, false}},       // 0
    {{1, 0, false}, {1, 0, false}, {1, 1, true}, {1, -1, false}, {-1, 0, false}},       // 1
    {{-1, -1, false}, {1, -1, false}, {0, -1, false}, {-1, -1, false}, {-1, -1, false}}, // 2
    {{-1, -1, false}, {-1, 0, false}, {-1, 1, false}, {-1, -1, false}, {-1, -1, false}}, // 3
};

bool BothTypesKnown(const SM_INTERSECT_INFO* p)
{
    return p->iTypeBefore != SM_CONNECT_UNKNOWN && p->iTypeAfter != SM_CONNECT_UNKNOWN;
}

// Moves the first info of pzList and those that coincide with it into pzGroup.
int sp_CollectCoincidentPnt(const double adTol[3], SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO_LIST* pzGroup)
{
    // Needs a list that is not empty. The info stays readable after the pull below, because it is
    // handed out and not freed.
    SM_INTERSECT_INFO* pzFirst = pzList->pzFirst;
    bool bKnown = BothTypesKnown(pzFirst);
    SM_INTERSECT_INFO* p = pzFirst->pzNext;
    SM_INTERSECT_INFO* pzOut = nullptr;
    if (sm_PullIntersectInfo(pzList, pzFirst, &pzOut) != 0 || sm_AppendIntersectInfo(pzGroup, pzOut) != 0)
        return 1;
    while (p != nullptr) {
        // The limit is three tolerances until an info in the group knows both its types, then one:
        // with 1e-6, from 3e-6 down to 1e-6. Distances are taken from the first info, so a chain
        // of close points cannot stretch the group.
        const double dLimit = (bKnown ? 1.0 : 3.0) * adTol[0];
        if (sm_Distance(p->adPoint, pzFirst->adPoint) >= dLimit)
            break;
        // Read before the pull, since unlinking clears the links of the record.
        SM_INTERSECT_INFO* pzNext = p->pzNext;
        bKnown = bKnown || BothTypesKnown(p);
        pzOut = nullptr;
        if (sm_PullIntersectInfo(pzList, p, &pzOut) != 0 || sm_AppendIntersectInfo(pzGroup, pzOut) != 0)
            return 1;
        p = pzNext;
    }
    return 0;
}

// Takes over a type only into an empty slot. Two known types are a conflict even when they are
// equal.
int FillType(int* piKept, int iOther)
{
    if (iOther == SM_CONNECT_UNKNOWN)
        return 0;
    if (*piKept != SM_CONNECT_UNKNOWN)
        return 1;
    *piKept = iOther;
    return 0;
}

// Merges a group into its first info; *pbRemove when the merged types cancel.
int sp_MergeCoincidentPnt(SM_INTERSECT_INFO_LIST* pzGroup, bool* pbRemove)
{
    SM_INTERSECT_INFO* pzKept = pzGroup->pzFirst;
    if (pzGroup->nCount > 2)
        return ax_Fail("sp_MergeCoincidentPnt", 110, PAIR_ERROR);
    if (pzGroup->nCount == 2) {
        SM_INTERSECT_INFO* pzOther = pzKept->pzNext;
        if (FillType(&pzKept->iTypeBefore, pzOther->iTypeBefore) != 0 ||
            FillType(&pzKept->iTypeAfter, pzOther->iTypeAfter) != 0)
            return ax_Fail("sp_MergeCoincidentPnt", 120, PAIR_ERROR);
        if (sm_PullIntersectInfo(pzGroup, pzOther, nullptr) != 0)
            return ax_Fail("sp_MergeCoincidentPnt", 130, "sm_PullIntersectInfo");
    }
    // Set for a lone info as well, whatever kind it arrived with.
    pzKept->iKind = SM_KIND_CROSSING;
    *pbRemove = !sp_SetSeamflg(pzKept->iTypeBefore, pzKept->iTypeAfter, &pzKept->iSideBefore, &pzKept->iSideAfter);
    return 0;
}

int Flip(int iSide)
{
    if (iSide == SM_SIDE_INSIDE)
        return SM_SIDE_OUTSIDE;
    if (iSide == SM_SIDE_OUTSIDE)
        return SM_SIDE_INSIDE;
    return iSide;
}

} // namespace

// False only when the two types cancel and the info should go. Types outside -1 to 3 are not an
// error: the info stays, with both sides unknown.
bool sp_SetSeamflg(int iTypeBefore, int iTypeAfter, int* piSideBefore, int* piSideAfter)
{
    *piSideBefore = SM_SIDE_UNKNOWN;
    *piSideAfter = SM_SIDE_UNKNOWN;
    if (iTypeBefore < -1 || iTypeBefore > 3 || iTypeAfter < -1 || iTypeAfter > 3)
        return true;
    // Shifted by one because the types start at -1: before 1 and after 0 pick row 2, column 1,
    // inside then outside.
    const Sides& s = SIDE_TABLE[iTypeBefore + 1][iTypeAfter + 1];
    if (s.removed)
        return false;
    *piSideBefore = s.before;
    *piSideAfter = s.after;
    return true;
}

int sm_MergeIntersectInfo(const double adTol[3], const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST* pzList)
{
    if (adTol == nullptr || pzIso == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 110, "argument is invalid !");
    SmIntersectInfoListHolder result;
    if (allocIntersectInfoList(pzList->iDirection, result.Out()) != 0)
        return ax_Fail(NAME, 140, "allocIntersectInfoList");
    // Each pass takes at least the first info out, so the loop ends. After a failure the caller's
    // list keeps only the infos not yet reached; those already taken are freed with the holders.
    while (pzList->pzFirst != nullptr) {
        SmIntersectInfoListHolder group;
        if (allocIntersectInfoList(pzList->iDirection, group.Out()) != 0)
            return ax_Fail(NAME, 140, "allocIntersectInfoList");
        if (sp_CollectCoincidentPnt(adTol, pzList, group.Get()) != 0)
            return ax_Fail(NAME, 120, "sp_CollectCoincidentPnt");
        bool bRemove = false;
        if (sp_MergeCoincidentPnt(group.Get(), &bRemove) != 0)
            return ax_Fail(NAME, 130, "sp_MergeCoincidentPnt");
        if (bRemove) {
            if (sm_PullIntersectInfo(group.Get(), group.Get()->pzFirst, nullptr) != 0)
                return ax_Fail(NAME, 160, "sm_PullIntersectInfo");
            continue;
        }
        if (appendIntersectInfoList(result.Get(), group.Get()) != 0)
            return ax_Fail(NAME, 150, "appendIntersectInfoList");
    }
    // The table holds the sides for a u list; in a v list inside and outside change places, while
    // unknown sides stay unknown.
    if (pzList->iDirection == SM_ISO_V) {
        for (SM_INTERSECT_INFO* p = result.Get()->pzFirst; p != nullptr; p = p->pzNext) {
            p->iSideBefore = Flip(p->iSideBefore);
            p->iSideAfter = Flip(p->iSideAfter);
        }
    }
    appendIntersectInfoList(pzList, result.Get());
    return 0;
}
