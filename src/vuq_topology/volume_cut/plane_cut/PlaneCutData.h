// The records the plane cuts of volumes and faces share: the cutting plane
// with its band and bounded plane surface, the per-call work data that
// remembers what became of edges and vertices while faces are cut, and the
// per-face record with the face's trimmed surface and its sections with
// the plane. Private to the plane-cut operations.
#ifndef PLANE_CUT_DATA_H
#define PLANE_CUT_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "mox_utility/base/KxuNonCopyable.h"
#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace plane_cut {

// The cutting plane. Built on the stack by every entry operation; owns its
// bounded plane surface.
struct PlaneCutPlaneData : KxuNonCopyable {
    // dRequestedTol > t1 replaces the default band of 200 x t0. The plane
    // surface covers the box's shadow on the plane plus one unit on every
    // side. Throws KxuRuntimeError ("too short normal vector",
    // "ax_CalcLocalAxisSystemFromNormalVector", "ac_CreatePlane", "ax_GetTol").
    PlaneCutPlaneData(double dRequestedTol, const double adOrigin[3], const double adNormal[3],
                      const double aadBox[2][3]);
    ~PlaneCutPlaneData();

    // Signed distance of a point, positive above.
    double Distance(const double adPoint[3]) const;

    double m_zTol[3] = {0, 0, 0};
    double m_dPlaneTol = 0;
    double m_adOrigin[3] = {0, 0, 0};
    double m_adNormal[3] = {0, 0, 1};
    NF_PLANE* m_pzPlane = nullptr;
    int m_iColorId = -1;
};

struct PlaneCutCurveEnd {
    int64_t lOrgIndex = 0;
    double adPoint[3] = {0, 0, 0};
    AX_ELEMENT* pzVertex = nullptr;
};

struct PlaneCutCurveData {
    PlaneCutCurveEnd azEnd[2];
    AX_ELEMENT* pzEdge = nullptr;
    // The sense in which the face keeps the edge; the cap uses the other.
    int iFaceDir = 0;
    int iCapDir = 0;
};

struct PlaneCutBreakPoint {
    double dParam = 0;
    double adPntOnEdge[3] = {0, 0, 0};
    double adCurveEnd[3] = {0, 0, 0};
};

// Positions of a face against the plane.
enum FacePosition : int {
    POS_CROSSING = 0,
    POS_ABOVE = 1,
    POS_BELOW = 2,
    // In the plane, its outward side against the normal.
    POS_IN_PLANE_REVERSED = 3,
};

// One face's cut data. Move-only: it owns its trimmed surface and sections.
struct PlaneCutFaceData {
    PlaneCutFaceData() = default;
    PlaneCutFaceData(const PlaneCutFaceData&) = delete;
    PlaneCutFaceData& operator=(const PlaneCutFaceData&) = delete;
    PlaneCutFaceData(PlaneCutFaceData&& o) noexcept;
    PlaneCutFaceData& operator=(PlaneCutFaceData&& o) noexcept;
    ~PlaneCutFaceData();

    // The face as a trimmed surface, and the edge of each of its segments.
    void CreateTrimSf(AX_ELEMENT* pzFace);
    // Takes the sections over; frees any held before.
    void SetIntCurves(int32_t n, IT_PLANE_INT_CURVE* pzArray);

    NF_TRIM_SF* m_pzTrimSf = nullptr;
    std::vector<std::vector<AX_ELEMENT*>> m_zLoopEdges;
    int m_iFaceDir = 1;
    int m_nIntCrv = 0;
    IT_PLANE_INT_CURVE* m_pzIntCrv = nullptr;
    std::vector<PlaneCutCurveData> m_zCurveData;
    int m_ePosition = POS_CROSSING;

private:
    void Free();
};

using FaceIdMap = std::map<AX_ELEMENT*, PlaneCutFaceData, KelCompareIdElementPtr>;

// What happens to edges and vertices during one cut.
class PlaneCutWorkData : public KxuNonCopyable {
public:
    explicit PlaneCutWorkData(int bOneSided) : m_bOneSided(bOneSided) {}
    virtual ~PlaneCutWorkData() = default;

    // 1, 2, 3 ... in order of first request.
    int64_t GetOrgIndex(AX_ELEMENT* pzEdge);
    // Throws "itFound != m_zEdgeToOrgIndexMap.end()" for an edge never met.
    int64_t FindOrgIndex(AX_ELEMENT* pzEdge) const;
    void SetEdgeRelatedVertices(int64_t lIndex, const std::vector<AX_ELEMENT*>& vpzVertex);
    // Throws "itFound != m_zEdgeRelatedVertices.end()" when absent.
    std::vector<AX_ELEMENT*> GetEdgeRelatedVertices(int64_t lIndex) const;
    // A second registration of one edge leaves direction 0.
    void RegisterEdgeDirection(AX_ELEMENT* pzEdge, int iDirection);
    void RemoveEdgeDirection(AX_ELEMENT* pzEdge) { m_zEdgeDirectionMap.erase(pzEdge); }
    bool HasEdgeDirection(AX_ELEMENT* pzEdge) const { return m_zEdgeDirectionMap.count(pzEdge) != 0; }
    void AddEdgeOnPlane(AX_ELEMENT* pzEdge) { m_zEdgeOnPlaneSet.insert(pzEdge); }
    bool IsEdgeOnPlane(AX_ELEMENT* pzEdge) const { return m_zEdgeOnPlaneSet.count(pzEdge) != 0; }
    void RemoveEdgeOnPlane(AX_ELEMENT* pzEdge) { m_zEdgeOnPlaneSet.erase(pzEdge); }
    std::vector<AX_ELEMENT*> GetEdgesOnPlane() const
    {
        return std::vector<AX_ELEMENT*>(m_zEdgeOnPlaneSet.begin(), m_zEdgeOnPlaneSet.end());
    }
    // In id order; one-sided work leaves out the edges of direction 0.
    std::vector<vuq::KtpDirectedEdge> GetDirectedEdges() const;

    // Created empty on first request.
    PlaneCutFaceData& FaceData(AX_ELEMENT* pzFace) { return m_zFaceDataMap[pzFace]; }
    PlaneCutFaceData* FindFaceData(AX_ELEMENT* pzFace)
    {
        auto it = m_zFaceDataMap.find(pzFace);
        return it == m_zFaceDataMap.end() ? nullptr : &it->second;
    }

    const int m_bOneSided;

private:
    FaceIdMap m_zFaceDataMap;
    std::map<AX_ELEMENT*, int64_t> m_zEdgeToOrgIndexMap;
    std::map<int64_t, std::vector<AX_ELEMENT*>> m_zEdgeRelatedVertices;
    st_ElementIdSet m_zEdgeOnPlaneSet;
    std::map<AX_ELEMENT*, int, KelCompareIdElementPtr> m_zEdgeDirectionMap;
};

// out = m x in, m a row-major 4 x 4 matrix, in and out homogeneous.
void MultiplyMatrixVector4(const double adMatrix[16], const double adIn[4], double adOut[4]);

// Frees the curves of every entry and the array; the pointer becomes null.
void FreeIntCurves(int32_t n, IT_PLANE_INT_CURVE** ppzArray);

} // namespace plane_cut

#endif
