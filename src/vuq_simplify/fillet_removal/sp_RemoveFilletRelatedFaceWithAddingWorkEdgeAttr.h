// A face that a fillet step no longer needs goes, and the edges it leaves
// behind are sorted by the isolated-edge verdict: an edge without use is
// deleted, an edge still used elsewhere becomes a fillet work edge, so that
// the steps that fill work edges find what is left open.
#ifndef SP_REMOVE_FILLET_RELATED_FACE_WITH_ADDING_WORK_EDGE_ATTR_H
#define SP_REMOVE_FILLET_RELATED_FACE_WITH_ADDING_WORK_EDGE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The face's edges are found again by id after the face went; every edge
// is settled even when one fails. 0; 1 null face ("NULL pointer"); 12 the
// face's body or edges; 13 deleting the face; then the first failure among
// the edges: 21 a verdict, 22 a deletion, 23 a mark.
int sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(AX_ELEMENT* pzFace);

#endif
