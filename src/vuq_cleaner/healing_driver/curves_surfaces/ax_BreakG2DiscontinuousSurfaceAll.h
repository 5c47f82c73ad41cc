// Faces broken where their surfaces are G2 discontinuous: the patch
// boundaries across which the curvature jumps (check 138 with the healing's
// thresholds), in the rounds of the crease division.
#ifndef AX_BREAK_G2_DISCONTINUOUS_SURFACE_ALL_H
#define AX_BREAK_G2_DISCONTINUOUS_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// The body's check-138 records are removed first. 0; 99 for any failure
// (logged under this name).
int ax_BreakG2DiscontinuousSurfaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; failures logged.
int ax_BreakG2DiscontinuousSurfaceAll();

// The knot lines of constant u and of constant v across which the trimmed
// surface's geometry is G2 discontinuous, from the one check-138 record the
// patch check leaves on it (none when there are several). The arrays
// (ax_calloc, freed by the caller with ax_free) are handed out only when
// the check found something. 0; 99 a failure (logged).
int st_CalcG2DiscontinuousParameters(AX_ELEMENT* pzTSur, int* pnU, double** ppdU, int* pnV, double** ppdV);

#endif
