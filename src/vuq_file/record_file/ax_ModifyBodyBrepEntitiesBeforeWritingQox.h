// Bringing a body's B-rep into the forms the record writers need before it
// is written into a package of neutral format 3: its edge curves (switch
// 195 UV3D_WRITE_SWITCH at 2) and its surfaces (any surface-form switch on)
// are prepared in place, and the elements get sequential ids.
#ifndef AX_MODIFY_BODY_BREP_ENTITIES_BEFORE_WRITING_QOX_H
#define AX_MODIFY_BODY_BREP_ENTITIES_BEFORE_WRITING_QOX_H

#include "hdr/ax_ElementRecord.h"

// Every step's failure is logged (the error stack printed and emptied) and
// the next step runs; a curve or surface that fails is skipped. After
// surfaces were prepared, bits 1 and 2 of the comp rep's
// "$PreprocessedFlags" are cleared so that a later pre-processing runs
// again. Steps whose services the kernel does not offer yet are left out:
// the UV3D curves of UV curves are not made, invalid analytic forms are
// not dropped, empty volumes and shells are not removed and attributes are
// not cleaned here. 0; 99 when an exception reached it.
int ax_ModifyBodyBrepEntitiesBeforeWritingQox(_AX_BODY* pzBody);

#endif
