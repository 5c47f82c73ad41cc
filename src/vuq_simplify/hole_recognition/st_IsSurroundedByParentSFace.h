// Whether a wall group's boundary loop runs along the group's parents.
#ifndef ST_IS_SURROUNDED_BY_PARENT_SFACE_H
#define ST_IS_SURROUNDED_BY_PARENT_SFACE_H

#include "hdr/ax_ElementRecord.h"

// True when along the group's boundary loop the S-faces across are parents
// of the group's S-faces (at least one edge) or touch them smoothly.
int st_IsSurroundedByParentSFace(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 bool* pbIsSurrounded);

#endif
