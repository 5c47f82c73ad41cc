// The loop test of the topology layer under a check's element selection,
// one error record per pair of UV curves it finds crossing: the shared body
// of checks 111 and 193.
#ifndef ST_LOOP_CROSSING_CHECK_H
#define ST_LOOP_CROSSING_CHECK_H

#include "hdr/ax_ElementRecord.h"

#include <functional>

// Writes the record of one pair: the two UV curves, the test's count for
// the pair and its parameter pair (null when the count is negative). 0 done.
typedef std::function<int(AX_ELEMENT*, AX_ELEMENT*, int, const double*)> StLoopCrossingRecord;

// Check iCheck on the loop with the loop test's UV-3D flag; *pbFound 1 when
// a pair was recorded. 0 checked (or not to be checked); negative: the loop
// test's value. Throws KxuRuntimeError on any failure (null found, the
// selection, the loop test, a record named acSetter): call it in the
// check's guard.
int st_CheckLoopCrossings(int iCheck, int iWithUv3d, AX_ELEMENT* pzLoop, double dTol1, double dTol2,
                          unsigned* pbFound, const char* acSetter, const StLoopCrossingRecord& fnRecord);

#endif
