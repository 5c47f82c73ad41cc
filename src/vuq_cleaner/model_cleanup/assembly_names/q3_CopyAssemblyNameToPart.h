// A nameless part of the format-3 model takes the name of the nearest named
// assembly above it, searched depth first from its root occurrences, first
// parent first, up to the model's own component.
#ifndef Q3_COPY_ASSEMBLY_NAME_TO_PART_H
#define Q3_COPY_ASSEMBLY_NAME_TO_PART_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 an exception (parts named before it keep their names).
int q3_CopyAssemblyNameToPart();

#endif
