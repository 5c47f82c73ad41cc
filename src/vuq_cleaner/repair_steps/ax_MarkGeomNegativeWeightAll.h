// Marks, changing nothing else, on every edge, UV curve and trimmed
// surface whose geometry has a weight below 0, for error reporting.
#ifndef AX_MARK_GEOM_NEGATIVE_WEIGHT_ALL_H
#define AX_MARK_GEOM_NEGATIVE_WEIGHT_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0; 1 the geometry; 2 the test; 11 the mark.
int st_MarkEdgeNegativeWeight(AX_ELEMENT* pzEdge);
// Only the 2D curve is tested; without one, 0.
int st_MarkUvcNegativeWeight(AX_ELEMENT* pzUvc);
int st_MarkTSurNegativeWeight(AX_ELEMENT* pzTSur);

// The edges, UV curves and trimmed surfaces of every loaded body, or of
// the one body, in that order; the bitwise or of the three walks.
int ax_MarkGeomNegativeWeightAll();
int ax_MarkGeomNegativeWeightInBody(AX_ELEMENT* pzBody);

// The healing step: runs while bit 128 of SwitchExtendErrorInfo is set.
int Exec_MarkGeomNegativeWeightAll(const HealStepTarget& zTarget);

#endif
