// Triangles of closed polygon loops: one outer loop (loop 0) and any number
// of hole loops, each a run of zero-based indices into the caller's points,
// closed implicitly from its last vertex back to its first. Loop 1, when
// given, must have a vertex strictly inside loop 0.
//
// adTol: point coincidence, underflow, fitting. The result is 3 indices per
// triangle into the caller's points, counter-clockwise in the 2D frame,
// from ax_calloc (the caller frees it with ax_free). The outputs are nulled
// on entry and written only on success.
#ifndef AX_TRIANGULATE_ON_2D_H
#define AX_TRIANGULATE_ON_2D_H

// 2D points (x, y), normalised into the unit square before triangulating.
// 0; 11 invalid loops (no loop, a loop of fewer than 3 vertices, an index
// outside [0, nPoints), or more loop vertices than points: "invalid
// access"); 12 a null argument; 13, 14, 15 allocation; 16 the point-in-loop
// test failed; 17 no vertex of loop 1 inside loop 0 ("invalid loop
// direction"); 18 no point found inside a hole; 21 the triangulation
// failed; 22 it had to add vertices (crossing loops); 31 allocation of the
// result; 99 an exception.
int ax_TriangulateOn2D(const double adTol[3], int nPoints, const double* adPoints, int nLoops,
                       const int* aiLoopCounts, const int* aiLoopIndices, int* pnTriangles, int** ppiTriangles);

// 3D points (x, y, z) near a common plane: they are triangulated in the
// best-fit plane, turned so that loop 0 runs counter-clockwise in it.
// iNormalise nonzero: as ax_TriangulateOn2D. 0; 1 a null output; 11 loops
// invalid, the 2D points could not be allocated or the 2D triangulation
// failed; 12 no points, or the plane fit failed; 21 the plane's surface or a
// 2D conversion failed; 22, 23, 24 turning the plane; 99 an exception.
int ax_TriangulateOn3D(const double adTol[3], int nPoints, const double* adPoints, int iNormalise, int nLoops,
                       const int* aiLoopCounts, const int* aiLoopIndices, int* pnTriangles, int** ppiTriangles);

#endif
