// Merging the faces that a change of a body made or modified: within each
// face group (bInFaceGroup), or with the mergeable faces found around them
// at the model's angle tolerance. The body is current meanwhile (the merged
// faces are made in it) and the current body is put back afterwards.
// Merges already done stay when a later one fails; a failed merge of one
// group is only logged. 0; 99 (logged).
#ifndef SP_MERGE_FACES_RELATED_2_MODIFIED_AND_NEW_FACES_ALL_IN_BODY_H
#define SP_MERGE_FACES_RELATED_2_MODIFIED_AND_NEW_FACES_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"

#include <cstdint>

int sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified,
                                                      int32_t iMaxFaceIdBefore, int bInFaceGroup);

#endif
