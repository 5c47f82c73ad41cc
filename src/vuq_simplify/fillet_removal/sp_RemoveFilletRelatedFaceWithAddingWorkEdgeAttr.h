// A face that a fillet step no longer needs goes, and the edges it leaves
// behind are sorted by the isolated-edge verdict: an edge without use is
// deleted, an edge still used elsewhere becomes a fillet work edge, so that
// the steps that fill work edges find what is left open.
#ifndef SP_REMOVE_FILLET_RELATED_FACE_WITH_ADDING_WORK_EDGE_ATTR_H
#define SP_REMOVE_FILLET_RELATED_FACE_WITH_ADDING_WORK_EDGE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The face's edges are found again by id after the face went. 0; 1 null
// face ("NULL pointer"); 21 the face's body or edges; 22 deleting the face;
// 23 an edge's verdict, deletion or mark (the edges before it are done).
int sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(AX_ELEMENT* pzFace);

#endif
