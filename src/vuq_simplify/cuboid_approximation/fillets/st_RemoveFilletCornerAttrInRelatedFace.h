// Removal of the fillet-corner attributes around a set of faces.
#ifndef ST_REMOVE_FILLET_CORNER_ATTR_IN_RELATED_FACE_H
#define ST_REMOVE_FILLET_CORNER_ATTR_IN_RELATED_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <set>

// Elements ordered by element id, so that walks over a set do not follow
// where the elements lie in memory.
using ST_ELEMENT_ID_SET = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
using ST_FACE_ID_SET = ST_ELEMENT_ID_SET;

// Deletes the fillet-corner attribute of every face connected to the
// faces of the set. An empty set does nothing. 0; 99 (logged).
int st_RemoveFilletCornerAttrInRelatedFace(const ST_FACE_ID_SET& setFace);

#endif
