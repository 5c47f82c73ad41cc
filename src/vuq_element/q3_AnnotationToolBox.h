// Small services of the annotation conversions: a two-point polyline and
// the matrix into a reference plane's coordinates.
#ifndef Q3_ANNOTATION_TOOL_BOX_H
#define Q3_ANNOTATION_TOOL_BOX_H

#include "hdr/ax_ElementRecord.h"

// A polyline annotation under the owner through the two points; a polyline
// whose points cannot be set goes again (*ppzPoly null). 0; 10 creation;
// 20 points; 99 ("ppzPoly").
int q3_CreateLinearPolylineFromTwoPoints(const double adFirst[3], const double adSecond[3], AX_ELEMENT* puOwner,
                                         _AX_ATTRIBUTE** ppzPoly);
// Row-major 4 x 4: p -> (u . (p - O), v . (p - O), w . (p - O)) with the
// unit axes of the plane and w = u x v. 0; 1 tolerances; 2, 3, 4 no u, v,
// origin; 20, 30, 40 reading them failed; 60 "hxAfnTrs"; 99.
int st_ProjectPointsOntoRefPlane(_AX_ATTRIBUTE* pzRefPlane, double adMatrix[16]);

#endif
