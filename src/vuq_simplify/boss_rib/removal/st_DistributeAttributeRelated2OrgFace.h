// The hand-over from an old face to a new face made in its place
// (st_DistributeRelatedBossRibAttr with the new face excluded), the boss
// and rib attributes of the old face as the list. 0; 99 (logged).
#ifndef ST_DISTRIBUTE_ATTRIBUTE_RELATED_2_ORG_FACE_H
#define ST_DISTRIBUTE_ATTRIBUTE_RELATED_2_ORG_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_DistributeAttributeRelated2OrgFace(AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace);

#endif
