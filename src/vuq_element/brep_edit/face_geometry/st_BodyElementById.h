// A body's elements found again by id, after edits that may have deleted
// them. An operation given a body, or elements of one, searches that body:
// the current body may be another.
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
// none (a miss leaves no record; a null body or a bad type code does).
inline AX_ELEMENT* st_FindInBody(_AX_BODY* pzBody, int iType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(iType), iId, &pz) != 0)
        return nullptr;
    return pz;
}

inline AX_ELEMENT* st_FindInBody(AX_ELEMENT* pzBody, int iType, int32_t iId)
{
    return st_FindInBody(st_AxBody(pzBody), iType, iId);
}

#endif
