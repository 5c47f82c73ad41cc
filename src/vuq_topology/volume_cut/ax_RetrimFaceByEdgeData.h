// Re-trimming a face in place by edges already in the model: the edges
// become boundary of the face, and the face keeps the part on the side
// where the edges run along its loop direction.
#ifndef AX_RETRIM_FACE_BY_EDGE_DATA_H
#define AX_RETRIM_FACE_BY_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Done for edges that chain into one open run from a vertex a to a vertex
// b of one loop of the face: that loop becomes the run followed by the
// loop's own part from b back to a; the loop's other part goes, and its
// edges that then belong to no face are deleted. Other edge data (closed
// runs, several runs, ends off the face's loops) is refused with 90 "not
// available yet" and the face unchanged. No valid edge: 0, nothing done.
// 0; 1 a null face; 90; 99 after a failure, logged.
int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData);

#endif
