// Whether the seam line of a face passes close to an end of a seam edge of
// a neighbouring face.
#ifndef SM_CHECK_NEIGHBOR_SEAM_POINT_H
#define SM_CHECK_NEIGHBOR_SEAM_POINT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// *pbNeed 1 when, over the face's edges, a neighbour face on a surface with
// closed flag 1 in u or v has a seam edge in its first outer loop with an
// end at a distance d from pzSeamCurve, adRange[0] < d < adRange[1]. The
// first positive edge stops the search; a failing edge is logged and
// skipped. 0; 100 null flag; 210 the face's edges.
int sm_CheckNeighborSeamPoint(const double adRange[2], AX_ELEMENT* pzFace, const NW_CURVE* pzSeamCurve, int* pbNeed);

// The same for one edge. 0; 12 closed flags; 13 outer loop; 21 seam edges;
// 22 edge curve; 23 terminals; 24 projection; 11 the neighbour faces.
int sp_CheckNeighborSeamPointOnEdge(const double adRange[2], AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge,
                                    const NW_CURVE* pzSeamCurve, int* pbNeed);

// The faces of the edge other than pzFace. 0; 1 null; 11 edge faces; 13
// "the edge is not linked to the face".
int st_GetFaceNeighborAboutEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvFace);

#endif
