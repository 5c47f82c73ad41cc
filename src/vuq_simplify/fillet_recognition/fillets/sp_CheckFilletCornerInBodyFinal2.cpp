// The closing corner pass. Some faces are corners only in view of their
// whole neighbourhood: faces of high curvature wrapped in fillets, fillet
// faces surrounded by fillets, fillet faces a whole side of which rests on
// corners (their intersection curve cannot be computed), and fillet faces
// whose side lies on a closed loop of sharp edges. Faces are kept by id
// because a conversion may rebuild the chains.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal2.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CalcBoundaryCurveLengthOfCircularDirection.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/st_IsFaceWithSeam.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// In radians, 175 degrees. Both marker functions leave a fillet face alone when its largest arc
// angle is above this; an angle exactly equal still goes on to the other tests.
const double ST_MAX_CORNER_ARC_ANGLE = 3.0543261909900767;

// An ax_calloc array of handles, freed on every way out.
struct st_Handles {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_Handles() = default;
    // Copying is barred because two holders of the same array would both free it.
    st_Handles(const st_Handles&) = delete;
    st_Handles& operator=(const st_Handles&) = delete;
    // Only the array is released; the elements it points to belong to the model. ax_free wants the
    // address of a void pointer, hence the local copy.
    ~st_Handles()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // Null entries are dropped, so the result can be shorter than n. Callers that count, such as
    // the test for exactly one loop, count the size of this result and not n.
    std::vector<AX_ELEMENT*> Live() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        return v;
    }
};

// The edge arrays of a loop classification, freed on every way out.
struct st_EdgeLoops {
    int n = 0;
    int* an = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    st_EdgeLoops() = default;
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    // The inner arrays go first, because their addresses are stored in the outer array and would
    // be lost once that is released.
    ~st_EdgeLoops()
    {
        for (int i = 0; aapz != nullptr && i < n; ++i) {
            void* pv = aapz[i];
            ax_free(&pv);
        }
        void* pv = aapz;
        ax_free(&pv);
        pv = an;
        ax_free(&pv);
    }
    // The index is not checked, so it must lie in 0 to n - 1. A loop without an array comes back
    // empty, which callers can iterate without a special case.
    std::vector<AX_ELEMENT*> Loop(int i) const
    {
        if (aapz == nullptr || an == nullptr || aapz[i] == nullptr)
            return {};
        return std::vector<AX_ELEMENT*>(aapz[i], aapz[i] + an[i]);
    }
};

// A fillet face with its side parts and end edges.
struct st_FilletFace {
    AX_ELEMENT* pzFace = nullptr;
    double dMaxArcAngle = 0.0;
    int iConvexity = 0;
    // Each part of a side is stored as two uv curves, its first and its last. With 3 parts azSide
    // holds 6 handles, and the second part sits at indices 2 and 3. A part made of one curve has
    // the same handle twice.
    int anPart[2] = {0, 0};
    st_Handles azSide[2];
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

// Fills the record from the attribute. Callers may afterwards index the first and last handle of
// both sides without a test, since a side with no parts or no array raises here. The arrays belong
// to pz and are freed with it.
void st_Read(AX_ELEMENT* pzAttr, st_FilletFace* pz)
{
    if (sp_GetInfoFilletFaceAttr2(pzAttr, &pz->pzFace, nullptr, nullptr, nullptr, &pz->dMaxArcAngle, nullptr, nullptr,
                                  &pz->anPart[0], &pz->azSide[0].apz, &pz->anPart[1], &pz->azSide[1].apz, pz->apzEnd,
                                  &pz->iConvexity) != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr2");
    for (int s = 0; s < 2; ++s) {
        // Two handles per part, so 2 parts give 4. A negative count becomes 0 here and is refused
        // just below.
        pz->azSide[s].n = 2 * std::max(0, pz->anPart[s]);
        // Every fillet face has parts on both sides; refuse rather than
        // read past a record without.
        if (pz->anPart[s] < 1 || pz->azSide[s].apz == nullptr)
            AX_RAISE("invalid range");
    }
}

// The uv curves of one side, part by part.
std::vector<AX_ELEMENT*> st_SideUvcs(const st_FilletFace& z, int s)
{
    // Needs a record filled by st_Read. The stored handles only bound each part, so the curves in
    // between are fetched from the loop. The order of the parts and of the curves in them is kept,
    // which the non-G1 pass relies on when it takes the front and back of a side as its ends.
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < z.anPart[s]; ++i) {
        st_Handles zUvc;
        if (ax_GetAllUvcBetween2Uvc(z.azSide[s].apz[2 * i], z.azSide[s].apz[2 * i + 1], &zUvc.n, &zUvc.apz) != 0)
            AX_RAISE("ax_GetAllUvcBetween2Uvc");
        const std::vector<AX_ELEMENT*> vPart = zUvc.Live();
        v.insert(v.end(), vPart.begin(), vPart.end());
    }
    return v;
}

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    // Raises on failure, so it may only be called inside a guarded function, like the other small
    // helpers here that use AX_RAISE.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// The face on the other side of the uv curve's edge; null on a free edge.
AX_ELEMENT* st_FaceAcross(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzMate = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    // Only the next use of the edge is looked at, so where more than two faces meet at an edge
    // just one of them is reported. A curve that is its own successor has no partner. A failed
    // query also gives null and is then treated like a free edge.
    if (ax_GetUvcNextInEdge(pzUvc, &pzMate) != 0 || pzMate == nullptr || pzMate == pzUvc)
        return nullptr;
    if (ax_GetUvcFace(pzMate, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

bool st_HasCorner(AX_ELEMENT* pzFace)
{
    // A failed query raises and does not count as "no corner", so a verdict is never based on an
    // attribute that could not be read.
    AX_ELEMENT* pz = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pz) != 0)
        AX_RAISE("sp_GetRelatedFilletCornerAttr");
    return pz != nullptr;
}

AX_ELEMENT* st_FilletFaceAttrOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pz) != 0)
        AX_RAISE("sp_GetRelatedFilletFaceAttr");
    return pz;
}

bool st_IsFilletRelated(AX_ELEMENT* pzFace)
{
    // Null is accepted and gives false, so the result of st_FaceAcross can be passed in directly
    // and a free edge counts as a boundary without a fillet.
    return pzFace != nullptr && (st_FilletFaceAttrOf(pzFace) != nullptr || st_HasCorner(pzFace));
}

bool st_HasSeam(AX_ELEMENT* pzFace)
{
    int bSeam = 0;
    if (st_IsFaceWithSeam(pzFace, &bSeam) != 0)
        AX_RAISE("st_IsFaceWithSeam");
    return bSeam != 0;
}

// The casts are not checked at run time; the handle must really be that of a body.
_AX_BODY* st_Body(AX_ELEMENT* pz) { return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz)); }

int32_t st_Id(AX_ELEMENT* pz)
{
    // Failure raises, so the initial 0 can never slip into a list of ids.
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Takes the face out of its fillet and makes it a corner; false when the
// elimination fails.
bool st_MakeCorner(double dAngleTol, AX_ELEMENT* pzFace, bool bThrow)
{
    // A face with no fillet-face attribute, as the high-curvature pass delivers, skips the
    // elimination and goes straight to getting its corner attribute. For a fillet face the
    // elimination must come first, so that the face is not a member of a fillet and a corner at
    // once.
    AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
    if (pzAttr != nullptr && sp_EliminateFilletFaceFromFillet(dAngleTol, pzAttr) != 0) {
        // bThrow chooses how a failure is reported. The passes that work through a list of ids
        // take the false and go on with the next face; the non-G1 pass lets it raise and gives up
        // the current fillet.
        if (bThrow)
            AX_RAISE("sp_EliminateFilletFaceFromFillet");
        return false;
    }
    // The handle of the new attribute is not needed. A failure at this step comes after the
    // elimination, which is not undone.
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0) {
        if (bThrow)
            AX_RAISE("sp_CreateFilletCornerAttr");
        return false;
    }
    return true;
}

// --- high-curvature faces ----------------------------------------------------

int st_IsHighCurvatureFaceSurroundedByFillet(double dMaxRadius, double dAngleTol, AX_ELEMENT* pzFace,
                                             bool* pbIsCorner)
{
    // Two tests in a row: the surface must be strongly curved at every sampled point, and most of
    // the boundary must lie against fillets. Returns 0 with the verdict in pbIsCorner, -1 when a
    // curvature cannot be computed, and 99 on an error. On -1 the verdict is still false.
    return KXU_GUARD_RC("st_IsHighCurvatureFaceSurroundedByFillet", 99, [&]() -> int {
        if (pbIsCorner == nullptr)
            AX_RAISE("pbIsCorner");
        *pbIsCorner = false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // A radius below the tolerance would make the curvature bound below meaningless or divide
        // by zero. Faces that already carry a fillet-face or corner attribute are not candidates
        // of this pass.
        if (dMaxRadius < adTol[1] || st_IsFilletRelated(pzFace))
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        std::vector<double> avKnot[2];
        for (int d = 0; d < 2; ++d) {
            int n = 0;
            double* ad = nullptr;
            if (gm_GetNbfKnots(adTol[1], pzSurface, d, &n, &ad) != 0)
                AX_RAISE("gm_GetNbfKnots");
            // The knots are copied and the array released at once, because the sampling loop below
            // has several early returns.
            if (ad != nullptr)
                avKnot[d].assign(ad, ad + n);
            void* pv = ad;
            ax_free(&pv);
        }
        // The bound allows radii up to one and a half times the maximum. With dMaxRadius 10 it is
        // 1/15, about 0.067, so a point passes when it bends at least as tightly as a radius of
        // 15.
        const double c = 1.0 / (1.5 * dMaxRadius);
        // The surface is sampled at every pair of a u knot and a v knot, not between them.
        for (double u : avKnot[0]) {
            for (double v : avKnot[1]) {
                const double adUv[2] = {u, v};
                double k1 = 0.0, k2 = 0.0;
                const int iRc = gm_CalcNbfCurvature(adTol, pzSurface, adUv, GM_CURV_NO_DIRECTION, nullptr, nullptr,
                                                    &k1, &k2, nullptr, nullptr, nullptr);
                if (iRc < 0)
                    return -1;
                if (iRc > 0)
                    AX_RAISE("gm_CalcNbfCurvature");
                // A single point that is too flat in both principal directions rejects the face.
                // With a bound of 0.067, curvatures 0.05 and -0.02 reject it, while 0.1 and 0
                // pass, as do 0 and -0.1: one strong direction of either sign is enough.
                if (k1 < c && k2 > -c)
                    return 0;
            }
        }
        // One set of sums serves all loops, so inner loops add to the same perimeter and fillet
        // length as the outer one.
        ST_UVC_LENGTH_SUMS z;
        for (int i = 0; i < 3; ++i)
            z.adTol[i] = adTol[i];
        z.dAngleTol = dAngleTol;
        z.bFilletSidesCount = true;
        z.bStrict = false;
        st_Handles zLoop;
        if (ax_GetAllLoopInFace(pzFace, &zLoop.n, &zLoop.apz) != 0)
            AX_RAISE("ax_GetAllLoopInFace");
        // The face becomes a corner when at least 70 percent of the summed boundary is fillet
        // related: of a perimeter of 40, at least 28.
        for (AX_ELEMENT* pzLoop : zLoop.Live())
            if (st_AddCrvLenOfUvcInLoop(pzLoop, &z) != 0)
                AX_RAISE("st_AddCrvLenOfUvcInLoop");
        *pbIsCorner = z.dRelatedLength >= 0.7 * z.dPerimeter;
        return 0;
    });
}

std::vector<AX_ELEMENT*> st_Selection(AX_ELEMENT* pzBody, int nFace, AX_ELEMENT* const* apzFace)
{
    // Any count that is not positive selects all faces of the body. The entry point returns early
    // on 0, so only negative counts arrive here with that meaning.
    if (nFace > 0)
        return std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace);
    st_Handles z;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetAllElement");
    return z.Live();
}

int st_ConvertHighCurvatureFaceIntoFilletCorner(AX_ELEMENT* pzBody, double dMaxRadius, double dAngleTol, int nFace,
                                                AX_ELEMENT* const* apzFace, std::vector<int32_t>* pviNewCorner)
{
    return KXU_GUARD_RC("st_ConvertHighCurvatureFaceIntoFilletCorner", 99, [&] {
        // Judging and converting are kept apart. All faces are judged on the state before this
        // pass, so the result does not depend on the order of the faces, and no conversion
        // disturbs the list being walked.
        std::vector<int32_t> viFound;
        for (AX_ELEMENT* pzFace : st_Selection(pzBody, nFace, apzFace)) {
            bool bCorner = false;
            const int iRc = st_IsHighCurvatureFaceSurroundedByFillet(dMaxRadius, dAngleTol, pzFace, &bCorner);
            // An error costs only the face concerned: it is logged and the walk goes on. The code
            // -1, curvature not computable, is passed over silently and the face stays as it is.
            if (iRc > 0)
                ax_ErrorClear("st_ConvertHighCurvatureFaceIntoFilletCorner", iRc, "fillet marker function", __FILE__,
                              __LINE__);
            else if (iRc == 0 && bCorner)
                viFound.push_back(st_Id(pzFace));
        }
        for (int32_t iId : viFound) {
            AX_ELEMENT* pzFace = nullptr;
            // An earlier conversion may have changed the model, so the face is looked up afresh;
            // an id that is no longer found is skipped.
            if (ax_SearchElementByIdInBody(st_Body(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            // Only ids whose conversion succeeded are handed on to the later check of the
            // neighbours.
            if (st_MakeCorner(dAngleTol, pzFace, false))
                pviNewCorner->push_back(iId);
        }
        return 0;
    });
}

// --- markers -------------------------------------------------------------------

typedef int (*st_MarkerFunc)(double dAngleTol, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pbIsCorner);

// A fillet face of which every uv curve of one whole side lies against
// fillet corners: no intersection curve can replace it.
int st_MarkFilletFaceIncomputableForIntcrvAsCorner(double /*dAngleTol*/, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace,
                                                    int* pbIsCorner)
{
    return KXU_GUARD_RC("st_MarkFilletFaceIncomputableForIntcrvAsCorner", 99, [&] {
        *pbIsCorner = 0;
        st_FilletFace z;
        st_Read(pzAttr, &z);
        *ppzFace = z.pzFace;
        // The face handle has been handed out by now, but a caller may act on it only when
        // pbIsCorner is set.
        if (z.dMaxArcAngle > ST_MAX_CORNER_ARC_ANGLE)
            return 0;
        for (int s = 0; s < 2; ++s) {
            const std::vector<AX_ELEMENT*> vUvc = st_SideUvcs(z, s);
            // The test for an empty side is needed because all_of is true for an empty range. A
            // free edge gives no face across, so one such curve is enough to disqualify the side.
            const bool bOnCorners = !vUvc.empty() && std::all_of(vUvc.begin(), vUvc.end(), [](AX_ELEMENT* pzUvc) {
                AX_ELEMENT* pzAcross = st_FaceAcross(pzUvc);
                return pzAcross != nullptr && st_HasCorner(pzAcross);
            });
            // The first side resting wholly on corners settles the matter. The other side need not
            // be looked at even when a seam turns the verdict to 0, since the seam belongs to the
            // face and would rule it out there too.
            if (bOnCorners) {
                *pbIsCorner = st_HasSeam(z.pzFace) ? 0 : 1;
                return 0;
            }
        }
        return 0;
    });
}

// A missing edge, or one that cannot be measured, has length 0. Sums of lengths then simply lack
// its share, and in the search for the longest side it loses against any edge with a real length.
double st_EdgeLength(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    double d = 0.0;
    if (pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_clcvln(pzCurve, &d) != 0)
        return 0.0;
    return d;
}

bool st_IsDegenerate(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    // When the check itself fails the curve counts as non-degenerate and stays in the evaluation.
    return ax_CheckUvcDegen(pzUvc, &bDegen) == 0 && bDegen != 0;
}

// The nearest non-degenerate uv curve before (iStep -1) or after (+1) in
// its loop, bounded by the loop's size.
AX_ELEMENT* st_NearestInLoop(AX_ELEMENT* pzUvc, int iStep)
{
    AX_ELEMENT* pzLoop = nullptr;
    st_Handles zAll;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || ax_GetAllUvcInLoop(pzLoop, &zAll.n, &zAll.apz) != 0)
        AX_RAISE("ax_GetAllUvcInLoop");
    // Walks the loop one curve at a time and skips degenerate ones. In a loop a, d, b with d
    // degenerate, the step +1 from a gives b. Null means that the walk came back to its start, or
    // that the chain ended without a usable curve.
    AX_ELEMENT* pz = pzUvc;
    // The count of curves caps the walk, so a chain that never returns to pzUvc cannot make it run
    // forever.
    for (int i = 0; i < zAll.n; ++i) {
        if ((iStep < 0 ? ax_GetUvcPrevInLoop(pz, &pz) : ax_GetUvcNextInLoop(pz, &pz)) != 0)
            AX_RAISE("ax_GetUvcNextInLoop");
        if (pz == nullptr || pz == pzUvc)
            return nullptr;
        if (!st_IsDegenerate(pz))
            return pz;
    }
    return nullptr;
}

// The faces of the edge other than pzFace.
std::vector<AX_ELEMENT*> st_FacesAcrossEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    st_Handles z;
    // A null edge is allowed and yields no faces; an absent end edge needs no special treatment in
    // the caller.
    if (pzEdge == nullptr)
        return {};
    if (ax_GetEdgeAllFace(pzEdge, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    std::vector<AX_ELEMENT*> v;
    // An edge used only by pzFace itself gives an empty result, and one shared by several faces
    // gives them all. The caller in this file uses just the first.
    for (AX_ELEMENT* pz : z.Live())
        if (pz != pzFace)
            v.push_back(pz);
    return v;
}

// A face sharing an edge with the other: some edge used twice among both.
bool st_IsFacePairWithCommonEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    // Null gives false. The touching test depends on this when there is no face beyond the end
    // edge: nothing then counts as connected to it.
    if (pzA == nullptr || pzB == nullptr)
        return false;
    st_Handles zA, zB;
    if (ax_CollectAllEdgeInFace(pzA, &zA.n, &zA.apz) != 0 || ax_CollectAllEdgeInFace(pzB, &zB.n, &zB.apz) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    const std::vector<AX_ELEMENT*> vA = zA.Live();
    // Edges are compared by handle, so the faces must share the very same edge element; edges that
    // merely coincide in space do not count. A face compared with itself gives true as soon as it
    // has an edge.
    const std::set<AX_ELEMENT*> spzA(vA.begin(), vA.end());
    const std::vector<AX_ELEMENT*> vB = zB.Live();
    return std::any_of(vB.begin(), vB.end(), [&](AX_ELEMENT* pz) { return spzA.count(pz) != 0; });
}

// An acute turn at the start (iEnd 1) or end (2) of the uv curve, with the
// length of the two edges when both faces across carry fillet attributes.
int st_IsAcuteConnection(double dAngleTol, AX_ELEMENT* pzUvc, int iEnd, AX_ELEMENT* /*pzFace*/, bool* pbIsAcute,
                         double* pdLenFilletRelatedEdge)
{
    return KXU_GUARD_RC("st_IsAcuteConnection", 99, [&] {
        if (pbIsAcute == nullptr || pdLenFilletRelatedEdge == nullptr)
            AX_RAISE("pbIsAcuteCone && pdLenFilletRelatedEdge");
        *pbIsAcute = false;
        *pdLenFilletRelatedEdge = 0.0;
        const int aiUseUv3d[2] = {0, 0};
        int bAcute = 0;
        if (ax_CheckEdgesAcuteConnection(aiUseUv3d, pzUvc, iEnd == 1 ? 1 : 2, dAngleTol, nullptr, &bAcute) != 0)
            AX_RAISE("ax_CheckEdgesAcuteConnection");
        if (bAcute == 0)
            return 0;
        *pbIsAcute = true;
        // At the start of the curve the partner in the turn is the previous curve, at the end the
        // next one. Degenerate curves in between are skipped, since they have no length to
        // contribute.
        AX_ELEMENT* pzNext = st_NearestInLoop(pzUvc, iEnd == 1 ? -1 : 1);
        if (pzNext == nullptr)
            return 0;
        // The turn stays acute whatever this test says. Only the length depends on it: it remains
        // 0 unless the faces beyond both curves are fillet faces or corners.
        if (st_IsFilletRelated(st_FaceAcross(pzUvc)) && st_IsFilletRelated(st_FaceAcross(pzNext)))
            *pdLenFilletRelatedEdge = st_EdgeLength(st_EdgeOf(pzUvc)) + st_EdgeLength(st_EdgeOf(pzNext));
        return 0;
    });
}

// A fillet face that narrows to a point: an acute turn at a side's end, or
// a one-curve side running straight into the other side.
int st_IsTriangularFilletFace(double dAngleTol, AX_ELEMENT* pzAttr, double dPerimeter, bool* pbIsTriangular,
                              bool* pbIsLargelyRelated2Fillet)
{
    return KXU_GUARD_RC("st_IsTriangularFilletFace", 99, [&] {
        if (pbIsTriangular == nullptr || pbIsLargelyRelated2Fillet == nullptr)
            AX_RAISE("pbIsTriangular && pbIsLargelyRelated2Fillet");
        *pbIsTriangular = false;
        *pbIsLargelyRelated2Fillet = false;
        st_FilletFace z;
        st_Read(pzAttr, &z);
        // st_Read does not fetch the direction, so the attribute is asked a second time for it
        // alone. It is needed further down for the lengths in the circular direction.
        int iDir = 0;
        if (sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr2");
        for (int s = 0; s < 2; ++s) {
            // The outer ends of the side: the first curve of the first part and the last curve of
            // the last part. With 3 parts these are handles 0 and 5.
            AX_ELEMENT* const apzEnd[2] = {z.azSide[s].apz[0], z.azSide[s].apz[2 * z.anPart[s] - 1]};
            // End 1 is the start of the first curve and end 2 the end of the last one, hence e +
            // 1. The first acute turn found decides, so the second output describes that turn
            // only. With a perimeter of 10, edges of 3 and 2.5 give 5.5, more than half, and set
            // it.
            for (int e = 0; e < 2; ++e) {
                bool bAcute = false;
                double dLength = 0.0;
                // A failed check is treated as no acute turn, and the remaining ends are still
                // tried.
                if (st_IsAcuteConnection(dAngleTol, apzEnd[e], e + 1, z.pzFace, &bAcute, &dLength) != 0 || !bAcute)
                    continue;
                *pbIsTriangular = true;
                *pbIsLargelyRelated2Fillet = dLength > 0.5 * dPerimeter;
                return 0;
            }
        }
        // Without an acute turn the shape can still be a triangle. That takes a side of a single
        // curve whose neighbour in the loop, degenerate curves aside, is an outermost curve of the
        // other side, so that no end edge separates the two sides there.
        bool bTriangle = false;
        for (int s = 0; s < 2 && !bTriangle; ++s) {
            const st_Handles& a = z.azSide[s];
            const st_Handles& b = z.azSide[1 - s];
            if (z.anPart[s] != 1 || a.apz[0] != a.apz[1])
                continue;
            AX_ELEMENT* pzFirst = b.apz[0];
            AX_ELEMENT* pzLast = b.apz[2 * z.anPart[1 - s] - 1];
            for (int iStep : {-1, 1}) {
                AX_ELEMENT* pz = st_NearestInLoop(a.apz[0], iStep);
                bTriangle = bTriangle || (pz != nullptr && (pz == pzFirst || pz == pzLast));
            }
        }
        if (!bTriangle)
            return 0;
        // The measured proportions can only withdraw the triangle, when the ratio is above 0.33 or
        // the aspect below 0.1. If the measurement fails, the finding from the loop stands. The
        // "largely related" output stays false on this route.
        double dRatio = 0.0, dAspect = 1.0;
        if (sp_CalcBoundaryCurveLengthOfCircularDirection(z.pzFace, iDir, &dRatio, &dAspect, nullptr) == 0 &&
            (dRatio > 0.33 || dAspect < 0.1))
            return 0;
        *pbIsTriangular = true;
        return 0;
    });
}

int st_IsExtremeAspectRatioTriangularFace(AX_ELEMENT* pzAttr, bool* pbIsExtreme)
{
    return KXU_GUARD_RC("st_IsExtremeAspectRatioTriangularFace", 99, [&] {
        if (pbIsExtreme == nullptr)
            AX_RAISE("pbIsExtreme");
        *pbIsExtreme = false;
        AX_ELEMENT* pzFace = nullptr;
        int iDir = 0;
        if (sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr2");
        double dAspect = 1.0, dMax = 0.0;
        // Both conditions must hold: an aspect of 0.05 counts as extreme with a maximum length of
        // 3, but not with one of 1.5. An extreme face is kept from becoming a corner through the
        // triangle rule of the surrounding test.
        if (sp_CalcBoundaryCurveLengthOfCircularDirection(pzFace, iDir, nullptr, &dAspect, &dMax) != 0)
            AX_RAISE("sp_CalcBoundaryCurveLengthOfCircularDirection");
        *pbIsExtreme = dMax > 2.0 && dAspect < 0.1;
        return 0;
    });
}

// The side's neighbour touches the corner's neighbour while the end's
// neighbour stays apart from the side's whole fillet.
int st_IsEdgePairOfTouchingFilletSideAndCornerNeighborhood(AX_ELEMENT* pzFace, AX_ELEMENT* pzSideEdge,
                                                            AX_ELEMENT* pzCornerEdge, AX_ELEMENT* pzEndEdge,
                                                            bool* pbIsTouching)
{
    return KXU_GUARD_RC("st_IsEdgePairOfTouchingFilletSideAndCornerNeighborhood", 99, [&] {
        if (pbIsTouching == nullptr)
            AX_RAISE("pbIsTouching");
        *pbIsTouching = false;
        // A side edge more than twice as long as the corner edge is rejected. Against a corner
        // edge of 4, a side edge of 8 still passes and one of 10 does not.
        if (st_EdgeLength(pzSideEdge) > 2.0 * st_EdgeLength(pzCornerEdge))
            return 0;
        const std::vector<AX_ELEMENT*> v0 = st_FacesAcrossEdge(pzSideEdge, pzFace);
        const std::vector<AX_ELEMENT*> v1 = st_FacesAcrossEdge(pzCornerEdge, pzFace);
        if (v0.empty() || v1.empty() || !st_IsFacePairWithCommonEdge(v0[0], v1[0]))
            return 0;
        // The face beyond the end edge may be missing; the null then makes every comparison at the
        // bottom false, so the end counts as standing apart.
        const std::vector<AX_ELEMENT*> v2 = st_FacesAcrossEdge(pzEndEdge, pzFace);
        AX_ELEMENT* pzN2 = v2.empty() ? nullptr : v2[0];
        // The neighbour alone is compared when it belongs to no fillet. Otherwise all faces of its
        // fillet take its place, since the end's neighbour could meet that fillet at some other
        // face.
        std::vector<AX_ELEMENT*> vFillet = {v0[0]};
        AX_ELEMENT* pzFillet = nullptr;
        if (sp_GetRelatedFilletAttr(v0[0], &pzFillet) != 0)
            AX_RAISE("sp_GetRelatedFilletAttr");
        if (pzFillet != nullptr) {
            st_Handles z;
            if (sp_GetInfoFilletAttr(pzFillet, &z.n, &z.apz) != 0)
                AX_RAISE("sp_GetInfoFilletAttr");
            vFillet = z.Live();
        }
        *pbIsTouching = std::none_of(vFillet.begin(), vFillet.end(),
                                     [&](AX_ELEMENT* pz) { return st_IsFacePairWithCommonEdge(pz, pzN2); });
        return 0;
    });
}

// Fillets merge at the edge when a face at one of its vertices is no
// fillet face and no corner.
int st_IsEdgeWithMergingFillet(AX_ELEMENT* pzEdge, bool* pbIsMergingFillet)
{
    return KXU_GUARD_RC("st_IsEdgeWithMergingFillet", 99, [&] {
        if (pbIsMergingFillet == nullptr)
            AX_RAISE("pbIsMergingFillet");
        *pbIsMergingFillet = false;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        for (AX_ELEMENT* pzVertex : apzVertex) {
            // An edge need not have two vertices; a missing one has nothing to contribute.
            if (pzVertex == nullptr)
                continue;
            st_Handles z;
            if (ax_GetVertexAllFace(pzVertex, &z.n, &z.apz) != 0)
                AX_RAISE("ax_GetVertexAllFace");
            // One unrelated face at either vertex is enough. The faces next to the edge itself
            // take part too, because they also meet at its vertices.
            for (AX_ELEMENT* pzFace : z.Live())
                if (!st_IsFilletRelated(pzFace))
                    *pbIsMergingFillet = true;
        }
        return 0;
    });
}

// 0 not surrounded, 1 every boundary uv curve against fillet faces or
// corners, 2 surrounded in the strong sense that makes a corner.
int st_IsSurroundedByFilletFaceAndCorner(double dAngleTol, AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int* piSurrounded)
{
    // First decides between 0 and 1, then looks for one of several patterns that raise the result
    // to 2. The patterns work on lengths and mostly tolerate some plain boundary, so 2 can be
    // reached by a face that did not qualify for 1. Every early return leaves the value found so
    // far.
    return KXU_GUARD_RC("st_IsSurroundedByFilletFaceAndCorner", 99, [&] {
        *piSurrounded = 0;
        st_Handles zLoop;
        if (ax_GetAllLoopInFace(pzFace, &zLoop.n, &zLoop.apz) != 0)
            AX_RAISE("ax_GetAllLoopInFace");
        const std::vector<AX_ELEMENT*> vpzLoop = zLoop.Live();
        // A face with holes, or without any loop, is not considered and stays at 0.
        if (vpzLoop.size() != 1)
            return 0;
        st_Handles zUvc;
        if (ax_GetAllUvcInLoop(vpzLoop[0], &zUvc.n, &zUvc.apz) != 0)
            AX_RAISE("ax_GetAllUvcInLoop");
        const std::vector<AX_ELEMENT*> vpzUvc = zUvc.Live();
        bool bAllRelated = true;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            // Degenerate curves have no extent, so they neither help nor hinder the face in being
            // surrounded.
            if (st_IsDegenerate(pzUvc))
                continue;
            if (!st_IsFilletRelated(st_FaceAcross(pzUvc))) {
                bAllRelated = false;
                break;
            }
        }
        *piSurrounded = bAllRelated ? 1 : 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The tally by kind of neighbour. The perimeter takes every non-degenerate curve, whatever
        // its class; dPlain only those against plain faces. dLastCorner and pzLastEnd keep the
        // last curve of their kind, not a sum or a list.
        double dPerimeter = 0.0, dPlain = 0.0, dLastCorner = 0.0;
        int nEnd = 0;
        AX_ELEMENT* pzLastEnd = nullptr;
        bool bDegenerateBoundary = false;
        std::vector<AX_ELEMENT*> vpzCornerUvc, vpzSideUvc, vpzSideFace;
        std::set<AX_ELEMENT*> spzSideFillet;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            if (st_IsDegenerate(pzUvc)) {
                bDegenerateBoundary = true;
                continue;
            }
            int iClass = SP_NEIGHBOR_PLAIN;
            double dLength = 0.0;
            AX_ELEMENT* pzAcross = nullptr;
            if (st_NeighborIsFillet(adTol, pzAttr, pzUvc, false, &iClass, &dLength, nullptr, &pzAcross) != 0)
                AX_RAISE("st_NeighborIsFillet");
            dPerimeter += dLength;
            if (iClass == SP_NEIGHBOR_PLAIN) {
                dPlain += dLength;
            } else if (iClass == SP_NEIGHBOR_FILLET_END) {
                ++nEnd;
                pzLastEnd = st_EdgeOf(pzUvc);
            } else if (iClass == SP_NEIGHBOR_FILLET_CORNER) {
                vpzCornerUvc.push_back(pzUvc);
                dLastCorner = dLength;
            } else if (iClass != SP_NEIGHBOR_NONE) {
                // The two vectors grow together, so equal indices belong to the same curve. The
                // fillets go into a set, because several side faces can belong to one fillet and
                // the last rule asks how many different fillets there are.
                vpzSideUvc.push_back(pzUvc);
                vpzSideFace.push_back(pzAcross);
                AX_ELEMENT* pzFillet = nullptr;
                if (pzAcross != nullptr && sp_GetRelatedFilletAttr(pzAcross, &pzFillet) == 0 && pzFillet != nullptr)
                    spzSideFillet.insert(pzFillet);
            }
        }
        // A degenerate curve already means that the boundary shrinks to a point, so the shape test
        // is skipped. bLargely stays false in that case, and the face then needs a fillet end to
        // qualify.
        bool bTriangular = bDegenerateBoundary, bLargely = false;
        if (!bTriangular) {
            bool b = false;
            // A failed test means not triangular; the other patterns still get their chance.
            if (st_IsTriangularFilletFace(dAngleTol, pzAttr, dPerimeter, &b, &bLargely) == 0)
                bTriangular = b;
            else
                bLargely = false;
        }
        if (bTriangular) {
            bool bExtreme = false;
            if (st_IsExtremeAspectRatioTriangularFace(pzAttr, &bExtreme) != 0)
                bExtreme = false;
            // Without the "largely" finding, a triangle needs a fillet end and little other
            // boundary. With a perimeter of 20, plain curves of 3 and a last corner curve of 4,
            // half the perimeter is 10 and exceeds 7, so the face becomes a corner.
            if (!bExtreme && (bLargely || (nEnd > 0 && 0.5 * dPerimeter > dPlain + dLastCorner))) {
                *piSurrounded = 2;
                return 0;
            }
        }
        // All patterns from here on need a fillet corner next to the face.
        if (vpzCornerUvc.empty())
            return 0;
        // Fillets run into the face from two or more places and none passes alongside it. The
        // plain part must be less than half of the perimeter. The case is closed here either way,
        // since the later patterns need side curves.
        if (nEnd >= 2 && vpzSideUvc.empty()) {
            if (dPlain < 0.5 * dPerimeter)
                *piSurrounded = 2;
            return 0;
        }
        // What passes has at least one end, one side and one corner curve, so pzLastEnd has been
        // assigned and the search below finds a longest side.
        if (nEnd == 0 || vpzSideUvc.empty() || !(dPlain < 0.5 * dPerimeter))
            return 0;
        if (vpzSideUvc.size() != vpzSideFace.size())
            AX_RAISE("vecUvc4Side.size() == vecNeighborFilletSideFace.size()");
        AX_ELEMENT* pzLongest = nullptr;
        // Starting below 0 lets an edge of length 0 be chosen too, so pzLongest is set whenever
        // there is a side curve.
        double dLongest = -1.0;
        for (AX_ELEMENT* pzUvc : vpzSideUvc) {
            const double d = st_EdgeLength(st_EdgeOf(pzUvc));
            if (d > dLongest) {
                dLongest = d;
                pzLongest = pzUvc;
            }
        }
        // Only the longest side is paired with each corner curve, and one touching pair suffices.
        // An error in the helper counts as not touching.
        for (AX_ELEMENT* pzCornerUvc : vpzCornerUvc) {
            bool bTouching = false;
            if (st_IsEdgePairOfTouchingFilletSideAndCornerNeighborhood(pzFace, st_EdgeOf(pzLongest),
                                                                       st_EdgeOf(pzCornerUvc), pzLastEnd,
                                                                       &bTouching) == 0 &&
                bTouching) {
                *piSurrounded = 2;
                return 0;
            }
        }
        // The last pattern is the strictest about the surroundings: the face must be wholly
        // enclosed, and its sides must lie against at least two different fillets.
        if (spzSideFillet.size() > 1 && *piSurrounded == 1) {
            for (AX_ELEMENT* pzUvc : vpzSideUvc) {
                int iFlag = 0;
                if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0 || (iFlag != 0 && iFlag != -1))
                    continue;
                bool bMerging = false;
                if (st_IsEdgeWithMergingFillet(st_EdgeOf(pzUvc), &bMerging) != 0)
                    AX_RAISE("st_IsEdgeWithMergingFillet");
                if (bMerging) {
                    *piSurrounded = 2;
                    return 0;
                }
            }
        }
        return 0;
    });
}

// A fillet face surrounded by fillets and corners is a corner itself.
int st_MarkFilletFaceSurroundedByFilletAsCorner(double dAngleTol, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace,
                                                int* pbIsCorner)
{
    return KXU_GUARD_RC("st_MarkFilletFaceSurroundedByFilletAsCorner", 99, [&] {
        *pbIsCorner = 0;
        st_FilletFace z;
        st_Read(pzAttr, &z);
        *ppzFace = z.pzFace;
        // Wide arcs are sorted out before the costlier neighbourhood test.
        if (z.dMaxArcAngle > ST_MAX_CORNER_ARC_ANGLE)
            return 0;
        int iSurrounded = 0;
        if (st_IsSurroundedByFilletFaceAndCorner(dAngleTol, pzAttr, z.pzFace, &iSurrounded) != 0)
            AX_RAISE("st_IsSurroundedByFilletFaceAndCorner");
        if (iSurrounded == 0)
            return 0;
        // The strong result 2 is enough by itself. The weak result 1 makes a corner only when the
        // face lacks at least one end edge. A face with a seam is never marked here.
        if (!st_HasSeam(z.pzFace) && (iSurrounded == 2 || z.apzEnd[0] == nullptr || z.apzEnd[1] == nullptr))
            *pbIsCorner = 1;
        return 0;
    });
}

int st_ConvertFilletFaceIntoFilletCorner(AX_ELEMENT* pzBody, double /*dTol*/, double dAngleTol, st_MarkerFunc pfFunc,
                                         int nFace, AX_ELEMENT* const* apzFace, std::vector<int32_t>* pviNewCorner)
{
    return KXU_GUARD_RC("st_ConvertFilletFaceIntoFilletCorner", 99, [&] {
        if (pfFunc == nullptr)
            throw KxuRuntimeError("pfFunc != 0", __FILE__, __LINE__);
        // Zero means an empty selection and not the whole body, so nothing is done.
        if (nFace == 0)
            return 0;
        // The set stays empty for a negative count, and the filter below reads an empty set as
        // "every face".
        std::set<AX_ELEMENT*> spzListed;
        if (nFace > 0)
            spzListed.insert(apzFace, apzFace + nFace);
        st_Handles zAttr;
        if (sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, &zAttr.apz) != 0)
            AX_RAISE("sp_GetAllFilletFaceAttrInBody");
        // The verdicts are collected before anything is converted, so all faces are judged by the
        // same state. Corners made in this call influence only the next marker.
        std::vector<int32_t> viFound;
        for (AX_ELEMENT* pzAttr : zAttr.Live()) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr2");
            if (!spzListed.empty() && spzListed.count(pzFace) == 0)
                continue;
            int bCorner = 0;
            AX_ELEMENT* pzMarked = nullptr;
            const int iRc = pfFunc(dAngleTol, pzAttr, &pzMarked, &bCorner);
            // A marker that fails on one face does not stop the pass; that face just keeps its
            // fillet attribute.
            if (iRc != 0) {
                ax_ErrorClear("st_ConvertFilletFaceIntoFilletCorner", iRc, "fillet marker function", __FILE__,
                              __LINE__);
                continue;
            }
            // A face flagged as a forced non-corner overrules the marker. If the flag cannot be
            // read, the marker's verdict holds.
            int bForced = 0;
            if (bCorner != 0 && pzMarked != nullptr &&
                !(sp_IsForcedNonFilletCorner(pzMarked, &bForced) == 0 && bForced != 0))
                viFound.push_back(st_Id(pzMarked));
        }
        for (int32_t iId : viFound) {
            AX_ELEMENT* pzFace = nullptr;
            // The fillet-face attribute is checked again as well, because taking an earlier face
            // out of its fillet may have changed this one since it was judged.
            if (ax_SearchElementByIdInBody(st_Body(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr ||
                st_FilletFaceAttrOf(pzFace) == nullptr) {
                ax_ErrorClear("st_ConvertFilletFaceIntoFilletCorner", 0, "ax_SearchElementByIdInBody", __FILE__,
                              __LINE__);
                continue;
            }
            if (!st_MakeCorner(dAngleTol, pzFace, false))
                ax_ErrorClear("st_ConvertFilletFaceIntoFilletCorner", 0, "st_MakeCorner", __FILE__, __LINE__);
        }
        pviNewCorner->insert(pviNewCorner->end(), viFound.begin(), viFound.end());
        return 0;
    });
}

int st_CheckNonFilletCornerAroundNewCorner(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                           const std::vector<int32_t>& viNewCorner)
{
    return KXU_GUARD_RC("st_CheckNonFilletCornerAroundNewCorner", 99, [&] {
        // Again in two steps, first the neighbours of all new corners and then the checks, because
        // a check may change attributes while the neighbours are still being gathered.
        std::vector<int32_t> viAround;
        std::set<int32_t> siSeen;
        for (int32_t iId : viNewCorner) {
            AX_ELEMENT* pzCorner = nullptr;
            if (ax_SearchElementByIdInBody(st_Body(pzBody), AX_TYPE_FACE, iId, &pzCorner) != 0 || pzCorner == nullptr)
                continue;
            st_Handles z;
            if (ax_GetFaceAllConnectedFaces(pzCorner, &z.n, &z.apz) != 0) {
                ax_ErrorClear("st_CheckNonFilletCornerAroundNewCorner", 0, "ax_GetFaceAllConnectedFaces", __FILE__,
                              __LINE__);
                continue;
            }
            for (AX_ELEMENT* pzFace : z.Live()) {
                const int32_t iFace = st_Id(pzFace);
                // Faces that are already corners need no second look. The set keeps a face lying
                // between two new corners from being checked twice, while the vector keeps the
                // order in which the faces were found.
                if (!st_HasCorner(pzFace) && siSeen.insert(iFace).second)
                    viAround.push_back(iFace);
            }
        }
        // One round only: the neighbours of a face that becomes a corner here are not gathered in
        // turn. The returned flag is not read, and a failure is logged without stopping the loop.
        for (int32_t iId : viAround) {
            AX_ELEMENT* pzFace = nullptr;
            int bCorner = 0;
            if (ax_SearchElementByIdInBody(st_Body(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr ||
                sp_CheckFilletCorner(pzFace, dTol, dMaxRadius, dAngleTol, 1, 0, &bCorner) != 0)
                ax_ErrorClear("st_CheckNonFilletCornerAroundNewCorner", 0, "sp_CheckFilletCorner", __FILE__, __LINE__);
        }
        return 0;
    });
}

// --- fillet faces with a side on a closed loop of sharp edges ---------------------

int st_ConvertFilletFaceWithNonG1SideIntoFilletCorner(AX_ELEMENT* pzFillet, const double adTol[3], double dAngleTol)
{
    return KXU_GUARD_RC("st_ConvertFilletFaceWithNonG1SideIntoFilletCorner", 99, [&] {
        st_Handles zFace;
        if (sp_GetInfoFilletAttr(pzFillet, &zFace.n, &zFace.apz) != 0)
            AX_RAISE("sp_GetInfoFilletAttr");
        std::vector<AX_ELEMENT*> vpzFace = zFace.Live();
        if (vpzFace.empty())
            return 0;
        // Starts from the outer boundary of all the fillet's faces together, so edges between two
        // faces of the same fillet are not candidates. The steps below take edges out of this set
        // until only sharp ones of the wanted kind remain.
        st_EdgeLoops zBoundary;
        if (ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &zBoundary.n,
                                               &zBoundary.an, &zBoundary.aapz) != 0)
            AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
        std::set<AX_ELEMENT*> spzB;
        for (int i = 0; i < zBoundary.n; ++i)
            for (AX_ELEMENT* pzEdge : zBoundary.Loop(i))
                spzB.insert(pzEdge);
        // The side edges are stored because the decision on a face has to wait until the edges of
        // all faces have been filtered and sorted into loops.
        struct Sides {
            AX_ELEMENT* pzFace;
            std::vector<AX_ELEMENT*> avpzEdge[2];
        };
        std::vector<Sides> vzSides;
        // Edges at the open ends of the fillet. They are noted and not removed, since a single one
        // of them later rejects the whole loop it lies in.
        std::set<AX_ELEMENT*> spzEndAdjacent;
        for (AX_ELEMENT* pzFace : vpzFace) {
            AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
            if (pzAttr == nullptr)
                continue;
            st_FilletFace z;
            st_Read(pzAttr, &z);
            Sides zSides{pzFace, {}};
            for (int s = 0; s < 2; ++s)
                for (AX_ELEMENT* pzUvc : st_SideUvcs(z, s))
                    zSides.avpzEdge[s].push_back(st_EdgeOf(pzUvc));
            const std::vector<AX_ELEMENT*>& v1 = zSides.avpzEdge[0];
            const std::vector<AX_ELEMENT*>& v2 = zSides.avpzEdge[1];
            for (int e = 0; e < 2; ++e) {
                // Where the face has no end edge, the two side curves meeting at that end stand in
                // for it. The sides run in opposite directions round the face, so end 0 joins the
                // front of side one to the back of side two, and end 1 the back of side one to the
                // front of side two.
                if (z.apzEnd[e] != nullptr) {
                    spzEndAdjacent.insert(z.apzEnd[e]);
                } else if (!v1.empty() && !v2.empty()) {
                    spzEndAdjacent.insert(e == 0 ? v1.front() : v1.back());
                    spzEndAdjacent.insert(e == 0 ? v2.back() : v2.front());
                }
            }
            for (int s = 0; s < 2; ++s) {
                for (AX_ELEMENT* pzEdge : zSides.avpzEdge[s]) {
                    st_Handles zUse;
                    // Convexity is only defined between two faces, so an edge not used exactly
                    // twice is dropped.
                    if (ax_GetEdgeAllUvc(pzEdge, &zUse.n, &zUse.apz) != 0 || zUse.Live().size() != 2) {
                        spzB.erase(pzEdge);
                        continue;
                    }
                    int iConvex = 0, bSmooth = 0;
                    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
                    int aiCurv[2] = {0, 0};
                    if (ax_CheckConvexConcave2(adTol, dAngleTol, pzEdge, &iConvex, apzUvc, &bSmooth, aiCurv) != 0)
                        continue;
                    // What stays is sharp and bends the opposite way to the fillet. For a face of
                    // convexity 1, an edge of -1 gives the product -1 and stays; edges of 0 or 1
                    // are removed, as is any smooth edge.
                    if (bSmooth != 0 || iConvex * z.iConvexity >= 0)
                        spzB.erase(pzEdge);
                }
            }
            vzSides.push_back(std::move(zSides));
        }
        // The usual case of a fillet with smooth sides ends here, before the sorting into loops.
        if (spzB.empty())
            return 0;
        std::vector<AX_ELEMENT*> vpzB(spzB.begin(), spzB.end());
        st_EdgeLoops zLoops;
        if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzB.size()), vpzB.data(), 0, &zLoops.n, &zLoops.an,
                                          &zLoops.aapz) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        std::set<AX_ELEMENT*> spzKept;
        for (int i = 0; i < zLoops.n; ++i) {
            const std::vector<AX_ELEMENT*> vLoop = zLoops.Loop(i);
            // A loop counts only as a whole: if it runs through an end of the fillet, all its
            // edges are discarded, including those far from that end.
            if (std::none_of(vLoop.begin(), vLoop.end(),
                             [&](AX_ELEMENT* pz) { return spzEndAdjacent.count(pz) != 0; }))
                spzKept.insert(vLoop.begin(), vLoop.end());
        }
        for (const Sides& z : vzSides) {
            for (int s = 0; s < 2; ++s) {
                const std::vector<AX_ELEMENT*>& v = z.avpzEdge[s];
                // One complete side on kept loops is enough; a side with even one other edge does
                // not count. The test for empty is there because all_of would accept an empty
                // side.
                if (!v.empty() &&
                    std::all_of(v.begin(), v.end(), [&](AX_ELEMENT* pz) { return spzKept.count(pz) != 0; })) {
                    // A failure raises and ends the work on this fillet; the caller logs it and
                    // takes the next one. The break prevents a second conversion of the same face
                    // through its other side.
                    st_MakeCorner(dAngleTol, z.pzFace, true);
                    break;
                }
            }
        }
        return 0;
    });
}

int st_ConvertFilletFaceWithNonG1SideIntoFilletCornerInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    return KXU_GUARD_RC("st_ConvertFilletFaceWithNonG1SideIntoFilletCornerInBody", 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        st_Handles zFillet;
        if (sp_GetAllFilletAttrInBody(pzBody, &zFillet.n, &zFillet.apz) != 0)
            AX_RAISE("sp_GetAllFilletAttrInBody");
        for (AX_ELEMENT* pzFillet : zFillet.Live()) {
            // Each fillet is handled under its own guard, so an error in one does not keep the
            // others from being processed.
            const int iRc = st_ConvertFilletFaceWithNonG1SideIntoFilletCorner(pzFillet, adTol, dAngleTol);
            if (iRc != 0)
                ax_ErrorClear("st_ConvertFilletFaceWithNonG1SideIntoFilletCornerInBody", iRc,
                              "st_ConvertFilletFaceWithNonG1SideIntoFilletCorner", __FILE__, __LINE__);
        }
        return 0;
    });
}

} // namespace

int sp_CheckFilletCornerInBodyFinal2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int nFace,
                                     AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("sp_CheckFilletCornerInBodyFinal2", 99, [&] {
        // Zero selects nothing and succeeds. A negative count means the whole body and needs no
        // array; a positive one must come with it.
        if (nFace == 0)
            return 0;
        if (nFace > 0 && apzFace == nullptr)
            AX_RAISE("apzFace != 0");
        // Collects the ids from the conversions below, so that the neighbours are checked once
        // after all of them and not after each.
        std::vector<int32_t> viNewCorner;
        if (st_ConvertHighCurvatureFaceIntoFilletCorner(pzBody, dMaxRadius, dAngleTol, nFace, apzFace,
                                                        &viNewCorner) != 0)
            AX_RAISE("st_ConvertHighCurvatureFaceIntoFilletCorner");
        // The order matters. The second marker looks for sides resting on corners, so it must see
        // those made by the first, and both profit from the corners of the high-curvature pass,
        // which count as fillet related.
        for (st_MarkerFunc pf : {st_MarkFilletFaceSurroundedByFilletAsCorner,
                                 st_MarkFilletFaceIncomputableForIntcrvAsCorner})
            if (st_ConvertFilletFaceIntoFilletCorner(pzBody, dTol, dAngleTol, pf, nFace, apzFace, &viNewCorner) != 0)
                AX_RAISE("st_ConvertFilletFaceIntoFilletCorner");
        if (st_CheckNonFilletCornerAroundNewCorner(pzBody, dTol, dMaxRadius, dAngleTol, viNewCorner) != 0)
            AX_RAISE("st_CheckNonFilletCornerAroundNewCorner");
        // Works on all fillets of the body, also when a face list was given. It comes after the
        // neighbour check, so corners made here do not cause another one.
        if (st_ConvertFilletFaceWithNonG1SideIntoFilletCornerInBody(pzBody, dAngleTol) != 0)
            AX_RAISE("st_ConvertFilletFaceWithNonG1SideIntoFilletCornerInBody");
        return 0;
    });
}
