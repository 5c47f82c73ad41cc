// Union, intersection and difference of the areas of faces that lie on one
// trimmed surface, built as new faces on it: the boundaries of the faces
// are traced into faces together (their edges are broken where they cross,
// in place), and the new faces are chosen by which boundaries enclose them.
//
// adTol are the calculation tolerances; dTol the working tolerance (below
// the zero tolerance: model tolerance 0). The output arrays come from
// ax_calloc and, with the new faces, are the caller's. A call that fails
// leaves none of the faces it made.
#ifndef AX_CALC_FACE_AREA_BOOLEAN_H
#define AX_CALC_FACE_AREA_BOOLEAN_H

#include "hdr/ax_ElementRecord.h"

// The area of A or B, joined into connected faces; count 0 and no array
// when no face results. papzOutFace may be null. 0; 99 (also for faces on
// different trimmed surfaces).
int ax_CalcFaceAreaUnion(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                         int* pnOutFace, AX_ELEMENT*** papzOutFace);
// The area of A and B; count 0 when they do not overlap. 0; 1 faces on
// different trimmed surfaces ("failed because of different surface"); 99.
int ax_CalcFaceAreaIntersection(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                                int* pnOutFace, AX_ELEMENT*** papzOutFace);
// The area of A outside B; codes as the intersection.
int ax_CalcFaceAreaDifference(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                              int* pnOutFace, AX_ELEMENT*** papzOutFace);

// The union of at least two faces, worked on copies (the given faces stay
// as they are): faces that join are replaced by their union until no two
// join. Output faces ascend by id; per output face (both optional) the
// number of input faces it covers and their ascending indices, each inner
// array from ax_calloc too. 0; 99.
int ax_CalcFaceArrayAreaUnion(const double adTol[3], double dTol, int nFaceIn, AX_ELEMENT** apzFaceIn,
                              int* pnFaceOut, AX_ELEMENT*** papzFaceOut, int** panCovered, int*** papaiIndex);

#endif
