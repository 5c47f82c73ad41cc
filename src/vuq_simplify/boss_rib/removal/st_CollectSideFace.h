// The faces that stand beside a face in the features of the attributes:
// for a groove the opposite level (the tops when the face is a bottom, the
// bottoms when it is a top) and its walls; for a boss all its faces; for a
// rib its spine fringe and both side walls. Other types add nothing. The
// faces are added to *psetFace. 0; 99 (logged).
#ifndef ST_COLLECT_SIDE_FACE_H
#define ST_COLLECT_SIDE_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int st_CollectSideFace(const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace, st_ElementIdSet* psetFace);

#endif
