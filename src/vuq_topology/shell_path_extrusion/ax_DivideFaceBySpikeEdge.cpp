/*
 * Looks in a face for spikes, an edge that a loop runs out along and straight back, and for inner
 * seams, then prolongs their free ends as straight rays in the parameter plane until they meet the
 * boundary and divides the face by the resulting edges. st_RunStack drives the work for both
 * defects: it detects, divides and examines the pieces again. Both divisions take their crossing
 * points from st_SearchIntersection, whose hits hold counted references because edges are broken
 * while hits are still in use. Helpers raise on failure, st_RunStack catches a failed division so
 * that the remaining faces go on, and st_Entry turns what is left into a return code. Spikes are
 * handled before inner seams.
 */
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/range_gap/ax_CheckShortEdge.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

using vuq::KacElementCast;
using vuq::KtpEdgeSequence;

namespace {

// The code handed back when a guard catches an exception, both from the public functions and from
// the intersection callback.
const int RC_EXCEPTION = 99;

// Deleter for curves created here, such as rays, trimmed pieces and images. Curves fetched from an
// edge or a UV curve are held as plain pointers and must not be put into a CurvePtr, since the
// element goes on using them.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double st_Dist(const double* a, const double* b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// A counted reference to a B-rep element that stays answerable after the
// element is deleted: edges are broken (their pieces replace them) while
// hits on them are still held.
template <class T>
class st_Ref {
public:
    st_Ref() = default;
    explicit st_Ref(AX_ELEMENT* pz) : m_pz(KacElementCast::VuqQox2ToKxmBrep<T>(pz))
    {
        // A second way to the header, so that an element whose cast gave nothing is not taken for
        // "no element".
        if (pz != nullptr && m_pz.GetObjectHeader() == nullptr)
            m_pz = mox::KxmSmartPtr<T>(ax_HeaderOfHandle(pz));
    }
    bool IsNull() const { return m_pz.GetObjectHeader() == nullptr; }
    // False for an empty reference as well as for a deleted element, so IsNull is needed to tell
    // the two apart.
    bool IsValid() const
    {
        const T* pz = m_pz.Get();
        return pz != nullptr && !pz->IsDeletedObject();
    }
    // Null for no element; a deleted one raises acCheck.
    AX_ELEMENT* Get(const char* acCheck) const
    {
        if (IsNull())
            return nullptr;
        // The null test has to come first: IsValid is false for an empty reference too, which
        // would then raise instead of giving null.
        if (!IsValid())
            throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
        return ax_HandleOfHeader(m_pz.GetObjectHeader());
    }
    // Compares headers and not the elements, so it still answers after the element was deleted.
    // The inner seam division relies on this when it looks for hits on an edge it has just broken.
    // Two empty references do not count as the same object.
    bool IsSameObject(const st_Ref& o) const { return !IsNull() && m_pz.GetObjectHeader() == o.m_pz.GetObjectHeader(); }

private:
    mox::KxmSmartPtr<T> m_pz;
};
using st_EdgeRef = st_Ref<mox::KxmBrepEdge>;
using st_VertexRef = st_Ref<mox::KxmBrepVertex>;
using st_UvcRef = st_Ref<mox::KxmBrepTEdge>;

struct st_Tolerances {
    double adTol[3] = {0, 0, 0};  // calculation tolerances
    double dTol = 0;              // model tolerance 0
    double adUvTol[2] = {0, 0};   // model UV tolerances 0 and 1
    // Used for quantities in the parameter plane (ray length, unit vectors, trimming steps) and
    // for breaking edges, whereas dTol is compared with distances between points in space.
    double Eps() const { return adTol[1]; }
};

// A failing query raises instead of leaving the zeros in place: with a model tolerance of 0 no
// "distance < dTol" test could hold, and touching points would go unnoticed.
st_Tolerances st_GetTolerances()
{
    st_Tolerances z;
    if (ax_GetTol(z.adTol) != 0)
        AX_RAISE("ax_GetTol");
    if (ax_GetTolByIndex(0, &z.dTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    for (int i = 0; i < 2; ++i)
        if (ax_GetModelUVTolerance(ax_GetModel(), i, &z.adUvTol[i]) != 0)
            AX_RAISE("ax_GetModelUVTolerance");
    return z;
}

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// The face of the current body with that id, null when it is gone.
AX_ELEMENT* st_FindFace(int32_t iId)
{
    // Asked by id and not by handle, because after a division the handle may belong to a deleted
    // face. Any nonzero return code counts as gone.
    AX_ELEMENT* pz = nullptr;
    return ax_ckfcid(iId, &pz) == 0 ? pz : nullptr;
}

// Serves space curves and UV curves alike. It writes three coordinates in both cases, so a caller
// that wants a UV point must still pass an array of three.
void st_Point(const double adTol[3], NW_CURVE* pz, double t, double adP[3])
{
    adP[0] = adP[1] = adP[2] = 0;
    if (ax_gtptvc(adTol, 0, t, pz, adP, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

void st_SurfPoint(const double adTol[3], NF_SURFACE* pzSurf, const double adUv[2], double adP[3])
{
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurf, adP, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
}

// Null when the UV curve carries no 2D geometry (status 0); a failing query raises. Callers that
// scan a loop skip such a UV curve, while those that need its direction raise. The curve stays the
// element's property.
NW_CURVE* st_Uvc2D(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    return iStatus != 0 ? pz : nullptr;
}

// The 3D curve that the UV curve describes on the surface, owned by the caller. An empty result
// counts as a failure, so the pointer returned is not null.
CurvePtr st_Image(const double adTol[3], const NW_CURVE* pz2D, NF_SURFACE* pzSurf)
{
    NW_CURVE* pz = nullptr;
    if (ax_CalculateUV3DGeometryFromUV(adTol, pz2D, pzSurf, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_CalculateUV3DGeometryFromUV");
    return CurvePtr(pz);
}

// ---- Hits of a ray on the boundary of a face ----

struct st_RawHit {
    // Raw hits keep plain handles because the search breaks no edge. They become st_Hit with
    // counted references before a caller starts to break anything. dRay is the parameter on the
    // ray, 0 at its start.
    double dRay;
    AX_ELEMENT* pzUvc;
    double adPoint[3];
    AX_ELEMENT* pzVertex;
    bool bStart;
};

struct st_Hit {
    // Sorting key of the hits and, for both divisions, the parameter at which the ray is trimmed.
    double dRay = 0;
    double adPoint[3] = {0, 0, 0};
    st_EdgeRef m_pzEdge;
    // Parameter on the edge's 3D curve, not on the UV curve. The -1 only stands until
    // st_SearchIntersection has projected the point onto the edge.
    double dEdgeParam = -1;
    // Empty when the hit lies inside the edge away from its vertices. The caller then breaks the
    // edge at dEdgeParam to get a vertex there.
    st_VertexRef m_pzVtx;
    bool bStart = false;
    AX_ELEMENT* Edge() const { return m_pzEdge.Get("m_pzEdge->IsValid()"); }
    AX_ELEMENT* Vertex() const { return m_pzVtx.Get("m_pzVtx->IsValid()"); }
};

// State shared by the passes of one search and handed to the intersection callback as its user
// pointer. vExcluded begins with the spike's own edge, if given, and grows by the edges found to
// run along the ray; vRaw collects hits in the order they are found.
struct st_Search {
    const st_Tolerances* pzTol = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    bool bSpike = false;
    std::vector<AX_ELEMENT*> vExcluded;
    std::vector<st_RawHit> vRaw;
    bool IsExcluded(AX_ELEMENT* pzEdge) const
    {
        return std::find(vExcluded.begin(), vExcluded.end(), pzEdge) != vExcluded.end();
    }
};

// The vertex of the edge whose point on the face's surface lies within
// the tolerance of the point (the end vertex when both do), else null.
AX_ELEMENT* st_VertexNear(const st_Search& z, AX_ELEMENT* pzEdge, NF_SURFACE* pzSurf, const double adP[3])
{
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    AX_ELEMENT* pzFound = nullptr;
    for (AX_ELEMENT* pzVertex : apzVertex) {
        if (pzVertex == nullptr)
            continue;
        double adUv[2] = {0, 0}, adQ[3] = {0, 0, 0};
        // The vertex is compared by its place on the face's surface and not by its own position. A
        // vertex that lies a little off the surface is thus still matched with a hit, which is a
        // surface point as well.
        if (ax_GetVertexSurfGap2(pzVertex, z.pzFace, nullptr, adUv) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        st_SurfPoint(z.pzTol->adTol, pzSurf, adUv, adQ);
        if (st_Dist(adQ, adP) < z.pzTol->dTol)
            pzFound = pzVertex;
    }
    return pzFound;
}

// Edges of the loop that run along the ray are excluded from the crossing
// search and reported by their ends; outside spike mode an end at the
// ray's start is not reported.
void st_CheckUvcOnCurveInLoop(NF_SURFACE* pzSurf, NW_CURVE* pzImage, NW_CURVE* pzRay, AX_ELEMENT* pzLoop,
                              st_Search* pz)
{
    // First pass over a loop. It compares the ray's image in space with each edge and, for an
    // overlap, records both ends of the overlap as hits.
    KXU_GUARD("st_CheckUvcOnCurveInLoop", [&] {
        const st_Tolerances& t = *pz->pzTol;
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(t.adTol, pzImage, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const ZB_TOL zTol{t.adTol[0], t.adTol[1], t.adTol[2]};
        // The box and the oriented box belong to the ray's image alone, so they are computed once,
        // ahead of the walk through the UV curves.
        double adBox[6];
        if (nwBoxNbs2(&zTol, pzImage, 3, adBox, adBox + 3) != 0)
            AX_RAISE("nwBoxNbs2");
        VM_OBB zObb{};
        if (vmOBBNbc(&zTol, t.adTol[2], pzImage, &zObb) != 0)
            AX_RAISE("vmOBBNbc");
        st_ElementArray zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (AX_ELEMENT* pzUvc : zUvc) {
            AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
            if (pz->IsExcluded(pzEdge) || Ax_IsEdgeDegenCurve(pzEdge))
                continue;
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            NW_CURVE* pz2D = st_Uvc2D(pzUvc);
            if (pz2D == nullptr)
                continue;
            int bOn = 0;
            double adCurve[2], adUv[2], adEdge[2];
            if (ax_CheckUvcOnCurve(t.adTol, t.dTol, t.adUvTol, pzImage, adBox, &zObb, pzRay, pzSurf, pzEdgeCurve, pz2D,
                                   &bOn, adCurve, adUv, adEdge) != 0)
                AX_RAISE("ax_CheckUvcOnCurve");
            if (bOn == 0)
                continue;
            // Done at once, so that a second use of the same edge, in this loop or a later one,
            // does not report the same ends again. The crossing search skips the edge for the same
            // reason: along an overlap there is no single crossing point.
            pz->vExcluded.push_back(pzEdge);
            for (int k = 0; k < 2; ++k) {
                // Two parameters belong to each end of the overlap: adUv[k] on the ray becomes the
                // sorting key, adCurve[k] on the ray's 3D image gives the point. Mixing them up
                // would place the hit wrongly whenever the two curves are parametrised
                // differently.
                st_RawHit zHit{adUv[k], pzUvc, {0, 0, 0}, nullptr, false};
                st_Point(t.adTol, pzImage, adCurve[k], zHit.adPoint);
                const double m = st_Dist(zHit.adPoint, adStart);
                if (!pz->bSpike && m < t.dTol)
                    continue;
                // May be null when the overlap ends in the middle of the edge; the caller then
                // breaks the edge there.
                zHit.pzVertex = st_VertexNear(*pz, pzEdge, pzSurf, zHit.adPoint);
                zHit.bStart = m < t.dTol;
                pz->vRaw.push_back(zHit);
            }
        }
    });
}

// One crossing of the ray (at t) with a UV curve (at r).
int st_OnFoundIntersection(NW_CURVE* pzRay, double t, AX_ELEMENT* pzUvc, double r, void* pUser)
{
    // Runs as a callback of the intersection routine, so an exception is turned into a return code
    // here instead of passing through that routine.
    return KXU_GUARD_RC("st_OnFoundIntersection", RC_EXCEPTION, [&] {
        st_Search& z = *static_cast<st_Search*>(pUser);
        const st_Tolerances& tol = *z.pzTol;
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        // Edges that run along the ray have already been reported by the ends of the overlap.
        if (z.IsExcluded(pzEdge))
            return 0;
        NW_CURVE* pz2D = st_Uvc2D(pzUvc);
        // The crossing was computed at parameter r of this very curve, so unlike in the loop scans
        // a missing curve is an error.
        if (pz2D == nullptr)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adUv[3], adRayStart[3], adP[3], adS[3];
        st_Point(tol.adTol, pz2D, r, adUv);
        st_Point(tol.adTol, pzRay, 0.0, adRayStart);
        // Crossing and ray start are both mapped onto the surface before they are compared. On a
        // closed surface two UV points a full period apart are the same point in space, and only
        // this comparison notices it.
        st_SurfPoint(tol.adTol, pzSurf, adUv, adP);
        st_SurfPoint(tol.adTol, pzSurf, adRayStart, adS);
        bool bStart = false;
        if (st_Dist(adP, adS) < tol.dTol) {
            // The ray's own start: only a spike tip may touch the boundary.
            if (!z.bSpike)
                return 0;
            bStart = true;
            // A touch within the tolerance can come with a small positive parameter. Setting it to
            // 0 brings the hit to the front of the sorted list, where the spike division looks for
            // it.
            t = 0.0;
        }
        st_RawHit zHit{t, pzUvc, {adP[0], adP[1], adP[2]}, st_VertexNear(z, pzEdge, pzSurf, adP), bStart};
        z.vRaw.push_back(zHit);
        return 0;
    });
}

// Whether the ray's start, a spike's tip, lies on the loop within the
// tolerance: then one hit at the start.
void st_CheckIfCuspOfSpikeEdgeIsOnLoop(NF_SURFACE* pzSurf, NW_CURVE* pzRay, AX_ELEMENT* pzLoop, st_Search* pz)
{
    // Last pass, for a tip that lies on the boundary without the crossing search having reported
    // it.
    KXU_GUARD("st_CheckIfCuspOfSpikeEdgeIsOnLoop", [&] {
        const st_Tolerances& t = *pz->pzTol;
        double adUvStart[3], adStart[3];
        st_Point(t.adTol, pzRay, 0.0, adUvStart);
        adUvStart[2] = 0.0;
        st_SurfPoint(t.adTol, pzSurf, adUvStart, adStart);
        st_ElementArray zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (AX_ELEMENT* pzUvc : zUvc) {
            AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
            // The spike's own edge is among the excluded ones; the tip lies on it by nature and
            // would otherwise be found at distance 0.
            NW_CURVE* pz2D = pz->IsExcluded(pzEdge) ? nullptr : st_Uvc2D(pzUvc);
            if (pz2D == nullptr)
                continue;
            double dParam = 0, adFoot[3] = {0, 0, 0}, adQ[3];
            // The nearest point is sought in the parameter plane, but whether it is near enough is
            // decided below by the distance in space.
            if (ax_cvprp0(t.adTol, t.adTol[0], pz2D, adUvStart, &dParam, adFoot, nullptr) != 0)
                AX_RAISE("ax_cvprp0");
            st_SurfPoint(t.adTol, pzSurf, adFoot, adQ);
            if (st_Dist(adQ, adStart) > t.dTol)
                continue;
            pz->vRaw.push_back({0.0, pzUvc, {adQ[0], adQ[1], adQ[2]}, st_VertexNear(*pz, pzEdge, pzSurf, adStart), true});
            // One touching UV curve per loop is enough. Should another loop report the tip too,
            // the merging in st_SearchIntersection drops the second hit.
            return;
        }
    });
}

// A spike shorter than the tolerance would find its own base at its tip.
bool st_IsShortSpike(const st_Tolerances& t, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf, AX_ELEMENT* pzEdge)
{
    int bShort = 0;
    // A failed check is not an error here: the length of the edge's image on the surface is then
    // measured instead. That second measure also catches an edge whose own curve is long enough
    // while its image in this face is not.
    if (ax_CheckShortEdge(t.dTol, pzEdge, 1, 0, &bShort) == 0 && bShort != 0)
        return true;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_GetEdgeUvc");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        AX_RAISE("ax_GetEdgeUvc");
    // Without a 2D curve there is no image to measure, and the spike counts as long enough.
    if (iStatus == 0 || pz2D == nullptr)
        return false;
    const CurvePtr zImage = st_Image(t.adTol, pz2D, pzSurf);
    double a = 0, b = 0, dLength = 0;
    const ZB_TOL zTol{t.adTol[0], t.adTol[1], t.adTol[2]};
    if (ac_GetNbcParamRange(zImage.get(), &a, &b) != 0)
        AX_RAISE("ac_GetNbcParamRange");
    if (nwLenNbs(&zTol, a, b, zImage.get(), &dLength) != 0)
        AX_RAISE("nwLenNbs");
    // In that case the search for the tip on the boundary is left out, because the edge at the
    // spike's base would be within the tolerance of the tip and look like a touch.
    return dLength < t.dTol;
}

// The points where the ray (a line in the face's parameter plane, 0 at its
// start) meets the face's loops, in ray order, one per place.
std::vector<st_Hit> st_SearchIntersection(const st_Tolerances& t, NW_CURVE* pzRay, AX_ELEMENT* pzFace, bool bSpike,
                                          AX_ELEMENT* pzExcludedEdge)
{
    return KXU_GUARD("st_SearchIntersection", [&] {
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const CurvePtr zImage = st_Image(t.adTol, pzRay, pzSurf);
        st_ElementArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        st_Search z;
        z.pzTol = &t;
        z.pzFace = pzFace;
        z.bSpike = bSpike;
        // The ray starts at the end of this edge, so the edge would otherwise answer with a hit at
        // the start.
        if (pzExcludedEdge != nullptr)
            z.vExcluded.push_back(pzExcludedEdge);
        // This pass has to finish for all loops before the crossing search begins, since the
        // callback reads the list of excluded edges that is filled here.
        for (AX_ELEMENT* pzLoop : zLoop)
            st_CheckUvcOnCurveInLoop(pzSurf, zImage.get(), pzRay, pzLoop, &z);
        for (AX_ELEMENT* pzLoop : zLoop)
            if (ax_CalculateUVIntersectionInLoop(t.adTol, t.adUvTol, pzRay, pzLoop, st_OnFoundIntersection, &z) != 0)
                AX_RAISE("ax_CalculateUVIntersectionInLoop");
        const bool bTouching =
            std::any_of(z.vRaw.begin(), z.vRaw.end(), [](const st_RawHit& h) { return h.bStart; });
        // Needed only when neither earlier pass found the tip on the boundary. Each loop has its
        // own guard, so a failure in one of them does not end the search in the others.
        if (bSpike && pzExcludedEdge != nullptr && !bTouching && !st_IsShortSpike(t, pzFace, pzSurf, pzExcludedEdge))
            for (AX_ELEMENT* pzLoop : zLoop)
                KXU_GUARD_CLEAR("st_SearchIntersection", "st_CheckIfCuspOfSpikeEdgeIsOnLoop",
                                [&] { st_CheckIfCuspOfSpikeEdgeIsOnLoop(pzSurf, pzRay, pzLoop, &z); });

        // Stable, so that for equal ray parameters the ends of overlaps, which were recorded
        // first, stay ahead of plain crossings and survive the merging below.
        std::stable_sort(z.vRaw.begin(), z.vRaw.end(),
                         [](const st_RawHit& a, const st_RawHit& b) { return a.dRay < b.dRay; });
        std::vector<st_Hit> vHit;
        AX_ELEMENT* pzLastVertex = nullptr;
        // A hit is dropped when it has the same vertex as the last kept hit or lies within dTol of
        // it. With dTol 0.01, two edges that meet at a vertex and are hit at distances 3.000 and
        // 3.004 give one hit, the first. Only the last kept hit is compared, so a ray that comes
        // back to an earlier place further on is recorded again.
        for (const st_RawHit& r : z.vRaw) {
            if (!vHit.empty()) {
                if (r.pzVertex != nullptr && r.pzVertex == pzLastVertex)
                    continue;
                if (st_Dist(r.adPoint, vHit.back().adPoint) < t.dTol)
                    continue;
            }
            st_Hit h;
            h.dRay = r.dRay;
            std::copy(r.adPoint, r.adPoint + 3, h.adPoint);
            h.bStart = r.bStart;
            h.m_pzVtx = st_VertexRef(r.pzVertex);
            AX_ELEMENT* pzEdge = st_EdgeOf(r.pzUvc);
            h.m_pzEdge = st_EdgeRef(pzEdge);
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            // The raw hit knows only the place on the UV curve, whose parameter need not agree
            // with that of the edge's 3D curve. The point is therefore projected onto the edge to
            // get a parameter at which it can be broken.
            if (ax_cvprp0(t.adTol, t.adTol[2], pzCurve, h.adPoint, &h.dEdgeParam, nullptr, nullptr) != 0)
                AX_RAISE("ax_cvprp0");
            vHit.push_back(h);
            pzLastVertex = r.pzVertex;
        }
        return vHit;
    });
}

// ---- Rays and new edges ----

// Where the ray from P along the unit V leaves the surface's parameter
// range, clamped into it.
void st_GetTrimmedUvcFromStartPointAndVector(double dEps, NF_SURFACE* pzSurf, const double adP[3],
                                             const double adV[3], double adQ[3])
{
    // For a range of 0 to 10 in both directions, P = (5, 5) and V = (0.6, 0.8), the length starts
    // at about 30.3, is cut to 8.33 by the first direction and to 6.25 by the second, and Q
    // becomes (8.75, 10).
    double adLo[2], adHi[2];
    if (gm_GetSurfParamRange(pzSurf, &adLo[0], &adHi[0], &adLo[1], &adHi[1]) != 0)
        AX_RAISE("gm_GetSurfParamRange");
    // Longer than any way across the range: the ray leaves it.
    double a = 2.0 * std::hypot(adHi[0] - adLo[0], adHi[1] - adLo[1]) + 2.0;
    for (int i = 0; i < 2; ++i) {
        // A component that moves by no more than dEps over the whole length cannot bring the ray
        // to that border, and dividing by it would give a huge or undefined length.
        if (std::fabs(adV[i]) * a <= dEps)
            continue;
        if (adV[i] < 0)
            a = std::min(a, (adP[i] - adLo[i]) / -adV[i]);
        else
            a = std::min(a, (adHi[i] - adP[i]) / adV[i]);
    }
    // Negative when P already lies slightly beyond the border it is heading for; the ray then has
    // no length and Q falls on the clamped P.
    a = std::max(a, 0.0);
    for (int i = 0; i < 2; ++i)
        adQ[i] = std::clamp(adP[i] + a * adV[i], adLo[i], adHi[i]);
    adQ[2] = 0.0;
}

// The ray from P along V to the border of the parameter range; null when
// P lies on that border facing out.
CurvePtr st_CreateRay(const st_Tolerances& t, NF_SURFACE* pzSurf, const double adP[3], const double adV[3])
{
    double adQ[3];
    st_GetTrimmedUvcFromStartPointAndVector(t.Eps(), pzSurf, adP, adV, adQ);
    // A ray of no length cannot be made into a line. Callers treat the null as "nothing to prolong
    // at this end" and not as an error.
    if (std::hypot(adQ[0] - adP[0], adQ[1] - adP[1]) <= t.Eps())
        return CurvePtr();
    NW_CURVE* pz = nullptr;
    if (gm_CreateLineNbc(adP, adQ, &pz) != 0 || pz == nullptr)
        AX_RAISE("gm_CreateLineNbc");
    return CurvePtr(pz);
}

// The 3D curve on the surface of the ray's piece [a, b].
CurvePtr st_RayPiece3D(const st_Tolerances& t, NW_CURVE* pzRay, double a, double b, NF_SURFACE* pzSurf)
{
    // a and b are parameters of the ray as found in dRay. The piece is trimmed in the parameter
    // plane first and only then mapped, so the resulting curve lies on the surface even where a
    // straight line in space would not.
    const ZB_TOL zTol{t.adTol[0], t.adTol[1], t.adTol[2]};
    NW_CURVE* pz = nullptr;
    if (nwTrmNbs(&zTol, a, b, pzRay, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwTrmNbs");
    // Taken into ownership before the next call can raise, so that the trimmed copy is freed on
    // that way out as well.
    const CurvePtr zPiece(pz);
    if (ax_NormalizeCurve(zPiece.get()) != 0)
        AX_RAISE("ax_NormalizeCurve");
    return st_Image(t.adTol, zPiece.get(), pzSurf);
}

// The new edges of one division: made members of a temporary group right
// away; unless released (the division used them), those still unused by
// any loop are deleted at the end (an edge a face has taken in is the
// face's now).
class KtpAutoTempElements {
public:
    KtpAutoTempElements() : m_pzGroup(KtpTempEdgeGroup::Create()) {}
    KtpAutoTempElements(const KtpAutoTempElements&) = delete;
    KtpAutoTempElements& operator=(const KtpAutoTempElements&) = delete;
    ~KtpAutoTempElements()
    {
        // An exception that left a destructor while another one is unwinding the stack would end
        // the program, so failures are caught here.
        KXU_GUARD_CLEAR("KtpAutoTempElements::~KtpAutoTempElements", "failed in destructor", [&] {
            st_ElementArray z;
            // The members must be listed before the group is deleted; afterwards nothing would
            // tell which edges were new.
            KtpTempElementGroupBase::GetAllElementImpl(m_pzGroup.Get(), &z.n, &z.ap);
            m_pzGroup->DeleteAttr();
            for (AX_ELEMENT* pzEdge : z) {
                int nUvc = 0;
                // A UV curve on the edge means that some face uses it, so only edges without one
                // are deleted. When the count cannot be read, the edge is left alone.
                if (ax_GetEdgeNumUvc(pzEdge, &nUvc) == 0 && nUvc == 0 && ax_dlegal(pzEdge) != 0)
                    ax_Warn("KtpAutoTempElements::~KtpAutoTempElements", 1, "ax_dlegal");
            }
        });
    }
    void Add(AX_ELEMENT* pzEdge) { m_pzGroup->AddElementImpl(pzEdge); }
    // The division succeeded: the edges stay.
    void Release() { m_pzGroup->DeleteAttr(); }

private:
    KtpTempEdgeGroup::Ptr m_pzGroup;
};

// A copy of the template edge on the curve between the two vertices.
AX_ELEMENT* st_CreateNewEdge(AX_ELEMENT* pzTemplate, const NW_CURVE* pzCurve, AX_ELEMENT* pzStart,
                             AX_ELEMENT* pzEnd, KtpAutoTempElements* pzGuard)
{
    return KXU_GUARD("st_CreateNewEdge", [&] {
        AX_ELEMENT* pzCurveElement = nullptr;
        // The template supplies the curve element and the edge record that are copied, while
        // pzCurve supplies the geometry. The new edge thus takes after the spike or seam edge that
        // it prolongs.
        if (ax_GetEdgeCurve(pzTemplate, &pzCurveElement) != 0 || pzCurveElement == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        AX_ELEMENT* pzNewCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzCurveElement, 0, pzCurve, &pzNewCurve) != 0)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzTemplate, pzNewCurve, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_CopyEdgeSkeleton");
        // Registered before the vertices are attached: should the attaching raise, the group
        // already knows the edge and deletes it.
        pzGuard->Add(pzEdge);
        if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        return pzEdge;
    });
}

// Whether the curve lies on one of the face's edges.
bool st_CheckCurveIsOnEdge(const st_Tolerances& t, AX_ELEMENT* pzFace, const NW_CURVE* pzCurve)
{
    return KXU_GUARD("st_CheckCurveIsOnEdge", [&] {
        // Collected anew on each call, because the inner seam division breaks edges of the face
        // between one call and the next and an older list would name edges that are gone.
        st_ElementArray zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : zEdge) {
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int bOn = 0;
            if (gm_CheckOnNbs(t.adTol, t.dTol, pzCurve, pzEdgeCurve, &bOn) != 0)
                AX_RAISE("gm_CheckOnNbs");
            if (bOn != 0)
                return true;
        }
        return false;
    });
}

// Breaks the edge at the parameter; the pieces (null when the point lies
// at an end, where the nearer end vertex serves) and the vertex there.
struct st_Break {
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
};
st_Break st_BreakEdge(AX_ELEMENT* pzEdge, double dParam, double dEps)
{
    st_Break z;
    // Range and vertices are read before the break, as the edge may no longer exist afterwards.
    double t0 = 0, t1 = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    // The sign of the return code matters: above 0 is a failure, below 0 means that the parameter
    // lies at an end and nothing was broken, and 0 means that two pieces have replaced the edge.
    const int iRc = ax_Break1EdgeTo2_2(pzEdge, dParam, dEps, &z.pzFirst, &z.pzSecond);
    if (iRc > 0)
        AX_RAISE("ax_Break1EdgeTo2_2");
    if (iRc < 0) {
        z.pzFirst = z.pzSecond = nullptr;
        // With a range of 0 to 10 and a parameter of 9.9999 the distances are 9.9999 and 0.0001,
        // so the end vertex is taken. A tie goes to the start vertex.
        z.pzVertex = dParam - t0 <= t1 - dParam ? pzStart : pzEnd;
    } else if (ax_GetEdgeEndVertex(z.pzFirst, &z.pzVertex) != 0) {
        // The pieces meet where the first one ends, so its end vertex is the new vertex.
        AX_RAISE("ax_GetEdgeEndVertex");
    }
    if (z.pzVertex == nullptr)
        AX_RAISE("ax_Break1EdgeTo2_2");
    return z;
}

void st_Divide(const st_Tolerances& t, AX_ELEMENT** ppzFace, int32_t iFaceId, int nEdge, AX_ELEMENT* const* apzEdge,
               bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace)
{
    // The id for the message is passed in because the caller read it while the face was certain to
    // exist.
    if (ax_DivideFaceByEdges(t.adTol, t.dTol, ppzFace, nEdge, apzEdge, pbDivided, pvFace) != 0) {
        char acText[1024];
        std::snprintf(acText, sizeof acText, "ax_DivideFaceByEdges (Face(%d))", static_cast<int>(iFaceId));
        AX_RAISE(acText);
    }
}

// ---- Spikes ----

bool st_IsDegen(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        AX_RAISE("ax_CheckUvcDegen");
    return bDegen != 0;
}

// The first UV curve, loop by loop, that its successor in the loop follows
// straight back along the same edge.
AX_ELEMENT* st_GetSpikeUvcInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_GetSpikeUvcInFace", [&] {
        st_ElementArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : zLoop) {
            st_ElementArray zUvc;
            if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.ap) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (AX_ELEMENT* s : zUvc) {
                // Degenerate UV curves are passed over on both sides of the comparison: collapsed
                // to a point, they have no direction in space along which a spike could be
                // prolonged.
                if (st_IsDegen(s))
                    continue;
                AX_ELEMENT* n = nullptr;
                if (ax_GetUvcNextInLoop(s, &n) != 0)
                    AX_RAISE("ax_GetUvcNextInLoop");
                // In a loop of a single UV curve the successor is the curve itself, which would
                // pass for an edge running back on itself.
                if (n == nullptr || n == s || st_IsDegen(n))
                    continue;
                // For a loop over the edges 1, 2, 9, 9, 3, 4 the first use of 9 is returned. The
                // place where that use ends and the next begins is the spike's tip, which
                // st_DivideFaceBySpike counts on.
                if (st_EdgeOf(s) == st_EdgeOf(n))
                    return s;
            }
        }
        return static_cast<AX_ELEMENT*>(nullptr);
    });
}

std::vector<AX_ELEMENT*> st_EdgeUvcsInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop)
{
    // The edge can be used by neighbouring faces and by other loops too, so its uses are filtered
    // by loop. They come in the order the edge lists them, which need not be the order in the
    // loop.
    st_ElementArray zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.ap) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzUvc : zUvc) {
        AX_ELEMENT* pzL = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzL) != 0)
            AX_RAISE("ax_GetUvcLoop");
        if (pzL == pzLoop)
            v.push_back(pzUvc);
    }
    return v;
}

// Takes the out-and-back uses of the edge out of the loop.
void st_RemoveSpikeEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop)
{
    KXU_GUARD("st_RemoveSpikeEdge", [&] {
        const std::vector<AX_ELEMENT*> v = st_EdgeUvcsInLoop(pzEdge, pzLoop);
        std::vector<bool> vbGone(v.size(), false);
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            // A use already deleted with its partner must not be asked for its neighbours.
            if (vbGone[i])
                continue;
            // Read before anything of this pair is deleted. Two uses belong together only when
            // they are direct neighbours in the loop; uses of the edge separated by other edges
            // are left in place.
            AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
            if (ax_GetUvcPrevInLoop(v[i], &pzPrev) != 0 || ax_GetUvcNextInLoop(v[i], &pzNext) != 0)
                AX_RAISE("ax_GetUvcNextInLoop");
            for (size_t j = i + 1; j < v.size(); ++j) {
                if (vbGone[j] || (v[j] != pzPrev && v[j] != pzNext))
                    continue;
                if (ax_deluvc(1, v[i]) != 0 || ax_deluvc(1, v[j]) != 0)
                    AX_RAISE("ax_deluvc");
                vbGone[i] = vbGone[j] = true;
                break;
            }
        }
    });
}

// The spike's tip prolonged along the spike's direction to the boundary.
// *pbDivided as the division by edges leaves it; *pvFace its faces.
void st_DivideFaceBySpike(AX_ELEMENT** ppzFace, AX_ELEMENT* pzSpikeUvc, bool* pbDivided,
                          std::vector<AX_ELEMENT*>* pvFace)
{
    KXU_GUARD("st_DivideFaceBySpike", [&] {
        *pbDivided = false;
        AX_ELEMENT* pzFace = *ppzFace;
        // Read now, since the division may delete the face before its id is needed for a message.
        const int32_t iFaceId = st_IdOf(pzFace);
        const st_Tolerances t = st_GetTolerances();
        // The UV curves may be made anew: the spike is found again if so.
        const st_UvcRef zSpike(pzSpikeUvc);
        // Both preparation steps may replace UV curves, so everything taken from the loop
        // (direction, vertices, 2D curve) is fetched after them.
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) > 0)
            AX_RAISE("ax_cluvfc");
        AX_ELEMENT* s = zSpike.IsValid() ? zSpike.Get("IsValid()") : st_GetSpikeUvcInFace(pzFace);
        if (s == nullptr)
            return;

        int iDir = 0;
        AX_ELEMENT *pzEdge = nullptr, *pzFirst = nullptr, *pzTip = nullptr;
        if (ax_GetUvcInfoInLoop(s, &iDir, &pzEdge, &pzFirst, &pzTip, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        NW_CURVE* pz2D = st_Uvc2D(s);
        if (pz2D == nullptr)
            AX_RAISE("no UV curve");
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0}, adDStart[3] = {0, 0, 0}, adDEnd[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(t.adTol, pz2D, 1, adStart, adEnd, adDStart, adDEnd) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double adP[3], adV[3];
        // The tip is where the loop leaves the UV curve. For a curve from (0, 5) to (3, 5) run
        // forwards (iDir 1) the ray starts at (3, 5) with direction (1, 0); run backwards it
        // starts at (0, 5) with direction (-1, 0). The start tangent points into the curve, hence
        // the minus sign.
        for (int i = 0; i < 3; ++i) {
            adP[i] = iDir == 1 ? adEnd[i] : adStart[i];
            adV[i] = iDir == 1 ? adDEnd[i] : -adDStart[i];
        }
        adP[2] = adV[2] = 0.0;
        // A tangent of no length gives no direction to prolong, so the division fails instead of
        // guessing one.
        if (hxVecUnt(t.Eps(), adV, adV) != 0)
            AX_RAISE("cannot get direction");
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const CurvePtr zRay = st_CreateRay(t, pzSurf, adP, adV);
        // Returning with *pbDivided false is no failure: st_RunStack then lists the face as it
        // stands. The same holds when the ray meets nothing.
        if (!zRay)
            return;
        const std::vector<st_Hit> vHit = st_SearchIntersection(t, zRay.get(), pzFace, true, pzEdge);
        if (vHit.empty())
            return;

        // Hits come in ray order, so the front one is where the prolonged spike first reaches the
        // boundary. Going further would carry the new edge across it.
        const st_Hit& h = vHit.front();
        AX_ELEMENT* pzX = h.Vertex();
        // The break has to come before the new edge is made, because that edge needs a vertex to
        // end at.
        if (pzX == nullptr)
            pzX = st_BreakEdge(h.Edge(), h.dEdgeParam, t.Eps()).pzVertex;
        KtpAutoTempElements zGuard;
        AX_ELEMENT* pzDividing = pzEdge;
        if (h.bStart) {
            // The tip touches the boundary already: it joins the vertex
            // there and the spike itself divides the face.
            if (ax_mrgvtx(pzX, &pzTip) != 0)
                AX_RAISE("ax_mrgvtx");
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(s, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            // Counts how often the loop uses the spike's edge, which is 2 for a plain spike.
            const size_t j = st_EdgeUvcsInLoop(pzEdge, pzLoop).size();
            int nInLoop = 0;
            if (ax_gnuvlp(pzLoop, &nInLoop) != 0)
                AX_RAISE("ax_gnuvlp");
            // The loop consists of nothing but this edge, and taking its uses out would leave a
            // loop without any UV curve.
            if (static_cast<size_t>(nInLoop) == j)
                return;
            // The edge is about to be passed on as the dividing edge, so its uses as a piece of
            // the boundary are taken out first; otherwise it would enter the division in both
            // roles.
            if (j > 1)
                st_RemoveSpikeEdge(pzEdge, pzLoop);
        } else {
            // The spike stays in the boundary in this case. The new edge runs from its tip to the
            // hit, and the two together reach across the face.
            const CurvePtr zCurve = st_RayPiece3D(t, zRay.get(), 0.0, h.dRay, pzSurf);
            pzDividing = st_CreateNewEdge(pzEdge, zCurve.get(), pzTip, pzX, &zGuard);
        }
        st_Divide(t, ppzFace, iFaceId, 1, &pzDividing, pbDivided, pvFace);
        // A new edge no loop took in would be left over in the body.
        if (*pbDivided)
            zGuard.Release();
    });
}

// ---- Inner seams ----

// The first inner seam of the first loop that has one; empty when none.
KtpEdgeSequence st_GetInnerSeamInFace(const st_Tolerances& t, AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_GetInnerSeamInFace", [&] {
        st_ElementArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : zLoop) {
            std::vector<KtpEdgeSequence> vSeam;
            // A loop whose check fails is reported and passed over, so a seam in one of the other
            // loops can still be found.
            if (ax_CheckInnerSeamInLoop(t.adTol, pzLoop, 0, &vSeam) != 0) {
                ax_Warn("st_GetInnerSeamInFace", 1, "ax_CheckInnerSeamInLoop");
                continue;
            }
            if (!vSeam.empty())
                return vSeam.front();
        }
        return KtpEdgeSequence();
    });
}

// Both ends of the seam prolonged to the boundary; the face divided by the
// new edges as by face-face intersection edges.
void st_DivideFaceByInnerSeam(AX_ELEMENT** ppzFace, const KtpEdgeSequence& zSeam, bool* pbDivided,
                              std::vector<AX_ELEMENT*>* pvFace)
{
    KXU_GUARD("st_DivideFaceByInnerSeam", [&] {
        *pbDivided = false;
        AX_ELEMENT* pzFace = *ppzFace;
        const st_Tolerances t = st_GetTolerances();
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) > 0)
            AX_RAISE("ax_cluvfc");
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // The last directed edge is fetched at index CountEdge() - 1, which an empty sequence
        // would turn into -1.
        AX_CHECK(zSeam.CountEdge() > 0);
        // Each end of the seam with the edge that leads to it; for a seam of one edge both entries
        // name the same edge. The vertices are held as references, so one that vanished while the
        // first end was being handled raises instead of being used.
        const struct {
            st_VertexRef zVertex;
            vuq::KtpDirectedEdge zEdge;
        } azEnd[2] = {{st_VertexRef(zSeam.GetStartVertex()), zSeam.GetDirectedEdge(0)},
                      {st_VertexRef(zSeam.GetEndVertex()), zSeam.GetDirectedEdge(zSeam.CountEdge() - 1)}};

        KtpAutoTempElements zGuard;
        std::vector<AX_ELEMENT*> vNew;
        for (const auto& zEnd : azEnd) {
            AX_ELEMENT* pzW = zEnd.zVertex.Get("IsValid()");
            AX_ELEMENT* pzG = zEnd.zEdge.GetEdge();
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetUvcFromFaceAndEdge(pzFace, pzG, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetUvcFromFaceAndEdge");
            AX_ELEMENT *pzGStart = nullptr, *pzGEnd = nullptr;
            if (ax_GetEdgeVertices(pzG, &pzGStart, &pzGEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            NW_CURVE* pz2D = st_Uvc2D(pzUvc);
            if (pz2D == nullptr)
                AX_RAISE("no UV curve");
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0}, adDStart[3] = {0, 0, 0}, adDEnd[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(t.adTol, pz2D, 1, adStart, adEnd, adDStart, adDEnd) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // Comparing the vertices settles which way the ray leaves, regardless of the sense in
            // which the seam runs through the edge: at the edge's start vertex against the start
            // tangent, otherwise along the end tangent.
            const bool bAtStart = pzW == pzGStart;
            double adP[3], adV[3];
            for (int i = 0; i < 3; ++i) {
                adP[i] = bAtStart ? adStart[i] : adEnd[i];
                adV[i] = bAtStart ? -adDStart[i] : adDEnd[i];
            }
            adP[2] = adV[2] = 0.0;
            if (hxVecUnt(t.Eps(), adV, adV) != 0)
                AX_RAISE("hxVecUnt");
            const CurvePtr zRay = st_CreateRay(t, pzSurf, adP, adV);
            // Only this end has no room to be prolonged; the other one may still have.
            if (!zRay)
                continue;
            // Searched afresh for each end, so the second search sees the edges as the first one's
            // breaks left them. Hits at the ray's own start are left out in this mode, since the
            // seam's end lies on the loop anyway.
            std::vector<st_Hit> vHit = st_SearchIntersection(t, zRay.get(), pzFace, false, nullptr);
            // D and pzA are the parameter and the vertex where the current piece of the ray
            // begins. For hits at 4 and 9 the pieces are 0 to 4, from the seam's end to the first
            // hit, and 4 to 9, from the first hit to the second. All hits are walked, because
            // beyond a hole the ray can enter the face again.
            double D = 0.0;
            AX_ELEMENT* pzA = pzW;
            for (size_t j = 0; j < vHit.size(); ++j) {
                st_Hit& h = vHit[j];
                if (h.Vertex() == nullptr) {
                    AX_ELEMENT* pzOld = h.Edge();
                    // Kept from before the break, because the loop below has to recognise the
                    // other hits on this edge after it was replaced.
                    const st_EdgeRef zOld = h.m_pzEdge;
                    double t0 = 0, t1 = 0;
                    NW_CURVE* pzOldCurve = nullptr;
                    if (ax_GetEdgeGeometryPtr(pzOld, &pzOldCurve) != 0 ||
                        gm_GetCurveParamRange(pzOldCurve, &t0, &t1) != 0)
                        AX_RAISE("gm_GetCurveParamRange");
                    const double pj = h.dEdgeParam;
                    const st_Break z = st_BreakEdge(pzOld, pj, t.Eps());
                    // From here on the hit has a vertex, which ends this piece and starts the next
                    // one.
                    h.m_pzVtx = st_VertexRef(z.pzVertex);
                    // The other hits on the broken edge move onto its pieces.
                    for (size_t k = 0; z.pzFirst != nullptr && k < vHit.size(); ++k) {
                        st_Hit& o = vHit[k];
                        if (k == j || !o.m_pzEdge.IsSameObject(zOld))
                            continue;
                        const double pk = o.dEdgeParam;
                        const bool bFirst = pj > pk;
                        // Carries the position over as a fraction, since a piece may have a
                        // parameter range of its own. For an old range of 0 to 10 broken at 4, a
                        // hit at 1 gets 1/4 of the first piece and a hit at 7 gets 3/6, the middle
                        // of the second. Neither divisor is 0: pj is above pk in the first case,
                        // and pieces exist only when the break was not at an end.
                        const double r = bFirst ? (pk - t0) / (pj - t0) : (pk - pj) / (t1 - pj);
                        AX_ELEMENT* pzPiece = bFirst ? z.pzFirst : z.pzSecond;
                        double s0 = 0, s1 = 0;
                        NW_CURVE* pzPieceCurve = nullptr;
                        if (ax_GetEdgeGeometryPtr(pzPiece, &pzPieceCurve) != 0 ||
                            gm_GetCurveParamRange(pzPieceCurve, &s0, &s1) != 0)
                            AX_RAISE("gm_GetCurveParamRange");
                        o.m_pzEdge = st_EdgeRef(pzPiece);
                        o.dEdgeParam = s0 + r * (s1 - s0);
                    }
                }
                const double F = h.dRay;
                // Too short to trim. D and pzA stay as they are, so the next piece starts where
                // this one would have.
                if (t.Eps() > F - D) {
                    ax_Warn("st_DivideFaceByInnerSeam", 1, "invalid trimming parameter");
                    continue;
                }
                const CurvePtr zCurve = st_RayPiece3D(t, zRay.get(), D, F, pzSurf);
                // Where the ray runs along an edge the face already has, a new edge would only
                // double it.
                if (!st_CheckCurveIsOnEdge(t, pzFace, zCurve.get())) {
                    double adMid[3];
                    // Between two neighbouring hits the ray does not cross the boundary, so its
                    // middle decides for the whole piece. A stretch through a hole is outside and
                    // gets no edge.
                    st_Point(t.adTol, zRay.get(), 0.5 * (D + F), adMid);
                    int bInside = 0;
                    if (ax_CheckUvPntIsInFaceRoughly(t.adTol, adMid, pzFace, &bInside) != 0)
                        AX_RAISE("ax_CheckUvPntIsInFaceRoughly");
                    if (bInside != 0)
                        vNew.push_back(st_CreateNewEdge(pzG, zCurve.get(), pzA, h.Vertex(), &zGuard));
                }
                // Advanced even when no edge was made for this piece, so that the next one starts
                // at the right hit.
                D = F;
                pzA = h.Vertex();
            }
        }
        if (vNew.empty())
            return;
        // Whatever was registered on the face before is dropped, so that it is divided by the new
        // edges alone.
        ax_ClearFaceFFIEdge(pzFace);
        if (ax_AddFaceFFIEdge(pzFace, static_cast<int>(vNew.size()), vNew.data()) != 0)
            AX_RAISE("ax_AddFaceFFIEdge");
        // After a failure the face still lists the new edges. The list has to be emptied before
        // the raise, because unwinding runs the guard, which deletes the edges that no loop uses.
        if (ax_DivideFaceByFFIEdges(ppzFace, false, pbDivided, pvFace) != 0) {
            // The list held only the new edges, which go with the guard.
            if (*ppzFace != nullptr)
                ax_ClearFaceFFIEdge(*ppzFace);
            AX_RAISE("ax_DivideFaceByFFIEdges");
        }
        if (*pbDivided)
            zGuard.Release();
    });
}

// ---- The drivers ----

struct st_Driver {
    // acName and acDivideName go into the messages of a failed division. bSpike selects both how
    // the defect is looked for and which division is run.
    const char* acName;
    const char* acDivideName;
    bool bSpike;
};

// One face after another from a stack: a face without the defect goes to
// *pvClean; one with it is divided and its pieces examined again; one whose
// division fails, or that was not divided, goes to *pvKept as it stands.
// *pbFailed tells whether a division failed.
void st_RunStack(const st_Driver& d, const st_Tolerances& t, AX_ELEMENT* pzFace, bool* pbDivided, bool* pbFailed,
                 std::vector<AX_ELEMENT*>* pvClean, std::vector<AX_ELEMENT*>* pvKept)
{
    st_ElementArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, nullptr) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    // Bounds the work in case the pieces go on showing the defect. For 5 edges the limit is 11, so
    // the call raises if faces are still waiting after 12 were handled. Failed divisions are not
    // counted, but they add nothing to the stack either.
    const int nLimit = 2 * zEdge.n + 1;
    std::deque<AX_ELEMENT*> zStack = {pzFace};
    int nCount = 0;
    while (!zStack.empty()) {
        if (nCount > nLimit)
            AX_RAISE("too many call");
        // Taken from the back, so the pieces of a face are examined before the faces waiting below
        // it, the last piece first. The order of the results follows from this.
        AX_ELEMENT* pzF = zStack.back();
        zStack.pop_back();
        const int32_t iId = st_IdOf(pzF);
        AX_ELEMENT* pzSpike = nullptr;
        KtpEdgeSequence zSeam;
        if (d.bSpike)
            pzSpike = st_GetSpikeUvcInFace(pzF);
        else
            zSeam = st_GetInnerSeamInFace(t, pzF);
        if (d.bSpike ? pzSpike == nullptr : zSeam.CountEdge() == 0) {
            pvClean->push_back(pzF);
            ++nCount;
            continue;
        }
        bool bDiv = false;
        std::vector<AX_ELEMENT*> vPiece;
        // The division may clear this handle, so it works on a copy; afterwards the face is looked
        // up by the id read before.
        AX_ELEMENT* pzHeld = pzF;
        const bool bOk = KXU_GUARD_CLEAR(d.acName, d.acDivideName, [&] {
            if (d.bSpike)
                st_DivideFaceBySpike(&pzHeld, pzSpike, &bDiv, &vPiece);
            else
                st_DivideFaceByInnerSeam(&pzHeld, zSeam, &bDiv, &vPiece);
        });
        if (!bOk) {
            *pbFailed = true;
            // Listed as it stands, when it still does.
            if (AX_ELEMENT* pzStill = st_FindFace(iId))
                pvKept->push_back(pzStill);
            continue;
        }
        if (bDiv) {
            *pbDivided = true;
            // All pieces are examined again, since one division removes one spike or one seam and
            // a face can have several. The list may contain the original face when it was kept
            // with new loops.
            for (AX_ELEMENT* pzPiece : vPiece)
                zStack.push_back(pzPiece);
        } else if (AX_ELEMENT* pzStill = st_FindFace(iId)) {
            // The defect is still there, so the face goes to neither the clean ones nor back onto
            // the stack, where it would be found again and again.
            pvKept->push_back(pzStill);
        }
        ++nCount;
    }
}

void st_HandOut(const std::vector<AX_ELEMENT*>& vFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    if (pnFace != nullptr)
        *pnFace = static_cast<int>(vFace.size());
    // For no faces the count is 0 and the array stays null, as st_Entry has set it.
    if (papzFace == nullptr || vFace.empty())
        return;
    void* pv = nullptr;
    // The array belongs to the caller and is released with ax_free, as ax_DivideFaceBySpikeEdge
    // does with the one it receives; the faces in it are part of the model.
    if (ax_calloc(vFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::copy(vFace.begin(), vFace.end(), static_cast<AX_ELEMENT**>(pv));
    *papzFace = static_cast<AX_ELEMENT**>(pv);
}

// The entry's frame: outputs cleared, and the caller's handle cleared on
// every way out when its face is gone.
template <class F>
int st_Entry(const char* acName, AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** papzFace, F&& body)
{
    // Cleared before the arguments are checked, so the outputs are defined even when the call is
    // refused.
    if (pbDivided != nullptr)
        *pbDivided = 0;
    if (pnFace != nullptr)
        *pnFace = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    int32_t iId = 0;
    // The id is read before the body runs, because afterwards the handle may belong to a deleted
    // face and could not be asked any more.
    const bool bHasFace = ppzFace != nullptr && *ppzFace != nullptr && ax_getidx(*ppzFace, &iId) == 0;
    const int iRc = KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        AX_CHECK(ppzFace != 0 && *ppzFace != 0);
        body();
        return 0;
    });
    // Reached after a failure too, since the guard has turned the exception into iRc. A face that
    // still exists leaves the caller's handle untouched.
    if (bHasFace && st_FindFace(iId) == nullptr)
        *ppzFace = nullptr;
    return iRc;
}

} // namespace

int ax_DivideFaceByInnerSeam(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_DivideFaceByInnerSeam";
    return st_Entry(acName, ppzFace, pbDivided, pnFace, papzFace, [&] {
        const st_Tolerances t = st_GetTolerances();
        bool bDivided = false, bFailed = false;
        std::vector<AX_ELEMENT*> vClean, vKept;
        st_RunStack({acName, "st_DivideFaceByInnerSeam", false}, t, *ppzFace, &bDivided, &bFailed, &vClean, &vKept);
        // Faces without an inner seam come first, then those that still have one because their
        // division failed or changed nothing.
        vClean.insert(vClean.end(), vKept.begin(), vKept.end());
        // A failed division is an error only when no face is left to hand out. Otherwise the call
        // returns 0 and the face concerned is listed among the results.
        if (vClean.empty() && bFailed)
            AX_RAISE("error in st_DivideFaceByInnerSeam");
        if (pbDivided != nullptr)
            *pbDivided = bDivided ? 1 : 0;
        st_HandOut(vClean, pnFace, papzFace);
    });
}

int ax_DivideFaceBySpikeEdge(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_DivideFaceBySpikeEdge";
    return st_Entry(acName, ppzFace, pbDivided, pnFace, papzFace, [&] {
        const st_Tolerances t = st_GetTolerances();
        bool bDivided = false, bSpikeFailed = false, bSeamFailed = false;
        std::vector<AX_ELEMENT*> vSpikeFree, vKept, vResult;
        st_RunStack({acName, "st_DivideFaceBySpike", true}, t, *ppzFace, &bDivided, &bSpikeFailed, &vSpikeFree,
                    &vKept);
        // Only faces free of spikes are examined for inner seams; those in vKept still have their
        // spike and are passed on unchanged.
        for (AX_ELEMENT* pzFace : vSpikeFree) {
            const int32_t iId = st_IdOf(pzFace);
            // A copy, because the call clears the handle it is given when the face has been
            // replaced.
            AX_ELEMENT* pzHeld = pzFace;
            int bDiv = 0, nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            if (ax_DivideFaceByInnerSeam(&pzHeld, &bDiv, &nPiece, &apzPiece) != 0) {
                // One face that fails does not undo the others: it is reported, kept in the result
                // if it still exists, and remembered for the error text below.
                ax_Warn(acName, 99, "ax_DivideFaceByInnerSeam");
                bSeamFailed = true;
                if (AX_ELEMENT* pzStill = st_FindFace(iId))
                    vResult.push_back(pzStill);
                continue;
            }
            if (bDiv != 0) {
                bDivided = true;
                vResult.insert(vResult.end(), apzPiece, apzPiece + nPiece);
            } else {
                // The returned array is not needed when nothing was divided, as the face itself is
                // still the result.
                vResult.push_back(pzFace);
            }
            // Frees the array alone; the pieces were copied into vResult. After a failed call
            // there is no array, since the outputs were cleared at entry and are filled last.
            ax_free(reinterpret_cast<void**>(&apzPiece));
        }
        vResult.insert(vResult.end(), vKept.begin(), vKept.end());
        // As for inner seams alone, failures turn into an error only when there is nothing to
        // return, and the text names the steps that failed.
        if (vResult.empty()) {
            if (bSpikeFailed && bSeamFailed)
                AX_RAISE("error in st_DivideFaceBySpike and ax_DivideFaceByInnerSeam");
            if (bSpikeFailed)
                AX_RAISE("error in st_DivideFaceBySpike");
            if (bSeamFailed)
                AX_RAISE("error in ax_DivideFaceByInnerSeam");
        }
        // Set after the last check that can raise for lack of faces, so a call refused there
        // reports "not divided".
        if (pbDivided != nullptr)
            *pbDivided = bDivided ? 1 : 0;
        st_HandOut(vResult, pnFace, papzFace);
    });
}
