// Whether a UV curve and its neighbour in the loop leave their common
// vertex at an acute angle.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_CHECKEDGESACUTECONNECTION_H
#define AX_CHECKEDGESACUTECONNECTION_H

#include "hdr/ax_ElementRecord.h"

// aiUseUv3d: judge the UV curve and its neighbour by their UV-3D curves.
// iTerminal 1 the start with the previous neighbour, 2 the end with the
// next. dAngleTol in degrees; pdAngle (may be null) in degrees. 1 "NULL
// pointer" without pbAcute.
int ax_CheckEdgesAcuteConnection(const int aiUseUv3d[2], AX_ELEMENT* pzUvc, int iTerminal, double dAngleTol,
                                 double* pdAngle, int* pbAcute);

#endif
