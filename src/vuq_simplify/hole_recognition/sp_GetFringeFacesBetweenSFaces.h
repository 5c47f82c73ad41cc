// The fringe faces lying between the SFaces of a set: the faces of fillet
// strips running from one SFace of the set to another, directly or through
// degenerate SFaces.
#ifndef SP_GET_FRINGE_FACES_BETWEEN_SFACES_H
#define SP_GET_FRINGE_FACES_BETWEEN_SFACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Adds the fringe faces to *psetFringeFace and the degenerate SFaces met on
// the way to *psetDegenSFace (either may be null). 0; 99, adding nothing.
int sp_GetFringeFacesBetweenSFaces(const st_ElementIdSet& setSFace, st_ElementIdSet* psetFringeFace,
                                   st_ElementIdSet* psetDegenSFace);

#endif
