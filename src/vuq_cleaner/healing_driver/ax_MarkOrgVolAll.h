// Original volumes marked.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_MARK_ORG_VOL_ALL_H
#define AX_MARK_ORG_VOL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MarkOrgVolInBody(AX_ELEMENT* pzBody);
int ax_MarkOrgVolAll();

#endif
