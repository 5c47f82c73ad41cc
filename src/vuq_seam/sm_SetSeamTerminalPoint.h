// The end points of the seam pieces, into their seam infos.
#ifndef SM_SET_SEAM_TERMINAL_POINT_H
#define SM_SET_SEAM_TERMINAL_POINT_H

#include "vuq_seam/sm_SeamInfo.h"

// The start and end point of every seam info's curve. 0; 100 a null
// argument or a record without curve; 110, 120 parameters; 130, 140 points.
int sm_SetSeamTerminalPoint(const double adTol[3], SM_SEAM_INFO_LIST* pzList);

#endif
