// Reads a groove attribute (515): walls, bottoms, tops (new arrays,
// ax_free), its height and width with their points. Every output may be
// null; a value asked for but missing fails. 0; 99.
#ifndef SP_GET_INFO_GROOVE_ATTR_H
#define SP_GET_INFO_GROOVE_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoGrooveAttr(AX_ELEMENT* pzAttr, int* pnWall, AX_ELEMENT*** papzWall, int* pnBottom,
                         AX_ELEMENT*** papzBottom, int* pnTop, AX_ELEMENT*** papzTop, double* pdMaxHeight,
                         double aadHeightLoc[2][3], double* pdMaxWidth, double aadWidthLoc[2][3]);

#endif
