// Re-trimming of a face by edges that become its boundary.
#ifndef AX_RETRIM_FACE_BY_EDGE_DATA_H
#define AX_RETRIM_FACE_BY_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// The face keeps the part on the side where the directed edges run along
// its loops. Not built yet: AX_RC_NOT_AVAILABLE (pushed) and the face as it
// was; 1 a null face.
int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData);

#endif
