// May move the faces of other groups of the vector into the current group
// set (*pbMerged 1 then), judged by the target faces of the trial.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_MERGEOTHERFILLETGROUPSIFNEEDED_H
#define ST_MERGEOTHERFILLETGROUPSIFNEEDED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstddef>
#include <vector>

int st_MergeOtherFilletGroupsIfNeeded(const st_ElementIdSet& setTarget, size_t iGroup, std::vector<st_ElementIdSet>* pvGroup,
                                      st_ElementIdSet* psetCurrent, int* pbMerged);

#endif
