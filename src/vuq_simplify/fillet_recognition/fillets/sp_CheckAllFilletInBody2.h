// The fillet recognition of a body with the fillet faces of non-target
// elements not kept: sp_CheckAllFilletInBody3 (sp_CheckAllFillet.h) with
// bKeepGiven 0. bSelected: start from the selected fillet faces.
#ifndef SP_CHECK_ALL_FILLET_IN_BODY2_H
#define SP_CHECK_ALL_FILLET_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckAllFilletInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected);

#endif
