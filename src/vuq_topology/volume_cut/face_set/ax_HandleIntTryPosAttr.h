// The attribute of an intersection try position: type
// AX_ATTR_INT_TRY_POS in the body of its vertex, relating the vertex
// ("$Vertex", exactly one), the intersection edge found there ("$IntEdge",
// at most one) and the vertex that lies in the face ("$VtxInFace", at most
// one).
//
// All return 0, or 99 after a failure logged under their own name.
#ifndef AX_HANDLE_INT_TRY_POS_ATTR_H
#define AX_HANDLE_INT_TRY_POS_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_INT_TRY_POS = 1000050 };

// A new attribute, id one above the body's largest, linked to the vertex;
// *ppzAttr is null unless it was made (a null pointer "ppzAttr"). An
// attribute made before a failing link stays in the body.
int ax_CreateIntTryPosAttr(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzAttr);

// Reads what is asked for (each output may be null): the vertex (none or
// two are failures), the intersection edge and the in-face vertex (null
// when not linked, more than one a failure).
int ax_GetIntTryPosAttrData(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzIntEdge,
                            AX_ELEMENT** ppzVtxInFace);

// Replace the link; a null element removes it.
int ax_SetIntTryPosIntEdge(AX_ELEMENT* pzAttr, AX_ELEMENT* pzEdge);
int ax_SetIntTryPosVtxInFace(AX_ELEMENT* pzAttr, AX_ELEMENT* pzVertex);

#endif
