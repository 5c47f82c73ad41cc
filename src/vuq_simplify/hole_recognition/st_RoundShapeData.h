// The sample data of a face group's boundary loop that the rounding-shape
// test judges: per boundary edge the points and unit normals of the
// group's faces along it, the general-hole parent SFace across it, and a
// local axis system taken from the parents' normals or from a plane fitted
// through the normal directions. Results: 0, 99 after a logged failure,
// negative answers as given.
#ifndef ST_ROUND_SHAPE_DATA_H
#define ST_ROUND_SHAPE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

struct ST_ROUND_SHAPE_SAMPLE {
    double m_adPoint[3] = {0, 0, 0};
    double m_adPointLocal[3] = {0, 0, 0};
    double m_adNormal[3] = {0, 0, 0};
    double m_adNormalLocal[3] = {0, 0, 0};
    bool m_bOnCapFace = false;
};

struct ST_ROUND_SHAPE_CHECK_FOR_EDGE {
    bool m_bCapFace = false;
    bool m_bNoDownwardExclusion = false;
    AX_ELEMENT* m_pzEdge = nullptr;
    // The face on the group's side of the edge.
    AX_ELEMENT* m_pzFace = nullptr;
    // The sense of the edge's uv-curve in the loop built from the edges.
    int m_eDir = 0;
    AX_ELEMENT* m_pzParentSFace = nullptr;
    double m_adLocalAxisZ[3] = {0, 0, 0};
    double m_adLocalAxisX[3] = {0, 0, 0};
    double m_adLocalAxisY[3] = {0, 0, 0};
    std::vector<ST_ROUND_SHAPE_SAMPLE> m_zSamples;

    // X for 0, Y for 1, Z for 2; other values raise "Invalid dimension".
    const double* GetLocalAxis(int iDim) const;
};

struct ST_ROUND_SHAPE_CHECK {
    std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE> m_zEdges;
    // 0 axes from a plane (or none yet), 1 from one parent, 2 from two.
    int m_iNumParent = 0;
    double m_adCenter[3] = {0, 0, 0};
    double m_adAxisX[3] = {0, 0, 0};
    double m_adAxisY[3] = {0, 0, 0};
    double m_adAxisZ[3] = {0, 0, 0};

    // atan2 of the local y and x of the sample's normal; indices outside
    // the data raise "Index is out of range".
    double GetAngle(int iEdge, int iSample) const;
};

// Appends one record per edge of the loop (records that cannot be built
// are logged and left out), then completes the axes.
int st_GetNormalVectorAlongEdgeArray(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int nFace,
                                     AX_ELEMENT* const* apzFace, bool bAllowTwoParents, bool bUsePlane,
                                     ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop);
// One record from a uv-curve of the temporary loop.
int st_CalcEdgeData4RoundingShapeEvaluation(const double adTol[3], AX_ELEMENT* pzUvc,
                                            const std::vector<AX_ELEMENT*>& vFace, const st_ElementIdSet& setSFace,
                                            ST_ROUND_SHAPE_CHECK_FOR_EDGE* pzRecord);
// The uv-curve's 2D curve, surface, face, the face's sense in its SFace and
// the Greville abscissae of its 3D curve (appended); -2 without 2D curve.
int st_GetUvcData4SamplePointCalculation(AX_ELEMENT* pzUvc, NW_CURVE** ppz2DCurve, NF_SURFACE** ppzSurface,
                                         AX_ELEMENT** ppzFace, int* peFaceDir, std::vector<double>* pvParam);
// The mean unit normal of the parent along the edges of the STEdge where
// the group lies across; -1 none found, -2 a uv-curve without 2D curve.
int st_CalcNormalVectorAtConnectingEdges(const double adTol[3], AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzParentSFace,
                                         const std::vector<AX_ELEMENT*>& vFace,
                                         double adNormalVectorOfDominantParent[3]);
int st_CompleteAdjacentNormalVectorData(const double adTol[3], bool bAllowTwoParents, bool bUsePlane,
                                        ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop);
// -1 when the normals spread too little (with the check) or are too few.
int st_SetNormalVectorByPlane(const double adTol[3], bool bSpreadCheck, ST_ROUND_SHAPE_CHECK* pzData);
// -1 no parent, -2 no sample, -3 a sample normal along the axis.
int st_SetOneParent4NormalVector(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData, bool* pbIsInvalidLoop);
// -2 no sample on the dominant side.
int st_SetTwoParents4NormalVector(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData, int iFirst, int iSecond,
                                  bool* pbIsInvalidLoop);

#endif
