/*
 * Intersects two faces and hands the intersection back as edges, by a newer or an older path. Both
 * paths intersect normalised copies of the surfaces, cut the curves by the first face and then by
 * the second, and make one edge per remaining curve. The newer path also feeds the faces' vertices
 * and edge curves to the intersection, refines the new edges' vertices and can merge in boundary
 * edges that lie on the other face. The older one drops curves whose middle lies outside a face.
 * Finding no curve is a success with a count of 0.
 */
#include "vuq_topology/offset_intersection/int_Ssi2FaceFaceIntersect.h"

#include "vuq_topology/offset_intersection/st_CurveArray.h"

#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"
#include "vuq_intersect/surface_surface/int_SsiGetSurfFromFace.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuDefer.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

// The failure code given to the guards of the functions that return a code. Callers here test only
// for non-zero, so the value carries no detail about which step failed.
const int RC_FAIL = 99;

// ---- Owning records ----

// A normalised copy of a face's surface for the intersection: the face's
// own record keeps the parameters its UV curves are in.
struct st_SurfCopy {
    // Owned: filled by nfCpyNbf and freed in the destructor. Copying the struct is deleted because
    // two owners would free the same record twice.
    NF_SURFACE* p = nullptr;
    st_SurfCopy() = default;
    st_SurfCopy(const st_SurfCopy&) = delete;
    st_SurfCopy& operator=(const st_SurfCopy&) = delete;
    ~st_SurfCopy()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Moves a C array into a vector and frees the array at once, so that a later raise cannot leak it.
// A null array or a count of 0 or less gives an empty vector. The elements themselves are not
// freed: with n = 3 the caller gets the same three pointers.
template <class T>
std::vector<T> st_TakeArray(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The vector is a snapshot. Edges broken or deleted after the call are not followed, so the list
// has to be fetched again once the face has changed.
std::vector<AX_ELEMENT*> st_FaceEdges(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &n, &ap) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return st_TakeArray(n, ap);
}

// Returns the face's own record, not a copy: the caller must not free it, and whatever is prepared
// on or attached to it stays with the face. A missing surface raises, so callers need no null
// check.
NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

void st_SurfaceForIntersection(const double adTole[3], AX_ELEMENT* pzFace, st_SurfCopy* pzCopy)
{
    NF_SURFACE* pzSurf = nullptr;
    if (int_SsiGetSurfFromFace(adTole, pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("int_SsiGetSurfFromFace");
    if (nfCpyNbf(pzSurf, &pzCopy->p) != 0 || pzCopy->p == nullptr)
        AX_RAISE("nfCpyNbf");
    // Normalising comes after the copy because it changes the record it is given. The cuts and
    // inside tests fetch the surface again through st_FaceSurface and so still work in the
    // parameters of the face's UV curves.
    if (ax_NormalizeSurface(pzCopy->p) != 0)
        AX_RAISE("ax_NormalizeSurface");
}

// ---- Order of the faces ----

int st_Type(NF_SURFACE* pz)
{
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    return iType;
}

bool st_HasPole(const double adTole[3], NF_SURFACE* pz)
{
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTole, pz, &iU, &iV) != 0)
        AX_RAISE("gm_CheckNbfPole");
    // A pole in one direction is enough; which direction it is in does not matter to the choice of
    // order.
    return iU != 0 || iV != 0;
}

bool st_IsSpiral(const double adTole[3], NF_SURFACE* pz)
{
    int bSpiral = 0, iDirection = 0;
    if (gm_CheckNbfIsSpiralSurface(adTole, pz, &bSpiral, &iDirection) != 0) {
        // A surface the test cannot read is taken for no spiral.
        erClear();
        return false;
    }
    return bSpiral != 0;
}

// Puts the two faces into the order in which the paths take them. The tests run from the strongest
// reason to the weakest and the first that tells the surfaces apart decides: a plane goes second,
// then a surface with a pole goes first, then a spiral one goes first, then the orders and at last
// the element indices are compared.
int st_SelectRefSurf(const double adTole[3], AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, AX_ELEMENT** ppzFirst,
                     AX_ELEMENT** ppzSecond)
{
    return KXU_GUARD_RC("st_SelectRefSurf", RC_FAIL, [&] {
        NF_SURFACE* S0 = st_FaceSurface(pzFace0);
        NF_SURFACE* S1 = st_FaceSurface(pzFace1);
        auto decide = [&]() -> bool {  // true: swap
            // This test comes first, so when both surfaces are planes the order given by the
            // caller stays.
            if (st_Type(S1) == NF_TYPE_PLANE)
                return false;
            if (st_Type(S0) == NF_TYPE_PLANE)
                return true;
            const bool bPole0 = st_HasPole(adTole, S0), bPole1 = st_HasPole(adTole, S1);
            if (bPole0 != bPole1)
                return bPole1;
            const bool bSpiral0 = st_IsSpiral(adTole, S0), bSpiral1 = st_IsSpiral(adTole, S1);
            if (bSpiral0 != bSpiral1)
                return bSpiral1;
            int aiOrder[2][2] = {{0, 0}, {0, 0}};
            for (int k = 0; k < 2; ++k)
                if (ac_GetNbfOrder(S0, k, &aiOrder[0][k]) != 0 || ac_GetNbfOrder(S1, k, &aiOrder[1][k]) != 0)
                    AX_RAISE("ac_GetNbfOrder");
            const int m0 = std::max(aiOrder[0][0], aiOrder[0][1]), m1 = std::max(aiOrder[1][0], aiOrder[1][1]);
            // An order above 4 (degree above 3) in either direction puts a surface first if the
            // other stays at 4 or below. Orders 6 by 3 against 4 by 4 give m0 = 6 and m1 = 4, so
            // nothing is swapped; passed the other way round, the next test swaps them.
            if (m0 > 4 && m1 <= 4)
                return false;
            if (m0 <= 4 && m1 > 4)
                return true;
            if (m0 > 4 && m1 > 4 && aiOrder[0][0] * aiOrder[0][1] < aiOrder[1][0] * aiOrder[1][1])
                return true;
            // The lower index goes first, so two surfaces that the tests above cannot tell apart
            // come out in the same order whichever way the caller passes them.
            int32_t i0 = 0, i1 = 0;
            ax_getidx(pzFace0, &i0);
            ax_getidx(pzFace1, &i1);
            return i0 > i1;
        };
        const bool bSwap = decide();
        *ppzFirst = bSwap ? pzFace1 : pzFace0;
        *ppzSecond = bSwap ? pzFace0 : pzFace1;
        return 0;
    });
}

// ---- Boundary edges of the intersection ----

// The cache of the rough point-in-face test for one face.
struct AutoVecPolyNbc {
    // The three fields are handed together to ax_CheckUvPntIsInFaceRoughly2 and describe a single
    // face. Using them for another face without Renew would test its points against the wrong
    // boundary.
    int n = 0;
    int* pnBlock = nullptr;
    QVector* pvPolyline = nullptr;

    AutoVecPolyNbc() { ax_PVectorNew(&pvPolyline); }
    AutoVecPolyNbc(const AutoVecPolyNbc&) = delete;
    AutoVecPolyNbc& operator=(const AutoVecPolyNbc&) = delete;
    ~AutoVecPolyNbc() { Free(); }
    // Called from both the destructor and Renew, so it has to leave an empty object: pointers are
    // nulled once released and a second call finds nothing to free. The vector holds plain
    // pointers, so the curves must be freed one by one before the vector goes.
    void Free()
    {
        n = 0;
        void* pv = pnBlock;
        ax_free(&pv);
        pnBlock = nullptr;
        if (pvPolyline == nullptr)
            return;
        const int nCurve = ax_PVectorGetSize(pvPolyline);
        for (int i = 0; i < nCurve; ++i) {
            void* p = nullptr;
            // A slot that cannot be read is skipped so that the remaining curves are still freed.
            // The destructor runs this code, so raising is no option here.
            if (ax_PVectorGet(pvPolyline, i, &p) != 0) {
                ax_ErrorClear("AutoVecPolyNbc::Free()", 0, "ax_PVectorGet", __FILE__, __LINE__);
                continue;
            }
            NW_CURVE* pz = static_cast<NW_CURVE*>(p);
            if (pz != nullptr)
                nwFreNbs(&pz);
        }
        ax_PVectorDelete(&pvPolyline);
        pvPolyline = nullptr;
    }
    // Emptied for the next face.
    void Renew()
    {
        Free();
        ax_PVectorNew(&pvPolyline);
    }
};

// Decides whether an edge runs along the face within dTol, going from cheap tests to costly ones:
// both ends against the surface's box, the start's distance, the largest gap along the curve, and
// last the middle point against the face's boundary. The middle stands for the whole edge in that
// last test. zProject, adBox and pzCache must belong to pzFace and pzSurf. A plain "no" is a
// return of 0 with *pbOnFace 0.
int st_EdgeIsOnFace(const double adTole[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                    vuq::st_SurfaceProjection& zProject, const double adBox[6], int* pbOnFace,
                    AutoVecPolyNbc* pzCache)
{
    return KXU_GUARD_RC("st_EdgeIsOnFace", RC_FAIL, [&] {
        AX_CHECK(pbOnFace);
        *pbOnFace = 0;
        NW_CURVE* K = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &K) != 0 || K == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        if (ac_PrepareNbcPolynomial(K) != 0)
            ax_ErrorClear("st_EdgeIsOnFace", 0, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
        double S[3], E[3];
        if (gm_GetNbcTerminals(adTole, K, 0, S, E, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // An end outside the box by more than dTol cannot be within dTol of the surface, which
        // spares the projections. With a box ending at x = 1 and dTol 0.0001, an end at x =
        // 1.00005 goes on and one at 1.001 stops here.
        if (hxBoxInc(dTol, S, adBox) == 0 || hxBoxInc(dTol, E, adBox) == 0)
            return 0;
        // Only a positive code counts as failure; a negative one goes on. The same holds for the
        // projection calls and the rough inside test below.
        if (gm_AttachAnalyticSurface(adTole, pzSurf) > 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        // Besides returning the distance it leaves the foot point's UV in adUv. The last call
        // before the inside test must therefore be the one for the middle point M, since that test
        // reads adUv.
        auto distance = [&](const double P[3], double adUv[2]) {
            double F[3], d = 0;
            int iStatus = 0;
            if (zProject.Global(P, F, &adUv[0], &adUv[1], &d, &iStatus) > 0)
                AX_RAISE("nfSfPrp0");
            return d;
        };
        double adUv[2];
        if (distance(S, adUv) > dTol)
            return 0;
        double dGap = 0;
        if (gm_CheckCurveSurfMaxGap3(adTole, dTol, dTol, K, pzSurf, nullptr, 0, &dGap, nullptr, nullptr, nullptr) !=
            0)
            AX_RAISE("gm_CheckCurveSurfMaxGap3");
        if (dGap > dTol)
            return 0;
        double t0 = 0, t1 = 0, M[3];
        if (ac_GetNbcParamRange(K, &t0, &t1) != 0)
            AX_RAISE("ac_GetNbcParamRange");
        if (ax_gtptvc(adTole, 0, 0.5 * (t0 + t1), K, M, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        if (distance(M, adUv) > dTol)
            return 0;
        // Being close to the surface is not enough, as the surface can reach beyond the face's
        // loops. The UV of the middle point tells whether the edge runs within them.
        int iInside = 0;
        if (ax_CheckUvPntIsInFaceRoughly2(adTole, adUv, pzFace, &iInside, &pzCache->n, &pzCache->pnBlock,
                                          pzCache->pvPolyline) > 0)
            AX_RAISE("ax_CheckUvPntIsInFaceRoughly2");
        if (iInside != 0) {
            *pbOnFace = 1;
            return 0;
        }
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        // A middle point on the boundary itself may not count as inside in the rough test. It is
        // accepted if it lies within dTol of one of the face's edges in space: a distance of
        // 0.00005 passes with dTol 0.0001. The box test skips the projection for edges that are
        // too far away.
        for (AX_ELEMENT* pzOther : st_FaceEdges(pzFace)) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzOther, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adEdgeBox[6];
            if (nwBoxNbs2(&zTol, pzCurve, 3, adEdgeBox, adEdgeBox + 3) != 0)
                AX_RAISE("nwBoxNbs2");
            if (hxBoxInc(dTol, M, adEdgeBox) == 0)
                continue;
            double F[3], t = 0, d = 0;
            int iEnd = 0;
            if (nwCvPrp0(pzCurve, M, F, &t, &d, &iEnd) > 0)
                AX_RAISE("nwCvPrp0");
            if (d <= dTol) {
                *pbOnFace = 1;
                return 0;
            }
        }
        return 0;
    });
}

// Appends the edges of either face that lie on the other one. An edge used by both faces needs no
// test and is added in the first pass only, so it appears once. For two faces of four edges
// sharing one, the first pass adds the shared edge and tests three, and the second tests the other
// three.
int st_CollectIntersectionEdges(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                std::vector<AX_ELEMENT*>* pvpzIntEdge)
{
    return KXU_GUARD_RC("st_CollectIntersectionEdges", RC_FAIL, [&] {
        AX_CHECK(adTole && pzFace0 && pzFace1);
        AX_CHECK(pvpzIntEdge);
        const std::vector<AX_ELEMENT*> v0 = st_FaceEdges(pzFace0), v1 = st_FaceEdges(pzFace1);
        const std::set<AX_ELEMENT*> set0(v0.begin(), v0.end()), set1(v1.begin(), v1.end());
        AutoVecPolyNbc zCache;
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        // One side's edges against the other face; the other face's
        // surface, polynomial form and box made before its first test.
        auto side = [&](const std::vector<AX_ELEMENT*>& vEdge, const std::set<AX_ELEMENT*>& setOther,
                        AX_ELEMENT* pzOther, bool bTestOnly) {
            NF_SURFACE* pzSurf = nullptr;
            vuq::st_SurfaceProjection zProject;
            double adBox[6];
            bool bTested = false;
            for (AX_ELEMENT* pzEdge : vEdge) {
                if (setOther.count(pzEdge) != 0) {
                    if (!bTestOnly)
                        pvpzIntEdge->push_back(pzEdge);
                    continue;
                }
                // The surface, box and projection are made once, at the first edge that needs a
                // test, so a face whose edges are all shared costs nothing. bTested also tells the
                // caller whether the cache may now hold data of pzOther.
                if (!bTested) {
                    pzSurf = st_FaceSurface(pzOther);
                    if (ac_PrepareNbfPolynomial(pzSurf) != 0)
                        ax_ErrorClear("st_CollectIntersectionEdges", 0, "ac_PrepareNbfPolynomial", __FILE__,
                                      __LINE__);
                    if (nfBoxNbf2(&zTol, pzSurf, adBox, adBox + 3) != 0)
                        AX_RAISE("nfBoxNbf2");
                    if (!zProject.Init(adTole, pzSurf))
                        AX_RAISE("st_SurfaceProjection::Init");
                    bTested = true;
                }
                int bOn = 0;
                // An edge whose test fails is left out and its error cleared, so one bad edge does
                // not lose the others.
                if (st_EdgeIsOnFace(adTole, dTol, pzEdge, pzOther, pzSurf, zProject, adBox, &bOn, &zCache) != 0) {
                    ax_ErrorClear("st_CollectIntersectionEdges", 0, "st_EdgeIsOnFace", __FILE__, __LINE__);
                    continue;
                }
                if (bOn != 0)
                    pvpzIntEdge->push_back(pzEdge);
            }
            return bTested;
        };
        // The first pass fills the cache for pzFace1 while the second tests against pzFace0, so it
        // must be emptied in between. If nothing was tested it is still empty and can be used as
        // it is.
        if (side(v0, set1, pzFace1, false))
            zCache.Renew();
        side(v1, set0, pzFace0, true);
        return 0;
    });
}

int st_CheckEdgeIsOnEdge(const double adTole[3], double dTol, AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1,
                         int* pbOnEdge)
{
    return KXU_GUARD_RC("st_CheckEdgeIsOnEdge", RC_FAIL, [&] {
        AX_CHECK(pbOnEdge);
        *pbOnEdge = 0;
        NW_CURVE* pz0 = nullptr;
        NW_CURVE* pz1 = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge0, &pz0) != 0 || pz0 == nullptr || ax_GetEdgeGeometryPtr(pzEdge1, &pz1) != 0 ||
            pz1 == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        if (gm_CheckOnNbs(adTole, dTol, pz0, pz1, pbOnEdge) != 0)
            AX_RAISE("gm_CheckOnNbs");
        return 0;
    });
}

// The collected edges first, then the new edges that lie on none of them;
// a new edge that does is deleted (with its vertices where unused).
int st_CombineFFIResult(const double adTole[3], double dTol, std::vector<AX_ELEMENT*> vpzIntEdge, int iNumXEdge,
                        AX_ELEMENT* const* apzXEdge, int* piNumXEdgeNew, AX_ELEMENT*** papzXEdgeNew)
{
    return KXU_GUARD_RC("st_CombineFFIResult", RC_FAIL, [&] {
        AX_CHECK(adTole && piNumXEdgeNew && papzXEdgeNew);
        // The collected edges are kept without comparing them with each other. With two collected
        // edges and three new ones, one of which lies on a collected edge, the result holds 2 + 2
        // = 4.
        std::vector<AX_ELEMENT*> vResult = vpzIntEdge;
        for (int i = 0; i < iNumXEdge; ++i) {
            bool bOn = false;
            for (AX_ELEMENT* pzCollected : vpzIntEdge) {
                int b = 0;
                if (st_CheckEdgeIsOnEdge(adTole, dTol, apzXEdge[i], pzCollected, &b) != 0) {
                    // A comparison that fails counts as "not on it", so in doubt the new edge is
                    // kept instead of being deleted.
                    ax_ErrorClear("st_CombineFFIResult", 0, "st_CheckEdgeIsOnEdge", __FILE__, __LINE__);
                    b = 0;
                }
                if (b != 0) {
                    bOn = true;
                    break;
                }
            }
            if (!bOn) {
                vResult.push_back(apzXEdge[i]);
                continue;
            }
            // After this the pointer in apzXEdge may no longer be used, so the caller has to go on
            // with the combined list and drop its old one.
            std::vector<int32_t> viId = st_EdgeIds({apzXEdge[i]});
            st_DeleteFreeEdgesWithVertices(&viId);
        }
        // With no edges at all the caller gets a null array and a count of 0. Otherwise the array
        // comes from ax_calloc and passes to the caller.
        AX_ELEMENT** ap = nullptr;
        if (!vResult.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vResult.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            ap = static_cast<AX_ELEMENT**>(pv);
            std::copy(vResult.begin(), vResult.end(), ap);
        }
        *piNumXEdgeNew = static_cast<int>(vResult.size());
        *papzXEdgeNew = ap;
        return 0;
    });
}

// ---- Faces' data for the newer path ----

int st_CalculateFaceUvGeometry(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_CalculateFaceUvGeometry", RC_FAIL, [&] {
        int bSet = 0;
        // Only the answer 1 spares the work. A check that fails is treated as "not set", so the UV
        // data is computed in that case too.
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0) {
            ax_ErrorClear("st_CalculateFaceUvGeometry", 0, "ax_CheckPreciseUVCurveIsSet", __FILE__, __LINE__);
            bSet = 0;
        }
        if (bSet == 1)
            return 0;
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            AX_RAISE("ax_cluvfc");
        return 0;
    });
}

// The UVs of the face's vertices that lie on its surface and the 3D curves
// (the edges' own) of its non-degenerate edges.
int st_CollectBoundaryPointsAndCurvesInFace(double dTol, AX_ELEMENT* pzFace, std::vector<double>* pvPoint,
                                            std::vector<NW_CURVE*>* pvCurve)
{
    return KXU_GUARD_RC("st_CollectBoundaryPointsAndCurvesInFace", RC_FAIL, [&] {
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        for (AX_ELEMENT* pzVertex : st_TakeArray(nVertex, apzVertex)) {
            double dGap = 0, adUv[2] = {0, 0};
            if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0) {
                ax_ErrorClear("st_CollectBoundaryPointsAndCurvesInFace", 0, "ax_GetVertexSurfGap2", __FILE__,
                              __LINE__);
                continue;
            }
            // The comparison is strict: a vertex at exactly dTol from the surface is left out. The
            // UVs are stored flat as u, v, u, v, so four accepted vertices make eight numbers and
            // the caller halves the size to get the point count.
            if (dTol > dGap)
                pvPoint->insert(pvPoint->end(), adUv, adUv + 2);
        }
        for (AX_ELEMENT* pzEdge : st_FaceEdges(pzFace)) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            NW_CURVE* pz = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            // A borrowed pointer to the edge's own curve. It must not be freed here and holds only
            // as long as the edge is neither broken nor deleted.
            pvCurve->push_back(pz);
        }
        return 0;
    });
}

// ---- The inside test of whole curves ----

bool st_IsOuterLoop(AX_ELEMENT* pzLoop)
{
    // Type 0 is an outer loop and type 1 is not; type 2 is refused. For other values the type does
    // not settle it, and the loop counts as outer only if it is the face's first outer loop.
    return KXU_GUARD("st_IsOuterLoop", [&] {
        int iType = 0;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        if (iType == 0)
            return true;
        if (iType == 1)
            return false;
        if (iType == 2)
            AX_RAISE("not supported loop type");
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstOuterLoop");
        return pzFirst == pzLoop;
    });
}

// Holds one loop with its UV tolerance and the polylines that CheckInclude passes on from call to
// call, so they serve many points. Set must run before CheckInclude, which raises without a loop.
// Set does not drop polylines already held, so an object is meant for one loop.
class st_LoopIncludeUvChecker {
public:
    st_LoopIncludeUvChecker() = default;
    st_LoopIncludeUvChecker(const st_LoopIncludeUvChecker&) = delete;
    st_LoopIncludeUvChecker& operator=(const st_LoopIncludeUvChecker&) = delete;
    ~st_LoopIncludeUvChecker() { FreePolyline(); }

    void Set(AX_ELEMENT* pzLoop, const double adUvTol[2])
    {
        m_pzLoop = pzLoop;
        m_adUvTol[0] = adUvTol[0];
        m_adUvTol[1] = adUvTol[1];
        // The sign lets an outer loop and a hole share one reading of the result. A point inside a
        // hole gives -1 from the loop test, and -1 * -1 = 1 means outside the face.
        iSign = st_IsOuterLoop(pzLoop) ? 1 : -1;
    }
    // Above 0 outside, 0 on the loop, below 0 inside (a hole's inside
    // counts as outside).
    int CheckInclude(const double adUv[2])
    {
        return KXU_GUARD("st_LoopIncludeUvChecker::CheckInclude", [&] {
            if (m_pzLoop == nullptr)
                AX_RAISE("m_pzLoop");
            int iResult = 0;
            if (ax_CheckLoopIncludeUVPnt2(m_adUvTol, adUv, m_pzLoop, &iResult, &m_nPolyline, &m_apzPolyline) != 0)
                AX_RAISE("ax_CheckLoopIncludeUVPnt2");
            return iSign * iResult;
        });
    }
    int iSign = 1;

private:
    void FreePolyline()
    {
        for (int i = 0; i < m_nPolyline && m_apzPolyline != nullptr; ++i)
            if (m_apzPolyline[i] != nullptr)
                nwFreNbs(&m_apzPolyline[i]);
        void* pv = m_apzPolyline;
        ax_free(&pv);
        m_apzPolyline = nullptr;
        m_nPolyline = 0;
    }
    AX_ELEMENT* m_pzLoop = nullptr;
    double m_adUvTol[2] = {0, 0};
    int m_nPolyline = 0;
    NW_CURVE** m_apzPolyline = nullptr;
};

// Answers for a whole face by asking one checker per loop. The constructor asks each loop for its
// type and sets the sign, so CheckInclude can simply combine the signed answers.
class st_FaceIncludeUvChecker {
public:
    st_FaceIncludeUvChecker(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vpzLoop)
    {
        KXU_GUARD("st_FaceIncludeUvChecker", [&] {
            double adUvTol[2] = {0, 0};
            if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
                AX_RAISE("ax_GetUvTolForFace");
            m_aData.reset(new (std::nothrow) st_LoopIncludeUvChecker[vpzLoop.size()]);
            if (!m_aData)
                AX_RAISE("m_aData != NULL");
            // Set only after the allocation has succeeded, so CheckInclude cannot run over a
            // missing array.
            m_nLoop = vpzLoop.size();
            for (size_t i = 0; i < vpzLoop.size(); ++i)
                m_aData[i].Set(vpzLoop[i], adUvTol);
        });
    }
    int CheckInclude(const double adUv[2])
    {
        // The largest answer wins, so a single loop that says outside settles it. Within the outer
        // loop (-1) but inside a hole (1) the maximum is 1, outside; clear of the hole both give
        // -1, inside. A point on one loop and inside the others gives 0.
        int iAnswer = -1;
        for (size_t i = 0; i < m_nLoop; ++i)
            iAnswer = std::max(iAnswer, m_aData[i].CheckInclude(adUv));
        return iAnswer;
    }

private:
    size_t m_nLoop = 0;
    std::unique_ptr<st_LoopIncludeUvChecker[]> m_aData;
};

// Frees the curves whose middle point lies outside the face and closes the
// gaps.
int st_DeleteCurvesOutOfFace(const double adTole[3], double dTol, AX_ELEMENT* pzFace, st_CurveArray* pzCurves)
{
    (void)dTol;
    return KXU_GUARD_RC("st_DeleteCurvesOutOfFace", RC_FAIL, [&] {
        NF_SURFACE* pzSurf = st_FaceSurface(pzFace);
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        const std::vector<AX_ELEMENT*> vpzLoop = st_TakeArray(nLoop, apzLoop);
        // Without loops there is no boundary to test against, so the curves are left as they are.
        if (vpzLoop.empty())
            return 0;
        st_FaceIncludeUvChecker zChecker(pzFace, vpzLoop);
        // The face's UV curves are in its surface's own parameters.
        vuq::st_SurfaceProjection zProject;
        if (!zProject.Init(adTole, pzSurf))
            AX_RAISE("st_SurfaceProjection::Init");
        int nKept = 0;
        for (int i = 0; i < pzCurves->n; ++i) {
            NW_CURVE* pz = pzCurves->ap[i];
            double t0 = 0, t1 = 0, P[3], F[3], adUv[2], d = 0;
            int iStatus = 0;
            if (ac_GetNbcParamRange(pz, &t0, &t1) != 0)
                AX_RAISE("ac_GetNbcParamRange");
            // One point per curve is enough because the curves have already been cut at the face's
            // edges, so a piece is taken to lie wholly on one side. The middle is used since the
            // ends sit on the boundary, where the answer would be unclear.
            if (ax_gtptvc(adTole, 0, (t0 + t1) * 0.5, pz, P, nullptr, nullptr) != 0)
                AX_RAISE("nwGtPtVc");
            if (zProject.Global(P, F, &adUv[0], &adUv[1], &d, &iStatus) > 0)
                AX_RAISE("nfSfPrp0");
            // A result of 0, on a loop, keeps the curve, so pieces running along the boundary
            // survive.
            if (zChecker.CheckInclude(adUv) > 0) {
                nwFreNbs(&pzCurves->ap[i]);
                continue;
            }
            // Closes the gaps in place and in order. Of three curves with the second outside, the
            // first stays in slot 0, the third moves to slot 1 and nKept ends at 2.
            pzCurves->ap[nKept++] = pz;
        }
        // The slots behind the kept curves still hold old pointers, some of them to curves that
        // moved forward. Nulling them before the count shrinks leaves one pointer per curve.
        for (int i = nKept; i < pzCurves->n; ++i)
            pzCurves->ap[i] = nullptr;
        pzCurves->n = nKept;
        return 0;
    });
}

// ---- The two paths ----

// The edges a path made, deleted again unless it succeeds.
struct st_PathEdges {
    // Ids of the newly made edges only, never of the faces' own boundary edges, so a failing path
    // cannot delete those. Setting bKeep gives up the clean-up.
    std::vector<int32_t> viId;
    bool bKeep = false;
    st_PathEdges() = default;
    st_PathEdges(const st_PathEdges&) = delete;
    st_PathEdges& operator=(const st_PathEdges&) = delete;
    ~st_PathEdges()
    {
        if (!bKeep)
            st_DeleteFreeEdgesWithVertices(&viId);
    }
};

// Takes over apzEdge. It goes to the caller only when papzXEdge is given and there is at least one
// edge; otherwise the array is freed here while the edges stay in the model. *papzXEdge is not
// written when the count is 0, so a caller should go by the count or start from null.
void st_HandOutEdges(AX_ELEMENT** apzEdge, int nEdge, int* piNumXEdge, AX_ELEMENT*** papzXEdge)
{
    if (piNumXEdge != nullptr)
        *piNumXEdge = nEdge;
    if (papzXEdge != nullptr && nEdge > 0) {
        *papzXEdge = apzEdge;
        return;
    }
    void* pv = apzEdge;
    ax_free(&pv);
}

// Cuts the curves by one face in place: the count and the array are passed by address, so both may
// change and callers must look at n again afterwards. The face's own surface is used, not the
// normalised copy, because its UV curves are in that surface's parameters.
void st_Cut(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, int bPrecise, bool bFitTerminal,
            st_CurveArray* pzCurves)
{
    NF_SURFACE* pzSurf = st_FaceSurface(pzFace);
    if (bFitTerminal) {
        if (int_SsiCrvXEdges(adTole, dTol, iMode, pzFace, pzSurf, bPrecise, &pzCurves->n, &pzCurves->ap, nullptr) !=
            0)
            AX_RAISE("int_SsiCrvXEdges");
    } else if (int_SsiCrvXEdgesWithoutTerminalFit(adTole, dTol, iMode, pzFace, pzSurf, bPrecise, &pzCurves->n,
                                                  &pzCurves->ap, nullptr) != 0) {
        AX_RAISE("int_SsiCrvXEdgesWithoutTerminalFit");
    }
}

// The older path. It cuts with terminal fitting and without the precise flag, and lets the cutting
// itself break edges when dividing is asked for. The inside test of whole curves comes after both
// cuts, as it relies on pieces that no longer cross the boundary.
int st_Ssi2FaceFaceIntersect(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                             int iDivideFlg, int* piNumXEdge, AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC("st_Ssi2FaceFaceIntersect", RC_FAIL, [&] {
        // Set before the input checks, so the count is 0 after a refusal, a failure or an empty
        // result.
        if (piNumXEdge != nullptr)
            *piNumXEdge = 0;
        AX_CHECK(adTole && pzFace0 && pzFace1);
        AX_CHECK(iDivideFlg == AX_SSI_NOT_DIVIDE || iDivideFlg == AX_SSI_DIVIDE_EDGES);
        if (pzFace0 == pzFace1)
            return 0;
        st_SurfCopy S0, S1;
        st_SurfaceForIntersection(adTole, pzFace0, &S0);
        st_SurfaceForIntersection(adTole, pzFace1, &S1);
        st_CurveArray zCurves, zCopies;
        if (int_Ssi2SurfSurfIntersect(adTole, dTol, S0.p, S1.p, &zCurves.ap, &zCurves.n) != 0)
            AX_RAISE("int_Ssi2SurfSurfIntersect");
        // Keeps the curves as they came from the intersection. The first cut changes zCurves, but
        // breaking the second face's edges needs the ends of the uncut curves.
        zCopies.CopyFrom(zCurves);
        const int iMode = iDivideFlg == AX_SSI_DIVIDE_EDGES ? INT_SSI_CUT_BREAK : INT_SSI_CUT_ONLY;
        if (zCurves.n > 0)
            st_Cut(adTole, dTol, iMode, pzFace0, 0, true, &zCurves);
        // Runs even when the first cut left no curve, and before the return for that case. With
        // dividing, the faces' edges can therefore be broken although no new edge is handed out.
        if (iDivideFlg == AX_SSI_DIVIDE_EDGES &&
            ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace1, zCopies.n, zCopies.ap) != 0)
            AX_RAISE("ax_BreakEdgeAtCurveTerminals");
        if (zCurves.n == 0)
            return 0;
        st_Cut(adTole, dTol, iMode, pzFace1, 0, true, &zCurves);
        if (zCurves.n == 0)
            return 0;
        if (st_DeleteCurvesOutOfFace(adTole, dTol, pzFace0, &zCurves) != 0 ||
            st_DeleteCurvesOutOfFace(adTole, dTol, pzFace1, &zCurves) != 0)
            AX_RAISE("st_DeleteCurvesOutOfFace");
        if (zCurves.n == 0)
            return 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (int_SsiGetEdgesFromXCurves(adTole, dTol, pzFace0, pzFace1, zCurves.n, zCurves.ap, &apzEdge) != 0)
            AX_RAISE("int_SsiGetEdgesFromXCurves");
        st_HandOutEdges(apzEdge, zCurves.n, piNumXEdge, papzXEdge);
        return 0;
    });
}

// Refines the new edges' vertices and fits the edges' ends onto them, with
// the model's non-convergence flag and largest vertex movement set for the
// step and restored on every way out.
void st_RefineVertices(const double adTole[3], double dTol, const std::vector<AX_ELEMENT*>& vpzEdge)
{
    _AX_MODEL* pzModel = ax_GetModel();
    void (*pfSetFlag)(_AX_MODEL*, int32_t) = ax_SetFlagToReturnErrorWhenVtxCalcNotConverged;
    // The old value is read here, as an argument, so this line must stand before the call that
    // sets the flag. The same goes for the vertex movement below. After the other order the
    // temporary value would be the one restored.
    KxuDefer zRestoreFlag(pfSetFlag, pzModel, ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(pzModel));
    ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(pzModel, 1);
    void (*pfSetMove)(_AX_MODEL*, double) = ax_SetMaxVertexMovement;
    KxuDefer zRestoreMove(pfSetMove, pzModel, ax_GetMaxVertexMovementDirectly(pzModel));
    // Limits how far the refinement may move a vertex to twice the intersection tolerance: with
    // dTol 0.0001 that is 0.0002.
    ax_SetMaxVertexMovement(pzModel, 2.0 * dTol);
    // A working copy, because the collecting call takes a plain pointer to the edge pointers while
    // the parameter is const.
    std::vector<AX_ELEMENT*> vEdge = vpzEdge;
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    if (ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), &nVertex, &apzVertex) != 0)
        AX_RAISE("ax_CollectVerticesFromEdges");
    for (AX_ELEMENT* pzVertex : st_TakeArray(nVertex, apzVertex)) {
        if (pzVertex == nullptr)
            continue;
        // Neither step is fatal. If a vertex cannot be refined, its error is cleared and the edge
        // ends are still fitted to it; if the fit fails too, the loop goes on with the next
        // vertex.
        if (hl_RefineVertexCod(adTole, pzVertex) != 0)
            ax_ErrorClear("st_Ssi2FaceFaceIntersectNew", 0, "hl_RefineVertexCod", __FILE__, __LINE__);
        if (hl_FitEdgeTermsToVertex3(adTole, pzVertex, 0, 0, 1, 0, 0, 0, 0, 1) != 0)
            ax_ErrorClear("st_Ssi2FaceFaceIntersectNew", 0, "hl_FitEdgeTermsToVertex3", __FILE__, __LINE__);
    }
}

// The newer path. Unlike the older one it cuts without terminal fitting and with the precise flag,
// breaks edges only once the curves are final, and then settles the vertices on the finished
// edges. From the moment the edges exist, zMade deletes them again if a later step fails.
int st_Ssi2FaceFaceIntersectNew(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                int bCollectBoundaryEdge, int bDump, int iDivideFlg, int* piNumXEdge,
                                AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC("st_Ssi2FaceFaceIntersectNew", RC_FAIL, [&] {
        if (piNumXEdge != nullptr)
            *piNumXEdge = 0;
        AX_CHECK(adTole && pzFace0 && pzFace1);
        AX_CHECK(iDivideFlg == AX_SSI_NOT_DIVIDE || iDivideFlg == AX_SSI_DIVIDE_EDGES);
        if (pzFace0 == pzFace1)
            return 0;
        st_SurfCopy S0, S1;
        st_SurfaceForIntersection(adTole, pzFace0, &S0);
        st_SurfaceForIntersection(adTole, pzFace1, &S1);
        // The UV geometry is made ready before anything else is collected, since the cuts below
        // ask for the precise form (bPrecise 1).
        for (AX_ELEMENT* pzFace : {pzFace0, pzFace1})
            if (st_CalculateFaceUvGeometry(pzFace) != 0)
                AX_RAISE("st_CalculateFaceUvGeometry");
        for (NF_SURFACE* pz : {S0.p, S1.p})
            if (gm_AttachAnalyticSurface(adTole, pz) > 0)
                AX_RAISE("gm_AttachAnalyticSurface");
        // Index 0 goes with pzFace0 and S0, index 1 with pzFace1 and S1. The curves in avCurve
        // belong to the faces' edges, which is why no edge may be broken before the intersection
        // has run.
        std::vector<double> avPoint[2];
        std::vector<NW_CURVE*> avCurve[2];
        for (int i = 0; i < 2; ++i)
            if (st_CollectBoundaryPointsAndCurvesInFace(dTol, i == 0 ? pzFace0 : pzFace1, &avPoint[i],
                                                        &avCurve[i]) != 0)
                AX_RAISE("st_CollectBoundaryPointsAndCurvesInFace");
        st_CurveArray zCurves;
        if (int_Ssi2SurfSurfIntersectWithFace(
                adTole, dTol, S0.p, S1.p, bDump, static_cast<int>(avPoint[0].size() / 2), avPoint[0].data(),
                static_cast<int>(avCurve[0].size()), avCurve[0].data(), static_cast<int>(avPoint[1].size() / 2),
                avPoint[1].data(), static_cast<int>(avCurve[1].size()), avCurve[1].data(), &zCurves.ap,
                &zCurves.n) != 0)
            AX_RAISE("int_Ssi2SurfSurfIntersectWithBoundaryCurves");
        if (zCurves.n == 0)
            return 0;
        // Cuts only, whatever iDivideFlg says: breaking here would use ends that the second face's
        // cut could still change. The second cut is skipped when the first leaves nothing.
        st_Cut(adTole, dTol, INT_SSI_CUT_ONLY, pzFace0, 1, false, &zCurves);
        if (zCurves.n > 0)
            st_Cut(adTole, dTol, INT_SSI_CUT_ONLY, pzFace1, 1, false, &zCurves);
        if (zCurves.n == 0)
            return 0;
        // Both faces are broken at the ends of the fully cut curves. This comes before the edges
        // are made, so that the vertices from the breaks already exist by then.
        if (iDivideFlg == AX_SSI_DIVIDE_EDGES) {
            AX_ELEMENT* apzFace[2] = {pzFace0, pzFace1};
            if (ax_BreakEdgeAtCurveTerminals(adTole, dTol, 2, apzFace, zCurves.n, zCurves.ap) != 0)
                AX_RAISE("ax_BreakEdgeAtCurveTerminals");
        }
        AX_ELEMENT** apzEdge = nullptr;
        if (int_SsiGetEdgesFromXCurves2(adTole, dTol, 0, pzFace0, pzFace1, zCurves.n, zCurves.ap, &apzEdge) != 0)
            AX_RAISE("int_SsiGetEdgesFromXCurves2");
        std::vector<AX_ELEMENT*> vpzEdge = st_TakeArray(zCurves.n, apzEdge);
        // Declared right after the edges are made, so that a raise in any of the steps below
        // removes them. st_CombineFFIResult may already have deleted some of them by then.
        st_PathEdges zMade;
        zMade.viId = st_EdgeIds(vpzEdge);
        st_RefineVertices(adTole, dTol, vpzEdge);
        // Done after the refinement, so the comparison sees the new edges with their final ends.
        // The combined list replaces vpzEdge, because some of its old pointers may be gone; the
        // collected edges are the faces' own and are not added to zMade.
        if (bCollectBoundaryEdge) {
            std::vector<AX_ELEMENT*> vpzCollected;
            if (st_CollectIntersectionEdges(adTole, dTol, pzFace0, pzFace1, &vpzCollected) != 0)
                AX_RAISE("st_CollectIntersectionEdges");
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            if (st_CombineFFIResult(adTole, dTol, vpzCollected, static_cast<int>(vpzEdge.size()), vpzEdge.data(),
                                    &n, &ap) != 0)
                AX_RAISE("st_CombineFFIResult");
            vpzEdge = st_TakeArray(n, ap);
        }
        // The caller expects an array it can release with ax_free, so the vector is copied into
        // one from ax_calloc. With no edges it stays null.
        AX_ELEMENT** apzOut = nullptr;
        if (!vpzEdge.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            apzOut = static_cast<AX_ELEMENT**>(pv);
            std::copy(vpzEdge.begin(), vpzEdge.end(), apzOut);
        }
        // Comes after the last step that can raise. Set any earlier, a failed allocation would
        // leave the new edges in the model with nobody knowing of them.
        zMade.bKeep = true;
        st_HandOutEdges(apzOut, static_cast<int>(vpzEdge.size()), piNumXEdge, papzXEdge);
        return 0;
    });
}

} // namespace

// Chooses the order of the faces and then the path. bCollectBoundaryEdge and bDump reach only the
// newer path; with bNew 0 they have no effect. A failing step is reported under this function's
// name with code 99.
int int_Ssi2FaceFaceIntersect(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int bNew,
                              int bCollectBoundaryEdge, int bSelectRefSurf, int bDump, int iDivideFlg,
                              int* piNumXEdge, AX_ELEMENT*** papzXEdge)
{
    static const char* const acName = "int_Ssi2FaceFaceIntersect";
    return KXU_GUARD_RC(acName, RC_FAIL, [&] {
        if (piNumXEdge != nullptr)
            *piNumXEdge = 0;
        // Null faces skip the choice of order, which would read their surfaces, and go on to the
        // path, where the input check refuses them.
        AX_ELEMENT* pzFirst = pzFace0;
        AX_ELEMENT* pzSecond = pzFace1;
        if (bSelectRefSurf && pzFace0 != nullptr && pzFace1 != nullptr &&
            st_SelectRefSurf(adTole, pzFace0, pzFace1, &pzFirst, &pzSecond) != 0)
            return ax_Fail(acName, RC_FAIL, "st_SelectRefSurf");
        if (bNew) {
            if (st_Ssi2FaceFaceIntersectNew(adTole, dTol, pzFirst, pzSecond, bCollectBoundaryEdge, bDump, iDivideFlg,
                                            piNumXEdge, papzXEdge) != 0)
                return ax_Fail(acName, RC_FAIL, "st_Ssi2FaceFaceIntersectNew");
        } else if (st_Ssi2FaceFaceIntersect(adTole, dTol, pzFirst, pzSecond, iDivideFlg, piNumXEdge, papzXEdge) != 0) {
            return ax_Fail(acName, RC_FAIL, "st_Ssi2FaceFaceIntersect");
        }
        return 0;
    });
}

// The usual settings: the newer path (1), no collecting of boundary edges (0), the order of the
// faces chosen by their surfaces (1) and no dump (0). As the faces may be swapped inside, callers
// should not rely on which one is cut by first.
int int_FaceFaceIntersect(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                          int iDivideFlg, int* piNumXEdge, AX_ELEMENT*** papzXEdge)
{
    return int_Ssi2FaceFaceIntersect(adTole, dTol, pzFace0, pzFace1, 1, 0, 1, 0, iDivideFlg, piNumXEdge, papzXEdge);
}
