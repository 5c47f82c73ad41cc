// STVertices: the use of an SVertex at one end of one SEdge. An STVertex
// holds its SVertex; its SEdge holds it under "$STVertex/Start" or
// "$STVertex/End". The SEdge end setters make them (ax_HandleSEdge.h).
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_HANDLE_STVERTEX_H
#define AX_HANDLE_STVERTEX_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// Deletes the STVertex; with fKeepSVertex 0 an SVertex left without
// STVertex goes too, with its SGeometry. A null handle is nothing to do;
// *ppzSTVertex is null afterwards.
int ax_DeleteSTVertex(int fKeepSVertex, AX_ELEMENT** ppzSTVertex);
// Its SVertex, or null.
int ax_GetSTVertexSVertex(AX_ELEMENT* pzSTVertex, AX_ELEMENT** ppzSVertex);
// The SEdge holding it at its start, else at its end, else null.
int ax_GetSTVertexSEdge(AX_ELEMENT* pzSTVertex, AX_ELEMENT** ppzSEdge);

#endif
