// The tidying of face-face intersection edges before faces are divided
// along them, shared by the group intersection and its tests.
#ifndef ST_FFI_EDGE_CLEAN_UP_H
#define ST_FFI_EDGE_CLEAN_UP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <vector>

// Appends the intersection edges of the faces, each once, in id order.
// 0; 99.
int st_CollectFFIEdgesFromFaces(std::vector<AX_ELEMENT*> vFace, std::vector<AX_ELEMENT*>* pvEdge);

// Merges the intersection edges' vertices within dTol, breaks the edges at
// vertices on them, removes short ones and merges identical ones. 0; -1
// when the face is left with no intersection edge ("no intersection edge"
// on the error stack); 99.
int st_MergeIdenticalFFIEdgeInFace(double dTol, AX_ELEMENT* pzFace);

// The face's intersection edges without spikes (edges with an end that no
// other edge of the face and no other kept intersection edge reaches), in
// id order; the array (ax_calloc) is the caller's. 0; 99.
int st_GetFaceNonSpikeFFIEdges(AX_ELEMENT* pzFace, int* pnEdgeRemain, AX_ELEMENT*** papzEdgeRemain);

// The faces whose ids are in setSpikeAvoid keep only their non-spike
// intersection edges; intersection edges no face keeps are deleted. 0; 99.
int st_AvoidDividingFaceBySpikeEdges(const std::set<int32_t>& setSpikeAvoid, int nFace, AX_ELEMENT* const* apzFace);

#endif
