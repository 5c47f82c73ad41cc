// Fillet corners, face by face: a fillet face whose sides do not rest on
// supporting faces, or a plain face bounded mostly by fillet ends, is a
// corner and gets a fillet-corner attribute.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/st_IsFaceWithSeam.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_eval_entries.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// A fillet face sweeping more than 175 degrees is a ring, not a corner.
const double ST_MAX_CORNER_ARC_ANGLE = 3.0543261909900767;

// Surface type codes that pick the test for a face without fillet-face attribute. Both plane codes
// lead to the cap test alone, the cylinder adds a condition to the length test, and free form or
// unknown surfaces first go through a recognition step that may turn them into planes.
enum : int {
    ST_SRF_UNKNOWN = -1,
    ST_SRF_FREE_FORM = 0,
    ST_SRF_PLANE = 1,
    ST_SRF_CYLINDER = 2,
    ST_SRF_INFINITE_PLANE = 8
};

// Owns an array filled by a list query and frees it at the end of the scope, so the many early
// returns need no cleanup. Copying is deleted because two owners would free the same array. It
// holds loops and side parts as well as uv curves; the elements themselves are not owned.
struct st_Uvcs {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_Uvcs() = default;
    st_Uvcs(const st_Uvcs&) = delete;
    st_Uvcs& operator=(const st_Uvcs&) = delete;
    ~st_Uvcs()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // Gives the entries without the null ones, and an empty vector when no array was filled. It
    // depends on n, so it suits only holders whose count was filled along with the array.
    std::vector<AX_ELEMENT*> Live() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        return v;
    }
};

// A check that fails counts as not degenerate, so the curve then stays in play as a neighbour.
bool st_IsDegenerate(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    return ax_CheckUvcDegen(pzUvc, &bDegen) == 0 && bDegen != 0;
}

// The nearest non-degenerate uv curve before (iStep -1) or after (+1) the
// given one in its loop; null when the loop holds no other. Bounded by the
// loop's size so that a broken ring cannot hold the walk.
int st_NearestInLoop(AX_ELEMENT* pzUvc, int iStep, AX_ELEMENT** ppzNear)
{
    *ppzNear = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    st_Uvcs zAll;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || ax_GetAllUvcInLoop(pzLoop, &zAll.n, &zAll.apz) != 0)
        return 1;
    AX_ELEMENT* pz = pzUvc;
    for (int i = 0; i < zAll.n; ++i) {
        if ((iStep < 0 ? ax_GetUvcPrevInLoop(pz, &pz) : ax_GetUvcNextInLoop(pz, &pz)) != 0)
            return 1;
        if (pz == nullptr || pz == pzUvc)
            return 0;
        // In a loop A, B, C with B degenerate, a step of +1 from A rejects B in the first pass and
        // returns C in the second.
        if (!st_IsDegenerate(pz)) {
            *ppzNear = pz;
            return 0;
        }
    }
    return 0;
}

// Supported: the side rests on faces (plain, or fillet sides across), its
// fillet ends being no longer than half of that. End dominated: fillet
// ends make up more than half the side. A free edge counts as support.
int st_CheckNeighborFilletFace(const double adTol[3], AX_ELEMENT* pzOwn, int nPart, AX_ELEMENT* const* apzPart,
                               bool bIncludeNonTarget, int* pbSupported, int* pbEndDominated)
{
    const char acName[] = "st_CheckNeighborFilletFace";
    *pbSupported = 0;
    *pbEndDominated = 0;
    int nSupport = 0, nEnd = 0;
    double dSupport = 0.0, dEnd = 0.0, dTotal = 0.0;
    // The array holds pairs: part i runs from entry 2i to entry 2i + 1, so nPart parts take 2 *
    // nPart entries.
    for (int i = 0; i < nPart; ++i) {
        st_Uvcs zUvc;
        if (ax_GetAllUvcBetween2Uvc(apzPart[2 * i], apzPart[2 * i + 1], &zUvc.n, &zUvc.apz) != 0)
            return ax_Fail(acName, 23, "ax_GetUvcNextInLoop");
        for (AX_ELEMENT* pzUvc : zUvc.Live()) {
            int iClass = SP_NEIGHBOR_PLAIN;
            double dLength = 0.0;
            if (st_NeighborIsFillet(adTol, pzOwn, pzUvc, bIncludeNonTarget, &iClass, &dLength, nullptr, nullptr) != 0)
                return ax_Fail(acName, 22, "st_NeighborIsFillet");
            // One free edge settles the side at once as supported and not end dominated, whatever
            // lengths were summed before it.
            if (iClass == SP_NEIGHBOR_NONE) {
                *pbSupported = 1;
                return 0;
            }
            if (iClass == SP_NEIGHBOR_PLAIN || iClass == SP_NEIGHBOR_FILLET_SIDE ||
                iClass == SP_NEIGHBOR_FILLET_SIDE_CONNECTED) {
                ++nSupport;
                dSupport += dLength;
            } else if (iClass == SP_NEIGHBOR_FILLET_END) {
                ++nEnd;
                dEnd += dLength;
            }
            // Lengths of classes that are neither support nor end, such as a fillet corner, enter
            // only the total, so the two results use different bases. With support 6 and ends 4,
            // the side is not supported (4 > 3) and not end dominated (4 <= 5). With support 2,
            // ends 3 and 5 along corners, it is again neither (3 > 1, but 3 <= 5).
            dTotal += dLength;
        }
    }
    *pbSupported = nSupport >= 1 && (nEnd == 0 || dEnd <= 0.5 * dSupport) ? 1 : 0;
    *pbEndDominated = nEnd > 0 && dEnd > 0.5 * dTotal ? 1 : 0;
    return 0;
}

// A side of one uv curve that runs straight into the other side, across
// from a fillet corner: the face is a triangle next to that corner.
int st_CheckTriangularFaceNext2Corner(const double adTol[3], AX_ELEMENT* pzOwn, int nSide1, AX_ELEMENT* const* apzSide1,
                                      int nSide2, AX_ELEMENT* const* apzSide2, bool bIncludeNonTarget,
                                      int* pbIsCorner)
{
    const char acName[] = "st_CheckTriangularFaceNext2Corner";
    *pbIsCorner = 0;
    // One side as seen by the loop below, which runs twice with the roles swapped. iNavCode is the
    // error code for a failed step backwards; a failed step forwards adds one, giving 11 and 12
    // for the first side, 21 and 22 for the second.
    struct Side {
        int n;
        AX_ELEMENT* const* apz;
        int iNavCode;
    };
    const Side azSide[2] = {{nSide1, apzSide1, 11}, {nSide2, apzSide2, 21}};
    for (int s = 0; s < 2; ++s) {
        const Side& a = azSide[s];
        const Side& b = azSide[1 - s];
        // A single curve shows as one part whose first and last entries are the same curve. The
        // other side needs at least one part, since its first and last entries are read below.
        if (a.n != 1 || a.apz[0] != a.apz[1] || b.n < 1)
            continue;
        AX_ELEMENT* pzSingle = a.apz[0];
        // Neighbours are looked up past degenerate curves, so two sides that meet at a collapsed
        // edge still count as adjacent.
        AX_ELEMENT* apzNear[2] = {nullptr, nullptr};
        if (st_NearestInLoop(pzSingle, -1, &apzNear[0]) != 0)
            return ax_Fail(acName, a.iNavCode, "ax_GetUvcPrevInLoop");
        if (st_NearestInLoop(pzSingle, 1, &apzNear[1]) != 0)
            return ax_Fail(acName, a.iNavCode + 1, "ax_GetUvcNextInLoop");
        // The outer ends of the other side are the first entry of its first part and the last
        // entry of its last part; with 3 parts that is index 5.
        AX_ELEMENT* pzFirst = b.apz[0];
        AX_ELEMENT* pzLast = b.apz[2 * b.n - 1];
        bool bNextToOther = false;
        for (AX_ELEMENT* pz : apzNear)
            bNextToOther = bNextToOther || (pz != nullptr && (pz == pzFirst || pz == pzLast));
        if (!bNextToOther)
            continue;
        int iClass = SP_NEIGHBOR_PLAIN;
        if (st_NeighborIsFillet(adTol, pzOwn, pzSingle, bIncludeNonTarget, &iClass, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "st_NeighborIsFillet");
        // Any other class leaves the result at 0 and lets the loop try the other side as the
        // single curve.
        if (iClass == SP_NEIGHBOR_FILLET_CORNER) {
            *pbIsCorner = 1;
            return 0;
        }
    }
    return 0;
}

// A plane bounded by one fillet end (or corner) and a run of straight
// edges with exactly one sharp turn, each part no longer than the end.
int st_IsPlanarCapFace(const double adTol[3], AX_ELEMENT* pzFace, bool* pbIsCap)
{
    return KXU_GUARD_RC("st_IsPlanarCapFace", 99, [&] {
        if (pbIsCap == nullptr)
            AX_RAISE("pbIsCap");
        *pbIsCap = false;
        st_Uvcs zLoop;
        if (ax_GetAllLoopInFace(pzFace, &zLoop.n, &zLoop.apz) != 0)
            AX_RAISE("ax_GetAllLoopInFace");
        const std::vector<AX_ELEMENT*> vpzLoop = zLoop.Live();
        // A face with an inner loop is never a cap, because the run of edges below must close the
        // whole boundary together with the fillet end.
        if (vpzLoop.size() != 1)
            return 0;
        st_Uvcs zUvc;
        if (ax_GetAllUvcInLoop(vpzLoop[0], &zUvc.n, &zUvc.apz) != 0)
            AX_RAISE("ax_GetAllUvcInLoop");
        AX_ELEMENT* pzEnd = nullptr;
        double dEndLength = 0.0;
        bool bPlain = false, bOther = false;
        for (AX_ELEMENT* pzUvc : zUvc.Live()) {
            int iClass = SP_NEIGHBOR_PLAIN;
            double dLength = 0.0;
            if (st_NeighborIsFillet(adTol, nullptr, pzUvc, false, &iClass, &dLength, nullptr, nullptr) != 0)
                AX_RAISE("st_NeighborIsFillet");
            if (iClass == SP_NEIGHBOR_FILLET_END || iClass == SP_NEIGHBOR_FILLET_CORNER) {
                // A second fillet end or corner rules the cap out, so pzEnd and dEndLength
                // describe the only one.
                if (pzEnd != nullptr)
                    return 0;
                pzEnd = pzUvc;
                dEndLength = dLength;
            } else {
                (iClass == SP_NEIGHBOR_PLAIN ? bPlain : bOther) = true;
            }
        }
        // Apart from the end, the neighbours must be all plain or all of other classes; a mixture
        // is refused.
        if (pzEnd == nullptr || (bPlain && bOther))
            return 0;
        AX_ELEMENT* pzAfter = nullptr;
        AX_ELEMENT* pzBefore = nullptr;
        if (ax_GetUvcNextInLoop(pzEnd, &pzAfter) != 0 || ax_GetUvcPrevInLoop(pzEnd, &pzBefore) != 0)
            AX_RAISE("ax_GetUvcNextInLoop");
        // The last condition catches a loop of one curve, where the curve after the end is the end
        // itself and no run is left.
        if (pzAfter == nullptr || pzBefore == nullptr || pzAfter == pzEnd)
            return 0;
        // Starting just after the end and stopping just before it, the run covers the rest of the
        // loop in order. The turn test below relies on that order.
        st_Uvcs zRun;
        if (ax_GetAllUvcBetween2Uvc(pzAfter, pzBefore, &zRun.n, &zRun.apz) != 0)
            AX_RAISE("ax_GetAllUvcBetween2Uvc");
        const std::vector<AX_ELEMENT*> vpzRun = zRun.Live();
        double adModel[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            ax_GetTolByIndex(i, &adModel[i]);
        const double adLimit[3] = {adModel[0], adModel[3], 180.0};
        int nBreak = 0;
        double dSum = 0.0;
        for (size_t i = 0; i < vpzRun.size(); ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzCurve = nullptr;
            double dLength = 0.0;
            // A curve whose edge, geometry or length cannot be had adds nothing to the sum and
            // does not fail the test.
            if (ax_GetUvcEdge(vpzRun[i], &pzEdge) == 0 && ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 &&
                pzCurve != nullptr && ax_clcvln(pzCurve, &dLength) == 0)
                dSum += dLength;
            // The last curve of the run is followed by the fillet end, so that joint is not tested
            // as a turn. Its length has already been added and is judged after the loop.
            if (i + 1 == vpzRun.size())
                break;
            unsigned bFound = 0;
            if (ck_CheckEdgesG1Con(vpzRun[i], 2, adLimit, &bFound) != 0)
                AX_RAISE("ck_CheckEdgesG1Con");
            if (bFound == 0)
                continue;
            // A turn closes the current part. With an end of length 10 and a run of 4, 5, turn, 8,
            // the first part sums to 9 and passes, the sum restarts, and the second part of 8
            // passes after the loop, so the face is a cap. A second turn refuses it here, and a
            // run without a turn is refused by the nBreak == 1 test.
            if (dSum > dEndLength || ++nBreak > 1)
                return 0;
            dSum = 0.0;
        }
        *pbIsCap = nBreak == 1 && dSum <= dEndLength;
        return 0;
    });
}

// The test of a face without fillet-face attribute, from the lengths of its
// boundary against fillets. adTol carries dTol as its third value.
int st_CheckGeneralFaceIsFilletCorner(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace, bool bStrict,
                                      int* pbIsCorner)
{
    const char acName[] = "st_CheckGeneralFaceIsFilletCorner";
    *pbIsCorner = 0;
    // The third value of adTol has been replaced by the caller's dTol, so the model tolerances are
    // read again for surface recognition and the cap test. The length sums further down use adTol.
    double adFresh[3] = {0, 0, 0};
    if (ax_GetTol(adFresh) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    int iType = ST_SRF_UNKNOWN;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfType");
    // A free-form surface may still be flat. Recognition is used only to turn the type into a
    // plane: any other form found is ignored, and a failure gives a warning and leaves the type as
    // it was.
    if (iType == ST_SRF_FREE_FORM || iType == ST_SRF_UNKNOWN) {
        const ZB_TOL zTol = {adFresh[0], adFresh[1], adFresh[2]};
        int iFound = ST_SRF_UNKNOWN;
        if (nfApNfAn(&zTol, adFresh[2], pzSurface, &iFound, nullptr, nullptr, nullptr) != 0)
            ax_Warn(acName, 0, "nfApNfAn");
        else if (iFound == ST_SRF_PLANE)
            iType = ST_SRF_PLANE;
    }
    if (iType == ST_SRF_PLANE || iType == ST_SRF_INFINITE_PLANE) {
        // For a plane the cap test decides alone and the length test is not reached. A failure
        // inside the cap test reads as no corner, not as an error.
        bool bCap = false;
        *pbIsCorner = st_IsPlanarCapFace(adFresh, pzFace, &bCap) == 0 && bCap ? 1 : 0;
        return 0;
    }
    // One record serves all loops of the face, so the lengths and counts below cover inner
    // boundaries as well as the outer one. The tolerances and flags must be set before the first
    // loop is added.
    ST_UVC_LENGTH_SUMS z;
    for (int i = 0; i < 3; ++i)
        z.adTol[i] = adTol[i];
    z.dAngleTol = dAngleTol;
    z.bFilletSidesCount = false;
    z.bStrict = bStrict;
    st_Uvcs zLoop;
    if (ax_GetAllLoopInFace(pzFace, &zLoop.n, &zLoop.apz) != 0)
        return ax_Fail(acName, 31, "ax_DoForAllWithData");
    for (AX_ELEMENT* pzLoop : zLoop.Live())
        if (st_AddCrvLenOfUvcInLoop(pzLoop, &z) != 0)
            return ax_Fail(acName, 31, "ax_DoForAllWithData");
    const double P = z.dPerimeter, S = z.dRelatedLength, N = z.dNonG1Length, D = z.dSideLength, G = z.dNeighborLength;
    const int K = z.nRelated, E = z.nEnd;
    const bool bMixed = z.nConvexSide > 0 && z.nConcaveSide > 0;
    // Early refusal, taken only while sp_GetFilletFaceCheck returns 0. With P = 100, N = 30, G =
    // 10 and S = 10, N exceeds 25 while G + S is only 20, so the face is no corner.
    if (sp_GetFilletFaceCheck() == 0 && N > 0.25 * P && 0.25 * P > G + S)
        return 0;
    // First way to be a corner: non-G1, related and side lengths account for nearly the whole
    // perimeter, sides do not prevail, and convex and concave sides do not both occur. With P =
    // 100, N = 20, S = 40 and D = 39, the sum of 99 reaches 98 and D stays under 59, so the face
    // passes.
    if (0.98 * P <= N + S + D && D <= 0.59 * P && !bMixed) {
        *pbIsCorner = 1;
        return 0;
    }
    // Second way: enough of the perimeter is related length, from two related curves or from one
    // plus an end. A cylinder must also touch an end, or have G at 0.59 of the perimeter without
    // mixed sides. With P = 100, S = 60, K = 2 and E = 0, a free-form face passes, but a cylinder
    // with G = 40 does not.
    const bool bCylinderCheck = iType != ST_SRF_CYLINDER || E != 0 || (G >= 0.59 * P && !bMixed);
    *pbIsCorner = K >= 1 && (K >= 2 || E >= 1) && S >= 0.59 * P && bCylinderCheck ? 1 : 0;
    return 0;
}

// A query that fails counts as unmarked, so it does not keep a face from being tested.
bool st_IsMarked(int (*pfQuery)(AX_ELEMENT*, int*), AX_ELEMENT* pzFace)
{
    int bMarked = 0;
    return pfQuery(pzFace, &bMarked) == 0 && bMarked != 0;
}

} // namespace

// Works on the fillet-face attribute, not on the face. The tests run from arc angle through side
// support to the triangle case, and the first that decides ends the work.
int sp_CheckFilletFaceIsFilletCorner(const double adTol[3], AX_ELEMENT* pzFilletFace, int* pbIsCorner)
{
    const char acName[] = "sp_CheckFilletFaceIsFilletCorner";
    if (pbIsCorner == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsCorner = 0;
    int iType = 0;
    if (ax_GetAttrType(pzFilletFace, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    if (iType != SP_ATTR_TYPE_FILLET_FACE && iType != SP_ATTR_TYPE_NON_TARGET_FILLET_FACE)
        return ax_Fail(acName, 2, "Illegal attribute type");
    // The neighbour tests count non-target fillets only when this face is a non-target fillet
    // itself.
    const bool bIncludeNonTarget = iType == SP_ATTR_TYPE_NON_TARGET_FILLET_FACE;
    double dMaxArcAngle = 0.0;
    int anPart[2] = {0, 0};
    // Only the arrays are filled here; the part counts go to anPart and n stays 0. Live() would
    // therefore return nothing, and the sides must be read through anPart and apz.
    st_Uvcs azSide[2];
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, nullptr, nullptr, nullptr, &dMaxArcAngle, &anPart[0],
                                 &azSide[0].apz, &anPart[1], &azSide[1].apz, apzEnd) != 0)
        return ax_Fail(acName, 12, "sp_GetInfoFilletFaceAttr");
    if (dMaxArcAngle > ST_MAX_CORNER_ARC_ANGLE)
        return 0;
    // Every fillet face has both sides; a record without one is refused
    // rather than read past its parts.
    for (int s = 0; s < 2; ++s)
        if (anPart[s] < 1 || azSide[s].apz == nullptr)
            return ax_Fail(acName, 21 + s, "st_CheckNeighborFilletFace");
    int abSupported[2] = {0, 0}, abEndDominated[2] = {0, 0};
    for (int s = 0; s < 2; ++s)
        if (st_CheckNeighborFilletFace(adTol, pzFilletFace, anPart[s], azSide[s].apz, bIncludeNonTarget,
                                       &abSupported[s], &abEndDominated[s]) != 0)
            return ax_Fail(acName, 21 + s, "st_CheckNeighborFilletFace");
    // One supported side is enough to keep the face a fillet, but a single end-dominated side
    // makes it a corner even when both sides are supported. Faces that get past this point still
    // face the triangle test.
    if ((abSupported[0] == 0 && abSupported[1] == 0) || abEndDominated[0] != 0 || abEndDominated[1] != 0) {
        *pbIsCorner = 1;
        return 0;
    }
    if (st_CheckTriangularFaceNext2Corner(adTol, pzFilletFace, anPart[0], azSide[0].apz, anPart[1], azSide[1].apz,
                                          bIncludeNonTarget, pbIsCorner) != 0)
        return ax_Fail(acName, 25, "st_CheckTriangularFaceNext2Corner");
    return 0;
}

// Settles one face in a fixed order: an existing corner attribute means yes, a forced mark means
// no, and only then do the geometric tests run. Which test applies depends on whether the face has
// a fillet-face attribute. Attributes are changed only after the candidate has also passed the
// seam check, so a refused face is left as it was.
int sp_CheckFilletCorner(AX_ELEMENT* pzFace, double dTol, double /*dMaxRadius*/, double dAngleTol, int bEliminate,
                         int bFilletFacesOnly, int* pbIsCorner)
{
    const char acName[] = "sp_CheckFilletCorner";
    if (pbIsCorner == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsCorner = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
        return ax_Fail(acName, 3, "sp_GetRelatedFilletCornerAttr");
    // This comes before the forced marks, so a recorded corner stays one, and calling again for
    // the same face adds no second attribute.
    if (pzCorner != nullptr) {
        *pbIsCorner = 1;
        return 0;
    }
    if (st_IsMarked(sp_IsForcedNonFilletFace, pzFace) || st_IsMarked(sp_IsForcedNonFilletCorner, pzFace))
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 11, "sp_GetRelatedFilletFaceAttr");
    int bCandidate = 0;
    // Stays 1 for a corner that comes from a fillet face; for a plain face it takes the result of
    // the strict test.
    int bForSVertex = 1;
    if (pzAttr != nullptr) {
        if (sp_CheckFilletFaceIsFilletCorner(adTol, pzAttr, &bCandidate) != 0)
            return ax_Fail(acName, 12, "sp_CheckFilletFaceIsFilletCorner");
    } else if (bFilletFacesOnly != 0) {
        return 0;
    } else {
        // The third tolerance is replaced by the caller's dTol for the length sums only; the
        // fillet-face test above gets the model values unchanged.
        const double adLengthTol[3] = {adTol[0], adTol[1], dTol};
        if (st_CheckGeneralFaceIsFilletCorner(adLengthTol, dAngleTol, pzFace, false, &bCandidate) != 0)
            return ax_Fail(acName, 13, "st_CheckGeneralFaceIsFilletCorner");
        // The strict run follows only when the first one found a corner. It does not overturn that
        // finding: a face that passes loosely but fails strictly still becomes a corner, with the
        // flag set to 0.
        if (bCandidate != 0 &&
            st_CheckGeneralFaceIsFilletCorner(adLengthTol, dAngleTol, pzFace, true, &bForSVertex) != 0)
            return ax_Fail(acName, 13, "st_CheckGeneralFaceIsFilletCorner");
    }
    if (bCandidate == 0)
        return 0;
    int bSeam = 0;
    if (st_IsFaceWithSeam(pzFace, &bSeam) != 0)
        return ax_Fail(acName, 21, "st_IsFaceWithSeam");
    if (bSeam != 0)
        return 0;
    // The face leaves its fillet before the corner attribute is created. A plain face has no
    // attribute to eliminate, and with bEliminate at 0 the fillet-face attribute is left for the
    // caller to handle.
    if (bEliminate != 0 && pzAttr != nullptr && sp_EliminateFilletFaceFromFillet(dAngleTol, pzAttr) != 0)
        return ax_Fail(acName, 31, "sp_EliminateFilletFaceFromFillet");
    if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
        return ax_Fail(acName, 32, "sp_CreateFilletCornerAttr");
    *pbIsCorner = 1;
    if (sp_SetFilletCornerForSVertex(pzCorner, bForSVertex) != 0)
        return ax_Fail(acName, 33, "sp_SetFilletCornerForSVertex");
    return 0;
}
