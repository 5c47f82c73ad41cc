// A UV curve whose boundary flag claims a whole side of its surface (1 to
// 4) but whose space curve is not that side's boundary curve gets the flag
// -1 (not decided). Flags of a degenerate side, and every other flag, stay.
#ifndef AX_REMOVE_ILLEGAL_FULL_BND_FLAG_H
#define AX_REMOVE_ILLEGAL_FULL_BND_FLAG_H

#include "hdr/ax_ElementRecord.h"

// *pbRemoved (optional) 1 when the flag was reset, else 0. 0; 11 the flag,
// 12 the space curve, 13 the surface, 14 the boundary curve; 21 the
// duplicate test or writing the flag.
int ax_RemoveIllegalFullBndFlag2(AX_ELEMENT* pzUvc, int* pbRemoved);
// The same for list walks: the result code alone.
int ax_RemoveIllegalFullBndFlag(AX_ELEMENT* pzUvc);

#endif
