// Appending value records to an attribute of the version-2 interface: the
// records in use are the attribute's data length, the records it has room
// for its allocated length.
#ifndef AX_ADDATR_H
#define AX_ADDATR_H

#include "hdr/ax_ElementRecord.h"

// How ax_addatr2 stores each text.
enum : int {
    // Without trailing blanks.
    AX_ADDATR_CUT = 0,
    // As given, but the last without trailing blanks.
    AX_ADDATR_NO_CUT_BUT_LAST = 1,
    // As given.
    AX_ADDATR_NO_CUT = 2,
    // As a binary record of at most 87 bytes; any other mode value means
    // this one.
    AX_ADDATR_BINARY = 3,
};

// Appends nText records after the data in use, growing the room to what is
// needed plus 10 first. A binary text is read up to its terminating zero,
// at most 87 bytes, never further. 0; 1 null or deleted attribute, negative
// count or null text array ("NULL input"); 2 data length, 3 allocated length, 4
// growing; per text 5 data length or stored by cutting, 6 and 7 stored
// (mode 1: all but the last, the last), 8 (mode 2), 9 (binary), 11 data
// length not set. Records before a failing text stay appended.
int ax_addatr2(AX_ELEMENT* pzAttr, int nText, const char* const* aacText, int iMode);
// ax_addatr2 in mode AX_ADDATR_CUT.
int ax_addatr(AX_ELEMENT* pzAttr, int nText, const char* const* aacText);

#endif
