/*
 * Holds the data of cutting faces with a plane: the bounded plane itself, a trimmed surface with
 * its intersection curves for each face, and the edge tables shared by the whole cut. The plane
 * and face records own library memory and release it in their destructors; a face record can be
 * moved, which empties its source of that memory. In the work data an edge first receives an
 * index, and vertices are then stored and looked up under such an index. Edge directions are
 * gathered separately and read out at the end as directed edges.
 */
#include "vuq_topology/volume_cut/plane_cut/PlaneCutData.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"
#include "nurbs/zb/zb_forms.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <utility>

namespace plane_cut {

namespace {

// The plane's surface reaches this far beyond the box's shadow.
constexpr double PLANE_MARGIN = 1.0;
constexpr double PLANE_TOL_FACTOR = 200.0;

// The library call wants a void pointer's address, hence the local copy; the caller's pointer is
// then cleared by hand.
void FreePlane(NF_PLANE** ppz)
{
    void* pv = *ppz;
    nfFreGeo(&pv);
    *ppz = nullptr;
}

} // namespace

PlaneCutPlaneData::PlaneCutPlaneData(double dRequestedTol, const double adOrigin[3], const double adNormal[3],
                                     const double aadBox[2][3])
{
    std::copy(adOrigin, adOrigin + 3, m_adOrigin);
    if (ax_GetTol(m_zTol) != 0)
        AX_RAISE("ax_GetTol");
    m_dPlaneTol = PLANE_TOL_FACTOR * m_zTol[0];
    // A requested tolerance counts only when it exceeds m_zTol[1]; zero, negative or smaller
    // values keep 200 times m_zTol[0], for example 0.2 for 0.001.
    if (dRequestedTol > m_zTol[1])
        m_dPlaneTol = dRequestedTol;
    // The given normal may have any length above the tolerance. Distance relies on the stored one
    // being of unit length.
    if (hxVecUnt(m_zTol[1], adNormal, m_adNormal) != 0)
        AX_RAISE("too short normal vector");
    double adX[3], adY[3];
    if (ax_CalcLocalAxisSystemFromNormalVector(m_zTol[1], m_adNormal, adX, adY) != 0)
        AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // The three low bits of i pick the box corner: i = 5 is binary 101, so x and z come from the
    // second row and y from the first. Each corner is projected on the plane's axes relative to
    // the origin, and corner 0 starts the ranges, which therefore need not contain the origin.
    for (int i = 0; i < 8; ++i) {
        const double d[3] = {aadBox[i & 1][0] - m_adOrigin[0], aadBox[(i >> 1) & 1][1] - m_adOrigin[1],
                             aadBox[(i >> 2) & 1][2] - m_adOrigin[2]};
        const double u = hxVecDot(adX, d), v = hxVecDot(adY, d);
        u0 = i == 0 ? u : std::min(u0, u);
        u1 = i == 0 ? u : std::max(u1, u);
        v0 = i == 0 ? v : std::min(v0, v);
        v1 = i == 0 ? v : std::max(v1, v);
    }
    if (ac_CreatePlane(m_adOrigin, adX, adY, m_adNormal, u0 - PLANE_MARGIN, u1 + PLANE_MARGIN, v0 - PLANE_MARGIN,
                       v1 + PLANE_MARGIN, &m_pzPlane) != 0) {
        // Freed here because the destructor does not run for an object whose constructor raises.
        FreePlane(&m_pzPlane);
        AX_RAISE("ac_CreatePlane");
    }
}

PlaneCutPlaneData::~PlaneCutPlaneData()
{
    FreePlane(&m_pzPlane);
}

// Signed distance, positive on the side the normal points to: with origin z = 1 and normal (0, 0,
// 1), a point at z = 3 gives 2 and one at z = 0 gives -1.
double PlaneCutPlaneData::Distance(const double adPoint[3]) const
{
    const double d[3] = {adPoint[0] - m_adOrigin[0], adPoint[1] - m_adOrigin[1], adPoint[2] - m_adOrigin[2]};
    return hxVecDot(d, m_adNormal);
}

void FreeIntCurves(int32_t n, IT_PLANE_INT_CURVE** ppzArray)
{
    if (ppzArray != nullptr && *ppzArray != nullptr)
        st_FreeIntCurveList(n, ppzArray);
}

// The assignment frees the old content first, so the pointers must already be null from their
// declarations.
PlaneCutFaceData::PlaneCutFaceData(PlaneCutFaceData&& o) noexcept
{
    *this = std::move(o);
}

PlaneCutFaceData& PlaneCutFaceData::operator=(PlaneCutFaceData&& o) noexcept
{
    // Without this test a self-move would free the very content it is meant to keep.
    if (this != &o) {
        Free();
        m_pzTrimSf = std::exchange(o.m_pzTrimSf, nullptr);
        m_zLoopEdges = std::move(o.m_zLoopEdges);
        m_iFaceDir = o.m_iFaceDir;
        m_nIntCrv = std::exchange(o.m_nIntCrv, 0);
        m_pzIntCrv = std::exchange(o.m_pzIntCrv, nullptr);
        m_zCurveData = std::move(o.m_zCurveData);
        m_ePosition = o.m_ePosition;
    }
    return *this;
}

PlaneCutFaceData::~PlaneCutFaceData()
{
    Free();
}

void PlaneCutFaceData::Free()
{
    if (m_pzTrimSf != nullptr)
        nfFreeTrimSf(&m_pzTrimSf);
    FreeIntCurves(m_nIntCrv, &m_pzIntCrv);
    m_nIntCrv = 0;
    m_zCurveData.clear();
    m_zLoopEdges.clear();
}

// Takes ownership of the array and frees the previous one, so the same array must not be passed
// twice. A null array counts as zero curves whatever n says. The curve data restarts with one
// default entry per curve, keeping both lists the same length.
void PlaneCutFaceData::SetIntCurves(int32_t n, IT_PLANE_INT_CURVE* pzArray)
{
    FreeIntCurves(m_nIntCrv, &m_pzIntCrv);
    m_nIntCrv = pzArray != nullptr ? n : 0;
    m_pzIntCrv = pzArray;
    m_zCurveData.assign(static_cast<size_t>(m_nIntCrv), PlaneCutCurveData());
}

void PlaneCutFaceData::CreateTrimSf(AX_ELEMENT* pzFace)
{
    KXU_GUARD("PlaneCutFaceData::CreateTrimSf", [&] {
        NF_TRIM_SF* pzTrim = nullptr;
        int nLoop = 0;
        int* anUvc = nullptr;
        AX_ELEMENT*** aapzUvc = nullptr;
        // The record owns copies: the face's curves change when its edges
        // are broken, while the sections still name these segments.
        if (ax_CreateFaceNfTrimSf2(1, pzFace, &pzTrim, &nLoop, &anUvc, &aapzUvc) != 0)
            AX_RAISE("ax_CreateFaceNfTrimSf");
        // Releases the inner arrays, the outer one and the counts on every way out, also when a
        // raise below leaves early. The elements they point to are left alone.
        struct Blocks {
            int n;
            int* an;
            AX_ELEMENT*** aap;
            ~Blocks()
            {
                for (int i = 0; aap != nullptr && i < n; ++i) {
                    void* pv = aap[i];
                    ax_free(&pv);
                }
                void* pv = aap;
                ax_free(&pv);
                pv = an;
                ax_free(&pv);
            }
        } zBlocks{nLoop, anUvc, aapzUvc};
        // The old surface goes only after the new one exists, so a failed creation leaves the
        // record as it was.
        if (m_pzTrimSf != nullptr)
            nfFreeTrimSf(&m_pzTrimSf);
        m_pzTrimSf = pzTrim;
        m_zLoopEdges.assign(static_cast<size_t>(std::max(nLoop, 0)), std::vector<AX_ELEMENT*>());
        for (int i = 0; i < nLoop; ++i) {
            for (int j = 0; anUvc != nullptr && aapzUvc != nullptr && j < anUvc[i]; ++j) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(aapzUvc[i][j], &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                // Pushed in curve order, so entry [i][j] is the edge of curve j in loop i.
                m_zLoopEdges[static_cast<size_t>(i)].push_back(pzEdge);
            }
        }
    });
}

// Numbers edges from 1 in the order they are first asked for: A gets 1, B gets 2, and A again
// still 1. The next number comes from the map's size, so removing an entry could hand out a number
// twice.
int64_t PlaneCutWorkData::GetOrgIndex(AX_ELEMENT* pzEdge)
{
    auto it = m_zEdgeToOrgIndexMap.find(pzEdge);
    if (it != m_zEdgeToOrgIndexMap.end())
        return it->second;
    const int64_t l = static_cast<int64_t>(m_zEdgeToOrgIndexMap.size()) + 1;
    m_zEdgeToOrgIndexMap.emplace(pzEdge, l);
    return l;
}

// Unlike GetOrgIndex this never adds an edge; an unknown one trips the check.
int64_t PlaneCutWorkData::FindOrgIndex(AX_ELEMENT* pzEdge) const
{
    auto itFound = m_zEdgeToOrgIndexMap.find(pzEdge);
    AX_CHECK(itFound != m_zEdgeToOrgIndexMap.end());
    return itFound->second;
}

void PlaneCutWorkData::SetEdgeRelatedVertices(int64_t lIndex, const std::vector<AX_ELEMENT*>& vpzVertex)
{
    // A second call for the same index replaces the list and does not extend it.
    m_zEdgeRelatedVertices[lIndex] = vpzVertex;
}

std::vector<AX_ELEMENT*> PlaneCutWorkData::GetEdgeRelatedVertices(int64_t lIndex) const
{
    auto itFound = m_zEdgeRelatedVertices.find(lIndex);
    AX_CHECK(itFound != m_zEdgeRelatedVertices.end());
    return itFound->second;
}

void PlaneCutWorkData::RegisterEdgeDirection(AX_ELEMENT* pzEdge, int iDirection)
{
    auto it = m_zEdgeDirectionMap.find(pzEdge);
    if (it == m_zEdgeDirectionMap.end())
        m_zEdgeDirectionMap.emplace(pzEdge, iDirection);
    else
        it->second = 0;
}

std::vector<vuq::KtpDirectedEdge> PlaneCutWorkData::GetDirectedEdges() const
{
    std::vector<vuq::KtpDirectedEdge> v;
    for (const auto& z : m_zEdgeDirectionMap) {
        // One-sided work leaves out edges with direction 0, such as those registered twice;
        // otherwise they are returned with that 0.
        if (m_bOneSided && z.second == 0)
            continue;
        v.emplace_back(z.first, z.second);
    }
    return v;
}

void MultiplyMatrixVector4(const double adMatrix[16], const double adIn[4], double adOut[4])
{
    // Sums into a local array so that adOut may be the same array as adIn. The matrix is stored by
    // rows: a first row of 1, 0, 0, 5 takes (2, 0, 0, 1) to a first component of 7.
    double ad[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            ad[i] += adMatrix[4 * i + j] * adIn[j];
    }
    std::copy(ad, ad + 4, adOut);
}

} // namespace plane_cut
