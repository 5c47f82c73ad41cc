// Reading one attribute group of a neutral record file: every attribute
// with its data lines and version-2 property lines is created in the owner
// (the model or a body), and only then linked to the elements its record
// relates it to, so that an attribute may relate to one later in the group.
//
// Lines are read whole: a data item or a property line keeps every byte
// the file holds. Counts are checked against what is left of the file
// before they size anything; a related entry of a pair form whose second
// entry is missing links nothing.
#ifndef AX_INSATR_H
#define AX_INSATR_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// nCount records and the closing line. With bSkip not 0 the records are
// read and dropped. bLinkAlways: the links are made even where an
// element's plug-in would refuse links from attributes (version-1 model
// attributes). The check of links made already follows
// CHECK_ALREADY_LINKED_ATTR_IN_REDNUT (default 1).
// 0; 1 a count the file cannot hold; 2 registering the attributes (a
// missing line 1, a head or list line without its numbers 99, the creation
// 3, the data 4); 3 linking them; 9 the closing line missing or not the
// group end.
int ax_insatr(int bSkip, FILE* pzFile, int nCount, AX_ELEMENT* pzOwner, int bLinkAlways);

// Whether attributes of the type are read and dropped (the hidden types
// 31 to 34). 0.
int st_IsSkippedAttribute(int iType, int* pbSkip);

#endif
