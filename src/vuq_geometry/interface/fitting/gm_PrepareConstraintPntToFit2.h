// Thinning of a joined gap table into the target points of one deformation
// of a surface fitting: points grouped by the Greville cell of the surface
// their (u, v) lies in; small groups are taken whole, large ones give every
// o-th point and every point at or next to a gap beyond the fitting
// tolerance.
#ifndef GM_PREPARE_CONSTRAINT_PNT_TO_FIT2_H
#define GM_PREPARE_CONSTRAINT_PNT_TO_FIT2_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

// The whole table as one sequence. *pzOut (gm_FreeGapTable) holds the chosen
// points in table order, arrays sized for the table, largest gap 0. 0; 1
// null argument; 4 to 7 memory (curve points, surface points, (u, v), gaps);
// 10 orders; 11 Greville index.
int gm_PrepareConstraintPntToFit2(const double adTol[3], const NF_SURFACE* pzSurface, const GR_GAP_TABLE* pzTable,
                                  GR_GAP_TABLE* pzOut);

// As gm_PrepareConstraintPntToFit2, curve by curve: curve i covers the next
// aiPoints[i] points of the table and groups never reach across curves.
// Counts that run past the table are refused with 1.
int st_PrepareConstraintPntToFit1(const double adTol[3], const NF_SURFACE* pzSurface, int nCurve,
                                  const int* aiPoints, const GR_GAP_TABLE* pzTable, GR_GAP_TABLE* pzOut);

#endif
