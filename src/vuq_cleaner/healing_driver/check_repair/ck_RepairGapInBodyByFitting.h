// The gap repairs of a whole body by surface fitting: the faces named by
// the gap errors of one check (105 "Large Edge Face Gap" or 106 "Large
// Face Gap") get their surfaces refitted to their edges.
#ifndef CK_REPAIR_GAP_IN_BODY_BY_FITTING_H
#define CK_REPAIR_GAP_IN_BODY_BY_FITTING_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Every face of the check's errors in turn (each found again by its id, so
// a face gone meanwhile is passed over): the surface fitted to the
// boundary edges (switch 160 KEEP_G1_CONTINUITY; bGoodQuality drops a
// surface that bends too much), then to all its edges in batch mode; when
// the batch fit kept the surface and the gap before it exceeded model
// tolerance 2, the edge ends are fitted to their vertices. Failures of the
// three are logged. 0; 1 model tolerance 2; 11 the faces cannot be
// collected.
int ck_RepairEdgeSurfaceGapInBodyByFitting(AX_ELEMENT* pzBody, int bGoodQuality);
int ck_RepairUvCurveGapInBodyByFitting(AX_ELEMENT* pzBody, int bGoodQuality);

// The faces of the body's errors of check 105 (the face of each) or 106
// (both faces of each), each once, in the order met; *ppzFace from
// ax_calloc, the caller's (null when there are none). 0; 1 null output
// ("NULL pointer") or another check; 11 the attributes cannot be listed;
// 12 no memory; 21 an error record cannot be read.
int st_CollectErrorFace(AX_ELEMENT* pzBody, int32_t iCheck, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
