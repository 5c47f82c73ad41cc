// Forcing the UV curves of a body to be computed again: by mode either a
// full recomputation or only the cleaning of the degenerate curves at poles.
#ifndef AX_RECALC_UVC_H
#define AX_RECALC_UVC_H

#include "hdr/ax_ElementRecord.h"

// iMode 2 full; 1 full when the model's pre-process fit tolerance is above
// 0 and above 6 times the distance tolerance; otherwise the light path.
// bRecompute: compute the UV curves again after clearing them.
// 0; 1 tolerances; 2 the fit tolerance; 11 to 15 the steps of the full path
// (degenerate curves, UV geometry, boundary flags, vertex gaps, the UV
// computation); 21 the light path.
int ax_RecalcUvcInBody(AX_ELEMENT* pzBody, int iMode, int bRecompute);
int ax_RecalcUvcAll(int iMode, int bRecompute);

#endif
