// The entry points of the curve projection: the projected pieces of the
// walk turned into new isolated edges sharing their vertices, or into
// copies of the boundary edges a piece runs along.
#include "vuq_topology/curve_projection/ax_ProjectCurveOntoFaces.h"

#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"
#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/shell_path_extrusion/ax_CreateGeodesicCurveOnShellRough.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum : int { ST_RC_WALK_FAILED = 1, ST_RC_FAILED = 99 };
enum : int { ST_FLAG_ALONG_BOUNDARY = 1 };
// How much longer than the straight distance a rough geodesic may be.
const double ST_ROUGH_LENGTH_FACTOR = 10.0;

using BreakPoint = std::pair<AX_ELEMENT*, double>;

// The edges, their faces and the break points collected so far.
struct st_Output {
    std::vector<AX_ELEMENT*> vEdge;
    std::vector<AX_ELEMENT*> vFace;
    std::vector<BreakPoint> vBreak;

    void Give(int* pnEdge, AX_ELEMENT*** pppzEdge, AX_ELEMENT*** pppzFace) const
    {
        const size_t n = vEdge.size();
        KutAutoPtr<AX_ELEMENT*> zEdge(n), zFace(n);
        for (size_t k = 0; k < n; ++k) {
            zEdge[k] = vEdge[k];
            zFace[k] = vFace[k];
        }
        if (pnEdge != nullptr)
            *pnEdge = static_cast<int>(n);
        if (pppzEdge != nullptr)
            *pppzEdge = zEdge.Detach();
        if (pppzFace != nullptr)
            *pppzFace = zFace.Detach();
    }
};

// The curve's copy over [0, 1], which the walk works on.
NW_CURVE* st_NormalizedCopy(NW_CURVE* pzCurve)
{
    grh::CurveHolder zCopy;
    if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr)
        AX_RAISE("nwCpyNbs");
    if (ax_NormalizeCurve(zCopy.p) != 0)
        AX_RAISE("ax_NormalizeCurve");
    return zCopy.Release();
}

AX_ELEMENT* st_EndVertexOf(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
        AX_RAISE("ax_GetEdgeEndVertex");
    return pzVertex;
}

AX_ELEMENT* st_VertexOf(const st_Termination& z)
{
    return z.m_iKind == ST_TERM_VERTEX ? z.m_pzVertex : nullptr;
}

// The common face of the two vertices, the piece's own when both lie on it.
AX_ELEMENT* st_CommonFaceOf(AX_ELEMENT* apzVtx[2], AX_ELEMENT* pzPieceFace, AX_ELEMENT* apzRefFace[2])
{
    AX_ELEMENT* pzCommon = nullptr;
    const int iRc = st_GetCommonFace(apzVtx, &pzCommon, apzRefFace);
    if (iRc != 0 && iRc != -1)
        AX_RAISE("st_GetCommonFace");
    if (pzCommon == nullptr || pzPieceFace == nullptr)
        return pzCommon;
    for (AX_ELEMENT* pzVertex : {apzVtx[0], apzVtx[1]}) {
        const std::vector<AX_ELEMENT*> vFace = st_Collect("ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_GetVertexAllFace(pzVertex, pn, ppz);
        });
        if (std::find(vFace.begin(), vFace.end(), pzPieceFace) == vFace.end())
            return pzCommon;
    }
    return pzPieceFace;
}

// The break points of a chain's joints: for edge j + 1, edge j and its
// curve's parameter at the vertex they share.
void st_AddChainJoints(const std::vector<AX_ELEMENT*>& vChain, std::vector<BreakPoint>* pvBreak)
{
    for (size_t j = 0; j + 1 < vChain.size(); ++j) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr, *pzNextStart = nullptr, *pzNextEnd = nullptr;
        if (ax_GetEdgeVertices(vChain[j], &pzStart, &pzEnd) != 0 ||
            ax_GetEdgeVertices(vChain[j + 1], &pzNextStart, &pzNextEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(vChain[j], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double t = 0.0;
        if (pzStart == pzNextStart || pzStart == pzNextEnd) {
            if (ac_GetNbcStartParam(pzCurve, &t) != 0)
                AX_RAISE("ac_GetNbcStartParam");
        } else if (ac_GetNbcEndParam(pzCurve, &t) != 0) {
            AX_RAISE("ac_GetNbcEndParam");
        }
        pvBreak->emplace_back(vChain[j], t);
    }
}

// Copies of the boundary edges between the piece's two vertices on their
// common face; false when they share no face.
bool st_AddBoundaryChain(const double adTol[3], const st_ProjectionResult& zResult, int i, AX_ELEMENT* apzVtx[2],
                         st_Output* pzOut, AX_ELEMENT* apzRefFace[2])
{
    AX_CHECK(apzVtx[0] != 0 && apzVtx[1] != 0);
    AX_ELEMENT* pzCommon = st_CommonFaceOf(apzVtx, zResult.GetFaces()[static_cast<size_t>(i)], apzRefFace);
    if (pzCommon == nullptr)
        return false;
    std::vector<AX_ELEMENT*> vChain;
    st_ProjectToConvexEdgePrecisely(adTol, zResult.GetNbc(i), apzVtx[0], apzVtx[1], pzCommon, &vChain);
    pzOut->vEdge.insert(pzOut->vEdge.end(), vChain.begin(), vChain.end());
    pzOut->vFace.insert(pzOut->vFace.end(), vChain.size(), pzCommon);
    st_AddChainJoints(vChain, &pzOut->vBreak);
    return true;
}

void st_AddNewEdge(const double adTol[3], const st_ProjectionResult& zResult, int i, AX_ELEMENT* pzStart,
                   AX_ELEMENT* pzEnd, st_Output* pzOut)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (st_CreateNewIsoEdgeForNbc(adTol, zResult.GetNbc(i), pzStart, pzEnd, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("st_CreateNewIsoEdgeForNbc");
    pzOut->vEdge.push_back(pzEdge);
    pzOut->vFace.push_back(zResult.GetFaces()[static_cast<size_t>(i)]);
}

// A chain of new edges from one vertex to the other over the shell.
void st_AddRoughChain(AX_ELEMENT* apzVtx[2], AX_ELEMENT* apzRefFace[2], st_Output* pzOut)
{
    double aadPoint[2][3], aadUv[2][2];
    for (int k = 0; k < 2; ++k) {
        AX_CHECK(apzRefFace[k] != 0);
        if (ax_GetVertexGeometry(apzVtx[k], aadPoint[k]) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double dGap = 0.0;
        if (ax_GetVertexSurfGap2(apzVtx[k], apzRefFace[k], &dGap, aadUv[k]) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
    }
    const double dStraight = std::sqrt((aadPoint[0][0] - aadPoint[1][0]) * (aadPoint[0][0] - aadPoint[1][0]) +
                                       (aadPoint[0][1] - aadPoint[1][1]) * (aadPoint[0][1] - aadPoint[1][1]) +
                                       (aadPoint[0][2] - aadPoint[1][2]) * (aadPoint[0][2] - aadPoint[1][2]));
    int bConnectable = 0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<vuq_shell_path::EdgeIntersectionData> vIntData;
    if (ax_CreateGeodesicCurveOnShellRough(apzRefFace[0], aadUv[0], apzRefFace[1], aadUv[1],
                                           ST_ROUGH_LENGTH_FACTOR * dStraight, &bConnectable, &vEdge, &vFace,
                                           &vIntData) != 0 ||
        bConnectable != 1)
        AX_RAISE("ax_CreateGeodesicCurveOnShellRough");
    pzOut->vEdge.insert(pzOut->vEdge.end(), vEdge.begin(), vEdge.end());
    pzOut->vFace.insert(pzOut->vFace.end(), vFace.begin(), vFace.end());
}

} // namespace

int ax_ProjectCurveOntoFaces(const double adTol[3], double dMaxDist, NW_CURVE* pzCurve,
                             const std::vector<AX_ELEMENT*>& vecTargetFace, int* pnEdge, AX_ELEMENT*** pppzEdge,
                             AX_ELEMENT*** pppzFace, std::vector<std::pair<AX_ELEMENT*, double>>* pvecBreakPoint)
{
    return KXU_GUARD_RC("ax_ProjectCurveOntoFaces", static_cast<int>(ST_RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0);
        KXU_ASSERT(pzCurve != 0);
        grh::CurveHolder zCurve;
        zCurve.p = st_NormalizedCopy(pzCurve);
        st_ElementIdSet setTarget;
        for (AX_ELEMENT* pzFace : vecTargetFace) {
            KXU_ASSERT(pzFace != 0);
            setTarget.insert(pzFace);
        }

        st_ProjectionResult zResult;
        if (st_ProjectCurveOntoFaces0(0, adTol, dMaxDist, zCurve.p, setTarget, true, &zResult, nullptr) != 0)
            AX_RAISE("st_ProjectCurveOntoFaces0");
        zResult.BreakEdges(adTol);

        st_Output zOut;
        const std::vector<st_Termination>& vTerm = zResult.GetTerminations();
        const int n = zResult.GetNbcNum();
        for (int i = 0; i < n; ++i) {
            zOut.vBreak.emplace_back(nullptr, 0.0);
            if (zResult.GetNbc(i) == nullptr) {
                zOut.vEdge.push_back(nullptr);
                zOut.vFace.push_back(nullptr);
                continue;
            }
            AX_ELEMENT* apzVtx[2] = {st_VertexOf(vTerm[static_cast<size_t>(i)]),
                                     st_VertexOf(vTerm[static_cast<size_t>(i) + 1])};
            if (apzVtx[0] == nullptr && i > 0 && zResult.GetNbc(i - 1) != nullptr && !zOut.vEdge.empty() &&
                zOut.vEdge.back() != nullptr)
                apzVtx[0] = st_EndVertexOf(zOut.vEdge.back());
            AX_ELEMENT* apzRefFace[2] = {nullptr, nullptr};
            if (zResult.GetFlags()[static_cast<size_t>(i)] == ST_FLAG_ALONG_BOUNDARY &&
                st_AddBoundaryChain(adTol, zResult, i, apzVtx, &zOut, apzRefFace))
                continue;
            st_AddNewEdge(adTol, zResult, i, apzVtx[0], apzVtx[1], &zOut);
        }
        if (n > 0)
            zOut.vBreak.emplace_back(nullptr, 0.0);
        zOut.Give(pnEdge, pppzEdge, pppzFace);
        if (pvecBreakPoint != nullptr)
            *pvecBreakPoint = zOut.vBreak;
        return 0;
    });
}

int ax_ProjectCurveOntoFacesAlongShell(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzFirstFace,
                                       int bBreakEdges, void* /*pReserved*/, int* pnEdge, AX_ELEMENT*** pppzEdge,
                                       AX_ELEMENT*** pppzFace)
{
    return KXU_GUARD_RC("ax_ProjectCurveOntoFacesAlongShell", static_cast<int>(ST_RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0);
        KXU_ASSERT(pzCurve != 0);
        KXU_ASSERT(pzFirstFace != 0);
        grh::CurveHolder zCurve;
        zCurve.p = st_NormalizedCopy(pzCurve);
        const st_Termination zStart = st_Termination::FromCurve(zCurve.p, false);
        const st_Termination zEnd = st_Termination::FromCurve(zCurve.p, true);
        st_ProjectionResult zResult;
        zResult.Init(zStart);
        const st_ElementIdSet setNone;
        const int iWalk = st_ProjectCurveOntoFaces1(0, adTol, std::numeric_limits<double>::infinity(), zCurve.p,
                                                    zStart, zEnd, pzFirstFace, false, setNone, &zResult, nullptr);
        if (iWalk != 0) {
            KxuErrorLog::ErrorPush("ax_ProjectCurveOntoFacesAlongShell", iWalk, "st_ProjectCurveOntoFaces1", __FILE__,
                                   __LINE__);
            return static_cast<int>(ST_RC_WALK_FAILED);
        }
        if (bBreakEdges != 0)
            zResult.BreakEdges(adTol);

        st_Output zOut;
        const std::vector<st_Termination>& vTerm = zResult.GetTerminations();
        for (int i = 0; i < zResult.GetNbcNum(); ++i) {
            // The walk leaves no gaps; a piece without a curve would be a
            // fault of the record.
            AX_CHECK(zResult.GetNbc(i) != 0);
            AX_ELEMENT* apzVtx[2] = {st_VertexOf(vTerm[static_cast<size_t>(i)]),
                                     st_VertexOf(vTerm[static_cast<size_t>(i) + 1])};
            if (apzVtx[0] == nullptr && i > 0 && !zOut.vEdge.empty())
                apzVtx[0] = st_EndVertexOf(zOut.vEdge.back());
            if (bBreakEdges != 0 && zResult.GetFlags()[static_cast<size_t>(i)] == ST_FLAG_ALONG_BOUNDARY) {
                AX_ELEMENT* apzRefFace[2] = {nullptr, nullptr};
                if (!st_AddBoundaryChain(adTol, zResult, i, apzVtx, &zOut, apzRefFace))
                    st_AddRoughChain(apzVtx, apzRefFace, &zOut);
                continue;
            }
            st_AddNewEdge(adTol, zResult, i, apzVtx[0], apzVtx[1], &zOut);
        }
        zOut.Give(pnEdge, pppzEdge, pppzFace);
        return 0;
    });
}

void st_MakeCurveFromPoints(double dZeroTol, const std::vector<std::array<double, 3>>& vecCoord,
                            NW_CURVE** ppzCurve, double** ppdParam)
{
    KXU_GUARD("st_MakeCurveFromPoints", [&] {
        KXU_ASSERT(ppzCurve != 0);
        KXU_ASSERT(vecCoord.size() > 1);
        const size_t n = vecCoord.size();
        std::vector<double> vPoint(4 * n);
        KutAutoPtr<double> zParam(n);
        double dTotalLen = 0.0;
        for (size_t k = 0; k < n; ++k) {
            for (size_t c = 0; c < 3; ++c)
                vPoint[4 * k + c] = vecCoord[k][c];
            vPoint[4 * k + 3] = 1.0;
            if (k > 0) {
                const double dx = vecCoord[k][0] - vecCoord[k - 1][0];
                const double dy = vecCoord[k][1] - vecCoord[k - 1][1];
                const double dz = vecCoord[k][2] - vecCoord[k - 1][2];
                dTotalLen += std::sqrt(dx * dx + dy * dy + dz * dz);
            }
            zParam[k] = dTotalLen;
        }
        KXU_ASSERT(dZeroTol < dTotalLen);
        for (size_t k = 1; k < n; ++k)
            zParam[k] /= dTotalLen;
        // A repeated point would give two equal parameters, which the
        // interpolation cannot take.
        for (size_t k = 1; k < n; ++k)
            KXU_ASSERT(zParam[k] > zParam[k - 1]);
        if (gm_InterpolatePointByCubicSpline(static_cast<int>(n), vPoint.data(), zParam.Get(), ppzCurve) != 0)
            AX_RAISE("gm_InterpolatePointByCubicSpline");
        if (ppdParam != nullptr)
            *ppdParam = zParam.Detach();
    });
}

int ax_MakeEdgesOnFacesFromPoints(const double adTol[3], const std::vector<std::array<double, 3>>& vecCoord,
                                  AX_ELEMENT* pzFirstFace, int bBreakEdges, int* pnEdge, AX_ELEMENT*** pppzEdge,
                                  AX_ELEMENT*** pppzFace)
{
    return KXU_GUARD_RC("ax_MakeEdgesOnFacesFromPoints", static_cast<int>(ST_RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0);
        KXU_ASSERT(!vecCoord.empty());
        grh::CurveHolder zCurve;
        st_MakeCurveFromPoints(adTol[1], vecCoord, &zCurve.p, nullptr);
        const int iRc = ax_ProjectCurveOntoFacesAlongShell(adTol, zCurve.p, pzFirstFace, bBreakEdges, nullptr, pnEdge,
                                                           pppzEdge, pppzFace);
        if (iRc != 0) {
            KxuErrorLog::ErrorPush("ax_MakeEdgesOnFacesFromPoints", iRc, "ax_ProjectCurveOntoFacesAlongShell",
                                   __FILE__, __LINE__);
            return static_cast<int>(ST_RC_WALK_FAILED);
        }
        return 0;
    });
}
