/*
 * Looks for SFaces that form a U-shaped wall and records them as general steps. For an SFace, a
 * temporary boundary loop is built, pairs of opposite uv curves are found on it, and the boundary
 * between the two curves of a pair gives up to two arms. A pair is accepted when its non-empty
 * arms turn like a U and stay within the height limit of the surfaces beside the pair. The wall
 * faces are then collected and the attribute is created, which ends the search for that SFace.
 */
#include "vuq_simplify/step_recognition/st_CheckGeneralStepWithUShapeWallAllInBody.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const double PI = 3.14159265358979323846;
// Used when the caller passes a negative angle tolerance. A tolerance of 0 is kept as it is.
const double DEFAULT_USHAPE_ANGLE = 10.0; // degrees
enum : int { ST_SIDE_TYPE_CONVEX = 1, ST_SIDE_TYPE_CONCAVE = 2 };
// Bits of the step check mask, tested with a bitwise and. They differ from the side type values
// above, so the two sets can't be exchanged: 2 is the convex bit here but the concave type there.
enum : int { ST_CHECK_USHAPE_CONVEX = 2, ST_CHECK_USHAPE_CONCAVE = 4 };
// Analytic kinds of a plane.
enum : int { ST_NBF_PLANE = 1, ST_NBF_PLANE_2 = 8 };

// Copies the pointers only, so the source array keeps its owner. A null array or a count of 0 or
// less gives an empty vector, which lets callers loop without a test of their own.
std::vector<AX_ELEMENT*> st_Vec(int n, AX_ELEMENT** apz)
{
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr && n > 0 ? n : 0));
}

// The surface normal of the face at the vertex's place on it.
bool st_NormalAtVertex(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, double adNormal[3])
{
    // The vertex is first located on the surface as a uv position, and the normal is then
    // evaluated there. The gap between vertex and surface is not judged.
    double dGap = 0.0, adUv[2] = {0, 0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        AX_RAISE("ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double adPoint[3], adSu[3], adSv[3], adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, adPoint, adSu, adSv, adN) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    // False means the normal could not be brought to unit length. Other failures raise, so callers
    // have two kinds of failure to handle.
    return hxVecUnt(adTol[1], adN, adNormal) == 0;
}

// The result is in radians. Callers convert their degree tolerances before comparing.
double st_Angle(const double adTol[3], const double adA[3], const double adB[3])
{
    double d = 0.0;
    if (hxVecRad(adTol[1], adA, adB, &d) != 0)
        AX_RAISE("hxVecRad");
    return d;
}

// The temporary loops and the pairs found on them, gone on every way out:
// the pairs name the loops' uv curves.
struct st_UShapeWork {
    std::vector<AX_ELEMENT*> vpzLoop, vpzPair;
    std::vector<NF_SURFACE*> vpzSurf;
    st_UShapeWork() = default;
    // Copying is disabled because two holders would each free the surfaces and delete the pairs
    // and loops.
    st_UShapeWork(const st_UShapeWork&) = delete;
    st_UShapeWork& operator=(const st_UShapeWork&) = delete;
    ~st_UShapeWork()
    {
        for (NF_SURFACE*& pz : vpzSurf)
            if (pz != nullptr)
                nfFreNbf(&pz);
        // Pairs have to go before the loops, since they refer to uv curves that disappear with the
        // loops. A failed deletion is only a warning because a destructor has no result to return.
        for (AX_ELEMENT* pz : vpzPair)
            if (ax_delatr(&pz) != 0)
                ax_Warn("st_CheckGeneralStepWithUShapeWall4SFace", 99, "ax_delatr");
        for (AX_ELEMENT* pz : vpzLoop)
            if (ax_dellop(1, pz) != 0)
                ax_Warn("st_CheckGeneralStepWithUShapeWall4SFace", 99, "ax_dellop");
    }
};

} // namespace

// A non-zero result for one SFace is logged and the remaining ones are still checked. Only a
// failure to list the SFaces makes the whole call fail.
int st_CheckGeneralStepWithUShapeWallAllInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol)
{
    static const char* const acName = "st_CheckGeneralStepWithUShapeWallAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        StAxArrayHolder<AX_ELEMENT*> z;
        if (ax_GetBodyAllSFace(pzBody, &n, &z.p) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        for (AX_ELEMENT* pzSFace : st_Vec(n, z.p))
            if (const int iRc = st_CheckGeneralStepWithUShapeWall4SFace(pzSFace, dHeightLimit, dAngleTol))
                ax_Warn(acName, iRc, "st_CheckGeneralStepWithUShapeWall4SFace");
        return 0;
    });
}

// Returns 0 both when a step is recorded and when the SFace doesn't qualify, and -1 when it has no
// faces or no boundary loop to work on. The cheap exclusions come first, before temporary loops
// are put into the model.
int st_CheckGeneralStepWithUShapeWall4SFace(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol)
{
    static const char* const acName = "st_CheckGeneralStepWithUShapeWall4SFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        const double dAngle = dAngleTol >= 0.0 ? dAngleTol : DEFAULT_USHAPE_ANGLE;
        int nFace = 0;
        StAxArrayHolder<AX_ELEMENT*> zFace;
        StAxArrayHolder<int> zFaceDir;
        if (ax_GetSFaceAllFace(pzSFace, &nFace, &zFace.p, &zFaceDir.p) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        std::vector<AX_ELEMENT*> vpzFace = st_Vec(nFace, zFace.p);
        if (vpzFace.empty())
            return -1;
        for (AX_ELEMENT* pzFace : vpzFace) {
            int nStep = 0;
            if (sp_GetRelatedGeneralStepAttr(pzFace, &nStep, nullptr) != 0)
                AX_RAISE("sp_GetRelatedGeneralStepAttr");
            // One face that already belongs to a general step rules out the whole SFace, so it
            // isn't recorded twice.
            if (nStep > 0)
                return 0;
            NF_SURFACE* pzSurf = nullptr;
            int iType = 0;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr ||
                ac_GetNbfType(pzSurf, &iType) != 0)
                AX_RAISE("ac_GetNbfType");
            // A single planar face is enough to leave, because the wall looked for here has to
            // bend round.
            if (iType == ST_NBF_PLANE || iType == ST_NBF_PLANE_2)
                return 0;
        }
        int nSLoop = 0;
        StAxArrayHolder<AX_ELEMENT*> zSLoop;
        if (ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &zSLoop.p) != 0)
            AX_RAISE("ax_GetSFaceAllSLoop");
        if (nSLoop < 1 || zSLoop.p == nullptr)
            return -1;
        // The pair and arm logic walks round one boundary, so an SFace with inner loops is left
        // alone. The temporary loops are held to the same rule below.
        if (nSLoop > 1)
            return 0;
        st_UShapeWork zWork;
        int nLoop = 0;
        StAxArrayHolder<AX_ELEMENT*> zLoop;
        const int iLoops = st_CreateBoundaryTemporaryLoopFromFaces(nFace, zFace.p, &nLoop, &zLoop.p);
        // The loops are handed to the cleanup holder before the return code is tested, so loops
        // made before a failure are deleted as well.
        zWork.vpzLoop = st_Vec(nLoop, zLoop.p);
        if (iLoops != 0)
            AX_RAISE("st_CreateBoundaryTemporaryLoopFromFaces");
        if (zWork.vpzLoop.empty())
            return -1;
        if (zWork.vpzLoop.size() > 1)
            return 0;
        // The pairs are found on the temporary loop, while convexity and neighbours are known on
        // the SFace's own edges. This map leads from the one to the other.
        std::map<AX_ELEMENT*, AX_ELEMENT*> zUvc2STEdge;
        if (st_BuildUvc2STEdgeMap(zSLoop.p[0], zWork.vpzLoop[0], &zUvc2STEdge) != 0)
            AX_RAISE("st_BuildUvc2STEdgeMap");
        if (st_CollectOppositeSideUvcFromBoundary(1, zWork.vpzLoop.data(), nFace, zFace.p, 3.0 * dHeightLimit,
                                                  &zWork.vpzPair) != 0)
            AX_RAISE("st_CollectOppositeSideUvcFromBoundary");
        // A uv curve without an entry gives null, which the code below accepts as an edge with no
        // known neighbour.
        const auto fnSTEdge = [&](AX_ELEMENT* pzUvc) {
            const auto it = zUvc2STEdge.find(pzUvc);
            return it == zUvc2STEdge.end() ? nullptr : it->second;
        };
        // A missing edge reports unknown convexity, which counts as neither convex nor concave and
        // so never contradicts the other side of the pair.
        const auto fnConvexity = [&](AX_ELEMENT* pzSTEdge) {
            if (pzSTEdge == nullptr)
                return static_cast<int>(AX_SEDGE_CONVEXITY_UNKNOWN);
            AX_ELEMENT* pzSEdge = nullptr;
            int e = AX_SEDGE_CONVEXITY_UNKNOWN;
            if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr ||
                ax_GetSEdgeConvexityType(pzSEdge, &e) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            return e;
        };
        const int iMode = sp_GetStepCheckMask();
        // The pairs are tried in the order they were collected. A failed test moves on to the next
        // pair, and the first one that passes all tests is recorded and ends the function.
        for (AX_ELEMENT* pzPair : zWork.vpzPair) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            AX_ELEMENT* const apzSTEdge[2] = {fnSTEdge(apzUvc[0]), fnSTEdge(apzUvc[1])};
            const int ae[2] = {fnConvexity(apzSTEdge[0]), fnConvexity(apzSTEdge[1])};
            const bool bConvex = ae[0] == AX_SEDGE_CONVEXITY_CONVEX || ae[1] == AX_SEDGE_CONVEXITY_CONVEX;
            const bool bConcave = ae[0] == AX_SEDGE_CONVEXITY_CONCAVE || ae[1] == AX_SEDGE_CONVEXITY_CONCAVE;
            int iSideType = 0;
            // One side may be unknown but the two must not disagree. Convex with unknown gives a
            // convex step if its mask bit is set, while convex with concave leaves the type at 0
            // and the pair is skipped.
            if (bConvex && !bConcave && (iMode & ST_CHECK_USHAPE_CONVEX) != 0)
                iSideType = ST_SIDE_TYPE_CONVEX;
            else if (bConcave && !bConvex && (iMode & ST_CHECK_USHAPE_CONCAVE) != 0)
                iSideType = ST_SIDE_TYPE_CONCAVE;
            if (iSideType == 0)
                continue;
            const int eWanted = iSideType == ST_SIDE_TYPE_CONVEX ? AX_SEDGE_CONVEXITY_CONVEX
                                                                 : AX_SEDGE_CONVEXITY_CONCAVE;
            // Only a side with the wanted convexity gets a neighbour. For convex with unknown, the
            // second entry stays null, and every later step has to cope with that.
            AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
                if (apzSTEdge[k] != nullptr && ae[k] == eWanted &&
                    ax_GetSTEdgeNeighborSFace(apzSTEdge[k], nullptr, &apzNeighbour[k]) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
            // The arms: the boundary between the pair's curves, up to where
            // it runs along a pair neighbour again.
            std::vector<AX_ELEMENT*> avpzArm[2];
            // Arm 0 runs from the first curve of the pair to the second, and arm 1 from the second
            // back to the first. The start and end faces passed to the U test below depend on this
            // order.
            for (int l = 0; l < 2; ++l) {
                AX_ELEMENT* pzFirst = nullptr;
                AX_ELEMENT* pzLast = nullptr;
                if (ax_GetNonDegenUvcNextInLoop(apzUvc[l], &pzFirst) != 0 ||
                    ax_GetNonDegenUvcPrevInLoop(apzUvc[1 - l], &pzLast) != 0)
                    AX_RAISE("ax_GetNonDegenUvcInLoop");
                // The pair's curves touch on this side, so there is no boundary between them and
                // the arm stays empty.
                if (pzFirst == apzUvc[1 - l])
                    continue;
                int nUvc = 0;
                StAxArrayHolder<AX_ELEMENT*> zUvc;
                if (ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, &nUvc, &zUvc.p) != 0)
                    AX_RAISE("ax_GetAllUvcBetween2Uvc2");
                for (AX_ELEMENT* pzUvc : st_Vec(nUvc, zUvc.p)) {
                    AX_ELEMENT* pzNeighbourSFace = nullptr;
                    if (AX_ELEMENT* pzSTEdge = fnSTEdge(pzUvc))
                        if (ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &pzNeighbourSFace) != 0)
                            AX_RAISE("ax_GetSTEdgeNeighborSFace");
                    const bool bAlongPair = pzNeighbourSFace != nullptr && (pzNeighbourSFace == apzNeighbour[0] ||
                                                                            pzNeighbourSFace == apzNeighbour[1]);
                    // Curves along a pair neighbour are skipped until the arm has begun, and
                    // afterwards the first such curve ends it. With P for such a curve, the
                    // sequence P, a, b, P, c gives the arm a, b. A curve without a neighbour
                    // belongs to the arm.
                    if (!bAlongPair)
                        avpzArm[l].push_back(pzUvc);
                    else if (!avpzArm[l].empty())
                        break;
                }
            }
            // One arm is enough to go on, but with both empty there is no wall outline to test.
            if (avpzArm[0].empty() && avpzArm[1].empty())
                continue;
            AX_ELEMENT* apzDominant[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
                if (apzNeighbour[k] != nullptr) {
                    const int iRc = st_GetSTEdgeDominantNeighborFace(apzSTEdge[k], &apzDominant[k]);
                    // A negative result means that no dominant face was found. It is accepted and
                    // leaves the entry null, so only positive codes raise.
                    if (iRc > 0)
                        AX_RAISE("st_GetSTEdgeDominantNeighborFace");
                }
            bool bU = true;
            // An empty arm has nothing to say about the shape and is passed over. For arm 1 the
            // two dominant faces change places, because it starts where arm 0 ends.
            for (int l = 0; l < 2 && bU; ++l)
                if (!avpzArm[l].empty() &&
                    !st_IsUShapeUvcArray(dAngle, avpzArm[l], nFace, zFace.p, apzDominant[l], apzDominant[1 - l]))
                    bU = false;
            if (!bU)
                continue;
            // The longer arm sets how far the side surfaces are extended, so that they can reach
            // along the whole outline that is measured against them. Arms of 12 and 15 give 15.
            // Negative curve lengths count as 0.
            double dExtension = 0.0;
            for (const std::vector<AX_ELEMENT*>& vpzArm : avpzArm) {
                double dLength = 0.0;
                for (AX_ELEMENT* pzUvc : vpzArm)
                    dLength += std::max(0.0, sp_CalcUvc3DCurveLength(pzUvc));
                dExtension = std::max(dExtension, dLength);
            }
            double adTol[3] = {0, 0, 0};
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            std::vector<NF_SURFACE*> vpzSurf;
            for (int k = 0; k < 2; ++k) {
                // When both sides have the same dominant face, one surface is enough, as the
                // second would only repeat the same measurements.
                if (apzDominant[k] == nullptr || (k == 1 && apzDominant[1] == apzDominant[0]))
                    continue;
                NF_SURFACE* pzSurf = nullptr;
                if (sp_CalculateExtexndedSurfaceOfFace(adTol, apzDominant[k], dExtension, 1, &pzSurf) != 0 ||
                    pzSurf == nullptr) {
                    // A failed extension is not fatal. The error is cleared, a partial result is
                    // freed, and an unextended copy of the face's surface is used instead. It has
                    // to be a copy because the holder frees whatever is stored in it.
                    ax_ErrorClear(acName, 0, "sp_CalculateExtexndedSurfaceOfFace", __FILE__, __LINE__);
                    if (pzSurf != nullptr)
                        nfFreNbf(&pzSurf);
                    if (ax_CopyFaceSurfGeometry(apzDominant[k], &pzSurf) != 0 || pzSurf == nullptr)
                        AX_RAISE("ax_CopyFaceSurfGeometry");
                }
                zWork.vpzSurf.push_back(pzSurf);
                vpzSurf.push_back(pzSurf);
            }
            double dHeight = -1.0;
            double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
            bool bWithin = true;
            // Each non-empty arm is measured against each side surface, and one gap beyond the
            // limit rejects the pair. Otherwise the largest gap becomes the step height: gaps of
            // 1.2 and 1.8 with a limit of 2 give 1.8, together with the two points where it
            // occurs.
            for (int l = 0; l < 2 && bWithin; ++l)
                for (size_t s = 0; s < vpzSurf.size() && bWithin && !avpzArm[l].empty(); ++s) {
                    double dGap = -1.0;
                    double aadGapLoc[2][3];
                    if (!st_IsUvcArrayWithinThreshold(dHeightLimit, avpzArm[l], vpzSurf[s], &dGap, aadGapLoc))
                        bWithin = false;
                    else if (dGap > dHeight) {
                        dHeight = dGap;
                        for (int a = 0; a < 2; ++a)
                            for (int c = 0; c < 3; ++c)
                                aadLoc[a][c] = aadGapLoc[a][c];
                    }
                }
            if (!bWithin)
                continue;
            int nWall = 0;
            StAxArrayHolder<AX_ELEMENT*> zWall;
            if (st_CollectAllWallFace(pzSFace, apzDominant, &nWall, &zWall.p) != 0)
                AX_RAISE("st_CollectAllWallFace");
            if (st_CreateGeneralStepAttr4UShapeSFace(nWall, zWall.p, iSideType, apzDominant, dHeight, aadLoc) != 0)
                AX_RAISE("st_CreateGeneralStepAttr4UShapeSFace");
            return 0;
        }
        return 0;
    });
}

// The side SFace may consist of several faces, and the one sharing the longest stretch of the edge
// stands for it. Returns -1 with a null face when no curve could be chosen.
int st_GetSTEdgeDominantNeighborFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzDominantNeighborFace)
{
    return KXU_GUARD_RC("st_GetSTEdgeDominantNeighborFace", 99, [&] {
        AX_CHECK(ppzDominantNeighborFace);
        *ppzDominantNeighborFace = nullptr;
        AX_ELEMENT* pzPartner = nullptr;
        AX_ELEMENT* pzPartnerSFace = nullptr;
        if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzPartnerSFace) != 0 || pzPartner == nullptr ||
            pzPartnerSFace == nullptr)
            AX_RAISE("ax_GetSTEdgeNeighborSFace");
        int nFace = 0;
        StAxArrayHolder<AX_ELEMENT*> zFace;
        StAxArrayHolder<int> zFaceDir;
        if (ax_GetSFaceAllFace(pzPartnerSFace, &nFace, &zFace.p, &zFaceDir.p) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        // With a single face there is nothing to choose, so the curve lengths need not be
        // computed.
        if (nFace == 1 && zFace.p != nullptr) {
            *ppzDominantNeighborFace = zFace.p[0];
            return 0;
        }
        int nUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zUvc;
        StAxArrayHolder<int> zDir;
        // The curves are taken from the partner edge, not from the given one, because their faces
        // must lie on the neighbour's side.
        if (ax_GetSTEdgeAllUVCrvWithDirection(pzPartner, &nUvc, &zUvc.p, &zDir.p) != 0)
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        // Starting below zero lets a curve of length 0 still be chosen. On equal lengths the first
        // curve wins.
        double dLongest = -1.0;
        AX_ELEMENT* pzLongest = nullptr;
        for (AX_ELEMENT* pzUvc : st_Vec(nUvc, zUvc.p)) {
            const double d = sp_CalcUvc3DCurveLength(pzUvc);
            if (d > dLongest) {
                dLongest = d;
                pzLongest = pzUvc;
            }
        }
        if (pzLongest == nullptr)
            return -1;
        if (ax_GetUvcFace(pzLongest, ppzDominantNeighborFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        return 0;
    });
}

// The uv curve may lie on a temporary loop, so with several faces the right one is found by going
// round its edge until a curve belongs to a face in the given list. That face supplies the normal
// at the vertex.
int st_CalcNormalOfCurrSFaceAtVtx(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, int nFace, AX_ELEMENT* const* apzFace,
                                  double adNormal[3])
{
    return KXU_GUARD_RC("st_CalcNormalOfCurrSFaceAtVtx", 99, [&] {
        AX_CHECK(pzUvc && pzVertex && adNormal && apzFace && nFace > 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* pzTargetFace = nFace == 1 ? apzFace[0] : nullptr;
        if (pzTargetFace == nullptr) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            int nEdgeUvc = 0;
            StAxArrayHolder<AX_ELEMENT*> zEdgeUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, &zEdgeUvc.p) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            const std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + nFace);
            AX_ELEMENT* pzCur = pzUvc;
            for (int i = 0;; ++i) {
                // Bounds the walk by the number of uv curves on the edge, in case the ring doesn't
                // lead back to the starting curve. A full turn without a match raises further
                // down.
                if (i > nEdgeUvc)
                    return -1;
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzCur, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                if (pzFace != nullptr && std::find(vpzFace.begin(), vpzFace.end(), pzFace) != vpzFace.end()) {
                    pzTargetFace = pzFace;
                    break;
                }
                if (ax_GetUvcNextInEdge(pzCur, &pzCur) != 0 || pzCur == nullptr)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzCur == pzUvc)
                    AX_RAISE("pzTargetFace");
            }
        }
        if (!st_NormalAtVertex(adTol, pzTargetFace, pzVertex, adNormal))
            AX_RAISE("hxVecUnt");
        return 0;
    });
}

// Compares the wall normals at the two ends of the arm with each other, and then with the faces
// the ends meet. A failed computation gives the same false as a shape that isn't a U, so the
// caller just drops the pair.
bool st_IsUShapeUvcArray(double dAngleTol, const std::vector<AX_ELEMENT*>& vpzUvc, int nFace,
                         AX_ELEMENT* const* apzFace, AX_ELEMENT* pzStartFace, AX_ELEMENT* pzEndFace)
{
    const int iRc = KXU_GUARD_RC("st_IsUShapeUvcArray", 99, [&] {
        AX_CHECK(!vpzUvc.empty());
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        // The curves must be in loop order, because the arm's ends are read as the start of the
        // first curve and the end of the last.
        if (ax_GetUvcInfoInLoop2(vpzUvc.front(), nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr, nullptr,
                                 nullptr) != 0 ||
            ax_GetUvcInfoInLoop2(vpzUvc.back(), nullptr, nullptr, nullptr, &pzEnd, nullptr, nullptr, nullptr,
                                 nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop2");
        double aadWall[2][3];
        if (st_CalcNormalOfCurrSFaceAtVtx(vpzUvc.front(), pzStart, nFace, apzFace, aadWall[0]) != 0 ||
            st_CalcNormalOfCurrSFaceAtVtx(vpzUvc.back(), pzEnd, nFace, apzFace, aadWall[1]) != 0)
            AX_RAISE("st_CalcNormalOfCurrSFaceAtVtx");
        const double dTol = dAngleTol * PI / 180.0;
        // The two legs of a U have opposite normals. Both ends may be off by the tolerance, so it
        // counts twice: with 10 degrees, an angle of 160 or more between the normals passes.
        if (std::fabs(st_Angle(adTol, aadWall[0], aadWall[1]) - PI) > 2.0 * dTol)
            return 1;
        AX_ELEMENT* const apzEndFace[2] = {pzStartFace, pzEndFace};
        AX_ELEMENT* const apzVertex[2] = {pzStart, pzEnd};
        for (int i = 0; i < 2; ++i) {
            // A side without a known face puts no condition on its end of the arm.
            if (apzEndFace[i] == nullptr)
                continue;
            double adN[3];
            if (!st_NormalAtVertex(adTol, apzEndFace[i], apzVertex[i], adN))
                return 1;
            // The end face must stand square to the wall, between 80 and 100 degrees for a
            // tolerance of 10. The sense of its normal doesn't matter, since reversing it turns 95
            // into 85, which is equally far from 90.
            if (std::fabs(st_Angle(adTol, adN, aadWall[i]) - PI / 2.0) > dTol)
                return 1;
        }
        return 0;
    });
    return iRc == 0;
}

// Stops at the first curve that is too far from the surface. The distance and points may then
// describe only the earlier curves, so they are meant to be read only after a true result.
bool st_IsUvcArrayWithinThreshold(double dThreshold, const std::vector<AX_ELEMENT*>& vpzUvc, NF_SURFACE* pzSurface,
                                  double* pdMaxDist, double aadLocMaxDist[2][3])
{
    const int iRc = KXU_GUARD_RC("st_IsUvcArrayWithinThreshold", 99, [&] {
        AX_CHECK(pdMaxDist && aadLocMaxDist && pzSurface);
        double adTol[3] = {0, 0, 0}, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTol");
        *pdMaxDist = -1.0;
        // The surface position at the end of one curve serves as the starting hint for the next.
        // This relies on the curves being in loop order and running in loop direction.
        double adHint[2] = {0, 0};
        bool bHint = false;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            int eDir = 1;
            if (ax_getdir(pzUvc, &eDir) != 0)
                AX_RAISE("ax_getdir");
            // Owns the reversed copy for one pass of the loop, so it is freed on a rejection or an
            // error too. The curve got from the model is not freed here.
            struct Reversed {
                NW_CURVE* pz = nullptr;
                ~Reversed()
                {
                    if (pz != nullptr)
                        nwFreNbs(&pz);
                }
            } zReversed;
            // A curve running against the loop is reversed, so that its end is where the next
            // curve begins and the hint carried over fits.
            if (eDir != 1) {
                if (nwRevNbs(pzCurve, &zReversed.pz) != 0 || zReversed.pz == nullptr)
                    AX_RAISE("nwRevNbs");
                pzCurve = zReversed.pz;
            }
            double dGap = 0.0, dParam = 0.0, adUv[2] = {0, 0}, adEndUv[2] = {0, 0};
            if (gm_CheckCurveSurfMaxGap3(adTol, dTol0, -1.0, pzCurve, pzSurface, bHint ? adHint : nullptr, 0, &dGap,
                                         &dParam, adUv, adEndUv) != 0)
                AX_RAISE("gm_CheckCurveSurfMaxGap3");
            adHint[0] = adEndUv[0];
            adHint[1] = adEndUv[1];
            bHint = true;
            // The model tolerance is added to the limit, so a gap that exceeds it only by
            // numerical noise is still accepted.
            if (dGap > dTol0 + dThreshold)
                return 1;
            if (dGap > *pdMaxDist) {
                *pdMaxDist = dGap;
                // The parameter belongs to the curve that was measured, which may be the reversed
                // copy. Evaluating the original curve with it would give a different point.
                if (ax_gtptvc(adTol, 0, dParam, pzCurve, aadLocMaxDist[0], nullptr, nullptr) != 0 ||
                    ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, aadLocMaxDist[1], nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
            }
        }
        return 0;
    });
    return iRc == 0;
}

// The wall starts as the given SFace and grows by connected SFaces enclosed between it and the
// sides, then by fringe faces. The result array is allocated here and passes to the caller, who
// has to free it.
int st_CollectAllWallFace(AX_ELEMENT* pzSFace, AX_ELEMENT* const apzSideFace[2], int* pnWallFace,
                          AX_ELEMENT*** papzWallFace)
{
    static const char* const acName = "st_CollectAllWallFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnWallFace && papzWallFace);
        *pnWallFace = 0;
        *papzWallFace = nullptr;
        st_ElementIdSet zSideSFace;
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT* pz = nullptr;
            if (apzSideFace != nullptr && apzSideFace[k] != nullptr && ax_GetFaceSFace(apzSideFace[k], &pz) == 0 &&
                pz != nullptr)
                zSideSFace.insert(pz);
        }
        // The sides and the given SFace form the permitted surroundings. The sides are also kept
        // in a set of their own, because they may border a wall but must not become one.
        st_ElementIdSet zAllowed(zSideSFace);
        zAllowed.insert(pzSFace);
        st_ElementIdSet zWallSFace{pzSFace};
        int nConnected = 0;
        StAxArrayHolder<AX_ELEMENT*> zConnected;
        if (ax_GetSFaceAllConnectedSFaces(pzSFace, &nConnected, &zConnected.p) != 0)
            AX_RAISE("ax_GetSFaceAllConnectedSFaces");
        // A neighbour joins only if everything connected to it is the given SFace or a side. If it
        // also touches some other SFace, the wall would lead on to other parts of the body, so it
        // stays out.
        for (AX_ELEMENT* pz : st_Vec(nConnected, zConnected.p))
            if (zSideSFace.count(pz) == 0 && st_IsSurroundedBySFaces(pz, zAllowed))
                zWallSFace.insert(pz);
        // Collecting into a set drops duplicates, so a fringe face that is already a wall face is
        // counted once.
        st_ElementIdSet zWall;
        for (AX_ELEMENT* pz : zWallSFace) {
            int nFace = 0;
            StAxArrayHolder<AX_ELEMENT*> zFace;
            StAxArrayHolder<int> zDir;
            if (ax_GetSFaceAllFace(pz, &nFace, &zFace.p, &zDir.p) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            for (AX_ELEMENT* pzFace : st_Vec(nFace, zFace.p))
                zWall.insert(pzFace);
        }
        // The fringe faces between the wall SFaces join when they can be had.
        st_ElementIdSet zFringe;
        if (sp_GetFringeFacesBetweenSFaces(zWallSFace, &zFringe, nullptr) == 0)
            zWall.insert(zFringe.begin(), zFringe.end());
        else
            ax_ErrorClear(acName, 0, "sp_GetFringeFacesBetweenSFaces", __FILE__, __LINE__);
        // With no faces nothing is allocated, and the caller gets a null array with a count of 0.
        if (!zWall.empty()) {
            void* pv = nullptr;
            if (ax_calloc(zWall.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(zWall.begin(), zWall.end(), static_cast<AX_ELEMENT**>(pv));
            *papzWallFace = static_cast<AX_ELEMENT**>(pv);
        }
        *pnWallFace = static_cast<int>(zWall.size());
        return 0;
    });
}

// True also for an SFace with no connected SFaces, as none lies outside the set. If the neighbours
// can't be listed the answer is false, which keeps the SFace out of the wall.
bool st_IsSurroundedBySFaces(AX_ELEMENT* pzSFace, const st_ElementIdSet& zSFaces)
{
    const int iRc = KXU_GUARD_RC("st_IsSurroundedBySFaces", 99, [&] {
        int n = 0;
        StAxArrayHolder<AX_ELEMENT*> z;
        if (ax_GetSFaceAllConnectedSFaces(pzSFace, &n, &z.p) != 0)
            AX_RAISE("ax_GetSFaceAllConnectedSFaces");
        for (AX_ELEMENT* pz : st_Vec(n, z.p))
            if (zSFaces.count(pz) == 0)
                return 1;
        return 0;
    });
    return iRc == 0;
}

// Null side faces are left out, so zero, one or two sides are passed on. The height and its two
// points go through unchanged.
int st_CreateGeneralStepAttr4UShapeSFace(int nWall, AX_ELEMENT* const* apzWall, int iSideType,
                                         AX_ELEMENT* const apzSideFace[2], double dHeight, const double aadLoc[2][3])
{
    return KXU_GUARD_RC("st_CreateGeneralStepAttr4UShapeSFace", 99, [&] {
        AX_CHECK(iSideType == ST_SIDE_TYPE_CONVEX || iSideType == ST_SIDE_TYPE_CONCAVE);
        std::vector<AX_ELEMENT*> vpzSide;
        for (int k = 0; k < 2; ++k)
            if (apzSideFace != nullptr && apzSideFace[k] != nullptr)
                vpzSide.push_back(apzSideFace[k]);
        const bool bConvex = iSideType == ST_SIDE_TYPE_CONVEX;
        // The side faces fill either the convex or the concave list, and the other gets a count of
        // 0 and a null pointer. Two sides of a convex step give counts 2 and 0, those of a concave
        // step 0 and 2.
        if (sp_CreateGeneralStepAttr(nWall, apzWall, bConvex ? static_cast<int>(vpzSide.size()) : 0,
                                     bConvex ? vpzSide.data() : nullptr, bConvex ? 0 : static_cast<int>(vpzSide.size()),
                                     bConvex ? nullptr : vpzSide.data(), dHeight, aadLoc, nullptr) != 0)
            AX_RAISE("sp_CreateGeneralStepAttr");
        return 0;
    });
}
