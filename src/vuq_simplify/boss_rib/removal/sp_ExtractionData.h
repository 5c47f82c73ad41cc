// The request to copy the faces of removed bosses and ribs as closed
// volumes into a target body, owned by the caller.
#ifndef SP_EXTRACTION_DATA_H
#define SP_EXTRACTION_DATA_H

#include "hdr/ax_ElementRecord.h"

struct SP_EXTRACTION_DATA {
    // The body the volumes go into; current while a volume is written.
    AX_ELEMENT* pzTargetBody = nullptr;
    // Passed unchanged to the volume extraction.
    int iFirstOption = 0;
    int iSecondOption = 0;
    // The name of the volumes of the cluster in hand ("BossRib_%d").
    char acName[80] = {};
};

#endif
