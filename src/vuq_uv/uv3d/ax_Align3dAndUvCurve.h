// Makes a UV curve's 2D curve and its UV-3D curve run like the 3D curve of
// the UV curve's edge, reversing whichever runs the other way.
#ifndef AX_ALIGN_3D_AND_UV_CURVE_H
#define AX_ALIGN_3D_AND_UV_CURVE_H

#include "hdr/ax_ElementRecord.h"

// *pbReversed (optional) 1 when the 2D curve was reversed (a reversal of
// the UV-3D curve alone leaves it 0). Degenerate UV curves and those
// without 2D curve are left alone. 0; 1 degenerate test; 2 2D curve; 3 the
// edge's curve; 4 / 5 trimmed surface / surface or the 2D direction test;
// 6 / 7 / 8 / 9 reversing / reading / storing the 2D curve / clearing the
// vertex gaps; 21 .. 25 the same steps for the UV-3D curve.
int ax_Align3dAndUvCurve(AX_ELEMENT* pzUvc, int* pbReversed);

#endif
