// Short segments removed from the edges that a partial modification of
// the body collected for its post-processing.
#ifndef EXEC_REMOVE_SHORT_SEGMENT_IN_BODY_4PP_H
#define EXEC_REMOVE_SHORT_SEGMENT_IN_BODY_4PP_H

#include "hdr/ax_ElementRecord.h"

// Nothing when REMOVE_SEG_CRV is 0. A failing edge is logged and cleared
// and the next one taken. 0; 1 the tolerances; 2 the edge list cannot be
// read.
int Exec_RemoveShortSegmentInBody4PP(AX_ELEMENT* pzBody);

#endif
