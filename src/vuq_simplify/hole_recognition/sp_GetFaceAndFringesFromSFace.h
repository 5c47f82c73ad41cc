// The faces of a set of SFaces with the fillet strips around them.
#ifndef SP_GET_FACE_AND_FRINGES_FROM_SFACE_H
#define SP_GET_FACE_AND_FRINGES_FROM_SFACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// Appends to *pvParentFaces, in element-id order and once each, the faces
// of the SFaces and of every face-built SEdge on their SLoops (not cleared
// first). 0; 99 ("pvParentFaces != 0").
int sp_GetFaceAndFringesFromSFace(const st_ElementIdSet& setSFace, std::vector<AX_ELEMENT*>* pvParentFaces);

#endif
