/*
 * Extrudes the edges of a planar loop, tapered if asked, and builds a B-rep side face for each
 * edge or corner arc. The st_ExtrudeOption comes first, since the records take their offset and
 * move from it. Each record then brings its far-end curve and sense to st_MakeSideFaces, which
 * walks a sequence and picks a builder by prototype type and validity. The three builders share
 * one pattern: curves turned to a known direction, a ruled surface, bridges on its iso-curves, a
 * trimmed face. Neighbours are linked by the bridge passed from face to face, so records must come
 * in loop order.
 */
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFace.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/offset_intersection/ax_OffsetNbcToRight.h"
#include "vuq_topology/offset_intersection/ax_OffsetPlanarCurveToRight.h"
#include "vuq_topology/shell_path_extrusion/ax_CreateCurveToCurveRuledNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <utility>

namespace {

using grh::CurveHolder;
using grh::SurfaceHolder;

const double ST_DEG_TO_RAD = 0.017453292519943295;

// The nurbs calls take the three tolerances as a ZB_TOL instead of an array; the order of the
// entries stays the same.
ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The prototype UV curve's edge, its curve and its vertices.
struct st_LoopEdge {
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    // Start and end in the edge's own direction. Code that works in loop direction has to swap
    // them when the sense is -1.
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
};

// Each failure raises under the name of the call that failed. The edge and its curve must also be
// non-null, as the callers use them at once.
st_LoopEdge st_GetLoopEdge(AX_ELEMENT* pzUvc)
{
    st_LoopEdge z;
    if (ax_GetUvcEdge(pzUvc, &z.pzEdge) != 0 || z.pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(z.pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeStartVertex(z.pzEdge, &z.apzVertex[0]) != 0)
        AX_RAISE("ax_GetEdgeStartVertex");
    if (ax_GetEdgeEndVertex(z.pzEdge, &z.apzVertex[1]) != 0)
        AX_RAISE("ax_GetEdgeEndVertex");
    return z;
}

// Leaves the input curve as it is and puts a new one in the holder. Callers pass a fresh, empty
// holder, because its pointer is handed over as the output slot.
void st_Reverse(const NW_CURVE* pzNbc, CurveHolder* pzOut)
{
    if (nwRevNbs(pzNbc, &pzOut->p) != 0 || pzOut->p == nullptr)
        AX_RAISE("nwRevNbs");
}

void st_Copy(const NW_CURVE* pzNbc, CurveHolder* pzOut)
{
    if (nwCpyNbs(pzNbc, &pzOut->p) != 0 || pzOut->p == nullptr)
        AX_RAISE("nwCpyNbs");
}

// On a bridge this is the vertex at the far end, since st_MakeBridge runs its edges from the loop
// upwards. A missing vertex raises, because the top edge is built on it.
AX_ELEMENT* st_EndVertex(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("ax_GetEdgeEndVertex");
    return pzVertex;
}

// The iso-curve along v at u (bAlongV) or along u at v.
void st_IsoCurve(const NF_SURFACE* pzSurface, bool bAlongV, double dParam, CurveHolder* pzOut)
{
    // Which way to cut depends on the surface: between two curves the straight rulings run along
    // v, while in a fan they run along u, from the point to the curve.
    if (bAlongV) {
        if (nfVisoCv(pzSurface, dParam, &pzOut->p) != 0 || pzOut->p == nullptr)
            AX_RAISE("nfVisoCv");
    } else if (nfUisoCv(pzSurface, dParam, &pzOut->p) != 0 || pzOut->p == nullptr) {
        AX_RAISE("nfUisoCv");
    }
}

// A new vertex at the curve's end and a bridge on the curve from the given
// vertex to it.
AX_ELEMENT* st_MakeBridge(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzFrom,
                          vuq::KelBrepFactory* pzBrepFactory, AX_ELEMENT** ppzTopVertex)
{
    // Only the position of the curve's end matters for the new vertex. The curve must therefore
    // already run from pzFrom towards the far end, which is why the degenerating case reverses its
    // iso-curve first.
    double P0[3], P1[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, P0, P1, nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    *ppzTopVertex = pzBrepFactory->CreateVertex(P1, nullptr);
    // The edge direction from pzFrom to the new vertex is what lets the next face, given this
    // bridge, find the top vertex with st_EndVertex.
    return pzBrepFactory->CreateEdge(pzCurve, pzFrom, *ppzTopVertex, nullptr);
}

// The bridge at one side of a side face: the given one with its top
// vertex, or one made on the surface's iso-curve from pzFrom.
AX_ELEMENT* st_GivenOrNewBridge(const double adTol[3], AX_ELEMENT* pzGiven, const NF_SURFACE* pzSurface, bool bAlongV,
                                double dParam, AX_ELEMENT* pzFrom, vuq::KelBrepFactory* pzBrepFactory,
                                AX_ELEMENT** ppzTopVertex)
{
    // A given bridge is used as it is, and the surface, parameter and pzFrom are ignored. It must
    // run from the loop to the far end, or its bottom vertex would be taken for the top one.
    if (pzGiven != nullptr) {
        *ppzTopVertex = st_EndVertex(pzGiven);
        return pzGiven;
    }
    CurveHolder zIso;
    st_IsoCurve(pzSurface, bAlongV, dParam, &zIso);
    return st_MakeBridge(adTol, zIso.p, pzFrom, pzBrepFactory, ppzTopVertex);
}

// The side face on its boundary edges, kept by the edge data.
void st_AddSideFace(vuq::KelBrepFactory* pzBrepFactory, const NF_SURFACE* pzSurface, int nEdge,
                    AX_ELEMENT* const* apzFaceEdge, const int* aiSense, const int* aiBoundary,
                    const st_ExtrudedEdgePtr& pzEdgeData)
{
    // The three arrays are parallel: entry i gives an edge, its sense in the face boundary and the
    // side of the surface it lies on. In the builders, 1 and 2 go with the low and high end of v,
    // 3 and 4 with the low and high end of u.
    pzEdgeData->SetSideFace(pzBrepFactory->CreateTrimmedFaceWithPrototype(pzSurface, nEdge, apzFaceEdge, aiSense,
                                                                           aiBoundary, nullptr, nullptr));
}

// Index 0 is the low end and 1 the high end. The builders cut their iso-curves at these values, so
// that no fixed range such as 0 to 1 is assumed for the ruled surfaces.
void st_GetParamRange(const NF_SURFACE* pzSurface, double adU[2], double adV[2])
{
    if (gm_GetSurfParamRange(pzSurface, &adU[0], &adU[1], &adV[0], &adV[1]) != 0)
        AX_RAISE("gm_GetSurfParamRange");
}

// Replaces the record's group by one holding just this edge, so nothing is left of an earlier top
// edge.
void st_SetTopEdge(const st_ExtrudedEdgePtr& pzEdgeData, AX_ELEMENT* pzTopEdge)
{
    KtpTempEdgeGroup::Ptr pzGroup = KtpTempEdgeGroup::Create();
    pzGroup->AddElement(reinterpret_cast<_AX_EDGE*>(pzTopEdge));
    pzEdgeData->SetTopEdges(pzGroup);
}

// Common entry check of the two builders that take and return bridges. It tests the arrays
// themselves, not their entries: a null incoming entry is normal and means that the bridge has to
// be made.
void st_CheckCall(AX_ELEMENT* const* apzBridgeEdgeIn, AX_ELEMENT** apzBridgeEdgeOut,
                  const st_ExtrudedEdgePtr& pzEdgeData)
{
    if (!(apzBridgeEdgeIn != 0 && apzBridgeEdgeOut != 0))
        AX_RAISE("apzBridgeEdgeIn != 0 && apzBridgeEdgeOut != 0");
    if (pzEdgeData.IsNull())
        AX_RAISE("!pzEdgeData.IsNull()");
    // A collapsed record must not get here: its far-end curve does not bound a usable face, so it
    // goes to the degenerating builder, which leaves this check out.
    if (!pzEdgeData->IsValidGeometry())
        AX_RAISE("pzEdgeData->IsValidGeometry()");
}

} // namespace

st_ExtrudeOption st_MakeExtrudeOption(const double adTol[3], const double adDirection[3], double dDistance,
                                      double dTaperAngleDeg)
{
    return KXU_GUARD("st_MakeExtrudeOption", [&] {
        st_ExtrudeOption z;
        // The null test has to come first, as hxVecUnt reads the vector. The unit result matters
        // below: the translation is the distance times this vector, so any leftover length would
        // scale the extrusion.
        if (adDirection == nullptr || hxVecUnt(adTol[1], adDirection, z.adDirection) != 0)
            AX_RAISE("hxVecUnt");
        // Both limits are excluded because the tangent grows without bound towards 90 degrees.
        // Written as a negated range, the test also turns away a NaN.
        if (!(-90 < dTaperAngleDeg && dTaperAngleDeg < 90))
            AX_RAISE("-90 < dTaperAngleDeg && dTaperAngleDeg < 90");
        z.dDistance = dDistance;
        z.dTaperAngle = dTaperAngleDeg * ST_DEG_TO_RAD;
        if (hxMtxUnt(4, z.adTransform) != 0)
            AX_RAISE("hxMtxUnt");
        // With direction (0, 0, 2) and distance -5 the unit direction is (0, 0, 1), so the z
        // translation is -5 and lands in element 4 * 2 + 3 = 11. A negative distance thus extrudes
        // against the direction.
        for (int k = 0; k < 3; ++k) {
            z.adTranslation[k] = dDistance * z.adDirection[k];
            z.adTransform[4 * k + 3] = z.adTranslation[k];
        }
        return z;
    });
}

st_ExtrudedEdgePtr st_CreateUvcExtrudedEdge(const double adTol[3], double dModelTol, AX_ELEMENT* pzUvc,
                                            const st_ExtrudeOption& zOption)
{
    return KXU_GUARD("st_CreateUvcExtrudedEdge", [&] {
        int iSense = 0;
        if (ax_getdir(pzUvc, &iSense) != 0)
            AX_RAISE("ax_getdir");
        const st_LoopEdge zEdge = st_GetLoopEdge(pzUvc);
        // The absolute distance leaves the side of the offset to the taper's sign alone. For 45
        // degrees and a distance of 10 or -10 the offset is 10; for a loop running against its
        // edge it becomes -10, since right of the edge is then left of the loop.
        double dOffset = std::tan(zOption.dTaperAngle) * std::fabs(zOption.dDistance);
        if (iSense == -1)
            dOffset = -dOffset;
        CurveHolder zOffset;
        int bDegenerated = 0;
        // A curve is required even when the offset degenerated; that case is reported through the
        // flag and handled below, not raised.
        if (ax_OffsetNbcToRight(adTol, dModelTol, adTol[2], zEdge.pzCurve, dOffset, zOption.adDirection, &zOffset.p,
                                &bDegenerated, nullptr) != 0 ||
            zOffset.p == nullptr)
            AX_RAISE("ax_OffsetNbcToRight");
        // The displacements V have to be taken while the offset curve still lies in the loop's
        // plane. After the move, Q - P would contain the translation as well.
        double Q[2][3], P[2][3], V[2][3];
        if (gm_GetNbcTerminals(adTol, zOffset.p, 0, Q[0], Q[1], nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, zEdge.pzCurve, 0, P[0], P[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                V[i][k] = Q[i][k] - P[i][k];
        const ZB_TOL zTol = st_ZbTol(adTol);
        // Moves the offset curve in place, so the terminals in Q are out of date from here on and
        // are read again for the record.
        if (nwMtxNbs(&zTol, zOption.adTransform, zOffset.p) != 0)
            AX_RAISE("nwMtxNbs");
        if (gm_GetNbcTerminals(adTol, zOffset.p, 0, Q[0], Q[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        st_ExtrudedEdgePtr pzEdgeData(new KxuRefCountPointeeImpl<st_ExtrudedEdge>());
        // Release gives the curve up to the record, so zOffset must not be used after this line.
        pzEdgeData->SetEdgeGeometry(zOffset.Release(), iSense, Q, V);
        pzEdgeData->SetPrototype(pzUvc);
        // The record is still returned with its geometry and prototype. The cleared flag is what
        // makes st_MakeSideFaces choose the fan to the collapse point.
        if (bDegenerated != 0)
            pzEdgeData->SetValidGeometry(false);
        return pzEdgeData;
    });
}

void st_CreateEdgeDataSideFaceForUvc(const double adTol[3], AX_ELEMENT* const* apzBridgeEdgeIn,
                                     const st_ExtrudedEdgePtr& pzEdgeData, vuq::KelBrepFactory* pzBrepFactory,
                                     AX_ELEMENT** apzBridgeEdgeOut)
{
    KXU_GUARD("st_CreateEdgeDataSideFaceForUvc", [&] {
        st_CheckCall(apzBridgeEdgeIn, apzBridgeEdgeOut, pzEdgeData);
        const st_LoopEdge zEdge = st_GetLoopEdge(pzEdgeData->GetPrototype());
        const int iSense = pzEdgeData->GetDirection();
        // Bottom and top run in loop direction along u.
        CurveHolder zBottom, zTopReversed;
        // This stays the record's own curve unless the sense is -1. The top edge further down is
        // made on the record's curve again, not on the reversed copy.
        NW_CURVE* pzTop = pzEdgeData->GetGeometry();
        AX_ELEMENT* apzOrder[2] = {zEdge.apzVertex[0], zEdge.apzVertex[1]};
        // Curves and vertices must be turned together: bridge i starts at apzOrder[i] and is cut
        // at adU[i], which match only if bottom, top and vertices all follow the loop.
        if (iSense == -1) {
            st_Reverse(zEdge.pzCurve, &zBottom);
            st_Reverse(pzTop, &zTopReversed);
            pzTop = zTopReversed.p;
            std::swap(apzOrder[0], apzOrder[1]);
        } else {
            st_Copy(zEdge.pzCurve, &zBottom);
        }
        SurfaceHolder zSurface;
        if (ax_CreateCurveToCurveRuledNbf(adTol, zBottom.p, pzTop, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("ax_CreateCurveToCurveRuledNbf");
        double adU[2], adV[2];
        st_GetParamRange(zSurface.p, adU, adV);

        AX_ELEMENT* apzBridge[2] = {nullptr, nullptr};
        AX_ELEMENT* apzTopVertex[2] = {nullptr, nullptr};
        // A closed edge swept to a closed copy on its own: one bridge, used
        // at both sides like a seam, so that the top edge closes on its one
        // vertex and the face closes around.
        bool bSeam = false;
        // Any bridge handed in rules out the seam, as a neighbour then fixes that side. The shared
        // vertex shows that the loop edge is closed, but its offset copy may still be open, so the
        // distance between the copy's ends is tested too.
        if (apzBridgeEdgeIn[0] == nullptr && apzBridgeEdgeIn[1] == nullptr && apzOrder[0] == apzOrder[1]) {
            double T0[3], T1[3];
            if (gm_GetNbcTerminals(adTol, pzEdgeData->GetGeometry(), 0, T0, T1, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            bSeam = hx::Dist(T0, T1) < adTol[2];
        }
        for (int i = 0; i < 2; ++i) {
            // Relies on side 0 having been done first. Making a second bridge here would give the
            // closed top curve two different end vertices.
            if (i == 1 && bSeam) {
                apzBridge[1] = apzBridge[0];
                apzTopVertex[1] = apzTopVertex[0];
                continue;
            }
            apzBridge[i] = st_GivenOrNewBridge(adTol, apzBridgeEdgeIn[i], zSurface.p, true, adU[i], apzOrder[i],
                                               pzBrepFactory, &apzTopVertex[i]);
        }
        // The top edge keeps the edge curve's direction.
        const int iStart = iSense == -1 ? 1 : 0;
        AX_ELEMENT* pzTopEdge = pzBrepFactory->CreateEdge(pzEdgeData->GetGeometry(), apzTopVertex[iStart],
                                                          apzTopVertex[1 - iStart], nullptr);
        // The boundary runs down the start bridge, along the loop edge, up the end bridge and back
        // over the top. With sense 1 that gives -1, 1, 1, -1; with sense -1 both curves run
        // against the loop, giving -1, -1, 1, 1.
        AX_ELEMENT* const apzFaceEdge[4] = {apzBridge[0], zEdge.pzEdge, apzBridge[1], pzTopEdge};
        const int aiSense[4] = {-1, iSense, 1, iSense == -1 ? 1 : -1};
        const int aiBoundary[4] = {3, 1, 4, 2};
        st_AddSideFace(pzBrepFactory, zSurface.p, 4, apzFaceEdge, aiSense, aiBoundary, pzEdgeData);
        st_SetTopEdge(pzEdgeData, pzTopEdge);
        apzBridgeEdgeOut[0] = apzBridge[0];
        apzBridgeEdgeOut[1] = apzBridge[1];
    });
}

bool st_IsCreateCone(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption, NW_CURVE* pzNbc,
                     const double adApex[3])
{
    return KXU_GUARD("st_IsCreateCone", [&] {
        int iType = 0;
        if (ac_GetNbcType(pzNbc, &iType) != 0)
            AX_RAISE("ac_GetNbcType");
        // Any curve not typed as a circle ends here with false, before circle data is asked for;
        // the fan then simply keeps its general ruled surface.
        if (iType != NW_TYPE_CIRCLE)
            return false;
        if (gm_AttachAnalyticCurve(adTol, pzNbc) != 0)
            AX_RAISE("gm_AttachAnalyticCurve");
        void* pvCircle = nullptr;
        if (ac_GetNbcCircle(pzNbc, &pvCircle) != 0 || pvCircle == nullptr)
            AX_RAISE("ac_GetNbcCircle");
        double C[3];
        if (ac_GetCircleParam(static_cast<const NW_CIRCLE*>(pvCircle), C, nullptr, nullptr, nullptr, nullptr,
                              nullptr) != 0)
            AX_RAISE("ac_GetCircleParam");
        double d2 = 0;
        for (int k = 0; k < 3; ++k) {
            // Compares the apex, moved to the far end, with the centre. Apex (0, 0, 0),
            // translation (0, 0, 10) and centre (0, 0, 10) give 0 and true; a centre at (0.3, 0,
            // 10) gives 0.3, which is false for a dModelTol of 0.001.
            const double d = adApex[k] + zOption.adTranslation[k] - C[k];
            d2 += d * d;
        }
        return std::sqrt(d2) <= dModelTol;
    });
}

void st_CreateEdgeDataSideFaceForVertex(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                        AX_ELEMENT* const* apzBridgeEdgeIn, const st_ExtrudedEdgePtr& pzEdgeData,
                                        vuq::KelBrepFactory* pzBrepFactory, AX_ELEMENT** apzBridgeEdgeOut)
{
    static const char* const acName = "st_CreateEdgeDataSideFaceForVertex";
    KXU_GUARD(acName, [&] {
        st_CheckCall(apzBridgeEdgeIn, apzBridgeEdgeOut, pzEdgeData);
        AX_ELEMENT* pzCorner = pzEdgeData->GetPrototype();
        double adApex[3];
        if (ax_GetVertexGeometry(pzCorner, adApex) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        const int iSense = pzEdgeData->GetDirection();
        // The surface runs along v against the loop where the arc runs with it.
        int aiOrder[2] = {0, 1};
        CurveHolder zReversed;
        NW_CURVE* pzArc = pzEdgeData->GetGeometry();
        // Either way the curve used for the surface runs against the loop. aiOrder says which
        // bridge's top vertex lies at the start and which at the end of the unreversed arc, on
        // which the top edge is made.
        if (iSense == 1) {
            st_Reverse(pzArc, &zReversed);
            pzArc = zReversed.p;
        } else {
            aiOrder[0] = 1;
            aiOrder[1] = 0;
        }
        const bool bCone = st_IsCreateCone(adTol, dModelTol, zOption, pzArc, adApex);
        SurfaceHolder zSurface;
        if (ax_CreatePointToCurveRuledNbf(adTol[1], adApex, pzArc, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("ax_CreatePointToCurveRuledNbf");
        // The type is only a label on a surface that is already valid as a ruled one, so a failure
        // is logged and the work goes on.
        if (bCone && ac_SetNbfType(zSurface.p, NF_TYPE_CONE) != 0)
            ax_Warn(acName, 0, "ac_SetNbfType");
        double adU[2], adV[2];
        st_GetParamRange(zSurface.p, adU, adV);

        AX_ELEMENT* apzBridge[2] = {nullptr, nullptr};
        AX_ELEMENT* apzTopVertex[2] = {nullptr, nullptr};
        // As v runs against the loop, the start bridge is cut at the high end of v and the end
        // bridge at the low end. Both leave from the one corner vertex.
        for (int i = 0; i < 2; ++i)
            apzBridge[i] = st_GivenOrNewBridge(adTol, apzBridgeEdgeIn[i], zSurface.p, false, i == 0 ? adV[1] : adV[0],
                                               pzCorner, pzBrepFactory, &apzTopVertex[i]);
        AX_ELEMENT* pzTopEdge = pzBrepFactory->CreateEdge(pzEdgeData->GetGeometry(), apzTopVertex[aiOrder[0]],
                                                          apzTopVertex[aiOrder[1]], nullptr);
        // Three edges close this face: the low end of u is the corner point itself and has no
        // edge, so side 3 does not appear.
        AX_ELEMENT* const apzFaceEdge[3] = {apzBridge[0], apzBridge[1], pzTopEdge};
        const int aiSense[3] = {-1, 1, iSense == -1 ? 1 : -1};
        const int aiBoundary[3] = {2, 1, 4};
        st_AddSideFace(pzBrepFactory, zSurface.p, 3, apzFaceEdge, aiSense, aiBoundary, pzEdgeData);
        st_SetTopEdge(pzEdgeData, pzTopEdge);
        apzBridgeEdgeOut[0] = apzBridge[0];
        apzBridgeEdgeOut[1] = apzBridge[1];
    });
}

void st_CreateEdgeDataSideFaceForDegeneratingUvc(const double adTol[3], double dModelTol,
                                                 const st_ExtrudeOption& zOption,
                                                 const st_ExtrudedEdgePtr& pzEdgeData,
                                                 vuq::KelBrepFactory* pzBrepFactory)
{
    KXU_GUARD("st_CreateEdgeDataSideFaceForDegeneratingUvc", [&] {
        if (pzEdgeData.IsNull())
            AX_RAISE("!pzEdgeData.IsNull()");
        const st_LoopEdge zEdge = st_GetLoopEdge(pzEdgeData->GetPrototype());
        const int iSense = pzEdgeData->GetDirection();
        // The offset of the record itself: against the edge curve where the
        // loop runs against it, or the collapse is never found.
        const double dOffsetLengthFull = std::tan(zOption.dTaperAngle) * std::fabs(zOption.dDistance);
        // Also the divisor below, so the collapse offset and the full offset must be measured in
        // the same direction for the fraction t to come out positive.
        const double dSignedFull = iSense == -1 ? -dOffsetLengthFull : dOffsetLengthFull;
        // Without a taper there is no collapse to look for.
        if (!(adTol[1] < dOffsetLengthFull))
            AX_RAISE("adTol[1] < dOffsetLengthFull");
        double adPoint[3], dCollapse = 0;
        if (ax_OffsetPlanarCurveToRightUntilDegenerated(adTol, dModelTol, adTol[2], zOption.adDirection,
                                                        zEdge.pzCurve, dSignedFull, adPoint, &dCollapse) != 0)
            AX_RAISE("ax_OffsetPlanarCurveToRightUntilDegenerated");
        // The share of the extrusion at which the copy has shrunk away. With 45 degrees and
        // distance 10 the full offset is 10; a collapse at 4 gives t = 0.4, so the apex lies 0.4
        // of the translation from adPoint.
        const double t = dCollapse / dSignedFull;
        double adApex[3];
        for (int k = 0; k < 3; ++k)
            adApex[k] = adPoint[k] + t * zOption.adTranslation[k];

        CurveHolder zCurve;
        AX_ELEMENT* apzVertex[2] = {zEdge.apzVertex[0], zEdge.apzVertex[1]};
        // Here the curve follows the loop, unlike the arc of a corner fan, so the bridge at adV[0]
        // is the start one and the bridge at adV[1] the end one.
        if (iSense == -1) {
            st_Reverse(zEdge.pzCurve, &zCurve);
            std::swap(apzVertex[0], apzVertex[1]);
        } else {
            st_Copy(zEdge.pzCurve, &zCurve);
        }
        SurfaceHolder zSurface;
        if (ax_CreatePointToCurveRuledNbf(adTol[1], adApex, zCurve.p, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("ax_CreatePointToCurveRuledNbf");
        double adU[2], adV[2];
        st_GetParamRange(zSurface.p, adU, adV);

        AX_ELEMENT* apzBridge[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            // From the curve up to the apex.
            CurveHolder zIso, zUp;
            st_IsoCurve(zSurface.p, false, adV[i], &zIso);
            // The iso-curve starts at the apex, because the surface is ruled from the point to the
            // curve. Unreversed, st_MakeBridge would put its new vertex on the loop instead of at
            // the apex.
            st_Reverse(zIso.p, &zUp);
            AX_ELEMENT* pzApex = nullptr;
            apzBridge[i] = st_MakeBridge(adTol, zUp.p, apzVertex[i], pzBrepFactory, &pzApex);
        }
        // The loop edge takes the high end of u here, where a corner fan has its top edge. The
        // boundary runs along it, up the end bridge and down the start bridge.
        AX_ELEMENT* const apzFaceEdge[3] = {zEdge.pzEdge, apzBridge[1], apzBridge[0]};
        const int aiSense[3] = {iSense, 1, -1};
        const int aiBoundary[3] = {4, 2, 1};
        st_AddSideFace(pzBrepFactory, zSurface.p, 3, apzFaceEdge, aiSense, aiBoundary, pzEdgeData);
        // Nothing of this record reaches the far end, so the group is set empty.
        pzEdgeData->SetTopEdges(KtpTempEdgeGroup::Ptr());
    });
}

void st_MakeSideFaces(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                      const st_ExtrudedEdgeSequenceList& vvpzEdgeSequence, vuq::KelBrepFactory* pzBrepFactory,
                      bool bClosed)
{
    KXU_GUARD("st_MakeSideFaces", [&] {
        KXU_ASSERT(pzBrepFactory != 0);
        for (const st_ExtrudedEdgeSequence& vSequence : vvpzEdgeSequence) {
            // Both are reset for each sequence, so no bridge is shared between sequences. In a
            // closed one of A, B, C, A makes b0 and b1, B takes b1 and makes b2, and C takes b2
            // and b0 and makes none.
            AX_ELEMENT* pzCarriedEnd = nullptr;
            AX_ELEMENT* pzFirstStart = nullptr;
            for (size_t i = 0; i < vSequence.size(); ++i) {
                const st_ExtrudedEdgePtr& pzEdgeData = vSequence[i];
                if (pzEdgeData.IsNull())
                    AX_RAISE("!pzEdgeData.IsNull()");
                const bool bLast = pzEdgeData == vSequence.back();
                // In a closed sequence of one record pzFirstStart is still null here, so both
                // entries are null and the edge builder can apply its seam case.
                AX_ELEMENT* const apzIn[2] = {pzCarriedEnd, bClosed && bLast ? pzFirstStart : nullptr};
                AX_ELEMENT* apzOut[2] = {nullptr, nullptr};
                char cType = static_cast<char>(AX_TYPE_NONE);
                if (ax_GetElementType(pzEdgeData->GetPrototype(), &cType) != 0)
                    AX_RAISE("ax_GetElementType");
                // The type code comes back in a plain char, which may be signed; the cast keeps
                // codes above 127 comparable with the constants.
                if (static_cast<unsigned char>(cType) == AX_TYPE_UVCRV) {
                    if (pzEdgeData->IsValidGeometry())
                        st_CreateEdgeDataSideFaceForUvc(adTol, apzIn, pzEdgeData, pzBrepFactory, apzOut);
                    else
                        st_CreateEdgeDataSideFaceForDegeneratingUvc(adTol, dModelTol, zOption, pzEdgeData,
                                                                    pzBrepFactory);
                } else if (static_cast<unsigned char>(cType) == AX_TYPE_VERTEX) {
                    st_CreateEdgeDataSideFaceForVertex(adTol, dModelTol, zOption, apzIn, pzEdgeData, pzBrepFactory,
                                                       apzOut);
                } else {
                    AX_RAISE("unknown prototype type");
                }
                // A degenerating record leaves apzOut null, so the next face makes its own start
                // bridge. If that record was the first of a closed sequence, the last face
                // likewise makes its own end bridge.
                pzCarriedEnd = apzOut[1];
                if (i == 0)
                    pzFirstStart = apzOut[0];
            }
        }
    });
}
