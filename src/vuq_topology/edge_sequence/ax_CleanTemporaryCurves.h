// Deletion of the construction edges (edges without faces) that an
// operation made, and of old isolated edges that nothing holds.
#ifndef AX_CLEAN_TEMPORARY_CURVES_H
#define AX_CLEAN_TEMPORARY_CURVES_H

#include "hdr/ax_ElementRecord.h"

// Every isolated edge of the body with an id above iLastOldId goes; an older
// one goes unless it marks a face-group border, carries an attribute of
// type 102 or is one of the nKeep edges. Deletion takes the edge with its
// uv-curves. 0; 11 the isolated edges; 12 an id; 30, 31 an attribute query;
// 13 a deletion (what was deleted before stays deleted).
int ax_CleanTemporaryCurves(AX_ELEMENT* pzBody, int nKeep, AX_ELEMENT* const apzKeep[], int iLastOldId);

#endif
