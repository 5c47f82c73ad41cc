// Drops the S-faces the approximation ignores and fills the exclusion map.
#ifndef ST_EXCLUDESFACE2BEIGNORED_H
#define ST_EXCLUDESFACE2BEIGNORED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_ExcludeSFace2BeIgnored(_AX_BODY*, int, AX_ELEMENT* const*, int*, AX_ELEMENT***, ST_SFACE_EXCLUSION_MAP*);

#endif
