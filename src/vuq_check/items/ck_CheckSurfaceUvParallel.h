// Check 116: corners of the surface of a trimmed surface where its U and V
// directions run parallel (poles and closed sides left out; spheres are
// never tested), recorded on the trimmed surface.
#ifndef CK_CHECK_SURFACE_UV_PARALLEL_H
#define CK_CHECK_SURFACE_UV_PARALLEL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// dThreshold: the angle limit in degrees. pbFound (may be null) 1 when a
// corner was recorded; untouched when the surface is not to be checked. 0;
// 1 must-be-checked; 5 the form code; 11 the geometry; 12 the corner test;
// 14 the record.
int ck_CheckSurfaceUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbFound);
int ck_CheckSurfaceUvParallelInBody(AX_ELEMENT* pzBody, double dThreshold);
int ck_WriteLogSurfaceUvParallel(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
