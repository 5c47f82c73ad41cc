// Removal of a recognised fillet or chamfer corner: its face goes, and the
// edges it leaves are deleted or marked as fillet work edges for the
// filling that follows.
#ifndef SP_PROCESSFILLETCORNER_H
#define SP_PROCESSFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the attribute is no corner of one face; 12 the removal failed.
int sp_ProcessFilletCorner(AX_ELEMENT* pzCorner);
int sp_ProcessChamferCorner(AX_ELEMENT* pzCorner);

#endif
