// Whether a point lies inside, outside or on a closed shell, from the
// crossings of the vertical line through it (parallel to z) with the face
// meshes.
#ifndef AX_IS_POINT_INSIDE_SHELL_H
#define AX_IS_POINT_INSIDE_SHELL_H

#include "hdr/ax_ElementRecord.h"

// Answers.
enum : int { AX_PNT_UNDETERMINED = -1, AX_PNT_OUTSIDE = 0, AX_PNT_INSIDE = 1, AX_PNT_ON_SHELL = 2 };

// d: the distance within which the point is on the shell (the meshes are
// made with (0.1, 5.0) and their chords add 0.1 to it). An odd number of
// crossing groups answers AX_PNT_UNDETERMINED (logged, result 0). 0; 1
// "NULL Shell pointer" (or point); 2 "NULL output pointer"; 11 the faces
// of the shell; 21 the line crossings.
int ax_IsPointInsideShell(double d, AX_ELEMENT* pzShell, const double adPoint[3], int* piAnswer);

// Triangle answers of the line test.
enum : int {
    AX_LINE_MISSES = 0,
    AX_LINE_CROSSES = 1,
    AX_LINE_CROSSES_NEAR_BORDER = 2,
    AX_LINE_POINT_ON_TRIANGLE = 3,
    AX_LINE_IN_PARALLEL_PLANE = 4
};

// The vertical line through adPoint against one triangle (nine doubles),
// within the distance c: *pdHeight the crossing's height above the point
// for AX_LINE_CROSSES and AX_LINE_CROSSES_NEAR_BORDER. Degenerate
// triangles miss. 0; 21 the point-triangle distance.
int st_IsLineFromPointIntersectTriangle(const double adTol[3], double c, const double adPoint[3],
                                        const double adTri[9], int* piAnswer, double* pdHeight);

#endif
