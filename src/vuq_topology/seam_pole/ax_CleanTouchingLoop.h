// Loops of a face that touch: a uv-curve of each starts at the same
// vertex. Touching loops are joined at that vertex into one loop that
// passes through it twice; bridge edges that both loops run along at the
// junction go, and the absorbed loop is deleted.
#ifndef AX_CLEAN_TOUCHING_LOOP_H
#define AX_CLEAN_TOUCHING_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Whether the two loops touch, with the vertex and, for each loop, the
// uv-curve that ends at it and the one that starts at it (each output but
// the flag may be null). With bMulti the walk goes on to a second vertex
// at which they also touch (null when there is none; ppzVertex2 required).
// 0; 1 "NULL pointer"; 2 the walk failed.
int ax_AreTouchingLoop2(int bMulti, AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, int* pbTouching,
                        AX_ELEMENT** ppzVertex, AX_ELEMENT* apzPair1[2], AX_ELEMENT* apzPair2[2],
                        AX_ELEMENT** ppzVertex2);
int ax_AreTouchingLoop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, int* pbTouching, AX_ELEMENT** ppzVertex,
                       AX_ELEMENT* apzPair1[2], AX_ELEMENT* apzPair2[2]);

// Coincident vertices merged first, then touching loops joined pairwise
// until no two touch. With bMulti the further vertices at which joined
// loops still met are handed out (array from ax_calloc, freed by the
// caller with ax_free; both outputs required). 0; 99 on any failure
// (loops already joined stay joined).
int ax_CleanAllTouchingLoopsInFace2(int bMulti, AX_ELEMENT* pzFace, int* pnVertex, AX_ELEMENT*** ppzVertex);
int ax_CleanAllTouchingLoopsInFace(AX_ELEMENT* pzFace);

// Every loop that touches the face's first loop is joined into it; loops
// that touch only each other stay apart. 0; 99 on any failure.
int ax_CleanTouchingLoop(AX_ELEMENT* pzFace);

#endif
