// The T-connection edges of a body: edges along which an extended face
// meets another face at a T, related to one body attribute of type
// AX_ATTR_T_CONNECTION_EDGES so that the faces around them can be healed
// afterwards. The attribute carries no values of its own. Every function
// answers 99 after logging a failure under its name; an attribute created
// before a later failure stays in the body. Arrays handed out are the
// caller's (ax_free).
#ifndef AX_CREATE_T_CONNECTION_EDGES_ATTR_H
#define AX_CREATE_T_CONNECTION_EDGES_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_T_CONNECTION_EDGES = 1000049 };

// A new empty attribute of the body with the body's next attribute id.
int ax_CreateTConnectionEdgesAttr(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr);
// Relates each edge to the attribute; an edge related already stays so.
int ax_AddTConnectionEdges(AX_ELEMENT* pzAttr, int nEdge, AX_ELEMENT* const* apzEdge);
// The attribute on the body of the first face, holding the face-face
// intersection edges of all nFace (> 0) faces.
int ax_CreateTConnectionEdgesFromFFIEdges(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
// *pnEdge the number of related elements; with papzEdge also the edges as
// a new array (null for none), and then every related element must be an
// edge ("Related element should be edge").
int ax_GetInfoTConnectionEdges(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);
// The faces of all T-connection edges, each once, in ascending element id;
// papzFace may be null (then only the count), null for none.
int ax_GetFacesAroundTConnectionEdges(AX_ELEMENT* pzAttr, int* pnTargetFace, AX_ELEMENT*** papzFace);
// Whether the element is related to an attribute of the type; false also
// when that cannot be read.
bool ax_IsTConnectionEdge(AX_ELEMENT* pzElement);

#endif
