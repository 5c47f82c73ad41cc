// Attributes of the new face's neighbours (outside the excluded faces)
// that name the old face take the new face instead; each one handed over
// is cleared in *pvAttr. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_DISTRIBUTE_RELATED_BOSS_RIB_ATTR_H
#define ST_DISTRIBUTE_RELATED_BOSS_RIB_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, const st_ElementIdSet& setExcluded,
    std::vector<AX_ELEMENT*>* pvAttr);
// One excluded face; the result of the set form.
int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, AX_ELEMENT* pzExcluded,
    std::vector<AX_ELEMENT*>* pvAttr);

#endif
