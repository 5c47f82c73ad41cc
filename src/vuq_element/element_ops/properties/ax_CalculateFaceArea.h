// The area of a trimmed face.
#ifndef AX_CALCULATE_FACE_AREA_H
#define AX_CALCULATE_FACE_AREA_H

#include "hdr/ax_ElementRecord.h"

// adMeshTol: the mesh distance and angle tolerance pair the callers hand
// on; the area is integrated over the face's UV domain from its surface and
// the UV curves of its loops, so the pair does not change the result. The
// face's UV curves are computed first. A face without edges, or whose UV
// curves cannot be computed (logged), has area 0. 0; 1 "NULL Output" or a
// null face; 6 the edges; 11 the surface; 12 a UV curve; 13 evaluation.
int ax_CalculateFaceArea(const double adMeshTol[2], AX_ELEMENT* pzFace, double* pdArea);

#endif
