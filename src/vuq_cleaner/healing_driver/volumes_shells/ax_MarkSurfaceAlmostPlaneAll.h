// Trimmed surfaces that deviate from a plane by more than a lower and less
// than an upper bound marked as almost plane (an attribute of type 15), for
// later steps. The bounds come from the configuration file, section "VUQ":
// SrfAlmostPlaneLowerBnd (default 1e-5) and SrfAlmostPlaneUpperBnd (default
// 3 x model tolerance 0). A surface already marked is not tested again.
#ifndef AX_MARK_SURFACE_ALMOST_PLANE_ALL_H
#define AX_MARK_SURFACE_ALMOST_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 11 model tolerance 0 not readable; 12 the pass over the
// trimmed surfaces failed (a failing surface is logged and passed over).
int ax_MarkSurfaceAlmostPlaneInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_MarkSurfaceAlmostPlaneAll();

#endif
