// Boundary flags and UV geometry of the UV curves of planar faces removed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_MNTPLN_H
#define AX_MNTPLN_H

#include "hdr/ax_ElementRecord.h"

int ax_RemovePlaneBoundaryInfoInBody(AX_ELEMENT* pzBody);
int ax_mntpln();

#endif
