// The element of the current body with an id, found again after edits that
// may have deleted it: null when it has gone, and the error stack cleared
// of the failed search.
#ifndef ST_FIND_ELEMENT_BY_ID_H
#define ST_FIND_ELEMENT_BY_ID_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"

#include "nurbs/zb/er_stack.h"

#include <cstdint>

template <class F>
AX_ELEMENT* st_FindById(int32_t iId, F&& fnFind)
{
    AX_ELEMENT* pz = nullptr;
    if (fnFind(iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

inline AX_ELEMENT* st_FindFace(int32_t iId) { return st_FindById(iId, ax_ckfcid); }
inline AX_ELEMENT* st_FindEdge(int32_t iId) { return st_FindById(iId, ax_ckegid); }
inline AX_ELEMENT* st_FindShell(int32_t iId) { return st_FindById(iId, ax_SearchShellById); }

#endif
