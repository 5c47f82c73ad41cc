// Edges where the G1 continuity between their faces was lost, marked.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_MARK_G1_TO_G0_EDGE_ALL_H
#define AX_MARK_G1_TO_G0_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MarkG1ToG0EdgeInBody(AX_ELEMENT* pzBody);
int ax_MarkG1ToG0EdgeAll();

#endif
