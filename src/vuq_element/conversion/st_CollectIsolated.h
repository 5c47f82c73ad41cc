// The walk that both isolated-element collections share.
#ifndef ST_COLLECT_ISOLATED_H
#define ST_COLLECT_ISOLATED_H

#include "hdr/ax_ElementRecord.h"

// The elements of the body's list iBodyList whose use list iUseList is
// empty; codes as ax_CollectIsolateEdgeInBody.
int st_CollectIsolatedInBody(const char* acName, AX_ELEMENT* pzBody, int iBodyList, int iUseList, int* pnOut,
                             AX_ELEMENT*** ppOut);

// The same over every body of the current model, in model order. 0; 1 the
// bodies cannot be listed; 2 null count; 11 a body's walk failed.
int st_CollectIsolatedInModel(const char* acName, int iBodyList, int iUseList, int* pnOut, AX_ELEMENT*** ppOut);

#endif
