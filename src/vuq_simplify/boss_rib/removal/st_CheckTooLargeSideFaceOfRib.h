// Divides the rib side walls that reach too far beyond the opposite wall;
// the first face set is not read. 0; 99.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_CHECK_TOO_LARGE_SIDE_FACE_OF_RIB_H
#define ST_CHECK_TOO_LARGE_SIDE_FACE_OF_RIB_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <vector>

int st_CheckTooLargeSideFaceOfRib(const std::vector<AX_ELEMENT*>& vRib, const st_ElementIdSet& setUnread,
                                  const st_ElementIdSet& setExcluded, std::multimap<AX_ELEMENT*, AX_ELEMENT*>& mmWall);

#endif
