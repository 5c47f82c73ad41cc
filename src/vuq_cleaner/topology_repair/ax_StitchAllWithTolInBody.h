// Stitching the free edges of a body: edges that one face uses are merged
// with coincident edges of neighbouring faces, so that the faces share their
// boundary again and shells close.
//
// The step runs passes with a growing model tolerance 0: from the model's
// own up by half per pass to the tolerance asked for, close pairs joined
// before wide gaps. The model's six pre-process and ten post-process flags
// for automatic stitching choose what runs around the passes (full-boundary
// faces, C0 breaks, duplicate surfaces, faces and sheets, closed faces,
// duplicate areas, superfluous free edges, volumes, vertices, short curves,
// degenerated and self-intersecting faces, face directions).
//
// All-edges flag: 0 stitches the free edges (one uv-curve, a curve not
// flagged degenerate); non-zero every edge whose curve is not degenerate.
#ifndef AX_STITCH_ALL_WITH_TOL_IN_BODY_H
#define AX_STITCH_ALL_WITH_TOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The whole step on one body, made current meanwhile. Model tolerances,
// the three vertex-fitting special tolerances, switch 112 FIT_VTX_ON_DGN
// and the current body read as before on every exit. A tolerance that is
// not a positive finite number stitches nothing: 0 with a logged note. A
// failing operation around the passes, or a failing pass, is logged and the
// step goes on. 0; 1 "NULL pointer" or ax_GetTol; 2, 3, 4 pre-process flag
// 4, 1, 3; 11 model tolerance 0; 12, 13, 14 setting model tolerance 0, 5,
// 6; 15 post-process flag 9; 21, 22 pre-process flag 2, 5; 25 pre-process
// flag 3; 31, 33, 35 post-process flag 6, 8, 7; 41, 42, 45 to 48
// post-process flag 0, 1, 2 to 5; 99 an exception.
int ax_StitchAllWithTolInBody(AX_ELEMENT* pzBody, double dTolerance, int bAllEdges);

// One plain stitching run at the current model tolerances, edge-merge
// option 1; the all-edges flag when pbAllEdges is set, else 0.
int st_StitchFreeEdgeInBody(AX_ELEMENT* pzBody, const int* pbAllEdges);
// st_StitchFreeEdgeInBody without the all-edges flag.
int ax_StitchAllInBody(AX_ELEMENT* pzBody);

// One stitching run at the current model tolerances: short edges and
// sliver faces beside the collected edges removed, their vertices merged,
// the edges broken at the vertices on them, the shells of faces that share
// an edge merged, coincident edges merged (in one shell, then across
// shells), the faces put into skin groups, face-use senses made
// consistent, and shells that were open at the start and are closed now
// flagged closed. iMergeOption goes to the edge merge. 0; 1 pre-process
// flag 0; 2 refining free edges; 3 edge gaps around vertices; 5 the shells;
// 10, 14, 31 the edge table; 11, 15, 32 the collection; 12 short edges; 13
// sliver faces; 16, 22, 33 the vertices; 21 the vertex merge; 23 the edge
// breaking; 34 the shell merge; 35 the shell test; 36, 37, 39 the edge
// merge; 38 the face-use senses; 99 an exception.
int st_StitchFreeEdgeInBody2(AX_ELEMENT* pzBody, int iMergeOption, int bAllEdges);

// The free edges of the body, or of every loaded body of the current model
// for a null body, in body and edge order. *pppzEdge (may be null) a new
// array (ax_calloc, the caller's; null when there is none). 0; 1 the table;
// 2 a null count; 11 the body's collection; 12 the model's; 99.
int st_CollectFreeEdge2(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge);
// Of the whole model.
int st_CollectFreeEdge(int* pnEdge, AX_ELEMENT*** pppzEdge);

#endif
