// Element colours replaced by the nearest allowed colour: mode 1 maps every
// RGB colour id to the nearest of the 13 basic colours (ids 0 to 12 and "no
// colour" stay); modes 2 and 3 map between colour ids and colour-table
// entries and change the axes only.
#ifndef AX_APPROXIMATE_COLOR_ALL2_H
#define AX_APPROXIMATE_COLOR_ALL2_H

#include "hdr/ax_ElementRecord.h"

// Mode 1: the volumes, faces, trimmed surfaces (through their surface),
// edges (through their curve) and vertices (through their point), an
// element that cannot be mapped logged and passed over; every mode: the
// body's axes, stopping at the first failure. 0; 1 null body; 11 to 15 the
// pass over volumes, faces, surfaces, curves or points failed; 16 the axes.
int ax_ApproximateColorInBody(AX_ELEMENT* pzBody, int iMode);
// With bAxesFirst, first the model's own axes (a failure logged); then
// every loaded body. 0; 11 the body pass failed.
int ax_ApproximateColorAll2(int iMode, int bAxesFirst);
// ax_ApproximateColorAll2 with the model's axes.
int ax_ApproximateColorAll(int iMode);

#endif
