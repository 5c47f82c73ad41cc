// Surfaces of revolution whose profile and axis are not coplanar become
// general surfaces.
#ifndef AX_CHECK_REV_PROFILE_ALL_H
#define AX_CHECK_REV_PROFILE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckRevProfileAll();
// The body's trimmed surfaces, error mode 0: 0; 1 a null body; else the
// walk's code. A failing surface is logged (1 tolerances; 11, 12 geometry,
// type; 21..24 coplanarity check, form removal, retyping, id).
int ax_CheckRevProfileInBody(AX_ELEMENT* pzBody);

#endif
