// The face functions of the narrow-patch module: each moves surface
// control points of one face so that its surface has no narrow patches.
// Until the module is built, a face whose surface has no narrow patch is
// done (0); one that has is refused with AX_RC_NOT_AVAILABLE and a record
// naming the function, never passed as treated.
#ifndef AX_EXTEND_SURF_WITH_NARROW_PATCH_ALL_H
#define AX_EXTEND_SURF_WITH_NARROW_PATCH_ALL_H

#include "hdr/ax_ElementRecord.h"

// The entries of the four face passes: the model entries hand the body
// entry every loaded body, the body entries hand the face function every
// face of the body (error mode 0); each gives the walk's code.
int ax_TrimNarrowPatchAll();
int ax_TrimNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_CullNarrowPatchAll();
int ax_CullNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithNarrowPatchAll();
int ax_ExtendSurfWithNarrowPatchInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithPartiallyNarrowPatchAll();
int ax_ExtendSurfWithPartiallyNarrowPatchInBody(AX_ELEMENT* pzBody);
// The culling and extension model entries under the names the
// pre-processing calls them by.
int ax_CullNarrowPatchInModel();
int ax_ExtendSurfWithNarrowPatchInModel();

// Patches narrow over part of their extent. 0; 1 null face; 2 tolerances;
// 3 surface; 4 the narrow-patch search; AX_RC_NOT_AVAILABLE; 99.
int st_ExtendSurfWithPartiallyNarrowPatchInFace(AX_ELEMENT* pzFace);
// Patches narrow over their whole extent. Codes as above.
int st_ExtendSurfWithNarrowPatchInFace(AX_ELEMENT* pzFace);
// Trimming of narrow patches. Codes as above.
int st_TrimNarrowPatchInFace(AX_ELEMENT* pzFace);
// Culling of narrow patches at the face's boundaries. Codes as above.
int st_CullNarrowPatchInFace(AX_ELEMENT* pzFace);

#endif
