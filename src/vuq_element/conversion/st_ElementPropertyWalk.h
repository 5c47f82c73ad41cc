// The walk shared by the preparation of the element properties for a
// legacy write and its undoing: one converter each for the current model,
// its assemblies, its assembly instances and its bodies, in that order.
#ifndef ST_ELEMENT_PROPERTY_WALK_H
#define ST_ELEMENT_PROPERTY_WALK_H

#include "hdr/ax_ElementRecord.h"

struct st_ElementPropertyConverters {
    int (*pfModel)(AX_ELEMENT*);
    int (*pfAssembly)(AX_ELEMENT*);
    int (*pfAsmInst)(AX_ELEMENT*);
    int (*pfBody)(AX_ELEMENT*);
    const char* acModel;
    const char* acAssembly;
    const char* acAsmInst;
    const char* acBody;
};

// Failures are recorded with ax_ErrorClear under acName; 0, or 99 when an
// exception reached the walk.
int st_WalkElementProperties(const char* acName, const st_ElementPropertyConverters& z);

#endif
