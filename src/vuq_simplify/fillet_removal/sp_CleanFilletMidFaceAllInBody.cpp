/*
 * Closes narrow cracks in faces that border fillet mid faces, by merging the two edges that form
 * each crack. A crack is sought as four consecutive UV curves u0..u3 of a loop: u1 and u2 are the
 * crack's sides and meet at its tip, u0 and u3 are the outer edges shared with neighbour faces.
 * For each face or temporary loop the cracks are first collected without touching the model, then
 * closed one by one, so every stored edge and UV curve is looked up again before use. Closing a
 * crack picks the half to keep, merges the crack edges, merges the related edges of the neighbours
 * and refits the neighbour on the half given up. The body entry runs this in two passes over the
 * faces, then for the work edge loops, and ends by trimming the mid faces' surfaces.
 */
#include "vuq_simplify/fillet_removal/sp_CleanFilletMidFaceAllInBody.h"

#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_removal/sp_CleanMidFaceOfWorkEdgeLoopInBody.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double ST_PI = 3.14159265358979323846;

// The crack-width limit is the fillet working length of the simplification
// settings (2.5 when loaded), which the fillet removal driver sets to its
// size argument for its run.
double st_CrackWidthLimit()
{
    return sp_GetFilletWorkingLength();
}

// One side of a crack. Edges and faces are held by id and found again
// before use: an earlier crack may have merged them away.
struct CrackHalf {
    // The two UV curve handles are only good while st_UvcStillOn confirms them against the edge id
    // of the same half.
    AX_ELEMENT* pzCrackUvc = nullptr;
    AX_ELEMENT* pzOuterUvc = nullptr;
    int32_t iCrackEdge = -1;
    int32_t iOuterEdge = -1;
    // Edge of the neighbour face that meets the outer edge at the crack's mouth; it is merged with
    // its counterpart once the crack edges are one.
    int32_t iRelatedEdge = -1;
    int32_t iFace = -1;  // -1: no neighbour face
    int32_t bNewMid = 0;
};

struct CrackData {
    // Half 0 holds u1 with u0, half 1 holds u2 with u3; the index is also what
    // st_CheckPriorityOfCrack returns as the half to keep.
    CrackHalf a[2];
};

struct Collection {
    int nFound = 0;
    // Limit on nFound, set to a quarter of the edge count because a crack takes four edges.
    int nCapacity = 0;
    double dAngle = 0.0;
    // 0 wants exactly one mid face among the two neighbours, any other value wants both.
    int iMode = 0;
    std::vector<CrackData> vCrack;
};

// Travels through the face visit as an integer holding its address, so the object must outlive the
// visit.
struct PassData {
    double adTol[3] = {0.0, 0.0, 0.0};
    double dMerge = 0.0;
    double dAngle = 0.0;
};

int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t i = -1;
    if (pz == nullptr || ax_getidx(pz, &i) != 0)
        return -1;
    return i;
}

// A miss is an ordinary answer here, since edges vanish through merging, hence erClear before
// returning null. A negative id, as st_Id gives for a null element, is refused without a search.
AX_ELEMENT* st_Find(_AX_BODY* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (iId < 0 || ax_SearchElementByIdInBody(pzBody, cType, iId, &pz) != 0) {
        erClear();
        return nullptr;
    }
    return pz;
}

AX_ELEMENT* st_UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pz) != 0)
        return nullptr;
    return pz;
}

AX_ELEMENT* st_UvcFace(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcFace(pzUvc, &pz) != 0)
        return nullptr;
    return pz;
}

// The UV curve is still one of the uses of the edge with that id (so the
// handle is still live).
bool st_UvcStillOn(_AX_BODY* pzBody, AX_ELEMENT* pzUvc, int32_t iEdge)
{
    AX_ELEMENT* const pzEdge = st_Find(pzBody, AX_TYPE_EDGE, iEdge);
    if (pzEdge == nullptr)
        return false;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &apz);
    bool bOn = false;
    // The handle is only compared, not followed, so a stale one does no harm. The edge is found by
    // id first, and its current uses decide.
    for (int i = 0; iRc == 0 && apz != nullptr && i < n; ++i)
        bOn = bOn || apz[i] == pzUvc;
    void* pv = apz;
    ax_free(&pv);
    return bOn;
}

// Normal of the face at a vertex: the gap query supplies the UV position of the vertex on the
// surface, and the surface is then evaluated there. Without a face there is nothing to evaluate,
// which counts as an error.
int st_CalculateFaceNormalVector(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double adNormal[3])
{
    static const char* const acName = "st_CalculateFaceNormalVector";
    if (pzFace == nullptr)
        return ax_Fail(acName, 13, "Internal error");
    double adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, nullptr, adUv) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    double adPoint[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, nullptr, nullptr, adNormal) != 0)
        return ax_Fail(acName, 21, "gm_GetVectorsOnSrf");
    return 0;
}

// The four UV curves u0..u3 of a candidate, with the points and vertices
// that differ between a face's loop and a temporary loop.
struct Candidate {
    AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
    AX_ELEMENT* pzTipUvc = nullptr;  // acute test at its next connection
    AX_ELEMENT* pzFace = nullptr;    // the face whose normals are compared
    // The two ends of the mouth, opposite the tip; their distance is the crack's width.
    double adMouth[2][3] = {};
    AX_ELEMENT* apzMouthVertex[2] = {nullptr, nullptr};  // null: from the outer UV curve
    // Vertices at the mouth where the normals of pzFace are taken, one on each side of the crack.
    AX_ELEMENT* apzNormalVertex[2] = {nullptr, nullptr};
};

// The crack test; 0 also for a candidate that is no crack, -1 for a full
// array.
int st_TestCandidate(const double adTol[3], const Candidate& c, Collection* pzColl, bool bFaceCase)
{
    static const char* const acName = "st_GetCrackDataFrom4Uvc";
    AX_ELEMENT* apzReal[4] = {};
    // For each of the four curves, find another use of its edge that lies on a face. A curve that
    // comes back as itself has no such use.
    for (int i = 0; i < 4; ++i) {
        if (st_GetNextRealUvcInEdge(c.apzUvc[i], &apzReal[i]) != 0)
            return ax_Fail(acName, 11, "st_GetNextRealUvcInEdge");
    }
    // The crack edges belong to this face alone, the outer ones have a
    // neighbour. On a temporary loop u1 and u2 are face uses already.
    if (bFaceCase && (apzReal[1] != c.apzUvc[1] || apzReal[2] != c.apzUvc[2]))
        return 0;
    if (apzReal[0] == c.apzUvc[0] || apzReal[3] == c.apzUvc[3])
        return 0;
    // The faces across u0 and u3 are the crack's neighbours, and become iFace of the two halves.
    AX_ELEMENT* apzNb[2] = {st_UvcFace(apzReal[0]), st_UvcFace(apzReal[3])};
    if (apzNb[0] == nullptr || apzNb[1] == nullptr)
        return 0;
    int abMid[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (sp_IsFilletNewMidFace(apzNb[i], &abMid[i]) != 0)
            return ax_Fail(acName, 12, "sp_IsFilletNewMidFace");
    // With flags 1 and 0 the sum is 1, which passes in mode 0 and fails otherwise; with 1 and 1
    // the sum is 2 and the outcome is reversed. No mid face at all fails in both modes.
    if (pzColl->iMode == 0 ? abMid[0] + abMid[1] != 1 : abMid[0] + abMid[1] != 2)
        return 0;
    int bAcute = 0;
    if (ck_CheckEdgesAcuteConnection(c.pzTipUvc, 2, pzColl->dAngle, &bAcute) != 0)
        return ax_Fail(acName, 13, "ck_CheckEdgesAcuteConnection");
    if (bAcute == 0)
        return 0;
    const double adD[3] = {c.adMouth[0][0] - c.adMouth[1][0], c.adMouth[0][1] - c.adMouth[1][1],
                           c.adMouth[0][2] - c.adMouth[1][2]};
    // A mouth exactly as wide as the limit still counts as a crack.
    if (std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]) > st_CrackWidthLimit())
        return 0;
    double aadN[2][3];
    for (int i = 0; i < 2; ++i)
        if (st_CalculateFaceNormalVector(adTol, c.apzNormalVertex[i], c.pzFace, aadN[i]) != 0)
            return ax_Fail(acName, 21, "st_CalculateFaceNormalVector");
    const double dDeg = hxVecAng(adTol[1], aadN[0], aadN[1]) * 180.0 / ST_PI;
    // The normals on both sides must be nearly parallel or nearly opposite. With dAngle 10, angles
    // of 5 and 175 degrees pass while 10, 90 and 170 do not. Written as a negation, the test also
    // drops an angle that is not a number.
    if (!(dDeg < pzColl->dAngle || dDeg > 180.0 - pzColl->dAngle))
        return 0;
    // Reached only by a candidate that passed every test, so an ordinary non-crack is not reported
    // when the array is full.
    if (pzColl->nFound >= pzColl->nCapacity)
        return ax_Fail(acName, -1, "internal error");
    CrackData zCrack;
    // The record is filled completely before it is appended; a failure on the way leaves the
    // collection as it was.
    for (int h = 0; h < 2; ++h) {
        CrackHalf& z = zCrack.a[h];
        z.pzCrackUvc = c.apzUvc[h == 0 ? 1 : 2];
        z.pzOuterUvc = c.apzUvc[h == 0 ? 0 : 3];
        z.iCrackEdge = st_Id(st_UvcEdge(z.pzCrackUvc));
        z.iOuterEdge = st_Id(st_UvcEdge(z.pzOuterUvc));
        AX_ELEMENT* pzRelated = nullptr;
        // A null mouth vertex makes the callee take it from the outer curve itself, which is what
        // the face case relies on.
        if (st_GetRelatedEdgeInPairEdge(z.pzOuterUvc, h, c.apzMouthVertex[h], &pzRelated) != 0)
            return ax_Fail(acName, 31, "st_GetRelatedEdgeInPairEdge");
        z.iRelatedEdge = st_Id(pzRelated);
        z.iFace = st_Id(apzNb[h]);
        z.bNewMid = abMid[h];
    }
    pzColl->vCrack.push_back(zCrack);
    ++pzColl->nFound;
    return 0;
}

// Keeps the walk from reporting one crack twice: after a hit on u1 the next step stands on u2,
// which belongs to the crack just stored. Only the latest crack is compared.
bool st_InLastCrack(const Collection& z, AX_ELEMENT* pzUvc)
{
    if (z.vCrack.empty())
        return false;
    const CrackData& c = z.vCrack.back();
    return pzUvc == c.a[0].pzCrackUvc || pzUvc == c.a[0].pzOuterUvc || pzUvc == c.a[1].pzCrackUvc ||
           pzUvc == c.a[1].pzOuterUvc;
}

AX_ELEMENT* st_Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    return ax_GetUvcNextInLoop(pzUvc, &pz) == 0 ? pz : nullptr;
}

AX_ELEMENT* st_Prev(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    return ax_GetUvcPrevInLoop(pzUvc, &pz) == 0 ? pz : nullptr;
}

// Treats pzUvc as u1, with the tip at its end, and gathers u0, u2 and u3 from the same loop. Each
// curve of the loop gets its turn as u1.
int st_CollectCrackDataOfUvc(const double adTol[3], AX_ELEMENT* pzUvc, Collection* pzColl)
{
    if (st_InLastCrack(*pzColl, pzUvc))
        return 0;
    Candidate c;
    c.apzUvc[1] = pzUvc;
    c.apzUvc[0] = st_Prev(pzUvc);
    c.apzUvc[2] = st_Next(pzUvc);
    c.apzUvc[3] = c.apzUvc[2] ? st_Next(c.apzUvc[2]) : nullptr;
    if (c.apzUvc[0] == nullptr || c.apzUvc[2] == nullptr || c.apzUvc[3] == nullptr)
        return ax_Fail("st_CollectCrackDataOfUvc", 11, "ax_GetUvcNextInLoop");
    // Loops of fewer than four curves repeat one of them. With one curve u0 equals u1, with two u2
    // equals u0, and with three u3 equals u0.
    if (c.apzUvc[0] == c.apzUvc[1] || c.apzUvc[2] == c.apzUvc[0] || c.apzUvc[3] == c.apzUvc[0])
        return 0;
    c.pzTipUvc = pzUvc;
    c.pzFace = st_UvcFace(pzUvc);
    AX_ELEMENT *pzV0 = nullptr, *pzV3 = nullptr;
    // The mouth lies between the end of u0 and the end of u2, which is also the start of u3. Its
    // width therefore comes from these two end points, and its vertices from u0 and u3.
    if (ax_GetUvcInfoInLoop(c.apzUvc[0], nullptr, nullptr, nullptr, &pzV0, nullptr, c.adMouth[0]) != 0 ||
        ax_GetUvcInfoInLoop(c.apzUvc[2], nullptr, nullptr, nullptr, nullptr, nullptr, c.adMouth[1]) != 0 ||
        ax_GetUvcInfoInLoop(c.apzUvc[3], nullptr, nullptr, &pzV3, nullptr, nullptr, nullptr) != 0)
        return ax_Fail("st_CollectCrackDataOfUvc", 12, "ax_GetUvcInfoInLoop");
    c.apzNormalVertex[0] = pzV0;
    c.apzNormalVertex[1] = pzV3;
    return st_TestCandidate(adTol, c, pzColl, true);
}

// Works from two consecutive curves pzC and pzN of the temporary loop, with the tip between them.
// Each is exchanged for the next use of its edge, and those partners become u1 and u2; the outer
// curves are then read from the partners' own loops.
int st_CollectCrackDataOfUvcFromTempLoop(const double adTol[3], AX_ELEMENT* pzC, Collection* pzColl)
{
    static const char* const acName = "st_CollectCrackDataOfUvcFromTempLoop";
    AX_ELEMENT* const pzN = st_Next(pzC);
    AX_ELEMENT *pzP = nullptr, *pzQ = nullptr;
    if (pzN == nullptr || ax_GetUvcNextInEdge(pzC, &pzP) != 0 || ax_GetUvcNextInEdge(pzN, &pzQ) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // A curve whose edge has no second use, or a second side without a face, cannot be part of a
    // crack.
    if (pzP == nullptr || pzP == pzC || pzQ == nullptr || pzQ == pzN || st_UvcFace(pzQ) == nullptr)
        return 0;
    int iDirC = 0, iDirP = 0, iDirN = 0, iDirQ = 0;
    if (ax_getdir(pzC, &iDirC) != 0 || ax_getdir(pzP, &iDirP) != 0 || ax_getdir(pzN, &iDirN) != 0 ||
        ax_getdir(pzQ, &iDirQ) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    Candidate c;
    c.apzUvc[1] = pzP;
    // The outer curve lies beyond the mouth end of the partner. If pzC and its partner run the
    // same way, that end is the partner's start and the previous curve is wanted; if they run
    // against each other it is the partner's end, so the next one is. For u3 the same reasoning
    // applies with the sides exchanged.
    c.apzUvc[0] = iDirC == iDirP ? st_Prev(pzP) : st_Next(pzP);
    c.apzUvc[2] = pzQ;
    c.apzUvc[3] = iDirN == iDirQ ? st_Next(pzQ) : st_Prev(pzQ);
    if (c.apzUvc[0] == nullptr || c.apzUvc[3] == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcNextInLoop");
    if (st_InLastCrack(*pzColl, pzP))
        return 0;
    c.pzTipUvc = pzC;
    c.pzFace = st_UvcFace(pzP);
    AX_ELEMENT *pzStartC = nullptr, *pzEndN = nullptr;
    // In the temporary loop the mouth runs from the start of pzC to the end of pzN, on the far
    // sides of the tip.
    if (ax_GetUvcInfoInLoop(pzC, nullptr, nullptr, &pzStartC, nullptr, c.adMouth[0], nullptr) != 0 ||
        ax_GetUvcInfoInLoop(pzN, nullptr, nullptr, nullptr, &pzEndN, nullptr, c.adMouth[1]) != 0)
        return ax_Fail(acName, 14, "ax_GetUvcInfoInLoop");
    // The mouth vertices are passed explicitly because the partners may run either way, so the end
    // of the outer curve at the mouth cannot be told from the half number alone.
    c.apzMouthVertex[0] = c.apzNormalVertex[0] = pzStartC;
    c.apzMouthVertex[1] = c.apzNormalVertex[1] = pzEndN;
    return st_TestCandidate(adTol, c, pzColl, false);
}

// Collects over the UV curves of the loops; a failing candidate is logged
// and the walk goes on (a full array among them).
int st_CollectOverLoops(const double adTol[3], const std::vector<AX_ELEMENT*>& vpzLoop, int nEdge, double dAngle,
                        int iMode, bool bTemp, Collection* pzColl)
{
    // Integer division: 10 edges give room for 2 cracks, and fewer than 4 edges give none, so the
    // walk is left out.
    pzColl->nCapacity = nEdge / 4;
    pzColl->dAngle = dAngle;
    pzColl->iMode = iMode;
    if (nEdge < 4)
        return 0;
    pzColl->vCrack.reserve(static_cast<size_t>(pzColl->nCapacity));
    for (AX_ELEMENT* pzLoop : vpzLoop) {
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement")) {
            const int iRc = bTemp ? st_CollectCrackDataOfUvcFromTempLoop(adTol, pzUvc, pzColl)
                                  : st_CollectCrackDataOfUvc(adTol, pzUvc, pzColl);
            if (iRc != 0)
                ax_Warn("st_CollectMidFaceCrack", iRc, "st_CollectCrackDataOfUvc");
        }
    }
    return 0;
}

int st_CollectMidFaceCrack(const double adTol[3], double dAngle, AX_ELEMENT* pzFace, int iMode, Collection* pzColl)
{
    static const char* const acName = "st_CollectMidFaceCrack";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
    // Only the edge count is needed; the array is handed on at once with length 0, also when the
    // collection failed.
    st_Take(0, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    return KXU_GUARD_RC(acName, 13, [&] {
        return st_CollectOverLoops(adTol, st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetAllElement"), nEdge, dAngle,
                                   iMode, false, pzColl);
    });
}

// Length of the edge's curve, or -1 when the edge is gone or cannot be measured, which the caller
// can tell from a genuine length of zero.
double st_EdgeLength(_AX_BODY* pzBody, int32_t iEdge)
{
    double d = 0.0;
    AX_ELEMENT* const pz = st_Find(pzBody, AX_TYPE_EDGE, iEdge);
    AX_ELEMENT* pzCurve = nullptr;
    if (pz == nullptr || ax_GetEdgeCurve(pz, &pzCurve) != 0 || pzCurve == nullptr || ax_clcvln(pzCurve, &d) != 0)
        return -1.0;
    return d;
}

// Decides which half's crack edge survives. The neighbour of the other half is the face refitted
// afterwards, so with a single mid face the choice falls on the half opposite it, and the mid face
// is the one that adapts.
int st_CheckPriorityOfCrack(_AX_BODY* pzBody, const CrackData& c, int* piKeep)
{
    static const char* const acName = "st_CheckPriorityOfCrack";
    if (piKeep == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const int32_t b0 = c.a[0].bNewMid, b1 = c.a[1].bNewMid;
    if (b0 && !b1) {
        *piKeep = 1;
        return 0;
    }
    if (!b0 && b1) {
        *piKeep = 0;
        return 0;
    }
    // Collection requires at least one mid face neighbour, so a crack with none was not built by
    // st_TestCandidate.
    if (!b0 && !b1)
        return ax_Fail(acName, 2, "internal error");
    // One UV curve further out on each side.
    AX_ELEMENT* apzBeyond[2] = {nullptr, nullptr};
    // The outer curve is followed only after its edge still lists it; an earlier crack may have
    // removed it. Otherwise the entry stays null and this criterion is dropped below.
    if (st_UvcStillOn(pzBody, c.a[0].pzOuterUvc, c.a[0].iOuterEdge))
        apzBeyond[0] = st_Prev(c.a[0].pzOuterUvc);
    if (st_UvcStillOn(pzBody, c.a[1].pzOuterUvc, c.a[1].iOuterEdge))
        apzBeyond[1] = st_Next(c.a[1].pzOuterUvc);
    int abMid[2] = {0, 0};
    bool bBoth = true;
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzReal = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (apzBeyond[i] != nullptr && st_GetNextRealUvcInEdge(apzBeyond[i], &pzReal) != 0)
            return ax_Fail(acName, 11 + 10 * i, "st_GetNextRealUvcInEdge");
        if (pzReal != nullptr && pzReal != apzBeyond[i])
            pzFace = st_UvcFace(pzReal);
        // Without a face beyond on either side the comparison is meaningless, so bBoth blocks it
        // and the lengths decide.
        if (pzFace == nullptr) {
            bBoth = false;
            continue;
        }
        if (sp_IsFilletNewMidFace(pzFace, &abMid[i]) != 0)
            return ax_Fail(acName, 12 + 10 * i, "sp_IsFilletNewMidFace");
    }
    // Both neighbours are mid faces here, so the faces one step further out break the tie: the
    // half with a mid face beyond it gives way.
    if (bBoth && abMid[0] + abMid[1] == 1) {
        *piKeep = abMid[0] ? 1 : 0;
        return 0;
    }
    // Last resort: the half with the longer outer edge is kept. Lengths 2 and 5 keep half 1,
    // lengths 5 and 2 keep half 0, and equal lengths keep half 1.
    const double d0 = st_EdgeLength(pzBody, c.a[0].iOuterEdge), d3 = st_EdgeLength(pzBody, c.a[1].iOuterEdge);
    if (d0 < 0.0 || d3 < 0.0)
        return ax_Fail(acName, 33, "ax_clcvln");
    *piKeep = d0 <= d3 ? 1 : 0;
    return 0;
}

// Closes one crack, with h the half kept and o the half given up. Everything is looked up by id
// before the first merge, while the stored ids still describe the model that was checked.
int st_FitHalfOfCrack(const double adTol[3], double dMerge, _AX_BODY* pzBody, const CrackData& c, int iKeep)
{
    static const char* const acName = "st_FitHalfOfCrack";
    const CrackHalf& h = c.a[iKeep];
    const CrackHalf& o = c.a[1 - iKeep];
    AX_ELEMENT* const pzKeptEdge = st_Find(pzBody, AX_TYPE_EDGE, h.iCrackEdge);
    AX_ELEMENT* pzOtherEdge = st_Find(pzBody, AX_TYPE_EDGE, o.iCrackEdge);
    if (pzKeptEdge == nullptr || pzOtherEdge == nullptr || pzKeptEdge == pzOtherEdge)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    // The related edges and the face may be missing; the steps that need them are then left out
    // and the crack edges are merged all the same.
    AX_ELEMENT* pzA = st_Find(pzBody, AX_TYPE_EDGE, h.iRelatedEdge);
    AX_ELEMENT* pzB = st_Find(pzBody, AX_TYPE_EDGE, o.iRelatedEdge);
    AX_ELEMENT* const pzFace = st_Find(pzBody, AX_TYPE_FACE, o.iFace);
    if (ax_mrgedg(pzKeptEdge, &pzOtherEdge) != 0)
        return ax_Fail(acName, 21, "ax_mrgedg");
    // If both ids lead to the same edge, the neighbours already share it and there is nothing to
    // merge.
    if (pzA != nullptr && pzB != nullptr && pzA != pzB) {
        double dDist = 0.0;
        AX_ELEMENT* pzResult = nullptr;
        // Only positive codes are failures. The -1 for a gap beyond the width limit is accepted:
        // the related edges stay apart, the crack edges stay merged.
        if (st_MergeEdgesWithBreaking(adTol, dMerge, pzA, &pzB, pzFace, &dDist, &pzResult) > 0)
            return ax_Fail(acName, 22, "st_MergeEdgesWithBreaking");
    }
    // The neighbour of the given-up half now borders on an edge with the other half's geometry, so
    // its edge ends are fitted first and then its surface is fitted to the edges.
    if (pzFace != nullptr) {
        if (hl_FitEdgeTermsInFace(pzFace) != 0)
            return ax_Fail(acName, 32, "hl_FitEdgeTermsInFace");
        int bChanged = 0;
        if (hl_FiFaceSurfToEdgesInBatchMode(pzFace, &bChanged) != 0)
            return ax_Fail(acName, 33, "hl_FiFaceSurfToEdgesInBatchMode");
    }
    return 0;
}

// A crack whose edges an earlier one merged away or used is skipped.
int st_CleanMidFaceCrack(const double adTol[3], double dMerge, _AX_BODY* pzBody, const CrackData* pzCrack)
{
    static const char* const acName = "st_CleanMidFaceCrack";
    if (pzCrack == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Both halves are checked before anything changes, so a crack is either attempted with both
    // edges present or left alone with code 0.
    for (const CrackHalf& z : pzCrack->a)
        if (st_Find(pzBody, AX_TYPE_EDGE, z.iCrackEdge) == nullptr || !st_UvcStillOn(pzBody, z.pzCrackUvc, z.iCrackEdge))
            return 0;
    int iKeep = 0;
    if (st_CheckPriorityOfCrack(pzBody, *pzCrack, &iKeep) != 0)
        return ax_Fail(acName, 11, "st_CheckPriorityOfCrack");
    if (st_FitHalfOfCrack(adTol, dMerge, pzBody, *pzCrack, iKeep) != 0)
        return ax_Fail(acName, 12, "st_FitHalfOfCrack");
    return 0;
}

// Mid faces themselves are passed over; cracks are looked for in the faces next to them. One crack
// that fails is only logged, and the remaining ones are still tried.
int st_CleanFace(AX_ELEMENT* pzFace, const PassData& z, int iMode)
{
    static const char* const acName = "st_CleanRelatedMidFaces";
    int bMid = 0;
    if (sp_IsFilletNewMidFace(pzFace, &bMid) != 0)
        return ax_Fail(acName, 1, "sp_IsFilletNewMidFace");
    if (bMid != 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    Collection zColl;
    // Collection finishes before the first merge, so the walk along the loops is not disturbed by
    // edits.
    if (st_CollectMidFaceCrack(z.adTol, z.dAngle, pzFace, iMode, &zColl) != 0)
        return ax_Fail(acName, 11, "st_CollectMidFaceCrack");
    for (const CrackData& c : zColl.vCrack)
        if (const int iRc = st_CleanMidFaceCrack(z.adTol, z.dMerge, pzBody, &c))
            ax_Warn(acName, iRc, "st_CleanMidFaceCrack");
    // Both crack edges belonged to this face, so a merged pair is one edge used twice by it, which
    // is the inner seam removed here. The count is of cracks found, so the step runs even if all
    // of them were skipped.
    if (zColl.nFound > 0) {
        AX_ELEMENT* pz = pzFace;
        int bRemoved = 0;
        if (ax_RemoveInnerSeamInFace(&pz, &bRemoved, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_RemoveInnerSeamInFace");
    }
    return 0;
}

// Visit function for mode 0; lData must be the address of a live PassData.
int st_FitRelatedMidFace2NormalFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return st_CleanFace(pzFace, *reinterpret_cast<const PassData*>(lData), 0);
}

int st_CleanRelatedMidFaces(AX_ELEMENT* pzFace, int64_t lData)
{
    return st_CleanFace(pzFace, *reinterpret_cast<const PassData*>(lData), 1);
}

} // namespace

// Walks the ring of uses of the edge, starting after pzUvc, and stops at the first use with a
// face, passing over uses that have none. If the ring closes without one, the result is pzUvc
// itself with code 0, so callers compare the two handles.
int st_GetNextRealUvcInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzReal)
{
    static const char* const acName = "st_GetNextRealUvcInEdge";
    if (pzUvc == nullptr || ppzReal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzReal = pzUvc;
    AX_ELEMENT* pz = pzUvc;
    // Bounds the walk in case the ring does not lead back to the starting curve.
    for (int iGuard = 0; iGuard < 1000; ++iGuard) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pz, &pzNext) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
        if (pzNext == nullptr || pzNext == pzUvc)
            return 0;
        if (st_UvcFace(pzNext) != nullptr) {
            *ppzReal = pzNext;
            return 0;
        }
        pz = pzNext;
    }
    return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
}

// Crosses from the outer curve to its use in the neighbour face, then steps to the curve adjoining
// it at the mouth vertex and returns that curve's edge. The outer edge must have a neighbour,
// which the crack test has established beforehand.
int st_GetRelatedEdgeInPairEdge(AX_ELEMENT* pzUvc, int iHalf, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_GetRelatedEdgeInPairEdge";
    if (pzUvc == nullptr || ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    if (pzVertex == nullptr) {
        AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
        // The mouth is at the end of u0 for half 0 and at the start of u3 for half 1.
        pzVertex = iHalf == 0 ? pzLast : pzFirst;
    }
    AX_ELEMENT* pzReal = nullptr;
    if (st_GetNextRealUvcInEdge(pzUvc, &pzReal) != 0)
        return ax_Fail(acName, 12, "st_GetNextRealUvcInEdge");
    if (pzReal == pzUvc)
        return ax_Fail(acName, 13, "internal error");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetUvcInfoInLoop(pzReal, nullptr, nullptr, &pzStart, &pzEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcInfoInLoop");
    AX_ELEMENT* pzOther = nullptr;
    // The neighbour's loop may pass the edge in either direction. If the vertex is where its curve
    // starts, the previous curve meets it there; if it is where the curve ends, the next one does.
    if (pzVertex == pzStart) {
        if (ax_GetUvcPrevInLoop(pzReal, &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 22, "ax_GetUvcPrevInLoop");
    } else if (pzVertex == pzEnd) {
        if (ax_GetUvcNextInLoop(pzReal, &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvcNextInLoop");
    } else {
        return ax_Fail(acName, 24, "internal error");
    }
    if (ax_GetUvcEdge(pzOther, ppzEdge) != 0 || *ppzEdge == nullptr)
        return ax_Fail(acName, 31, "ax_GetUvcEdge");
    return 0;
}

// Merges two edges that share a vertex, first breaking the longer one where the shorter one ends.
// Returns 0 on success, a positive code on failure and -1 when the edges are too far apart.
// *pdDist is set before the -1 is returned, and the surviving edge goes to *ppzResult.
int st_MergeEdgesWithBreaking(const double adTol[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT** ppzB,
                              AX_ELEMENT* pzFace, double* pdDist, AX_ELEMENT** ppzResult)
{
    static const char* const acName = "st_MergeEdgesWithBreaking";
    if (adTol == nullptr || pzA == nullptr || ppzB == nullptr || *ppzB == nullptr || pdDist == nullptr ||
        ppzResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzB = *ppzB;
    *ppzResult = nullptr;
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
    if (ax_GetEdgeVertices(pzA, &pzA0, &pzA1) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    if (ax_GetEdgeVertices(pzB, &pzB0, &pzB1) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeVertices");
    // Which end of each edge is the common vertex.
    bool bAStart = true, bBStart = true;
    // The first match wins. If the edges share both vertices, either pairing is valid, and
    // bBothShared makes sure nothing is broken.
    if (pzA0 == pzB0) {
    } else if (pzA0 == pzB1) {
        bBStart = false;
    } else if (pzA1 == pzB0) {
        bAStart = false;
    } else if (pzA1 == pzB1) {
        bAStart = bBStart = false;
    } else {
        return ax_Fail(acName, 13, "at least a vertex should be common here");
    }
    const bool bBothShared = (pzA0 == pzB0 && pzA1 == pzB1) || (pzA0 == pzB1 && pzA1 == pzB0);
    NW_CURVE *pzCA = nullptr, *pzCB = nullptr;
    if (ax_GetEdgeGeometryPtr(pzA, &pzCA) != 0 || pzCA == nullptr)
        return ax_Fail(acName, 14, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeGeometryPtr(pzB, &pzCB) != 0 || pzCB == nullptr)
        return ax_Fail(acName, 15, "ax_GetEdgeGeometryPtr");
    double aadA[2][3], aadB[2][3];
    if (gm_GetNbcTerminals(adTol, pzCA, 0, aadA[0], aadA[1], nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzCB, 0, aadB[0], aadB[1], nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "gm_GetNbcTerminals");
    // N marks the end at the common vertex and F the far end, whichever way the curve runs.
    const double* NA = aadA[bAStart ? 0 : 1];
    const double* FA = aadA[bAStart ? 1 : 0];
    const double* NB = aadB[bBStart ? 0 : 1];
    const double* FB = aadB[bBStart ? 1 : 0];
    auto fnDist = [](const double* p, const double* q) {
        return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
    };
    // The near ends are measured too, as curves meeting at one vertex can still end at slightly
    // different points.
    const double dFar = fnDist(FA, FB);
    *pdDist = std::max(dFar, fnDist(NA, NB));
    if (*pdDist > st_CrackWidthLimit())
        return -1;
    enum { MERGE_WHOLE, BREAK_A, BREAK_B } eKind = MERGE_WHOLE;
    double tA = 0.0, tB = 0.0;
    // Far ends closer than dTol, or a second shared vertex, mean the edges match over their whole
    // length and no break is needed.
    if (!bBothShared && dFar >= dTol) {
        double adFoot[3], dUnused = 0.0;
        if (ax_cvprp0(adTol, adTol[0], pzCB, FA, &tB, adFoot, &dUnused) != 0)
            return ax_Fail(acName, 31, "ax_cvprp0");
        // What is left of B beyond the point nearest to A's far end, measured straight; dA is the
        // same for A. The edge with the larger rest is the longer one.
        const double dB = fnDist(adFoot, FB);
        if (ax_cvprp0(adTol, adTol[0], pzCA, FB, &tA, adFoot, &dUnused) != 0)
            return ax_Fail(acName, 32, "ax_cvprp0");
        const double dA = fnDist(adFoot, FA);
        // With dTol 0.1, rests of dA 0.02 and dB 3 break B at tB, while 0.02 and 0.05 merge whole.
        // On a tie B is the one considered for breaking.
        if (dA <= dB)
            eKind = dB < dTol ? MERGE_WHOLE : BREAK_B;
        else
            eKind = dA >= dTol ? BREAK_A : MERGE_WHOLE;
    }
    // The projections above may fail; only now is anything changed.
    if (*pdDist > dTol && pzFace != nullptr) {
        // The surface of pzFace must reach the edge it is about to receive, so it is extended by
        // the measured distance. A failure in this preparing call is only logged, but a failed
        // extension ends the merge.
        if (ax_stfcpu(pzFace) != 0)
            ax_Warn(acName, 0, "ax_stfcpu");
        NF_SURFACE* pzSurface = nullptr;
        AX_ELEMENT* apzEdge[1] = {pzB};
        const int iRc = sp_ExtendSurfaceOutOfEdges(adTol, adTol[2], pzFace, 1, apzEdge, *pdDist, 1, 1, &pzSurface);
        // The returned surface is freed before the code is examined, so the failure path does not
        // leak it.
        if (pzSurface != nullptr)
            nfFreNbf(&pzSurface);
        if (iRc != 0)
            return ax_Fail(acName, 61, "sp_ExtendSurfaceOutOfEdges");
    }
    if (eKind == MERGE_WHOLE) {
        if (ax_mrgedg(pzA, ppzB) != 0)
            return ax_Fail(acName, 41, "ax_mrgedg");
        *ppzResult = pzA;
        return 0;
    }
    if (eKind == BREAK_A) {
        AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
        if (ax_Break1EdgeTo2(pzA, tA, &pzFirst, &pzSecond) != 0)
            return ax_Fail(acName, 42, "ax_Break1EdgeTo2");
        // Only the piece touching the common vertex is merged with B: the first one if that vertex
        // is A's start, otherwise the second. The other piece stays as an edge of its own, and pzA
        // is not used again after the break.
        AX_ELEMENT* const pzPiece = bAStart ? pzFirst : pzSecond;
        if (pzPiece == nullptr || ax_mrgedg(pzPiece, ppzB) != 0)
            return ax_Fail(acName, 43, "ax_mrgedg");
        *ppzResult = pzPiece;
        return 0;
    }
    // B is the longer edge here. Once it is broken the caller's handle is set to null, and the
    // piece at the common vertex is merged into A, which survives.
    AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
    if (ax_Break1EdgeTo2(pzB, tB, &pzFirst, &pzSecond) != 0)
        return ax_Fail(acName, 51, "ax_Break1EdgeTo2");
    *ppzB = nullptr;
    AX_ELEMENT* pzPiece = bBStart ? pzFirst : pzSecond;
    if (pzPiece == nullptr || ax_mrgedg(pzA, &pzPiece) != 0)
        return ax_Fail(acName, 52, "ax_mrgedg");
    *ppzResult = pzA;
    return 0;
}

// Same collection and repair as for a face, applied to a single loop given by the caller. Here the
// first crack that fails ends the call with code 12, leaving those closed before it as they are.
int sp_CleanMidFaceCrackInTemporaryLoop(AX_ELEMENT* pzLoop, double dTol, double dAngle, int iMode)
{
    static const char* const acName = "sp_CleanMidFaceCrackInTemporaryLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzLoop == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzLoop, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iRc = ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge);
        st_Take(0, apzEdge);
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
        Collection zColl;
        if (st_CollectOverLoops(adTol, {pzLoop}, nEdge, dAngle, iMode, true, &zColl) != 0)
            return ax_Fail(acName, 11, "st_CollectCrackInTemporaryLoop");
        for (const CrackData& c : zColl.vCrack)
            if (st_CleanMidFaceCrack(adTol, dTol, pzBody, &c) != 0)
                return ax_Fail(acName, 12, "st_CleanMidFaceCrack");
        return 0;
    });
}

// Cracks with one mid face neighbour are closed first, those between two mid faces in the second
// pass, and the work edge loops follow. A failure reported by any of these stages ends the call
// before the trimming.
int sp_CleanFilletMidFaceAllInBody(_AX_BODY* pzBody, double dTol, double dAngle)
{
    static const char* const acName = "sp_CleanFilletMidFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Lives on the stack across both visits, which receive its address in lData and run within
        // this scope.
        PassData z;
        if (ax_GetTol(z.adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        z.dMerge = dTol;
        z.dAngle = dAngle;
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const int64_t lData = reinterpret_cast<int64_t>(&z);
        if (ax_DoForAllWithDataByTableCheckPB(pzBodyElm, AX_LIST_BODY_FACE, st_FitRelatedMidFace2NormalFace, 0, lData,
                                              0, 100) != 0)
            return ax_Fail(acName, 21, "st_FitRelatedMidFace2NormalFace");
        if (ax_DoForAllWithDataByTableCheckPB(pzBodyElm, AX_LIST_BODY_FACE, st_CleanRelatedMidFaces, 0, lData, 0,
                                              100) != 0)
            return ax_Fail(acName, 22, "st_CleanRelatedMidFaces");
        if (sp_CleanMidFaceOfWorkEdgeLoopInBody(pzBody, dTol, dAngle) != 0)
            return ax_Fail(acName, 23, "sp_CleanMidFaceOfWorkEdgeLoopInBody");
        // The list is fetched after all merging, so it reflects the body as the earlier stages
        // left it. Its entries are attributes, and the face has to be read from each one.
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_GetAllFilletNewMidFaceInBody(pzBodyElm, &nAttr, &apzAttr);
        const std::vector<AX_ELEMENT*> vpzAttr = st_Take(iRc == 0 ? nAttr : 0, apzAttr);
        if (iRc != 0)
            return ax_Fail(acName, 11, "sp_GetAllFilletNewMidFaceInBody");
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            AX_ELEMENT* pzFace = nullptr;
            // An attribute that yields no face is logged and passed over; the others are still
            // trimmed, and a failed trim does not change the result either.
            if (sp_GetInfoFilletNewMidFace(pzAttr, &pzFace) != 0 || pzFace == nullptr) {
                ax_Warn(acName, 0, "sp_GetInfoFilletNewMidFace");
                continue;
            }
            if (ax_trmsrf(pzFace) != 0)
                ax_Warn(acName, 0, "ax_trmsrf");
        }
        return 0;
    });
}
