// Merges the faces at the edges of the new mid faces of the current body.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_MERGEFACESATEDGESOFNEWMIDFACE_H
#define SP_MERGEFACESATEDGESOFNEWMIDFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_MergeFacesAtEdgesOfNewMidFace(const double adTol[3]);

#endif
