// How well a curve reaching an existing vertex points into each face
// around the vertex: the turn round the vertex face by face, and the score
// of one face.
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// ST_NO_FACE is what st_GetNextFaceFromUvc returns at an open boundary, so the turn tells it apart
// from a real failure.
enum : int { AX_RC_INTERNAL = 99, ST_NO_FACE = -1 };
// The two ends are named in the edge's own sense, whichever way a loop runs along the edge. A flag
// therefore holds for both UV curves of an edge and survives the step from one face to the next.
enum : int { ST_END_START = 1, ST_END_END = 2 };
// ax_GetUvValue: the ends of the 2D geometry at the edge's start and end.
enum : int { ST_UV_AT_EDGE_START = 2, ST_UV_AT_EDGE_END = 3 };
enum : int { ST_WALK_STOP_ON_ERROR = 1 };

const double c_dPi = 3.14159265358979323846;

// c must not be the same array as a or b, because its first entries are written before the last
// ones are computed.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Adapter for the list walk, which passes its data as an integer. The value must be the address of
// a live st_InsideDirData; st_CheckInsideDirForVxe passes its own z.
int st_VisitUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    return st_CheckInsideDirForUvc(pzUvc, reinterpret_cast<st_InsideDirData*>(lData));
}

} // namespace

// iConnection tells which end of the first curve's edge lies at the vertex. Each step visits an
// edge, goes to the neighbouring curve in the same loop and crosses to that curve's partner. At
// the cube corner, starting with edge 1 on the bottom, this visits 1, then 2 through the right
// face, then 10 through the front, and is back at the start. At an open corner an edge can be
// visited twice, so a visitor must bear repeats.
int st_DoForAllVxeConnectedByFace(AX_ELEMENT* pzFirstUvc, int iConnection, st_VxeVisitor pfnFunc, void* pData)
{
    static const char* const acName = "st_DoForAllVxeConnectedByFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzFirstUvc != 0);
        AX_CHECK(pfnFunc != 0);
        // Membership only: the order of the turn comes from the loops.
        std::set<AX_ELEMENT*> setVisited;
        // Kept outside the pass so that, afterwards, it shows whether the pass ever got beyond the
        // first curve.
        AX_ELEMENT* pzCurrent = pzFirstUvc;

        // One pass round the vertex from pzStart; true when it came back
        // to the start, the turn being complete.
        auto fnPass = [&](AX_ELEMENT* pzStart) {
            AX_ELEMENT* pzUvc = pzStart;
            int c = iConnection;
            for (;;) {
                pzCurrent = pzUvc;
                // Both passes share the set, so the second one also stops at curves that the first
                // has met.
                if (!setVisited.insert(pzUvc).second)
                    return false;
                AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
                AX_ELEMENT* pzVxe = nullptr;
                if (c == ST_END_START) {
                    if (ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) != 0)
                        AX_RAISE("ax_GetEdgeStartVtxEdg");
                } else if (c == ST_END_END) {
                    if (ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe) != 0)
                        AX_RAISE("ax_GetEdgeEndVtxEdg");
                } else {
                    AX_RAISE("invalid connection flag");
                }
                // A non-zero result of the visitor does not end the turn; the remaining edges are
                // still visited.
                if (const int iRc = pfnFunc(pzVxe, pData))
                    ax_ErrorClearHere(acName, iRc, "pfnFunc");

                AX_ELEMENT* pzNeighbor = nullptr;
                int iNext = 0;
                if (st_GetNeighborUvc(pzUvc, c == ST_END_END, &pzNeighbor, nullptr, &iNext) != 0)
                    AX_RAISE("st_GetNeighborUvc");
                if (setVisited.count(pzNeighbor) != 0)
                    return false;
                // Across the neighbour's edge into the next face; at an
                // open boundary the neighbour itself is the next round, whose
                // own neighbour is the curve just left.
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzGoOn = pzNeighbor;
                const int iRc = st_GetNextFaceFromUvc(pzNeighbor, nullptr, &pzPartner, nullptr);
                if (iRc == 0) {
                    // The neighbour is marked although the walk goes on from its partner: both lie
                    // on one edge, which is visited once through the partner.
                    setVisited.insert(pzNeighbor);
                    pzGoOn = pzPartner;
                } else if (iRc != ST_NO_FACE) {
                    AX_RAISE("st_GetNextFaceFromUvc");
                }
                // The flag was given for the neighbour, but it speaks in the edge's sense and so
                // fits the partner as well.
                c = iNext;
                // This has to come before the next round, where the start, already in the set,
                // would count as a broken turn and set off the second pass.
                if (pzGoOn == pzStart)
                    return true;
                pzUvc = pzGoOn;
            }
        };

        // The second condition covers a first curve that is its own neighbour: there is nothing
        // further to turn to.
        if (fnPass(pzFirstUvc) || pzCurrent == pzFirstUvc)
            return 0;
        // The other way round from the first UV curve's partner.
        AX_ELEMENT* pzPartner = nullptr;
        // The partner lies on the same edge, so iConnection holds for it unchanged. With no
        // partner the first curve is itself on the rim, and the first pass has covered the corner
        // from there.
        const int iRc = st_GetNextFaceFromUvc(pzFirstUvc, nullptr, &pzPartner, nullptr);
        if (iRc == 0)
            fnPass(pzPartner);
        else if (iRc != ST_NO_FACE)
            AX_RAISE("st_GetNextFaceFromUvc");
        return 0;
    });
}

// Fills the edge-dependent part of the shared data (point, tangent, parameter, connection), then
// has the edge's UV curves scored with it. The order matters, since st_CheckInsideDirForUvc reads
// the tangent and the connection from there. Returns 1 when the connection or the edge cannot be
// had.
int st_CheckInsideDirForVxe(AX_ELEMENT* pzVxe, void* pData)
{
    static const char* const acName = "st_CheckInsideDirForVxe";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pData != 0);
        st_InsideDirData& z = *static_cast<st_InsideDirData*>(pData);
        int c = 0;
        if (ax_GetVxeConnection(pzVxe, &c) != 0)
            return ax_Fail(acName, 1, "ax_GetVxeConnection");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 1, "ax_GetVxeEdge");
        NW_CURVE* pzCurve = st_CurveOf(pzEdge);
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const double t = c == ST_END_END ? t1 : t0;
        // The tangent follows the rising edge parameter at either end, so it points away from the
        // vertex at the edge's start and into it at the edge's end.
        if (st_GetNbcPointAndApproxNormTangentVector(z.adTol, pzCurve, t, z.adEdgePoint, z.adEdgeTangent) != 0)
            AX_RAISE("st_GetNbcPointAndApproxNormTangentVector");
        z.dEdgeParam = t;
        z.iConnection = c;
        return ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_VisitUvc, ST_WALK_STOP_ON_ERROR,
                                   reinterpret_cast<int64_t>(&z));
    });
}

int st_CheckInsideDirForUvc(AX_ELEMENT* pzUvc, st_InsideDirData* pzData)
{
    return KXU_GUARD_RC("st_CheckInsideDirForUvc", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzData != 0);
        st_InsideDirData& z = *pzData;
        // Each face is scored by its UV curve that arrives at the vertex.
        const int d = st_DirectionOf(pzUvc);
        // A curve along its edge arrives at the edge's end, one against it at the edge's start;
        // the others leave the vertex and are skipped. For edge 2, which starts at the cube
        // corner, the bottom's curve runs against the edge and is scored.
        if ((d == AX_DIR_AGAINST) == (z.iConnection == ST_END_END))
            return 0;
        double adN[3];
        if (st_CalcSurfaceNormalAtEdgeTerm(z.adTol, pzUvc, z.iConnection, adN) != 0)
            AX_RAISE("st_CalcSurfaceNormalAtEdgeTerm");

        AX_ELEMENT* pzNext = nullptr;
        double tNext = 0.0;
        if (st_GetNeighborUvc(pzUvc, z.iConnection == ST_END_END, &pzNext, &tNext, nullptr) != 0)
            AX_RAISE("st_GetNeighborUvc");
        double adT[3];
        if (st_GetNbcPointAndApproxNormTangentVector(z.adTol, st_CurveOf(st_EdgeOf(pzNext)), tNext, nullptr, adT) != 0)
            AX_RAISE("st_GetNbcPointAndApproxNormTangentVector");
        // After the flip T follows the loop, and as this curve leaves the vertex, T points away
        // from it.
        if (st_DirectionOf(pzNext) == AX_DIR_AGAINST)
            for (double& x : adT)
                x = -x;
        // The face lies left of the loop: from the outgoing boundary T
        // towards B the corner opens up to the arriving boundary V1.
        double adB[3];
        st_Cross(adN, adT, adB);
        const double* adV0 = z.adCurveDir;
        double adV1[3];
        // V1 also has to point away from the vertex, back along the arriving boundary, so that the
        // angle from T to V1 is the opening of the corner.
        for (int k = 0; k < 3; ++k)
            adV1[k] = d == AX_DIR_AGAINST ? z.adEdgeTangent[k] : -z.adEdgeTangent[k];
        double dAngle0 = -1.0, dAngle1 = -1.0;
        // A curve direction without an angle in this plane, such as one along the normal, is no
        // error and leaves the score at 0. The same failure for the boundary V1 raises, as there
        // is then no corner to measure against.
        if (hxVecRad2(z.adTol[1], adV0, adT, adB, &dAngle0) != 0)
            dAngle0 = -1.0;
        if (hxVecRad2(z.adTol[1], adV1, adT, adB, &dAngle1) != 0)
            AX_RAISE("hxVecRad2");

        double dScore = 0.0;
        if (dAngle0 >= 0.0) {
            // The part of the direction in the tangent plane, cut down by
            // how far it points outside the corner.
            double adC[3];
            st_Cross(adV0, adN, adC);
            // With unit vectors the length of V0 x N is the length of V0's part in the tangent
            // plane.
            dScore = std::sqrt(adC[0] * adC[0] + adC[1] * adC[1] + adC[2] * adC[2]);
            // Outside the corner, the smaller of the angles to T and to V1 counts. For a square
            // corner and a direction at 225 degrees both are 135, so an in-plane part of 0.816
            // gives 0.816 * -0.707 = -0.577. Less than 90 degrees outside, the score stays
            // positive.
            if (dAngle0 > dAngle1)
                dScore *= std::cos(std::min(2.0 * c_dPi - dAngle0, dAngle0 - dAngle1));
        }
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        const st_InsideDirData::Score zScore = {dScore, pzUvc, z.dEdgeParam};
        // A face can be scored more than once, by a repeated visit or by several corners at the
        // vertex. The best score stays with its own curve and parameter, and equal scores keep the
        // first.
        const auto zIt = z.mapScore.find(pzFace);
        if (zIt == z.mapScore.end())
            z.mapScore.emplace(pzFace, zScore);
        else if (dScore > zIt->second.dScore)
            zIt->second = zScore;
        return 0;
    });
}

// Takes the UV point from the curve's 2D end at the given edge end, so no projection is needed.
// Returns 1 and leaves adNormal untouched where the normal is shorter than adTol[1].
int st_CalcSurfaceNormalAtEdgeTerm(const double adTol[3], AX_ELEMENT* pzUvc, int iConnection, double adNormal[3])
{
    static const char* const acName = "st_CalcSurfaceNormalAtEdgeTerm";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adNormal != 0);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adUv[2] = {0, 0};
        if (ax_GetUvValue(iConnection == ST_END_START ? ST_UV_AT_EDGE_START : ST_UV_AT_EDGE_END, pzUvc, adUv) != 0)
            AX_RAISE("ax_GetUvValue");
        double adN[3];
        if (st_GetUnitSurfaceNormal(adTol, pzSurface, adUv, adN) < adTol[1])
            return ax_Fail(acName, 1, "normal vector is not calculated.");
        std::copy(adN, adN + 3, adNormal);
        return 0;
    });
}
