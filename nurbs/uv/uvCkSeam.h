// Seam flags of a surface and the parameter intervals that stay clear of
// the seam band (farther than the seam tolerance from the seam, in 3D).
#ifndef UV_CK_SEAM_H
#define UV_CK_SEAM_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// useam / vseam 1 when the surface is closed in that direction; urange /
// vrange the seam-free interval, or the whole range of an open direction.
// All outputs are zeroed on entry; the u results stay when v fails.
// 1 no surface, 2 seamtol below the point tolerance, 3, 4, 7, 8 evaluation,
// 5 / 9 every tried iso line too short, 6 / 10 the interval collapses.
int uvCkSeam(const NF_SURFACE* pzSurface, double dSeamTol, int32_t* piUSeam, int32_t* piVSeam, double adURange[2],
             double adVRange[2]);

} // extern "C"

#endif
