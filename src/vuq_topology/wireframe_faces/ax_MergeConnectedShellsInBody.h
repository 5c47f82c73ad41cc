// Shell merging: every set of shells that share an edge becomes one shell,
// so that each shell of the result is an edge-connected set of faces. Of a
// connected set, the shell with the most face uses receives the others (the
// one of lowest id among equals); face uses keep their directions and the
// emptied shells are deleted.
//
// 0; 99 after any failure, logged under the function's name with the
// failing callee. Shells merged before a failure stay merged.
#ifndef AX_MERGE_CONNECTED_SHELLS_IN_BODY_H
#define AX_MERGE_CONNECTED_SHELLS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_MergeConnectedShellsInBody(AX_ELEMENT* pzBody);
// The shells of one volume (required: "pzVol != 0"), over the volume's own
// edges; nothing to do with fewer than two shells.
int ax_MergeConnectedShellsInVolume(AX_ELEMENT* pzVol);

#endif
