/*
 * Decides whether a hole-like circular face, alone or with its neighbours, runs round an axis and
 * meets itself again. The outer functions try the two parameter directions in turn. For one
 * direction the start face fixes the axis, and the search then walks from face to face over the
 * edges where the iso circles end. A st_Ring carries the tolerances, the axis and the path through
 * the recursion, which adds a face on entry and takes it off again when the way leads nowhere. A
 * closed path is tested once more before its faces are handed to the caller.
 */
#include "vuq_simplify/hole_recognition/sp_IsCircularHole.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

// Sides of a uv curve at which a face's iso circles end.
const int ST_SIDE_1 = 1;
const int ST_SIDE_2 = 2;
// The ratio of the tangent test of the side flags.
const double ST_SIDE_FACTOR = 2.0;
// Search depth beyond which a ring is given up (31 faces at most).
const int ST_MAX_DEPTH = 30;

// Search codes.
enum : int {
    ST_RC_NO_LIST = 2,
    ST_RC_TOO_DEEP = 3,
    ST_RC_EDGE = 11,
    ST_RC_NEIGHBOR = 12,
    ST_RC_UVC = 14,
    ST_RC_CIRCULAR = 21,
    ST_RC_SIDE_FLAGS = 31,
    ST_RC_SIDE = 40,
    ST_RC_RECURSION = 42,
};

// The uv curves of a face's first loop with their side flags.
struct st_SideUvcs {
    // The two vectors run in parallel: viFlag[i] belongs to vpzUvc[i].
    std::vector<AX_ELEMENT*> vpzUvc;
    std::vector<int> viFlag;
};

// 0 with the curves (none when the face has no effective ones), else the
// callee's code.
int st_GetSideUvcs(const double adTol[3], AX_ELEMENT* pzFace, int iSide, st_SideUvcs* pz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* ai = nullptr;
    const int iRc = sp_GetUvcListWithSideFlagOfFace(adTol, pzFace, iSide, ST_SIDE_FACTOR, &n, &apz, &ai);
    // On any other result *pz keeps what it held, so callers pass a fresh one.
    if (iRc == 0 && apz != nullptr && ai != nullptr) {
        pz->vpzUvc.assign(apz, apz + n);
        pz->viFlag.assign(ai, ai + n);
    }
    // Both arrays are released before the code is judged, so the early return below needs no
    // clean-up of its own.
    void* pv = apz;
    ax_free(&pv);
    pv = ai;
    ax_free(&pv);
    if (iRc < 0) {
        // No effective uv curve: no side, so no ring through this face.
        erClear();
        // With empty lists the search loop does nothing, so the ring stays open and the answer is
        // "no hole" instead of an error.
        return 0;
    }
    return iRc;
}

// The flag of the last uv curve on the edge; false when none is.
int st_CheckSideFlag(AX_ELEMENT* pzEdge, const st_SideUvcs& z, bool* pbFound, int* piSide)
{
    *pbFound = false;
    // There is no early exit: a seam edge carries two uv curves of the same face, and the later
    // flag replaces the earlier.
    for (size_t i = 0; i < z.vpzUvc.size(); ++i) {
        AX_ELEMENT* pzUvcEdge = nullptr;
        if (ax_GetUvcEdge(z.vpzUvc[i], &pzUvcEdge) != 0)
            return ax_Fail("st_CheckSideFlag", 11, "ax_GetUvcEdge");
        if (pzUvcEdge == pzEdge) {
            *pbFound = true;
            *piSide = z.viFlag[i];
        }
    }
    return 0;
}

// The ring under construction and what every step of the search shares.
struct st_Ring {
    // Entry 1 is the length tolerance of the axis test; entry 2 is overwritten with the caller's
    // dTol.
    double adTol[3];
    double dTol;
    double dMaxDiameter;
    // Axis ends of the start face. Neighbours are measured against this line and not against the
    // previous face, so deviations cannot add up along the ring.
    double adAxis[6];
    // The start face stays at index 0, which is how the search recognises that it has come back.
    std::vector<AX_ELEMENT*> vpzFace;
    // The direction in which vpzFace[i] was found circular; pushed and popped together with the
    // face.
    std::vector<int> viSide;
    bool bClosed = false;
};

// Whether the face's axis end points lie within A of the hole's axis; a
// failed computation counts as not.
bool st_OnAxis(const st_Ring& z, const double adTerminal[6])
{
    double dDistance = 0.0;
    // The larger of the two end distances decides: with A = 0.001, ends 0.0004 and 0.0008 off the
    // line pass, 0.0004 and 0.002 do not. If the start face's axis ends coincide, the line has no
    // direction, the call fails and no neighbour is accepted.
    if (st_CheckDistBetweenTwoLines(z.adTol[1], z.adAxis, adTerminal, &dDistance) != 0) {
        erClear();
        return false;
    }
    return dDistance <= z.dTol;
}

// From the last face of the ring across its curves of the wanted side. A
// ring closed deeper down does not end the loop over the curves.
int st_CollectNeighborFaceRecursive(st_Ring* pz, const st_SideUvcs& zCurrent, int iWanted, int iDepth)
{
    static const char* const acName = "st_CollectNeighborFaceRecursive";
    if (pz->vpzFace.empty())
        return ax_Fail(acName, ST_RC_NO_LIST, "no face list");
    // The start face is searched at depth 0, so depth 30 stands on the 31st face of a path. A 32nd
    // ends the whole search with an error, not with an open ring.
    if (iDepth > ST_MAX_DEPTH)
        return ax_Fail(acName, ST_RC_TOO_DEEP, "Exceeded max depth of recursive call");
    // Taken before the loop, because back() changes once a neighbour has been pushed and kept.
    AX_ELEMENT* const pzCurrent = pz->vpzFace.back();
    for (size_t i = 0; i < zCurrent.vpzUvc.size(); ++i) {
        if (zCurrent.viFlag[i] != iWanted)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zCurrent.vpzUvc[i], &pzEdge) != 0)
            return ax_Fail(acName, ST_RC_EDGE, "ax_GetUvcEdge");
        AX_ELEMENT* pzNeighbor = nullptr;
        if (sp_GetFaceNeighborAboutEdge(pzCurrent, pzEdge, &pzNeighbor) != 0)
            return ax_Fail(acName, ST_RC_NEIGHBOR, "sp_GetFaceNeighborAboutEdge");
        if (pzNeighbor == nullptr)
            continue;
        // The start face closes the ring, a face already listed is skipped so that the walk cannot
        // run in circles, and a new one is examined. A full wall meets itself over its seam and so
        // closes at depth 0 with one face.
        const auto it = std::find(pz->vpzFace.begin(), pz->vpzFace.end(), pzNeighbor);
        if (it == pz->vpzFace.begin()) {
            pz->bClosed = true;
            return 0;
        }
        if (it != pz->vpzFace.end())
            continue;
        // Neighbours get this call here, before their uv curves are used; the start face does not
        // get it in this search.
        if (ax_stfcpu(pzNeighbor) != 0)
            return ax_Fail(acName, ST_RC_UVC, "ax_stfcpu");
        int bCircular = 0, iSide = 0;
        double adDiameter[2] = {}, adTerminal[6] = {};
        if (sp_IsCircularFace(pzNeighbor, pz->dTol, pz->dMaxDiameter, SP_CIRCULAR_HOLE_LIKE, &bCircular, &iSide,
                              adDiameter, adTerminal) != 0)
            return ax_Fail(acName, ST_RC_CIRCULAR, "sp_IsCircularFace");
        // A neighbour that is not a hole face or lies off the axis is an answer, not an error: the
        // next curve is tried.
        if (bCircular == 0 || !st_OnAxis(*pz, adTerminal))
            continue;
        st_SideUvcs zNeighbor;
        if (st_GetSideUvcs(pz->adTol, pzNeighbor, iSide, &zNeighbor) != 0)
            return ax_Fail(acName, ST_RC_SIDE_FLAGS, "sp_GetUvcListWithSideFlagOfFace");
        bool bFound = false;
        int iShared = 0;
        // Flags belong to one face, so the shared edge is looked up again among the neighbour's
        // own curves. That flag tells by which side the neighbour is entered.
        if (st_CheckSideFlag(pzEdge, zNeighbor, &bFound, &iShared) != 0)
            return ax_Fail(acName, ST_RC_SIDE, "st_CheckSideFlag");
        if (!bFound || (iShared != ST_SIDE_1 && iShared != ST_SIDE_2))
            continue;
        pz->vpzFace.push_back(pzNeighbor);
        pz->viSide.push_back(iSide);
        // Cleared so that after the call the flag speaks for this neighbour alone, then merged
        // back below. Otherwise a dead end visited after a closed way would stay in the list.
        const bool bWasClosed = pz->bClosed;
        pz->bClosed = false;
        // Leaves by the side opposite to the entry. Take a hole split into halves F and G along
        // edges p and q: F is left over p, G has flag 2 on p, so flag 1 is wanted next. That finds
        // q, behind it F at index 0, and the ring closes as {F, G}.
        if (st_CollectNeighborFaceRecursive(pz, zNeighbor, iShared == ST_SIDE_1 ? ST_SIDE_2 : ST_SIDE_1,
                                            iDepth + 1) != 0)
            return ax_Fail(acName, ST_RC_RECURSION, "st_CollectNeighborFaceRecursive");
        // If the ring is still open, the deeper calls have removed what they added, so the last
        // entry is this neighbour again.
        if (!pz->bClosed) {
            pz->vpzFace.pop_back();
            pz->viSide.pop_back();
        }
        pz->bClosed = pz->bClosed || bWasClosed;
    }
    return 0;
}

} // namespace

// The count and the list are filled at the end, but adDiameter and adTerminal go straight to the
// face test and may be written even when the answer is 0. pnFace and papzFace may each be null.
int st_IsCircularHole(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int* pbCircular, int* pnFace,
                      AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6])
{
    static const char* const acName = "st_IsCircularHole";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (pbCircular == nullptr || adDiameter == nullptr || adTerminal == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCircular = 0;
        if (pnFace != nullptr)
            *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        st_Ring zRing;
        double dAngle = 0.0;
        if (ax_GetTol(zRing.adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            return ax_Fail(acName, 6, "ax_GetTolByIndex");
        // The side flags are thus judged with the caller's distance in the third place instead of
        // the model's value.
        zRing.adTol[2] = dTol;
        zRing.dTol = dTol;
        zRing.dMaxDiameter = dMaxDiameter;
        int bHoleFace = 0;
        if (sp_IsCircularHoleFace(pzFace, iSide, dTol, dMaxDiameter, &bHoleFace, adDiameter, adTerminal) != 0)
            return ax_Fail(acName, 21, "sp_IsCircularHoleFace");
        if (bHoleFace == 0)
            return 0;
        std::copy(adTerminal, adTerminal + 6, zRing.adAxis);
        st_SideUvcs zFirst;
        if (st_GetSideUvcs(zRing.adTol, pzFace, iSide, &zFirst) != 0)
            return ax_Fail(acName, 51, "sp_GetUvcListWithSideFlagOfFace");
        zRing.vpzFace.push_back(pzFace);
        zRing.viSide.push_back(iSide);
        // A ring can be walked from either side, so leaving the start face by side 1 is enough.
        if (st_CollectNeighborFaceRecursive(&zRing, zFirst, ST_SIDE_1, 0) != 0)
            return ax_Fail(acName, 61, "st_CollectHoleFaces");
        if (!zRing.bClosed)
            return 0;
        // Index 0 is skipped because the start face passed this test above and defines the axis.
        // The others were accepted by a test free to choose the direction; here each is held to
        // the one recorded for it.
        for (size_t i = 1; i < zRing.vpzFace.size(); ++i) {
            int bCircular = 0;
            double adD[2] = {}, adT[6] = {};
            if (sp_IsCircularHoleFace(zRing.vpzFace[i], zRing.viSide[i], dTol, dMaxDiameter, &bCircular, adD,
                                      adT) != 0)
                return ax_Fail(acName, 70, "sp_IsCircularHoleFace");
            if (bCircular == 0 || !st_OnAxis(zRing, adT))
                return 0;
        }
        // Raised before *pbCircular is set, so a failed allocation does not report a hole.
        if (papzFace != nullptr && !sprec::HandOut(zRing.vpzFace, papzFace))
            AX_RAISE("ax_calloc");
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(zRing.vpzFace.size());
        *pbCircular = 1;
        return 0;
    });
}

// Direction 1 is tried after direction 0 answered "no"; an error in direction 0 returns at once
// without the second try.
int sp_IsCircularHole(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int* pbCircular, int /*iIgnored*/,
                      int* pnFace, AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6])
{
    static const char* const acName = "sp_IsCircularHole";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (pbCircular == nullptr)
            return ax_Fail(acName, 11, "NULL pointer");
        if (st_IsCircularHole(pzFace, 0, dTol, dMaxDiameter, pbCircular, pnFace, papzFace, adDiameter,
                              adTerminal) != 0)
            return ax_Fail(acName, 11, "st_IsCircularHole");
        if (*pbCircular != 0)
            return 0;
        if (st_IsCircularHole(pzFace, 1, dTol, dMaxDiameter, pbCircular, pnFace, papzFace, adDiameter,
                              adTerminal) != 0)
            return ax_Fail(acName, 12, "st_IsCircularHole");
        return 0;
    });
}

// Folds each nonzero code of the call, 12 and 99 included, into 11.
int sp_IsCircularHole2(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int* pbCircular, int* pnFace,
                       AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6])
{
    if (sp_IsCircularHole(pzFace, dTol, dMaxDiameter, pbCircular, 0, pnFace, papzFace, adDiameter, adTerminal) != 0)
        return ax_Fail("sp_IsCircularHole2", 11, "sp_IsCircularHole");
    return 0;
}
