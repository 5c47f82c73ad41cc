// Keeps the duplicated-face-group constraints of the approximation true
// after faces were divided: a constraint of new faces becomes one
// constraint per face pair that still overlaps.
#ifndef ST_MAINTAIN_INTERFERENCE_INFO_AFTER_DIVISION_ALL_IN_BODY_H
#define ST_MAINTAIN_INTERFERENCE_INFO_AFTER_DIVISION_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// When the 2D boxes (min first, min second, max first, max second) overlap
// by at least dMinWidth in both coordinates, grows adAccum to include the
// overlap and returns true.
bool st_GetIntersecting2DBox(const double adBoxA[4], const double adBoxB[4], double dMinWidth, double adAccum[4]);

// nLastFaceId is the largest face id before the division. 0, or 99 when a
// query fails; a failed creation of a new constraint is not counted, and
// the old constraint stays unless a new one was made.
int st_MaintainInterferenceInfoAfterDivisionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                      int32_t nLastFaceId);

#endif
