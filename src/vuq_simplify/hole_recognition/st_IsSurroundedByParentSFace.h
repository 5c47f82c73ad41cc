// Whether one boundary loop of a face group runs along its parent SFace.
#ifndef ST_IS_SURROUNDED_BY_PARENT_SFACE_H
#define ST_IS_SURROUNDED_BY_PARENT_SFACE_H

#include "hdr/ax_ElementRecord.h"

int st_IsSurroundedByParentSFace(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 bool* pbIsSurrounded);

#endif
