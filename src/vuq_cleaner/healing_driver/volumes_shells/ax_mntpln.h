// The UV geometry and boundary flags of the UV curves of planar faces
// removed: a plane needs neither to be trimmed.
#ifndef AX_MNTPLN_H
#define AX_MNTPLN_H

#include "hdr/ax_ElementRecord.h"

// One face; faces of other surface types are left alone. 0, or the first
// failing callee's code.
int st_RemoveBoundaryInfo(AX_ELEMENT* pzFace);
// Every face of the body; failing faces are logged and passed over. The
// walk's code.
int ax_RemovePlaneBoundaryInfoInBody(AX_ELEMENT* pzBody);
int ax_mntpln();

#endif
