// Element-modification callback of the face slot: records every modified
// face as (body id, face id) in the set given as user data.
#ifndef SP_STORE_MODIFIED_FACE_CB_H
#define SP_STORE_MODIFIED_FACE_CB_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <utility>

using SpModifiedFaceSet = std::set<std::pair<int32_t, int32_t>>;

// pvSet: a SpModifiedFaceSet. 0; 99 (logged) for a null set
// ("setModifiedBodyAndFaceID") or a face whose ids cannot be read.
int sp_StoreModifiedFaceCB(AX_ELEMENT* pzFace, void* pvSet);

#endif
