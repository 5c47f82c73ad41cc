// Division of rib side walls that reach beyond the rib: which wall faces
// face each other across each rib, the division of every wall that reaches
// too far past the opposite side, and the two measures the division uses.
#ifndef ST_CHECK_TOO_LARGE_SIDE_FACE_OF_RIB_H
#define ST_CHECK_TOO_LARGE_SIDE_FACE_OF_RIB_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <vector>

// A side-wall face to each face of the opposite side wall of its rib.
using st_RibWallMap = std::multimap<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr>;

// Per rib: every wall face of a side loses its entries and maps to the
// walls of the other side (a face listed by several ribs keeps the entries
// of the rib visited last). Errors are logged and raised again.
struct st_CollectRibWallInformation {
    st_RibWallMap& m_mapWall;
    int operator()(AX_ELEMENT* pzRib) const;
};

// Per rib: st_IsTooLargeRibWall for each wall face of side 0, then side 1,
// as listed when the rib was read; a failing wall is logged and the next
// follows. Errors of the reads are logged and raised again.
struct st_DivideRibWallWithLargeNonSpinePart {
    st_RibWallMap& m_mapWall;
    // Carried along for the caller; not read.
    st_ElementIdSet& m_setExcludedFace;
    int operator()(AX_ELEMENT* pzRib) const;
};

// Both passes over the ribs in order. The face set is not read. 0; 99 after
// an error (the walls divided before stay divided).
int st_CheckTooLargeSideFaceOfRib(const std::vector<AX_ELEMENT*>& vRib, const st_ElementIdSet& setUnused,
    st_ElementIdSet& setExcludedFace, st_RibWallMap& mapWall);

// The plane through the start (bAtStart) or end of the uv-curve in loop
// direction whose normal is the loop's unit tangent there. The map is not
// read. 0; 99 (a tangent shorter than the second calculation tolerance
// included).
int st_CalcPlanePerpendicular2Loop(
    const st_RibWallMap& mapUnused, AX_ELEMENT* pzUvc, bool bAtStart, double adPoint[3], double adNormal[3]);

// Widens the range (minimum, maximum) by the signed distances from the
// plane of sample points on the edges of the face's first loop; without a
// normal every sample counts 0. The map is not read. 0; 99.
int st_CalcFaceRangeAgainstPlane(const st_RibWallMap& mapUnused, AX_ELEMENT* pzFace, const double adPoint[3],
    const double* adNormal, double* adRangeOfSignedDistance);

#endif
