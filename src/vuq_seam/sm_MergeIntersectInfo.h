// Merging the intersect infos that one boundary point produced (a vertex
// gives one per edge) and turning connection types into sides.
#ifndef SM_MERGE_INTERSECT_INFO_H
#define SM_MERGE_INTERSECT_INFO_H

#include "vuq_seam/sm_IntersectInfo.h"

#include "nurbs/zb/zb_types.h"

// Groups infos lying within 3 adTol[0] of a group's first (adTol[0] once an
// info with both types known is in the group), merges each group into one
// info of kind 0 with its sides, drops the infos whose types cancel, and for
// a v list (direction 1) swaps inside and outside. 0; 110 a null argument;
// 120 grouping; 130 "Invalid intersection num of pair !" (two known types
// for one side, or more than two infos in a group); 140 the result list; 150
// moving a group; 160 removing an info.
int sm_MergeIntersectInfo(const double adTol[3], const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST* pzList);

// The sides (before, after) of a pair of connection types; false when the
// pair cancels and the info is removed.
bool sp_SetSeamflg(int iTypeBefore, int iTypeAfter, int* piSideBefore, int* piSideAfter);

#endif
