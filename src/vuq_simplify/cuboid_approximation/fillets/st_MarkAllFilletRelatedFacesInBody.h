// Enters every fillet face (1) and face with a related fillet-corner attribute (2) under its index.
#ifndef ST_MARKALLFILLETRELATEDFACESINBODY_H
#define ST_MARKALLFILLETRELATEDFACESINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Marks every face of the body that has a fillet-face attribute with 1, or
// else a fillet-corner attribute with 2, and enters it in the map under
// its index. A face whose mark fails is logged and the others go on. 0;
// 99 (logged).
int st_MarkAllFilletRelatedFacesInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                       ST_FILLET_RELATION_MAP* pmapFilletMark);

#endif
