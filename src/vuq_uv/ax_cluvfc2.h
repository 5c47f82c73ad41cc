// Closing the UV geometry of a face's loops.
//
// This form checks what closing would mend: consecutive UV curves of each
// loop must meet within the model's UV tolerance 0; it moves no curve.
#ifndef AX_CLUVFC2_H
#define AX_CLUVFC2_H

#include "hdr/ax_ElementRecord.h"

// Negative when a UV curve of the face has no 2D geometry; 0 when every
// loop is closed; 1 null face ("NULL pointer"); 2 the loops or UV curves
// cannot be listed; 3 a gap above the tolerance ("closing UV gaps is not
// available yet").
int ax_cluvfc2(AX_ELEMENT* pFace, int iUvOption);

#endif
