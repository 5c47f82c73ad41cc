// Joins again two fillet pieces lying side by side whose centre angles
// together reach the fillet angle limit.
#ifndef ST_MERGEDIVIDEDFILLETWITHLARGEANGLEALLINBODY_H
#define ST_MERGEDIVIDEDFILLETWITHLARGEANGLEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Finds the pairs (at most one per face), merges the faces around each
// recorded edge in ascending edge id and checks the merged face as a
// fillet again. 0; 99 (logged).
int st_MergeDividedFilletWithLargeAngleAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Records in setEdge the edge between pzFace and a side-by-side fillet of
// radius within the first fillet value whose centre angles with pzFace's
// reach the limit and that meets it smoothly, and both face ids in
// setFace. 0; 99 (logged).
int st_MarkDividedFilletWithLargeAngleAsNonFillet4OneFace(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                          AX_ELEMENT* pzFace, std::set<int32_t>* psetEdge,
                                                          std::set<int32_t>* psetFace);

#endif
