// The number of regions into which dividing faces and loops cut the rest
// of a body's faces.
#ifndef AX_COUNT_REGION_DIVIDED_BY_FACES_H
#define AX_COUNT_REGION_DIVIDED_BY_FACES_H

#include "hdr/ax_ElementRecord.h"

// Regions grow from the faces of the loops' edges across edges that are
// not loop edges, never into dividing faces; with dividing faces, the
// regions that reach a free-edge boundary of the body count as one. 0; 1
// null output ("NULL pointer"); 11 the loops' edges; 12 a region; 13 the
// merging at free edges; 99. The count is written only on success.
int ax_CountRegionDividedByFaces(int nDividingFace, AX_ELEMENT** apzDividingFace, int nLoop, AX_ELEMENT** apzLoop,
                                 int* pnRegion);

#endif
