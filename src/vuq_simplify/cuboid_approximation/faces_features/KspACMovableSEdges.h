// Movable S-edges and small-feature faces of a sheet-metal body: the B-rep
// elements behind S-edges that move with their plane, and the faces of
// small-feature S-faces, each handed out as a temporary element group.
#ifndef KSP_AC_MOVABLE_SEDGES_H
#define KSP_AC_MOVABLE_SEDGES_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

// Builds both groups; a handle is written only when its group is made (the
// caller owns it, also when marking it fails). 0; 99 (logged).
int st_CheckMovableSEdgeAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                  AX_ELEMENT** ppzMovableSEdgeGroup, AX_ELEMENT** ppzSmallFeatureGroup);
// Inserts into the set the elements behind S-loops of the S-face whose kept
// ST-edges share one definite convexity. 0; 99 (logged).
int st_CheckMovableSLoop4SFace(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               ST_ELEMENT_ID_SET& setMovable);
// Inserts into setResult the faces of a one-loop S-face lying between two
// movable neighbours of one normal code. 0; 99 (logged).
int st_CheckSFaceConnectingMovableSLoop(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        const ST_ELEMENT_ID_SET& setMovable, ST_ELEMENT_ID_SET& setResult);
// Forgets the plane data of the S-face, its connected S-faces and all
// their faces. 0; 99 (logged).
int st_ClearPlaneDataOfRelatedFace(AX_ELEMENT* pzSFace);

#endif
