// Check 138: patch boundaries of a trimmed surface's surface across which
// the curvature jumps.
#ifndef CK_CHECK_SURFACE_PATCH_G2_H
#define CK_CHECK_SURFACE_PATCH_G2_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// adThreshold: [0] the distance tolerance of the test (in place of the
// fitting tolerance), [1] the angle tolerance in degrees, [2] and [3] the
// exclusive bounds of a G2 gap worth recording (gaps above 3 never are).
// The kept boundaries, those of constant u first, go into one check-138
// record on the trimmed surface and *pbFound becomes 1; otherwise 0. An
// element the checks need not look at is left alone. 0; 1 a null argument
// ("NULL pointer"); 11 tolerances; 12 the must-be-checked test; 13 the
// geometry; 21, 22 the measures across u and v; 41 the record.
int ck_CheckSurfacePatchG2(AX_ELEMENT* pzTSur, const double adThreshold[4], int* pbFound);
// Check 138 on every trimmed surface of the body with the table's four
// thresholds (progress 0 to 100; a failing surface is logged and passed
// over). The walk's code.
int ck_CheckSurfacePatchG2InBody(AX_ELEMENT* pzBody, const double* adThreshold);
// Each boundary's line, those of constant u as U. 0; 1 null stream ("NULL
// file pointer"); 11 the record; 12 the id.
int ck_WriteLogSurfacePatchG2(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
