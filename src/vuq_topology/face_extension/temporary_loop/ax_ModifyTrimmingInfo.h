// Applying trimming-information records: the faces around a temporary loop
// take the new edges into their loops in place of the runs they replace.
#ifndef AX_MODIFY_TRIMMING_INFO_H
#define AX_MODIFY_TRIMMING_INFO_H

#include "vuq_topology/face_extension/temporary_loop/ax_TrimmingInfo.h"

// Modes.
enum : int {
    AX_MODIFY_TRIM_LOOP = 0,     // always change the loop
    AX_MODIFY_TRIM_MAY_FILL = 1, // a run wholly on a face-group border gets a filling face instead
};

// The record and those chained behind it, in order: the run from the first
// to the last uv-curve of the loop is replaced by uv-curves of the start,
// connecting and end edges (null ones left out), laid in the loop's
// direction; an edge left without uv-curve goes with its last one. A
// record without last uv-curve changes nothing. The new uv-curves are made
// before the run is deleted, so that a failure leaves the loop whole. 0;
// 1 null record ("NULL pointer"); 11 next uv-curve; 12 run collection; 14
// a run uv-curve's edge (mode 1); 15 the filling face; 20 the run is the
// whole loop ("Removing whole loop?", nothing changed); 21 a run uv-curve's
// edge; 22 its uv-curve count; 23 deleting a uv-curve; 24 deleting an
// edge; 31 trimmed surface; 32 new uv-curve; 33 insertion; 41 the next
// record; 99. Records applied before a failure stay applied.
int ax_ModifyTrimmingInfo(AX_TRIMMING_INFO* pzInfo, int iMode);

#endif
