// Closing the gaps that the loops around one vertex show: the edges there
// are healed, a T-intersection joint is repaired in place, or the vertex is
// split into two vertices joined by a new short edge. Three entry points
// over one common body.
#ifndef AX_REPAIR_EDGE_GAP_AROUND_VERTEX_H
#define AX_REPAIR_EDGE_GAP_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The common body. dTol: distances above it are gaps; dSmaller, used only
// when 0 < dSmaller < dTol, a smaller gap tolerance that may replace it.
// bHeal: heal the edges around the vertex first. iMode 0: split with
// ax_SplitVertexRelatedToEdgeBothTerms and no T-intersection repair; other:
// try the T-intersection repair and split with ax_SplitVertex2. bCheck with
// iIdLimit > 0: heal an edge with an id above the limit only when
// st_CanHealInsertedEdge allows it. Outputs may be null: *pbGapFound 1 when
// a gap above the tolerance remained for evaluation; *piChanged 0, 1 the
// vertex was split, 2 a T-intersection joint was repaired; aiVertexId the
// ids of the two vertices a split made (else 0, 0). 0 (also when there is
// nothing to do); the first vertex-edge use's code; 1 tolerances; 11, 12
// the loop table and records; 21 to 30 the healing; 31 sorting; 41 to 44
// the four-face split; 51 the evaluation. Changes made before a failure
// stay.
int st_RepairEdgeGapAroundVertex(double dTol, double dSmaller, AX_ELEMENT* pzVertex, int bHeal, int iMode,
                                 int bCheck, int iIdLimit, int* pbGapFound, int* piChanged, int32_t aiVertexId[2]);

// The common body in mode 1.
int ax_RepairEdgeGapAroundVertexOpt(double dTol, double dSmaller, AX_ELEMENT* pzVertex, int bHeal, int bCheck,
                                    int iIdLimit, int* pbGapFound, int* piChanged, int32_t aiVertexId[2]);

// Healing on, no smaller tolerance, no inserted-edge check, no outputs.
int ax_RepairEdgeGapAroundVertex(double dTol, AX_ELEMENT* pzVertex);

// Mode 0 without healing and without the smaller tolerance.
int ax_RepairVertexRelatedToEdgeBothTerms(double dTol, AX_ELEMENT* pzVertex, int* piChanged);

#endif
