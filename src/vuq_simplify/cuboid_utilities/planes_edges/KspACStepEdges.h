// The step between two parallel planes of neighbouring S-faces: the upper
// edge on this plane and, the first time the S-edge is met, the wall face.
#ifndef KSP_AC_STEP_EDGES_H
#define KSP_AC_STEP_EDGES_H

#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include <cstdint>

// What the edge construction knows when it meets a step.
struct KSP_AC_STEP_CASE {
    _AX_BODY* pzBody;
    AX_ELEMENT* pzSTEdge;
    const double* adPnt;  // this S-face's plane point
    int eAxis;
    int nDigit;
    double (*aadRef)[3];  // reference coordinates of the two ends (in/out)
    AX_ELEMENT* pzPrevVtx;
    AX_ELEMENT* pzNeighborSTEdge;
    AX_ELEMENT* pzNeighborSFace;
    const double* adNeighborPnt;
    bool bNoEdgeId;
    const KSP_AC_LIMITED_RANGE* pzRange;
    int32_t iMaxEdgeId;
    int32_t iMaxVertexId;
};

// The step case of st_CreateNewEdge4STEdge: 0 with the upper edge and its
// end vertices; -1 when no step edge or face can be made; 99 raised.
int st_CreateStepEdge4STEdge(const KSP_AC_STEP_CASE& z, AX_ELEMENT** ppzNewEdge, AX_ELEMENT* apzEndVtx[2]);

// Halfway between the middle of this boundary and that of the neighbour's
// original boundary along axis i. -1 when the neighbour has no UV curve.
int st_DetermineStepLocationByNeighbor(const double aadRef[2][3], AX_ELEMENT* pzNeighborSTEdge, int eAxisI,
                                       double* pdStepPos);
// The one consecutive-S-edge attribute of the S-edge, or null.
int st_GetSEdgeConsequtiveSEdge4StepFace(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzAttr);
// -1 when no position is stored.
int st_GetSEdgeStoredStepFacePos(AX_ELEMENT* pzSEdge, double* pdPos);
int st_SetConsequtiveSEdge4StepFacePos(AX_ELEMENT* pzAttr, double dPos);

#endif
