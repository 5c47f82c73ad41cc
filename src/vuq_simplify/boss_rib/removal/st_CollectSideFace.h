// The faces that stand beside a face in the features of the attributes
// (groove walls and the opposite level, all faces of a boss, the fringe and
// walls of a rib), added to *psetFace. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_COLLECT_SIDE_FACE_H
#define ST_COLLECT_SIDE_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int st_CollectSideFace(const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace, st_ElementIdSet* psetFace);

#endif
