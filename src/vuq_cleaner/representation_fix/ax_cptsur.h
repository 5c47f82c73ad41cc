// Copies of trimmed surfaces: of every one of a body, or (switch value 2)
// of those whose surface is shown.
#ifndef AX_CPTSUR_H
#define AX_CPTSUR_H

#include "hdr/ax_ElementRecord.h"

// iSwitch: the value of COPY_SUR_SHOW (2: faces whose surface is shown,
// otherwise every trimmed surface).
int ax_cptsur(int iSwitch);
int ax_cptsurInBody(AX_ELEMENT* pzBody, int iSwitch);
// 1 ax_CopyTSur.
int st_DuplicateTSurface(AX_ELEMENT* pzTSur);
// 1 ax_GetFaceTSur, 2 ax_GetTSurSurface, 3 the display attribute or the
// copy.
int st_DuplicateTSurOfFaceInShow(AX_ELEMENT* pzFace);

#endif
