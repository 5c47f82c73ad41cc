// Names, part names and part numbers of the components of the format-3
// model copied into each other by the rules of switches 184, 185 and 186
// (see ax_ReplaceObjectName); each rule runs over the whole model before
// the next, so a later rule sees what an earlier one wrote.
#ifndef Q3_REPLACE_OBJECT_NAME_H
#define Q3_REPLACE_OBJECT_NAME_H

#include "hdr/ax_ElementRecord.h"

// 0 done; -1 done, but a switch held a rule above 2 (recorded, taken as
// 0); 1 a replacement failed.
int q3_ReplaceObjectName();

#endif
