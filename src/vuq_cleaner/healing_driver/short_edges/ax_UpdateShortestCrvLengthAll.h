// The shortest curve length of the volumes, the bodies and the model, with
// the length measure that is precise only where a curve may be shorter than
// a limit. The running minimum of a volume is process-wide: not re-entrant.
#ifndef AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H
#define AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H
#include "hdr/ax_ElementRecord.h"
// The fast length of the curve over its range, and the precise one when
// the limit is greater than the fast. 0; 1 tolerances, 11 geometry, 12
// parameter range, 13 fast length, 14 precise length.
int ax_GetCurveLengthInSettingMinCrvLen(double dLimit, AX_ELEMENT* pzCurve, double* pdLength);
// The volume's "$MinCurveLen" (1e16 without curves), the body's shortest
// length lowered to it. 0 or the failing callee's code.
int st_CheckMinimumLengthInVolume(AX_ELEMENT* pzVolume);
// Every volume, then every edge of the body. 0; 11 volumes, 12 edges.
int ax_UpdateShortestCrvLengthInBody(AX_ELEMENT* pzBody);
int ax_UpdateShortestCrvLengthAll();
#endif
