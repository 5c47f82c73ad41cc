// The faces that a change of a body made or modified: those with an id
// above the largest face id before the change, and those recorded by the
// face-modify callback (sp_StoreModifiedFaceCB) that still exist in the
// body. In ascending id order, each once; a new array (ax_free), null when
// none. 0; 99 (logged).
#ifndef SP_COLLECT_NEW_AND_MODIFIED_FACES_IN_BODY_H
#define SP_COLLECT_NEW_AND_MODIFIED_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"

#include <cstdint>

int sp_CollectNewAndModifiedFacesInBody(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified,
                                        int32_t iMaxFaceIdBefore, int* pnFace, AX_ELEMENT*** papzFace);

#endif
