// Confirmation of a partly duplicate pair of faces by their boundary edges:
// one face really covers a region of the other. Works on copies of the two
// faces, which are deleted afterwards with everything made from them.
// Private to the face and shell checks.
#ifndef ST_CHECK_FACES_DUPLICATE_PARTLY_WITH_BOUNDARY_EDGE_H
#define ST_CHECK_FACES_DUPLICATE_PARTLY_WITH_BOUNDARY_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"

#include <set>

// *pbDuplicate 1 when the pair is confirmed. 0; 33 a failing inside test
// met an interrupt request; 99 any other failure.
int st_CheckFacesDuplicatePartlyWithBoundaryEdge(double dTolMerge, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                                 int* pbDuplicate);

// The edges of the united wire frame of the two faces that lie on the
// other face's surface and coincide there with one of its edges: they count
// as shared. Clears the set first. 0; 99.
int st_CollectDuplicatedEdgePairByProjection(const double adTol[3], double dTolMerge, const KtpUniteResult& vUnited,
                                             AX_ELEMENT* pzF0, AX_ELEMENT* pzF1,
                                             std::set<AX_ELEMENT*>* pzEdgeDupByPrj);

#endif
