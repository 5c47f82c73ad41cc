// The removal hook of the wire-cut kind.
#ifndef ST_REMOVE_WIRE_CUT_H
#define ST_REMOVE_WIRE_CUT_H

#include "hdr/ax_ElementRecord.h"

// qf_RemoveWireCut with the hole-removal check flags and fill method, and
// the fill-face colour when its switch is set (otherwise black); the int
// argument is not used. Its code.
int st_RemoveWireCut(AX_ELEMENT* pzAttr, int iOnWorkBody);

#endif
