// The distinct higher owners of an edge or a face: the shells that hold a
// face use of a face of the edge, their volumes, and the volumes of the
// shells that use a face. Each owner appears once, in the order it is
// first met. Arrays come from ax_calloc (freed with ax_free), null when
// there is nothing; without an array output only the count is given.
#ifndef AX_GET_EDGE_ALL_VOLUME_H
#define AX_GET_EDGE_ALL_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null count ("NULL pointer"); 11 the walk failed.
int ax_GetEdgeAllShell(AX_ELEMENT* pzEdge, int* pnShell, AX_ELEMENT*** ppzShells);
int ax_GetEdgeAllVolume(AX_ELEMENT* pzEdge, int* pnVolume, AX_ELEMENT*** ppzVolumes);
// 0; 1 null count; 21 the walk failed.
int ax_GetFaceAllVolume(AX_ELEMENT* pzFace, int* pnVolume, AX_ELEMENT*** ppzVolumes);

#endif
