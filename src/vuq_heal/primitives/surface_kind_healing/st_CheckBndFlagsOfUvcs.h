// Whether the boundary flags of a loop's uv-curves can be confirmed: at most
// four uv-curves naming four different sides, each tentative flag (11 to
// 14) on a uv-curve that really runs along its side.
#ifndef ST_CHECK_BND_FLAGS_OF_UVCS_H
#define ST_CHECK_BND_FLAGS_OF_UVCS_H

#include "hdr/ax_ElementRecord.h"

// *pbInconsistent 0 consistent, 1 not. 0; 1 a null output or array, or a
// count above 4; 2 a flag unreadable; 3 a flag whose side (flag mod 10) is
// not 1 to 4; 4 the side test failed. Nothing is logged.
int st_CheckBndFlagsOfUvcs(int nUvc, AX_ELEMENT* const* apzUvc, int* pbInconsistent);

// iSide 1 to 4 (v min, v max, u min, u max). *pbOff 1 when the side is a
// pole or an end of the uv-curve's 3D curve lies farther than the fitting
// tolerance from the side's ends, else 0. 0; 1 null output; 2 "ax_GetTol";
// 11 the 3D curve; 12 the surface; 13 the side curve; 21 the movement.
// Nothing is logged.
int st_IsUvcOffBoundarySide(AX_ELEMENT* pzUvc, int iSide, int* pbOff);

#endif
