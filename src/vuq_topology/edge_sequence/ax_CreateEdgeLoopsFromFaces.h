// The boundary of a set of faces as closed edge loops: the edges their
// loops use an odd number of times, so that an edge between two faces of
// the set, or a seam used twice by one loop, drops out.
#ifndef AX_CREATE_EDGE_LOOPS_FROM_FACES_H
#define AX_CREATE_EDGE_LOOPS_FROM_FACES_H

#include "hdr/ax_ElementRecord.h"

// bOuterOnly leaves the inner loops (holes) out. The outputs are those of
// ax_ClassifyEdgesIntoEdgeLoops in closed-only mode. 0; 1 the vector; 10
// the first loop of a face; 12 its edges; 14, 16, 18 finding, erasing,
// appending one of them; 20 the loops of a face; 22 an inner loop's edges;
// 24, 26, 28 finding, erasing, appending one of them; 30, 32, 34, 36
// copying the edges out; 40 the classification; 99 an exception.
int ax_CreateEdgeLoopsFromFaces2(int nFace, AX_ELEMENT** apzFace, int bOuterOnly, int* pnLoop, int** ppnLoopSize,
                                 AX_ELEMENT**** ppapzLoopEdge);
// With the inner loops.
int ax_CreateEdgeLoopsFromFaces(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                AX_ELEMENT**** ppapzLoopEdge);

#endif
