/*
 * Grows the face beside a fillet side where a second fillet crosses the fillet's end, and derives
 * an extension length from two side curves. The first routine walks the topology from the side uv
 * curve to the end curve, then to the face across it, and goes on only if that face is a fillet
 * entered other than by its side. It then finds the related face's boundary on the same fillet
 * chain, decides which surface boundaries may move, extends by the other fillet's radius and
 * rebuilds the uv curves. Both entry points turn a raise into return code 99.
 */
#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>

namespace {

// An ax_calloc'd handle array, freed on every way out.
struct StHandles {
    // The callee allocates p and sets n through their addresses. Copying is deleted because two
    // owners would free the same array.
    AX_ELEMENT** p = nullptr;
    int n = 0;
    StHandles() = default;
    StHandles(const StHandles&) = delete;
    StHandles& operator=(const StHandles&) = delete;
    ~StHandles()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // A null array counts as empty, so a query that returned no curves gives false without any
    // pointer arithmetic.
    bool Holds(AX_ELEMENT* pz) const { return p != nullptr && std::find(p, p + n, pz) != p + n; }
};

// The uv curve of an edge with exactly two that is not pzUvc; null for a
// free or non-manifold edge.
AX_ELEMENT* st_OtherOfTwo(AX_ELEMENT* pzUvc)
{
    // The count alone decides, and faces are not compared, so an edge used twice by one face also
    // qualifies. The last return gives null if pzUvc is in neither slot.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    StHandles zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    if (zUvc.n != 2 || zUvc.p == nullptr)
        return nullptr;
    if (zUvc.p[0] == pzUvc)
        return zUvc.p[1];
    return zUvc.p[1] == pzUvc ? zUvc.p[0] : nullptr;
}

// Raises instead of returning null, which is why callers use the result unchecked.
AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// A null result is handed back, not raised: callers take it as "no such neighbour" and stop or try
// the other direction.
AX_ELEMENT* st_NonDegenNeighbour(AX_ELEMENT* pzUvc, bool bNext)
{
    AX_ELEMENT* pz = nullptr;
    if (bNext ? ax_GetNonDegenUvcNextInLoop(pzUvc, &pz) != 0 : ax_GetNonDegenUvcPrevInLoop(pzUvc, &pz) != 0)
        AX_RAISE(bNext ? "ax_GetNonDegenUvcNextInLoop" : "ax_GetNonDegenUvcPrevInLoop");
    return pz;
}

// Whether pzUvc lies on a side of the fillet face of pzAttr: every uv
// curve of every side run counts.
bool st_IsOnSideOfFillet(AX_ELEMENT* pzAttr, AX_ELEMENT* pzUvc)
{
    // One array per side of the fillet. Each is expanded to its full run of uv curves before the
    // search, since the curve sought may be a later piece of a split side.
    StHandles azPair[2];
    if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &azPair[0].n, &azPair[0].p,
                                 &azPair[1].n, &azPair[1].p, nullptr) != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr");
    for (const StHandles& zPair : azPair) {
        StHandles zAll;
        if (st_GetAllSideUvc(zPair.n, zPair.p, &zAll.n, &zAll.p) != 0)
            AX_RAISE("st_GetAllSideUvc");
        if (zAll.Holds(pzUvc))
            return true;
    }
    return false;
}

} // namespace

// A nonzero bEnd takes the next non-degenerate uv curve in the loop as the end, zero the previous
// one. Return code 0 covers both an extended face and the cases with nothing to extend, so a
// caller cannot tell them apart from the code.
int st_ExtendNeighborFaceOfFilletInEndDirection(const double adTol[3], int bEnd, AX_ELEMENT* pzSideUvc)
{
    static const char* const acName = "st_ExtendNeighborFaceOfFilletInEndDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || pzSideUvc == nullptr)
            AX_RAISE("NULL pointer");
        double dCoincidence = 0.0;
        if (ax_GetTolByIndex(0, &dCoincidence) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The uv curve at the fillet's end and the face across it.
        AX_ELEMENT* pzEnd = st_NonDegenNeighbour(pzSideUvc, bEnd != 0);
        if (pzEnd == nullptr)
            return 0;
        AX_ELEMENT* pzAcross = st_OtherOfTwo(pzEnd);
        if (pzAcross == nullptr)
            return 0;
        AX_ELEMENT* pzOtherFace = st_FaceOf(pzAcross);
        AX_ELEMENT* pzOtherAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzOtherFace, &pzOtherAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzOtherAttr == nullptr)
            return 0;
        double dRadius = 0.0;
        // The other fillet's radius serves twice below: as slack in the box test and as the
        // extension length.
        if (sp_GetInfoFilletFaceAttr(pzOtherAttr, nullptr, nullptr, nullptr, &dRadius, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // Fillets meeting side to side need no extension here.
        if (st_IsOnSideOfFillet(pzOtherAttr, pzAcross))
            return 0;
        // The chain, not the single face, identifies the other fillet, because the related face
        // may touch a different face of the same chain than the end curve does.
        AX_ELEMENT* pzChain = nullptr;
        if (sp_GetRelatedFilletAttr(pzOtherFace, &pzChain) != 0)
            AX_RAISE("sp_GetRelatedFilletAttr");
        if (pzChain == nullptr)
            return 0;

        // The uv curve of the related face that meets the other fillet
        // next to the shared edge.
        AX_ELEMENT* pzRelated = st_OtherOfTwo(pzSideUvc);
        if (pzRelated == nullptr)
            return 0;
        AX_ELEMENT* pzBoundary = nullptr;
        // bEnd refers to the fillet's loop and does not say which way to go in the related face's
        // loop, so both directions are tried. If both lead to the chain, the next curve wins.
        for (bool bNext : {true, false}) {
            AX_ELEMENT* pzN = st_NonDegenNeighbour(pzRelated, bNext);
            if (pzN == nullptr)
                continue;
            AX_ELEMENT* pzOther = st_OtherOfTwo(pzN);
            if (pzOther == nullptr)
                continue;
            AX_ELEMENT* pzChainOfOther = nullptr;
            if (sp_GetRelatedFilletAttr(st_FaceOf(pzOther), &pzChainOfOther) != 0)
                AX_RAISE("sp_GetRelatedFilletAttr");
            if (pzChainOfOther == pzChain) {
                pzBoundary = pzN;
                break;
            }
        }
        if (pzBoundary == nullptr)
            return 0;

        AX_ELEMENT* pzFace = st_FaceOf(pzBoundary);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // Suppression per surface boundary (u-start, u-end, v-start, v-end):
        // only the boundary facing the other fillet may grow.
        int aiSuppress[4] = {1, 1, 1, 1};
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzBoundary, &iFlag) != 0)
            AX_RAISE("ax_GetUvcBndFlag");
        // Flags 1 to 4 and 11 to 14 name a surface boundary directly: 13 gives 13 % 10 - 1 = 2,
        // which frees the third entry, v-start.
        if ((iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14)) {
            aiSuppress[iFlag % 10 - 1] = 0;
        } else if (iFlag == 0 || iFlag == -1) {
            // The curve is not tied to one boundary here, so the boundaries lying near it in space
            // are looked for by comparing boxes.
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pzBoundary, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            double adMin[3], adMax[3];
            if (nwBoxNbs2(&zTol, pzCurve, 3, adMin, adMax) != 0)
                AX_RAISE("nwBoxNbs2");
            bool bAny = false;
            for (int iWhich = 1; iWhich <= 4; ++iWhich) {
                NW_CURVE* pzBnd = nullptr;
                int bDegenerate = 0;
                if (ac_GetNbfBndCrv(pzSurface, iWhich, &pzBnd, &bDegenerate) != 0 || pzBnd == nullptr)
                    AX_RAISE("ac_GetNbfBndCrv");
                // A boundary collapsed to a point keeps its suppression.
                if (bDegenerate)
                    continue;
                double adBMin[3], adBMax[3];
                if (nwBoxNbs2(&zTol, pzBnd, 3, adBMin, adBMax) != 0)
                    AX_RAISE("nwBoxNbs2");
                bool bOverlap = true;
                // The boxes may be up to dRadius apart on each axis. With radius 2, a curve
                // spanning 0 to 1 and a boundary spanning 2.5 to 4 pass, since 2.5 - 2 <= 1; a
                // boundary starting at 3.5 fails, since 1.5 > 1. Several boundaries can pass.
                for (int k = 0; k < 3; ++k)
                    bOverlap = bOverlap && adMin[k] - dRadius <= adBMax[k] && adBMin[k] - dRadius <= adMax[k];
                if (bOverlap) {
                    aiSuppress[iWhich - 1] = 0;
                    bAny = true;
                }
            }
            // With no boundary in reach the surface is left as it is.
            if (!bAny)
                return 0;
        }
        int bProhibited = 0;
        int abBoundary[4] = {0, 0, 0, 0};
        if (sp_IsFaceProhibited2BeExtended(pzFace, &bProhibited, abBoundary) != 0)
            AX_RAISE("sp_IsFaceProhibited2BeExtended");
        // Gives up only when all four boundaries are barred; a partial bar is merged into the
        // suppression below.
        if (bProhibited && abBoundary[0] && abBoundary[1] && abBoundary[2] && abBoundary[3])
            return 0;
        // A boundary stays free only if both sources allow it: {1,0,0,1} merged with {0,1,0,0}
        // gives {1,1,0,1}.
        for (int k = 0; k < 4; ++k)
            aiSuppress[k] = (aiSuppress[k] || abBoundary[k]) ? 1 : 0;
        if (sp_ExtendSurfaceOufOfUvcs3(adTol, dCoincidence, pzFace, 1, &pzBoundary, dRadius, 1, 1, 0, aiSuppress,
                                       nullptr) != 0)
            AX_RAISE("sp_ExtendSurfaceOufOfUvcs3");
        // The surface has just changed under the face, so its uv curves are created anew to match
        // it.
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            AX_RAISE("ax_CreateUVCurveOnFace");
        return 0;
    });
}

int st_DeterminExtensionLengthFromDistanceOfFirstCurves(const double adTol[3], AX_ELEMENT* pzUvcA,
                                                        AX_ELEMENT* pzUvcB, double* pdLength)
{
    static const char* const acName = "st_DeterminExtensionLengthFromDistanceOfFirstCurves";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pdLength == nullptr)
            AX_RAISE("pdExtLen");
        if (adTol == nullptr)
            AX_RAISE("NULL pointer");
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        AX_ELEMENT* apzUvc[2] = {pzUvcA, pzUvcB};
        double adEnd[2][2][3];
        for (int i = 0; i < 2; ++i) {
            if (ax_GetUvc3DCurveGeometryPtr(apzUvc[i], &apzCurve[i]) != 0 || apzCurve[i] == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            // The ends of both curves are needed before measuring starts, because each pass below
            // pairs one curve's ends with the other curve.
            if (gm_GetNbcTerminals(adTol, apzCurve[i], 0, adEnd[i][0], adEnd[i][1], nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
        }
        double dSum = 0.0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                double dDist = 0.0;
                if (ax_cvprp0(adTol, adTol[2], apzCurve[1 - i], adEnd[i][j], nullptr, nullptr, &dDist) != 0)
                    AX_RAISE("ax_cvprp0");
                dSum += dDist;
            }
        *pdLength = dSum / 4.0 * 1.5;
        return 0;
    });
}
