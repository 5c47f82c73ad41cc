// Inner seams (slits into a face, cuts joining a hole to the boundary)
// removed from every face of a body or of all loaded bodies.
#ifndef AX_REMOVE_INNER_SEAM_ALL_H
#define AX_REMOVE_INNER_SEAM_ALL_H

#include "hdr/ax_ElementRecord.h"

// ax_RemoveInnerSeamInFace on every face of a snapshot, each found again by
// id; a failing face is logged and the walk goes on. 1 null body, else the
// walk's code.
int ax_RemoveInnerSeamInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveInnerSeamAll();

#endif
