// The gap table of a curve (or a chain of curves) against a surface as the
// surface fitting uses it: the curve points, their projections onto the
// surface with (u, v), and the gaps between them.
#ifndef GM_FREE_GAP_TABLE_H
#define GM_FREE_GAP_TABLE_H

#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"

// The fitting's names of the table's free slots: tags and params are the
// projection's working arrays (empty in a joined table), slot3 the curve
// points, uvs the (u, v), slot5 the surface points, slot6 the gaps.
inline double* gm_GapCurvePoints(const GR_GAP_TABLE* pz) { return static_cast<double*>(pz->slot3); }
inline double* gm_GapSurfacePoints(const GR_GAP_TABLE* pz) { return static_cast<double*>(pz->slot5); }
inline double* gm_GapValues(const GR_GAP_TABLE* pz) { return static_cast<double*>(pz->slot6); }

// Count 0, every array null, largest gap 0. 0 (nothing for a null table).
int gm_InitializeGapTable(GR_GAP_TABLE* pzTable);
// Frees the arrays (ax_free) of a table whose count is 0 or positive and
// empties it; a table with a negative count is left untouched.
// 0; 1 "NULL pointer".
int gm_FreeGapTable(GR_GAP_TABLE* pzTable);
// Frees every array that is set, whatever the count says, and empties the
// table (gm_FreeGapTable leaves tables of negative count alone). Null: nothing.
void gm_DiscardGapTable(GR_GAP_TABLE* pzTable);

#endif
