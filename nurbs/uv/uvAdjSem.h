// Seam points of a passing-point table: on a surface closed across a seam a
// point on the seam has two parameter values; uvAdjSem puts the seam points
// of a whole table at the end next to their neighbours, so that the
// parameter curve does not jump across the parameter rectangle. uvLLCros
// meets two line segments (the pole edge with a chord of the curve).
#ifndef UV_ADJ_SEM_H
#define UV_ADJ_SEM_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Summary codes of uvAdjSem beyond those of the table: both ways.
#define UV_SUM_UMIXED 14
#define UV_SUM_VMIXED 24

// Moves the seam points of the table (u, v and seamside) and writes the
// summary (0; 11 / 12 the u-seam points belong at the low / high end; 13
// every point on the seam or nothing decided; 14 decided both ways; 21 .. 24
// the same for v). *piChanged 1 when a moved point may change pole sides.
int uvAdjSem(UV_PASS_TABLE* pzTable, int32_t* piSummary, int32_t* piChanged);

// Closest points of the lines through two segments (origin + t dirvec, t
// over [tbgn, tend]), their fractions along the segments (0 at the start,
// 1 at the end) and their distance. -1 for parallel lines, nothing pushed.
int uvLLCros(const NW_LINE* pzLine1, const NW_LINE* pzLine2, double adX1[3], double adX2[3], double* pdS1,
             double* pdS2, double* pdDist);

} // extern "C"

#endif
