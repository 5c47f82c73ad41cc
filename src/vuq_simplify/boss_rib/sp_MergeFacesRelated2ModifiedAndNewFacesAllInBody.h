// Merging the faces that a change of a body made or modified, within each
// face group (bInFaceGroup) or with the mergeable faces around them. Not
// built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef SP_MERGE_FACES_RELATED_2_MODIFIED_AND_NEW_FACES_ALL_IN_BODY_H
#define SP_MERGE_FACES_RELATED_2_MODIFIED_AND_NEW_FACES_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"

#include <cstdint>

int sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified,
                                                      int32_t iMaxFaceIdBefore, int bInFaceGroup);

#endif
