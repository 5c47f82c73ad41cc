// The error record of a loop gap (check 109): two loop edges that should
// meet at a vertex but whose curve ends stand apart. The record is an
// attribute of type 109 in the first vertex's body, related to the loop's
// face, the first vertex, the first edge, the second vertex (unless it is
// the first) and the second edge (unless it is the first), in this order,
// with one text "%25.16E": the gap. Check 192 (the gap measured on the UV
// curves' geometry) keeps the same record under its own type.
#ifndef CK_ERROR_RECORD_OF_LOOP_GAP_H
#define CK_ERROR_RECORD_OF_LOOP_GAP_H

#include "hdr/ax_ElementRecord.h"

// apzVertex[0] ends apzEdge[0] along the loop, apzVertex[1] starts apzEdge[1].
// ppzAttr may be null. 0; 1 the first vertex's body; 2 creation; 3 a null
// input ("NULL pointer"); 9 the loop's face; 10 attaching the face, 11 the
// first vertex or edge, 13 the second; 21 the text, 22 storing it. An
// attribute made before a failure of 10 and up stays.
int ck_SetErrorLoopGap(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap,
                       AX_ELEMENT** ppzAttr);
// The record of check 192, with the codes above.
int ck_SetErrorLoopGapWithUv3d(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2],
                               double dGap, AX_ELEMENT** ppzAttr);

// Every output may be null. A vertex or edge related once comes back in
// both places. 0; 11 the type; 12 another check ("Illegal attribute
// type!"); 21 the related elements; 22 not 3, 4 or 5 of them ("Illegal
// related element!"); 23 the first is no face, 24 the second no vertex, 25
// the third no edge, 26 the fourth neither vertex nor edge, 27 of five the
// fourth no vertex, 28 the fifth no edge; 29 no loop of the face holds the
// first edge; 31 the data length; 32 not one text ("Illegal attribute
// data"); 33 the text is no real.
int ck_GetErrorInfoLoopGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2],
                           double* pdGap);

#endif
