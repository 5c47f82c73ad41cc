/*
 * Counts by reading list 5 with a null array argument; a result of 0 means an empty list or a
 * failed read.
 */
#include "vuq_access/element_access/body_model/ax_GetFaceTFaceNum.h"

#include "vuq_list/ax_ListAccess.h"

int ax_GetFaceTFaceNum(AX_ELEMENT* pzFace)
{
    enum : int { ST_LIST_FACE_TFACE = 5 };
    int nTFace = 0;
    if (ax_GetAllElement(pzFace, ST_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
        return 0;
    return nTFace;
}
