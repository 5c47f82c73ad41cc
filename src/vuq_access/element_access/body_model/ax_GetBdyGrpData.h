// Group attributes of a body: attributes of type 3 whose attribute uses
// attach them to their members (vertices, edges, trimmed surfaces, faces,
// volumes and other attributes) and whose record 0 is their name.
#ifndef AX_GET_BDY_GRP_DATA_H
#define AX_GET_BDY_GRP_DATA_H

#include "hdr/ax_ElementRecord.h"

// The name into an 80-byte buffer. 1 "NULL pointer", 2 "ax_GetAttrType", 3
// "This is not Group Element", 4 "ax_CopyAttrData"; a name of 80 characters
// or more gives its excess over 79 ("Bytes_owerwrite") and copies nothing.
int ax_GetBodyGroupName(AX_ELEMENT* pzGroup, char* acName);
// The name (when a buffer is given), the members in use order and the type
// code of each; each array (ax_calloc, the caller's) only when asked for,
// both null without members. A use whose element cannot be had or is no
// member kind is logged under "st_SearchElement" and skipped. 1 name
// failure ("ax_GetBodyGroupName"), 2 "ax_GetAttrAttrUseListP", 3 and 4
// "ax_calloc", 5 "ax_DoForAllWithData"; nothing is handed out on failure.
int ax_GetBodyGroupData(AX_ELEMENT* pzGroup, char* acName, int* pnMember, char** pacType, AX_ELEMENT*** pppMember);

#endif
