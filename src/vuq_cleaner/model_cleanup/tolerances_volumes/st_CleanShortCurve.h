// The short-curve cleaning of the volume tolerance update: edges of a
// volume shorter than the point tolerance are removed with their vertices
// merged, the neighbouring edges refitted to the merged vertices, and the
// sliver faces around the visited edges removed.
#ifndef ST_CLEAN_SHORT_CURVE_H
#define ST_CLEAN_SHORT_CURVE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// *pvModified the ids of the edges whose ends or geometry changed, each
// once, in the order they changed. Failures of single edges and faces are
// logged and passed over. 0; 1 null input ("NULL pointer"); 2 the body; 3
// the body's counts or the point tolerance; 4 an edge id beyond the body's
// largest ("Internal conflict!!"); 11 collecting the edges; 31 recording
// the shortest curve length.
int st_CleanShortCurve(AX_ELEMENT* pzVolume, std::vector<int32_t>* pvModified);

// One edge of the table: removed when shorter than the point tolerance,
// its neighbours refitted; the faces it leaves are added to *pvFaceId.
// 0; 1 null input; 11 tolerances; 12 the curve; 13 its faces; 14 its
// length; 15 its vertices; 16 a face's loop; 17 the removal.
int st_CheckShortEdge(AX_ELEMENT* pzEdge, std::vector<int32_t>* pvFaceId, std::vector<int32_t>* pvModified);

#endif
