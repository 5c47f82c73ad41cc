// Whether a boundary loop of a wall group runs wholly along the group's
// parent SFace.
#ifndef ST_IS_SURROUNDED_BY_PARENT_SFACE_H
#define ST_IS_SURROUNDED_BY_PARENT_SFACE_H

#include "hdr/ax_ElementRecord.h"

int st_IsSurroundedByParentSFace(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 bool* pbIsSurrounded);

#endif
