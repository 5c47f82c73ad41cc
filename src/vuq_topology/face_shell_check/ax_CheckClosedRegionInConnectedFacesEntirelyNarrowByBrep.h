// Whether the region closed by a set of connected faces is narrow
// everywhere by B-rep: every face partly duplicates another of the set and
// cleaning the duplicates out of a temporary copy leaves nothing.
#ifndef AX_CHECK_CLOSED_REGION_IN_CONNECTED_FACES_ENTIRELY_NARROW_BY_BREP_H
#define AX_CHECK_CLOSED_REGION_IN_CONNECTED_FACES_ENTIRELY_NARROW_BY_BREP_H

#include "hdr/ax_ElementRecord.h"

// *pfResult: 1 entirely narrow, 0 not, -1 (with fClosedRegion) the faces
// were not shown to enclose a region. The test needs the partly-duplicate
// search and the shell cleaning, which are not built yet: it refuses with
// AX_RC_NOT_AVAILABLE and an error record, the result left at its start
// value. 99 for a null result ("pfError").
int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(int nFace, AX_ELEMENT** apzFace, double dTol,
                                                             const double adTolMesh[2], int fClosedRegion,
                                                             int* pfResult);

#endif
