// Whether a face is a sliver as a whole: every point of it lies within half
// a width of its boundary curves, so that it nowhere holds a disc of that
// width. The face's UV box is sampled on ever finer grids for a point
// farther than that from every boundary curve; when the face fills only a
// small part of its box, lines of constant parameter across it are sampled
// instead.
#ifndef AX_IS_SLIVER_FACE_NARROW_EVERYWHERE_H
#define AX_IS_SLIVER_FACE_NARROW_EVERYWHERE_H

#include "hdr/ax_ElementRecord.h"

// *pbSliver 1 for a sliver, 0 otherwise (also on failure). 0; 1 "null
// pointer"; 2 the calculation tolerances; 3 the UV box (also a face
// without loops); 4 the boundary curves' samples; 11 a grid point's test;
// 21 the surface; 22 to 25 its corners; 31 an iso-line's crossings; 32 a
// point's test on it.
int ax_IsSliverFaceNarrowEverywhere(double dWidth, AX_ELEMENT* pzFace, int* pbSliver);

#endif
