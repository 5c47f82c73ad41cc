// The planar straight-line graph of one face in its parameter space, made
// consistent and written as the triangulation's input record.
#ifndef TESSELLATOR_MESHING_QVTRIANGULATEIO_H
#define TESSELLATOR_MESHING_QVTRIANGULATEIO_H

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvtesspoint.h"
#include "triangle/triangle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace QvTess {

struct UvPatch;

enum : int32_t {
    QV_CPT_BOUNDARY = 0,  // tessellation point of a loop
    QV_CPT_INSIDE = 1,    // grid point inside the face
    QV_CPT_OUTSIDE = 2,   // grid point outside the face
    QV_CPT_ON_BOUNDARY = 3,  // grid or crossing point put on the boundary
    QV_CPT_DEAD = 4,      // merged into another point
};

enum : int32_t {
    QV_CSG_BOUNDARY = 0,  // between two tessellation points of a uv edge
    QV_CSG_INSIDE = 1,    // patch segment inside the face
    QV_CSG_OUTSIDE = 2,   // patch segment outside the face
    QV_CSG_CROSSED = 3,   // patch outline the boundary crosses; classified later
    QV_CSG_DEAD = 4,
};

struct CreatorPoint {
    double u;
    double v;
    int32_t facePoint;
    int32_t status;
};

struct CreatorSegment {
    int32_t start;
    int32_t end;
    int32_t patch;         // loop index of a boundary segment, -1 for a patch segment
    TessPoint* tessPoint;  // where a boundary segment starts; null for a patch segment
    int32_t kind;
};

struct SegmentCrossing {
    int32_t point = -1;
    int32_t loop = -1;
    double u = 0.0;
    double v = 0.0;
    int32_t patchSegment = -1;
    double patchParam = 0.0;
    bool atPatchEnd = false;
    int32_t loopSegment = -1;
    double loopParam = 0.0;
    bool atLoopEnd = false;
};

class TriangulateIoCreator {
public:
    TriangulateIoCreator(CQvFace* pzFace, bool bPrecise);
    virtual ~TriangulateIoCreator();
    TriangulateIoCreator(const TriangulateIoCreator&) = delete;
    TriangulateIoCreator& operator=(const TriangulateIoCreator&) = delete;

    // ---- Input ----
    void Reserve(int32_t nPoints, int32_t nSegments);
    int32_t AddPoint(int32_t iFacePoint, int32_t iStatus);
    int32_t AddSegment(int32_t iStart, int32_t iEnd, int32_t iPatch, TessPoint* pzTessPoint, int32_t iKind);
    CreatorSegment* FindRelatedSegment(int32_t iLoop, const TessPoint* pzTessPoint);
    bool CheckPatchSegmentExist();
    double CalcMinSegmentLength(bool bPatchOnly);
    double CalcSegmentParamTol(double dDist, const CreatorSegment& zSegment);
    void UpdateSegmentStatus(CreatorSegment& zSegment);
    void UpdateAllSegmentStatus();
    void ResolveIntersections();
    void CreateTriangulateIo(triangulateio& zIn);

    // ---- Merging ----
    void MergePoints(double dTolZero, double dBig, double dMergeDistance, double dTolCoinc);
    void MergeTwoPoints(double dTolCoinc, int32_t iRemoved, int32_t iKept);
    void ReplaceSegmentTerminal(int32_t iSegment, bool bReplaceStart, int32_t iNewPoint);
    void RemoveDuplicatedSegment();

    // ---- Breaking and intersecting ----
    void BreakSegmentAtVertex(double dTolZero, double dBig, bool bPrecise);
    void CalcIntersection(double dTolZero, double dBig, std::vector<SegmentCrossing>& aOut);
    // 0 success, 1 invalid input, 2 the segment distance failed, 3 a
    // point projection failed.
    int32_t CalcSegmentIntersection(double dTolZero, double dBig, const CreatorSegment& zPatch,
                                    const CreatorSegment& zLoop, int32_t& nCount, std::vector<double>& adParams,
                                    std::vector<double>& adPoints);
    void DivideSegments(double dTolZero, double dBig, std::vector<SegmentCrossing>& aCrossings);

    // Read access for the driver and the tests.
    const std::vector<CreatorPoint>& Points() const { return m_points; }
    const std::vector<CreatorSegment>& Segments() const { return m_segments; }
    const std::vector<std::vector<int32_t>>& PointSegments() const { return m_pointSegments; }
    const std::vector<std::vector<int32_t>>& LoopSegments() const { return m_loopSegments; }

private:
    // IsOnTheSameEdge of the face, through the uses of every face point
    // while UpdateAllSegmentStatus holds them.
    bool OnTheSameEdge(int32_t iA, int32_t iB) const;

    bool m_bPrecise;
    std::vector<CreatorPoint> m_points;
    std::vector<CreatorSegment> m_segments;
    std::vector<std::vector<int32_t>> m_pointSegments;
    std::vector<int32_t> m_facePointMap;
    std::vector<std::vector<int32_t>> m_loopSegments;
    CQvFace* m_face;
    // The uv edges holding each face point, during UpdateAllSegmentStatus.
    std::unordered_map<int32_t, std::vector<const CQvUvEdge*>> m_usesOfPoint;
    bool m_bUsesOfPoint = false;
};

}  // namespace QvTess

#endif
