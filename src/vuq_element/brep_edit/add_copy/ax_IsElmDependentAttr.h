// Whether an attribute depends on the element it is attached to, so that it
// goes with that element. A note depends on its element when it carries a
// part property (one of its keys is NFNAME, SPATH, TFNAME, DESCRIPTION,
// MATERIAL, PART_NAME, PART_NUMBER, PART_VERSION, PART_REVISION,
// PART_COMMENT, PART_USAGE, POINT_USAGE, AXIS_USAGE, ASSEMBLY_ORG_UNIT,
// CONFIG_NAME or INST_CHILD_SEQ_ID, compared exactly); every other type as
// its attribute type says.
#ifndef AX_IS_ELM_DEPENDENT_ATTR_H
#define AX_IS_ELM_DEPENDENT_ATTR_H

#include "hdr/ax_ElementRecord.h"

// *pbDependent 1 or 0; *pbWithAnyElement (may be null) whether a dependent
// attribute goes with any one of its elements: starts at 1, 0 for a note
// with a part property, the type's own answer for other dependent types.
// 0; 1 null *pbDependent ("NULL pointer"); 2 the type cannot be read; 3 the
// note's properties cannot be read; 99.
int ax_IsElmDependentAttr2(AX_ELEMENT* pzAttr, int* pbDependent, int* pbWithAnyElement);
int ax_IsElmDependentAttr(AX_ELEMENT* pzAttr, int* pbDependent);

#endif
