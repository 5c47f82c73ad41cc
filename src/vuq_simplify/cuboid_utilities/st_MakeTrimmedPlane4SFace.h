// Builds the trimmed plane of an S-face into the approximated body; appends the ids of the edges it made.
#ifndef ST_MAKETRIMMEDPLANE4SFACE_H
#define ST_MAKETRIMMEDPLANE4SFACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include <vector>
#include <cstdint>

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MakeTrimmedPlane4SFace(AX_ELEMENT*, _AX_BODY*, double, int32_t, bool, const ST_SFACE_EXCLUSION_MAP*, std::vector<int32_t>*, void*);

#endif
