// The S-faces that get no plane of their own in the main planar regions:
// degenerate S-faces between walls along short fillet sides.
#ifndef ST_EXCLUDESFACE2BEIGNORED_H
#define ST_EXCLUDESFACE2BEIGNORED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

#include <cstdint>
#include <set>

// The given S-faces, in order, less those put into *pmIgnore (S-face id to
// 1), in a new array (ax_free) with its count; both outputs required. 0, or
// 99 (the caller then uses all S-faces).
int st_ExcludeSFace2BeIgnored(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace, int* pnAllEffectiveSFace,
                              AX_ELEMENT*** papzAllEffectiveSFace, ST_SFACE_EXCLUSION_MAP* pmIgnore);

#endif
