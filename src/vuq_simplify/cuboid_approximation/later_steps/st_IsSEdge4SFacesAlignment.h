// Whether the S-edge joins its S-faces into a group to be aligned (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_SEDGE4_SFACES_ALIGNMENT_H
#define ST_IS_SEDGE4_SFACES_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

bool st_IsSEdge4SFacesAlignment(double dG1, double dG2, AX_ELEMENT* pzSEdge);

#endif
