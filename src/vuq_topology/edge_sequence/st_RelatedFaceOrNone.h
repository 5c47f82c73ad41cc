// The related face of a work uv-curve, or none: a negative answer of
// ax_GetRelatedFaceFromWorkUvc is taken as no face and its error stack
// cleared. 0, or the accessor's positive code.
#ifndef ST_RELATED_FACE_OR_NONE_H
#define ST_RELATED_FACE_OR_NONE_H

#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"

#include "nurbs/zb/er_stack.h"

inline int st_RelatedFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    const int iRc = ax_GetRelatedFaceFromWorkUvc(pzUvc, ppzFace, nullptr);
    if (iRc < 0) {
        erClear();
        *ppzFace = nullptr;
        return 0;
    }
    return iRc;
}

#endif
