// The expansion of one general step's side faces by its fillet and fringe
// faces. Least form until the expansion itself is built.
#ifndef ST_EXPAND_FACES_OF_GENERAL_STEP_WITH_FRINGE_H
#define ST_EXPAND_FACES_OF_GENERAL_STEP_WITH_FRINGE_H

#include "hdr/ax_ElementRecord.h"

// AX_NOT_AVAILABLE for now.
int st_ExpandFacesOfGeneralStepWithFringe(AX_ELEMENT* pzGeneralStep, int iMode);

#endif
