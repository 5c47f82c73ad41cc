// The face of an id for the self-intersection steps, which find faces again
// by id after a division may have replaced them.
#ifndef ST_FACE_OF_ID_H
#define ST_FACE_OF_ID_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include <cstdint>

// The face of the id (ax_cmoxid), or null; a miss is not left on the stack.
inline AX_ELEMENT* st_FaceOfId(int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_cmoxid(iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

#endif
