// Steps of the face extension to the shell around the trimming: the rib
// roots added to the target faces of an open chain, the vertices of new
// face-face intersection edges split on copies of target faces, faces
// divided by their intersection edges, and the side edges of the trims
// that end at a T-connection stitched.
#ifndef ST_APPEND_RIB_ROOT_TO_TARGET_FACE_H
#define ST_APPEND_RIB_ROOT_TO_TARGET_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace vuq {
class KtpExtendingFace;
}

// *pvpzFace: the target faces and the faces rising from a non-manifold edge
// at either end of the chain (not tangent to the end's face within model
// tolerance 3 and sharing an edge with a target face), each once, in
// element-id order. 0; 99 after logging.
int st_AppendRibRootToTargetFace(const double adTol[3], const std::deque<vuq::KtpExtendingFace>& dzExFace,
                                 int nTarget, AX_ELEMENT* const* apzTarget, std::vector<AX_ELEMENT*>* pvpzFace);

// Splits the vertices of the faces' intersection edges by the loops through
// them, after clearing the faces' lists. 0; 99 after logging.
int st_SeparateVertex(int nFace, AX_ELEMENT* const* apzFace);

// Divides each face by its intersection edges, finding it again by id first
// (a division may replace faces divided before); the array takes the faces
// found, or null for a face no longer found or replaced by the new faces of
// its division. A failed division is logged and the next face follows.
// Other failures are logged and raised.
void st_DivideFacesByFFIEdges(int nFace, AX_ELEMENT** apzFace);

struct StTConnectionSideEdge;

// The edges of the ids found in the body that are not T-connection edges
// but touch one at a vertex, in element-id order, with the end code 1 when
// the start touches, else 2.
int st_GetSideEdgesAtTConnections(_AX_BODY* pzBody, const std::vector<int32_t>& viNewEdgeId,
                                  AX_ELEMENT* pzTConnectionAttr, std::vector<StTConnectionSideEdge>* pvzSide);
// Among the edges of the ids, those that are not T-connection edges but
// touch one at a vertex, stitched. The stitching's result; 99 after logging.
int st_StitchSideEdges(const double adTol[3], _AX_BODY* pzBody, const std::vector<int32_t>& viNewEdgeId,
                       AX_ELEMENT* pzTConnectionAttr);

#endif
