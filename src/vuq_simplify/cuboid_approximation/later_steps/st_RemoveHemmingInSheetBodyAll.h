// Detects hemming in a sheet body and removes the detected faces.
#ifndef ST_REMOVEHEMMINGINSHEETBODYALL_H
#define ST_REMOVEHEMMINGINSHEETBODYALL_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_RemoveHemmingInSheetBodyAll(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*);

#endif
