/*
 * Answers every call with the not-available code; the groups, the current set and the merged flag
 * stay as they were.
 */
#include "vuq_simplify/fillet_removal/st_MergeOtherFilletGroupsIfNeeded.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeOtherFilletGroupsIfNeeded(const st_ElementIdSet& /*setTarget*/, size_t /*iGroup*/, std::vector<st_ElementIdSet>* /*pvGroup*/, st_ElementIdSet* /*psetCurrent*/, int* /*pbMerged*/)
{
    return AX_NOT_AVAILABLE("st_MergeOtherFilletGroupsIfNeeded");
}
