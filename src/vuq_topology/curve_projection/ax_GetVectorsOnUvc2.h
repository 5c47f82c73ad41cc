// The frame of a UV curve at a parameter of its edge's curve: the curve
// point, its (u, v) on the face's surface, the unit tangent taken in the
// UV curve's own direction, the unit surface normal (Su x Sv) and the unit
// inward vector normal x tangent, which points from the curve into the
// face of a loop that runs counter-clockwise about the normal.
#ifndef AX_GET_VECTORS_ON_UVC2_H
#define AX_GET_VECTORS_ON_UVC2_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances (coincident, underflow, fitting). Every
// output may be null. The (u, v) is the foot of the curve point on the
// surface, searched from the UV curve's 2D curve when it has one, so that a
// seam keeps its side. 0; 1 a null tolerance record or UV curve; 2 the
// edge; 3 the edge's curve; 4 the curve point; 5 the direction flag; 6 the
// tangent cannot be normalised; 7 the surface; 8 the projection; 9 the
// surface derivatives or a degenerate normal; 10 a tangent along the
// normal; 99 an exception.
int ax_GetVectorsOnUvc2(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adUv[2],
                        double adTangent[3], double adNormal[3], double adInward[3]);
// The same without the (u, v) and the tangent.
int ax_GetVectorsOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adNormal[3],
                       double adInward[3]);

#endif
