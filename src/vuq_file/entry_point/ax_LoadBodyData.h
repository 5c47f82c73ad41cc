// Bringing an unloaded body back from its temporary data.
#ifndef AX_LOAD_BODY_DATA_H
#define AX_LOAD_BODY_DATA_H

#include "hdr/ax_ElementRecord.h"

// ax_LoadBodyData2(pzBody, 0).
int ax_LoadBodyData(_AX_BODY* pzBody);
// The body's format-3 comp rep is loaded from its unloaded data (nothing
// happens for a loaded one). The data are then kept by the comp rep, or,
// with bDiscardData (or for a comp rep that is no B-rep), destroyed with
// their file. 0; 99 ("pzBody != 0", "ax_GetBodyQox3CompRep",
// "!pzCompRep.IsNull()", or the load's failure).
int ax_LoadBodyData2(_AX_BODY* pzBody, int bDiscardData);

#endif
