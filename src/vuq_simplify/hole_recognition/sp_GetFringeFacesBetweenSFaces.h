// The fringe faces lying between the SFaces of a set. Not built yet: it
// refuses with AX_RC_NOT_AVAILABLE and a record naming itself, adding
// nothing.
#ifndef SP_GET_FRINGE_FACES_BETWEEN_SFACES_H
#define SP_GET_FRINGE_FACES_BETWEEN_SFACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int sp_GetFringeFacesBetweenSFaces(const st_ElementIdSet& setSFace, st_ElementIdSet* psetFringeFace,
                                   st_ElementIdSet* psetNone);

#endif
