// Touching loops: a loop that passes one vertex several times, or two loops
// of a face that share a vertex. Wire-frame parts and touching loops are
// separated and bridges removed; faces whose outer loop still passes a
// vertex several times are divided, and the faces the cleaning changed go
// to the self-intersection division.
#ifndef AX_CLEAN_ALL_TOUCHING_LOOP_ALL_H
#define AX_CLEAN_ALL_TOUCHING_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

// Model tolerances are back as they were on every way out. 0 (also for a
// body without faces); 1 model tolerance 0; 2, 3 tolerances 6, 5; 11 face
// count; 12 cleaning pass; 21 a recorded face; 22 its vertex test; 23 its
// division; 24 deleting the divided face; 25 a new face's id; 31 the
// self-intersection division; 32 the second cleaning; 99 exception.
int ax_CleanAllTouchingLoopInBody(AX_ELEMENT* pzBody);
int ax_CleanAllTouchingLoopAll();

// *pbMulti 1 when the face's first outer loop has fewer distinct vertices
// than its UV curves less one. 0 (also without outer loop); 1 null
// argument; 12 the vertices; 13 the UV curves.
int st_CheckVertexAppearingMultiTimes(AX_ELEMENT* pzFace, int* pbMulti);

#endif
