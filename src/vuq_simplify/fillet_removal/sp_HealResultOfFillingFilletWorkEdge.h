// Healing of a body whose fillet work-edge loops were filled: a fixed
// sequence of repairs over the whole body (curve types, loop and face
// directions, short edges, slivers, self-intersecting open faces, touching
// loops, edges used twice in one direction, inner seams, poles, degenerate
// uv-curves), and the single repairs the filling uses itself.
#ifndef SP_HEALRESULTOFFILLINGFILLETWORKEDGE_H
#define SP_HEALRESULTOFFILLINGFILLETWORKEDGE_H

#include "hdr/ax_ElementRecord.h"

// The body is current while the sequence runs; the origin coincidence
// tolerance is dTol for the general healing, the model tolerances change
// only inside the acute-connection step, and the check switches 156 and 151
// (with bCheckDir) only inside the direction repairs: each is back as it was
// on every way out. A failing step is logged and the next one runs.
// 0; 1 ax_GetTol; 21 reading, 22 setting, 23 restoring the origin
// coincidence tolerance (the sequence stops there); 3 null body; 99.
int sp_HealResultOfFillingFilletWorkEdge2(_AX_BODY* pzBody, double dTol, int bCheckDir);
// The form the fillet removal calls: always with the loop- and
// face-direction repairs.
int sp_HealResultOfFillingFilletWorkEdge(_AX_BODY* pzBody, double dTol);

// Repairs a loop that uses the edge twice in the same direction: the chain
// between the two uses goes back reversed, both uses go. 0 also when there
// is nothing to repair; 11 the pair search, 12 ax_GetAllUvcBetween2Uvc, 13
// ax_RemoveFromList, 21 ax_GetUvcPrevInLoop, 22 ax_deluvc, 31 ax_PushBack,
// 32 ax_GetUvcDirectionFlag, 33 ax_SetUvcDirectionFlag, 34
// ax_InsertAfterUvc, 41 ax_GetLoopFace, 42 ax_AdjustLoopDirection; a
// failure part-way leaves the loop as far as it got.
int st_FixEdgeUsedByFaceTwiceInSameDirection(AX_ELEMENT* pzEdge);
// The first pair (j < k) of the edge's uv-curves in one loop with equal
// direction flags. 11 ax_GetEdgeAllUvc, 13 ax_GetUvcLoop, 21/22 ax_getdir.
int st_IsEdgeUsedBySameFaceTwiceInSameDirection(AX_ELEMENT* pzEdge, int* pbFound, AX_ELEMENT* apzUvc[2],
                                                AX_ELEMENT** ppzLoop);

// Deletes runs of two degenerate uv-curves in a row in the loop; *pbDeleted
// tells whether any went. 99 on any failure ("pbIsDeleted" for a null
// output).
int st_ResetIllegalUvcInLoop(AX_ELEMENT* pzLoop, unsigned char* pbDeleted);
// The same over every loop of the face, then its uv-curves recomputed when
// any went. 99 on any failure.
int st_ResetIllegalUvcInFace(AX_ELEMENT* pzFace);

#endif
