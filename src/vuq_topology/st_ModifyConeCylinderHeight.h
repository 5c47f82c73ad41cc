// Fitting the height of a cone, cylinder or tabulated cylinder to what its
// faces' curves need. This form does not change surfaces yet: it refuses
// with AX_RC_NOT_AVAILABLE (logged).
#ifndef ST_MODIFYCONECYLINDERHEIGHT_H
#define ST_MODIFYCONECYLINDERHEIGHT_H

#include "hdr/ax_ElementRecord.h"

int st_ModifyConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur, int iOption);

#endif
