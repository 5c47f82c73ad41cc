// Whether the region closed by a set of connected faces is narrow
// everywhere by B-rep: every face partly duplicates another of the set and
// cleaning the duplicates out of a temporary copy leaves nothing. The shell
// cleaning removes small shells, which are judged by this test again; the
// small-shell test bounds that recursion.
#ifndef AX_CHECK_CLOSED_REGION_IN_CONNECTED_FACES_ENTIRELY_NARROW_BY_BREP_H
#define AX_CHECK_CLOSED_REGION_IN_CONNECTED_FACES_ENTIRELY_NARROW_BY_BREP_H

#include "hdr/ax_ElementRecord.h"

// *pfResult: 1 entirely narrow, 0 not, -1 (only with fClosedRegion) the
// faces were not shown to enclose a closed region. dTol and adTolMesh go to
// the partly-duplicate search and the cleaning of the copies; the given
// faces are not changed. 0; 99 after any failure, a null result included
// ("pfError").
int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(int nFace, AX_ELEMENT** apzFace, double dTol,
                                                             const double adTolMesh[2], int fClosedRegion,
                                                             int* pfResult);

// The test on the union of two face groups (the first group first) with
// the closed-region flag set. adBox0 and adBox1 (six doubles per face:
// minimum corner, maximum corner; may be null, then computed) are the
// groups' face boxes; with bRough a vertex of either group outside the
// other group's boxes (widened by dTol) gives 0 at once. 0; 99.
int ax_CheckClosedRegionInConnectedFacesPairEntirelyNarrowByBrep(int nFace0, AX_ELEMENT** apzFace0,
                                                                 const double* adBox0, int nFace1,
                                                                 AX_ELEMENT** apzFace1, const double* adBox1,
                                                                 double dTol, const double adTolMesh[2], int bRough,
                                                                 int* pfResult);

#endif
