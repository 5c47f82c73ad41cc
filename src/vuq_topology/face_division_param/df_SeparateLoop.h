// Splitting a cut loop's UV curves at the two vertices that sit at the
// cut points: the part running forward from the first vertex to the second
// and the part running back from it go to two half lists, the future outer
// loops of the two faces of a division.
#ifndef DF_SEPARATE_LOOP_H
#define DF_SEPARATE_LOOP_H

#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"

// iKind 0 the outer loop, 1 an inner loop; iDir 1 the line u = par, 2 v =
// par. adP1 and adP2 (optional) the 3D cut points, adUv1 and adUv2 their UV
// points. The halves are allocated when null and appended to otherwise;
// apzVertex gets the vertices at the two cut points. 0; 1 null UV point or
// loop data, or a UV point not readable at a curve's start, 2 at its end;
// 3, 4 no vertex for the first, the second cut point; 5, 6 the loop's
// tangent or the curves beside the first cut vertex not evaluated (the
// side they show is only reported); 8, 9 the halves not
// allocated; 10 to 13 appending failed; 14 allocation; 16, 18 with iCheck,
// a second vertex at the first, the second cut point; else the failing
// read's code.
int df_SeparateLoop(int iKind, int iDir, int iCheck, const double* adP1, const double adUv1[2], const double* adP2,
                    const double adUv2[2], DF_LOOP_DATA* pzLoopData, DF_LOOP_DATA** ppzHalf1,
                    DF_LOOP_DATA** ppzHalf2, AX_ELEMENT* apzVertex[2]);

#endif
