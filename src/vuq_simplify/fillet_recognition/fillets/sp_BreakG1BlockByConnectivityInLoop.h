// G1 blocks of the sides of a fillet or chamfer face: maximal runs of
// consecutive uv curves of one loop whose junctions are tangent and do not
// fall on an end edge of the fillet face across them.
#ifndef SP_BREAK_G1_BLOCK_BY_CONNECTIVITY_IN_LOOP_H
#define SP_BREAK_G1_BLOCK_BY_CONNECTIVITY_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Breaks each of the nPart parts (apzPart: first, last uv curve of each)
// into G1 blocks and writes, per part and in part order, its one
// representative block (bPickOne 1: the longest isoparametric one, else the
// longest) or its blocks with the short non-isoparametric ones merged into
// a neighbour (bPickOne 0). A junction breaks when its end tangents lie
// within dGapLimit and differ by more than dAngleLimit degrees.
// *pnBlock, *papzBlock: the pairs written (ax_calloc, the caller frees them
// also after a failure). 0; 1 a null output or bad parts ("NULL pointer");
// 2 the first allocation; 11 breaking a part; 21 the isoparametric test;
// 12, 22, 23 appending a pair.
int sp_BreakG1BlockByConnectivityInLoop(const double adTol[3], double dGapLimit, double dAngleLimit, int nPart,
                                        AX_ELEMENT* const* apzPart, int bPickOne, int iCircularDir, int* pnBlock,
                                        AX_ELEMENT*** papzBlock);

#endif
