// The removal of one wire cut on its body: its faces removed and the gap
// closed with bridge faces. Not built yet: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself, and changes nothing.
#ifndef ST_REMOVE_WIRE_CUT_H
#define ST_REMOVE_WIRE_CUT_H

#include "hdr/ax_ElementRecord.h"

int st_RemoveWireCut(AX_ELEMENT* pzWireCut, int iOnWorkBody);

#endif
