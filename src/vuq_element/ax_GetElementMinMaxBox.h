// Stored axis-aligned minimum-maximum boxes of bodies, kept on the body's
// comp rep as the points "$MinMaxBox/Min" and "$MinMaxBox/Max". A box is
// six doubles: minimum x, y, z, then maximum x, y, z.
#ifndef AX_GET_ELEMENT_MIN_MAX_BOX_H
#define AX_GET_ELEMENT_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

// 0.
int ax_SetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, const double adMinMaxBox[6]);
// 0 when both corners are stored; -1 when one is missing; 99 (a body
// without comp rep: "ax_GetBodyQox3CompRep").
int ax_GetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, double adMinMaxBox[6]);

#endif
