// The walks behind the for-all operations, shared by every list
// implementation: the live ring over the interface's own operations, the
// snapshot table and the snapshot table with re-checking.
#ifndef KLI_LIST_WALK_H
#define KLI_LIST_WALK_H

#include "vuq_list/KliListInterface.h"

#include <cstdint>
#include <functional>

namespace vuq {

// The arguments every walk hands to each step.
struct KliWalkArgs {
    AX_ELEMENT* pParent;
    int iLoadedOnly;
    AX_LIST_VISITOR_WITH_DATA pfVisitor;
    int iErrorMode;
    int64_t lUserData;
    int iFrom;
    int iTo;
    bool IsProgressActive() const { return 0 <= iFrom && iFrom < iTo; }
};

// From pFirst, one step for each element until a step answers non-zero,
// fnNext (0, or a failure code it has logged) fails, or the next element is
// the first again or null; progress ends at "to" after the last element, and
// the model's current body is put back.
int kliWalkRing(AX_ELEMENT* pFirst, int iListType, int nCount, const KliWalkArgs& a,
                const std::function<int(AX_ELEMENT*, AX_ELEMENT**)>& fnNext);
int kliWalkLiveRing(KliListInterface& rList, const KliWalkArgs& a);
int kliWalkTable(KliListInterface& rList, const KliWalkArgs& a);
int kliWalkTableCheck(KliListInterface& rList, const KliWalkArgs& a);

// The progress value of step iIndex of nCount within (from, to): from (at
// least 0) + (to, 100 when negative, - from) x index / count, truncated; the
// ratio is 1 for a count of 0 or less.
int kliProgressValueOfList(int iIndex, int nCount, int iFrom, int iTo);

// The vertex-edge use of the vertex whose edge has the id and, unless the
// recorded connection is -1 (not known), whose connection number is the
// recorded one. 0 found, 2 not found (null), 1 null output, else the code of
// a failing look-up (logged).
int st_CheckVteIdInVtx(AX_ELEMENT* pVertex, int iEdgeId, int iConnection, AX_ELEMENT** ppVxe);
// 1 null use, 2 null output ("NULL pointer").
int st_GetVxeConnection(AX_ELEMENT* pVxe, int* piConnection);

} // namespace vuq

#endif
