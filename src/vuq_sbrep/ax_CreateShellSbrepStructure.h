// Editing the S-brep of a body a small step at a time: the SVertex at one
// end of an SEdge, the contiguity of two SVertices, a degenerate SEdge
// between two SVertices, cutting a B-rep element loose from the S-brep and
// deleting a body's whole S-brep.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_CREATE_SHELL_SBREP_STRUCTURE_H
#define AX_CREATE_SHELL_SBREP_STRUCTURE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// *pbIsContiguous 1 when the B-rep vertices that bound the two (different)
// SVertices meet; 0 also when either has geometry other than a vertex,
// edges or faces.
int ax_CheckTwoSVerticesContiguity(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int* pbIsContiguous);
// Deletes every attribute of the seven S-element kinds of the body.
int ax_DeleteAllSbrepElementsInBody(AX_ELEMENT* pzBody);
// No S-element refers to the element afterwards; the S-elements stay.
int ax_DetachBrepElementFromRelatedSBrepElement(AX_ELEMENT* pzElement);
// The STVertex and SVertex at the end (AX_CON_START, AX_CON_END); null
// where there is none.
int ax_GetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT** ppzSTVertex, AX_ELEMENT** ppzSVertex);
// A new SEdge without type and of degenerated geometry from the start to
// the end SVertex, in no SLoop; nothing is left behind on a failure.
int ax_InsertDegenSEdgeBetweenSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertexStart, AX_ELEMENT* pzSVertexEnd,
                                        AX_ELEMENT** ppzDegenSEdge);
// The SVertex at the end (AX_CON_START, AX_CON_END).
int ax_SetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT* pzSVertex);

#endif
