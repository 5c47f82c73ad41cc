// Removal of the fillet-corner attributes around a set of faces.
#ifndef ST_REMOVE_FILLET_CORNER_ATTR_IN_RELATED_FACE_H
#define ST_REMOVE_FILLET_CORNER_ATTR_IN_RELATED_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <set>

// Faces ordered by element id, so that walks over the set do not follow
// where the faces lie in memory.
struct ST_FACE_ID_LESS {
    bool operator()(const AX_ELEMENT* pzA, const AX_ELEMENT* pzB) const;
};
using ST_FACE_ID_SET = std::set<AX_ELEMENT*, ST_FACE_ID_LESS>;

// Deletes the fillet-corner attribute of every face connected to the
// faces of the set. An empty set does nothing. 0; 99 (logged).
int st_RemoveFilletCornerAttrInRelatedFace(const ST_FACE_ID_SET& setFace);

#endif
