// The temporary hole marks of one classification pass: every connected
// wall group of every candidate gets its first check.
#ifndef ST_BUILD_TEMPORARY_HOLE_ATTRIBUTES_H
#define ST_BUILD_TEMPORARY_HOLE_ATTRIBUTES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"

#include <vector>

// Passing groups get wall and first-check marks, failing ones lose their
// wall and child marks; wall-marked parent faces outside every candidate
// become non-hole faces. Candidates' face sets may grow. 0; 99 (a failing
// loop extraction, split or marking; marks written before stay).
int st_BuildTemporaryHoleAttributes(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate, double dDiameter,
                                    int iPass);

#endif
