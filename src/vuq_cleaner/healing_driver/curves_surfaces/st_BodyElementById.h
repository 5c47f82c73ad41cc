// A body's elements found again by id, after edits that may have deleted
// them.
#ifndef ST_BODY_ELEMENT_BY_ID_H
#define ST_BODY_ELEMENT_BY_ID_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include <cstdint>

inline _AX_BODY* st_AxBody(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// The element of the body with the type code and id; null when there is
// none (the failed search's record stays for the caller to clear).
inline AX_ELEMENT* st_FindInBody(AX_ELEMENT* pzBody, int iType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(st_AxBody(pzBody), static_cast<char>(iType), iId, &pz) != 0)
        return nullptr;
    return pz;
}

#endif
