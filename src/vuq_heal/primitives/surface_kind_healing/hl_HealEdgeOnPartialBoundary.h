// A shared edge moved onto a side curve of one of its faces when that side
// also lies on the other face.
#ifndef HL_HEAL_EDGE_ON_PARTIAL_BOUNDARY_H
#define HL_HEAL_EDGE_ON_PARTIAL_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// pzUvcA, pzUvcB: the edge's two uv-curves, tried in this order as the one
// whose side gives the curve. *pbHealed 1 when the new curve also meets the
// other uv-curve (in 3D, or with switch 196 on its UV-3D curve); *pbReplaced
// 1 when the edge's curve was replaced. Both are required and set to 0
// first. An edge that is not bad at the model's gap tolerance is left
// alone. 0 (also when no side fits); 1 "NULL output"; 10, 3 model
// tolerances 11 and 0; 1 the edge; 2 its start vertex; 4 the bad-edge test; 31, 32, 11 the
// uv-curves' geometry; 12 the face; 13 the vertex-surface gap; 11 the geometry
// status; 20 the UV-3D curve; 21 its pointer or the edge's curve; 22 the
// distance or the replacement; 23 to 25 boundary flags; 101 to 103 gap marks.
int hl_HealEdgeOnPartialBoundary(const double adTol[3], AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, int* pbHealed,
                                 int* pbReplaced);

#endif
