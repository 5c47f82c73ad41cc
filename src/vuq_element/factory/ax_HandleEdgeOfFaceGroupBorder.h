// The face-group-border mark of an edge: an attribute of type 1000007 in
// the edge's body, without data, on the edges that bound a group of faces
// that simplification works on.
#ifndef AX_HANDLE_EDGE_OF_FACE_GROUP_BORDER_H
#define AX_HANDLE_EDGE_OF_FACE_GROUP_BORDER_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_FACE_GROUP_BORDER = 1000007 };

// A new mark with the body's next attribute id, attached to the edge; no
// look for an existing one. 0; 1 the body (or a null edge); 11 creation;
// 12 attachment (the mark stays in the body).
int ax_MarkEdgeOfFaceGroupBorder(AX_ELEMENT* pzEdge);
// *pbMarked 1 and the first mark (ppzAttr may be null), else 0 and null.
// 0; 1 null edge or flag; 11 the read.
int ax_IsEdgeOfFaceGroupBorder(AX_ELEMENT* pzEdge, int* pbMarked, AX_ELEMENT** ppzAttr);

#endif
