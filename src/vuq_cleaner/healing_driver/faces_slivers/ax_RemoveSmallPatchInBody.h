// Small patches removed from every trimmed surface of a body, or of every
// loaded body of the current model, with the calculation tolerances whose
// distance tolerance is raised to the small-segment tolerance (model
// tolerance 7) when that is larger. A failing trimmed surface is logged and
// the walk goes on.
#ifndef AX_REMOVE_SMALL_PATCH_IN_BODY_H
#define AX_REMOVE_SMALL_PATCH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; the tolerance read's or the walk's code (99 interrupt), logged.
int ax_RemoveSmallPatchInBody(AX_ELEMENT* pzBody);
// The model form.
int ax_rmsgsf();

#endif
