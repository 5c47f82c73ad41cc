// Moving the seam of a closed revolved-type surface (cylinder, cone,
// sphere, torus, revolution, tabulated cylinder) so that the face on it
// does not cross it; options: (option, mode 0 to 3, believe loop order).
//
// This form has nothing to do for the other surface forms (0) and does not
// move seams yet: a closed revolved surface is refused with
// AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_ADJUST_SEAM_OF_REV_SRF3_H
#define AX_ADJUST_SEAM_OF_REV_SRF3_H

#include "hdr/ax_ElementRecord.h"

int ax_AdjustSeamOfRevSrf3(AX_ELEMENT* pzTSur, const int aiOptions[3]);

#endif
