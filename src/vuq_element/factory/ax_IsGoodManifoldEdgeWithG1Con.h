// Whether an edge joins exactly two faces with tangent continuity and its
// curve and the two surfaces stay together along it.
#ifndef AX_IS_GOOD_MANIFOLD_EDGE_WITH_G1_CON_H
#define AX_IS_GOOD_MANIFOLD_EDGE_WITH_G1_CON_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances; dGapTol a distance, dAngleTol degrees.
// With bCheckBoundary an edge with a uv-curve on a whole surface side is not
// good. *pbGood 0 first, 1 only when every condition holds; the result is 0
// either way. 1 null output; 11 the uv-curves; 12 a boundary flag or the
// edge's curve; 13 the start vertex; 14 a surface; 15 a face; 16 the start
// vertex on a face; 17 the curve-surface gap; 18 the surface-surface gap.
int ax_IsGoodManifoldEdgeWithG1Con(const double adTol[3], double dGapTol, double dAngleTol, AX_ELEMENT* pzEdge,
                                   int bCheckBoundary, int* pbGood);

#endif
