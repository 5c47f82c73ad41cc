// The four parameter values of a self-intersection error record.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef CK_GETERRORINFOSURFACESELFINTERSECT_H
#define CK_GETERRORINFOSURFACESELFINTERSECT_H

#include "hdr/ax_ElementRecord.h"

int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzRecord, double adParam[4]);
// The record's one trimmed surface (required; codes as the readers of
// ck_RepairErrorRecords.h). The count and the 4n reals of its crossings
// are not read yet: asking for them refuses like the form above.
int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdValue);

#endif
