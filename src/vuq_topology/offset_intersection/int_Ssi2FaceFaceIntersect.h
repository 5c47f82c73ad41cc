// Face-face intersection by the second-generation surface-surface
// intersection: the curves of the two faces' surfaces cut to the parts
// inside both faces, made into edges of the body, optionally with the
// faces' edges broken where the curves end and merged with the boundary
// edges the faces share or that lie on the other face.
#ifndef INT_SSI2_FACE_FACE_INTERSECT_H
#define INT_SSI2_FACE_FACE_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

// iDivideFlg of the face-face intersections.
enum : int {
    AX_SSI_NOT_DIVIDE = 0,
    AX_SSI_DIVIDE_EDGES = 1,
};

// adTole: the calculation tolerances; dTol the intersection tolerance.
// bNew: the newer path (the faces' boundaries go into the intersection, the
// new edges' vertices are refined, bCollectBoundaryEdge puts the boundary
// edges the faces share or that lie on the other face in front of the new
// edges that do not lie on them; bDump the intersection's patch dump);
// otherwise the plain path. bSelectRefSurf orders the faces first (a plane
// second, then poles, spirals and orders decide, else ascending ids).
// *piNumXEdge (may be null) the number of result edges, *papzXEdge (may be
// null; ax_calloc, the caller frees it with ax_free) set only when there is
// one. 0 (also for identical faces or faces that do not meet); 99 on any
// failure (edges the call made are deleted again, the count is 0), logged.
// A pair of surfaces the intersection does not serve yet fails so.
int int_Ssi2FaceFaceIntersect(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int bNew,
                              int bCollectBoundaryEdge, int bSelectRefSurf, int bDump, int iDivideFlg,
                              int* piNumXEdge, AX_ELEMENT*** papzXEdge);
// The newer path with the faces ordered, no boundary merge and no dump.
int int_FaceFaceIntersect(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                          int iDivideFlg, int* piNumXEdge, AX_ELEMENT*** papzXEdge);

#endif
