// The annotations (PMI) related to an element: its related attributes of
// type 30001 that are annotations.
#ifndef AX_GET_ELM_RELATED_PMI_H
#define AX_GET_ELM_RELATED_PMI_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_ANNOTATION_HOLDER = 30001 };

// In related order; papzAttr may be null (the count alone), else it gets an
// ax_calloc block (null for none). An attribute whose annotation test
// fails is skipped with a warning. 0; 99 (null element or count, a failed
// read; logged).
int ax_GetElmRelatedPMI(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);
// *pbSame 1 when both elements carry exactly the same set of annotations
// (none on both counts as the same). 0; 99.
int ax_CheckElmsRelatedPMI(AX_ELEMENT* pzElement, AX_ELEMENT* pzOther, int* pbSame);

#endif
