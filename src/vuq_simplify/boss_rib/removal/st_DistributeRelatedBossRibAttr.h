// Handing the attributes that named an old face over to a new face that
// replaces it (or part of it): for each face across the new face's
// uv-curves (other than the new and the old face) that is not excluded, the
// attributes of its features that name the old face (see
// st_CollectAttribute2Replace) get the new face in its place: general
// steps, groove bottoms, boss faces and rib spines; other types are left
// alone. Each attribute handed over is cleared (its first occurrence set
// to null) in *pvAttr. A neighbour that cannot be found or read, or a
// replacement that fails, is logged and the work goes on.
#ifndef ST_DISTRIBUTE_RELATED_BOSS_RIB_ATTR_H
#define ST_DISTRIBUTE_RELATED_BOSS_RIB_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// 0; 99 (logged).
int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, const st_ElementIdSet& setExcluded,
                                    std::vector<AX_ELEMENT*>* pvAttr);
// One excluded face; the result of the set form.
int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, AX_ELEMENT* pzExcluded,
                                    std::vector<AX_ELEMENT*>* pvAttr);

#endif
