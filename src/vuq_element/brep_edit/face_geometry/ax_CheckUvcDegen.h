// Degeneracy tests of edges and uv-curves: an edge is degenerate when its
// curve carries the degenerate flag 1 (it has collapsed to a point); a
// uv-curve is degenerate when its edge is, and lies at a pole when it runs
// along a side of its surface's parameter rectangle that is a pole.
#ifndef AX_CHECK_UVC_DEGEN_H
#define AX_CHECK_UVC_DEGEN_H

#include "hdr/ax_ElementRecord.h"

// True for degenerate flag 1; a failed read throws KxuRuntimeError naming it
// ("ax_GetEdgeCurve" also for a null or wrong-kind edge).
bool Ax_IsEdgeDegenCurve(AX_ELEMENT* pzEdge);

// *pbDegen 1 when degenerate, else 0. 1 null output ("pbDegen == NULL");
// 2 no curve to read (null, wrong-kind or deleted edge, edge without curve);
// 3 the flag cannot be read.
int ax_IsEdgeDegenCurve(AX_ELEMENT* pzEdge, int* pbDegen);

// *pbDegen: the edge's curve is degenerate. *pbAtPole (may be null): the
// boundary flag puts the uv-curve on a side that the surface's pole flags
// mark (1, 11 v start; 2, 12 v end; 3, 13 u start; 4, 14 u end), else 0.
// 0; 1 null output; 2 not a uv-curve; 3 no edge; 4 no curve; 11 no
// calculation tolerances; 12 no surface; 13 the pole flags could not be
// determined. Flags stored as -1 are computed and kept on the surface.
// Logged under "ax_CheckUvcDegen2".
int ax_CheckUvcDegen2(AX_ELEMENT* pzUvc, int* pbDegen, int* pbAtPole);
// ax_CheckUvcDegen2 without the pole test.
int ax_CheckUvcDegen(AX_ELEMENT* pzUvc, int* pbDegen);

#endif
