/*
 * Closes gaps in a body by building new faces over loops of free edges. Edges are sorted into
 * closed loops, each loop becomes a body group, and the groups are filled from the smallest up;
 * every loop then goes through repeated trials, each working on the edges the one before left
 * open. Loops that stay open can be passed to an installed handler. New faces are nested and
 * cleaned at the end, and some entries also tidy the wire frame, which relies on element numbers
 * noted before the first fill. Trial count, length factor and handler are file-level state shared
 * by all calls.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/ax_CleanAllNewDividedFacesInBody.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesRecursive.h"
#include "vuq_simplify/free_edge_filling/ax_NestNewFacesOnOneSurface.h"
#include "vuq_simplify/free_edge_filling/sp_FillFreeEdgesByOppositeEdgeIntersection.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetConnectedEdgesFromBodyGroup.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/edge_sequence/ax_SearchClosedFreeEdgeLoopFromTempLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyFreeEdgeArray.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace {

// The trial loop counts from 0 up to and including this number, so 5 allows at most six trials,
// the sixth being the one run with the last-trial flag.
const int ST_DEFAULT_TRIALS = 5;
// Multiplied by a tolerance to decide when two trials count as having made no progress: a
// tolerance of 0.01 gives a threshold of 0.05.
const double ST_DEFAULT_LENGTH_FACTOR = 5.0;
const int ST_TOL_SHORT_CURVE = 5;
const int ST_CLOSED_ONLY = 1;
const int ST_GROUP_PROGRESS = 45;
const int ST_PROGRESS_INTERRUPTED = 99;
// Limit on the distinct edge sets one top-level group may visit in its recursion; the 1001st set
// ends that branch.
const size_t ST_MAX_VISITED = 1000;
// Any negative limit makes an open group be searched for a closed loop inside it; zero or more
// makes an open group be skipped.
const int ST_NO_LIMIT = -1;
// Has to stay negative, because the trial loop treats positive results as failures before it
// compares with this value.
const int ST_TIMED_OUT = AX_FFE_TIME_OUT;
const int ST_MODE_BORDER = 1;
const double ST_PRIOR_FACE_ANGLE = 45.0;
const double ST_RAD_TO_DEG = 57.29577951308232;
const int ST_TYPE_PLANE = 1;
const char* const ST_MAX_TIME_KEY = "QRV_FILL_FREE_EDGE_MAX_TIME";

// A change here acts on later fills; ax_FillFreeEdgesRecursiveTop reads the trial count and the
// length factor once, before its first trial.
int s_nTrial = ST_DEFAULT_TRIALS;
double s_dLengthFactor = ST_DEFAULT_LENGTH_FACTOR;
AX_REMAINING_FREE_EDGES_HANDLER s_pfHandler = nullptr;
// One level of backup: installing a second handler overwrites what the first installation saved.
AX_REMAINING_FREE_EDGES_HANDLER s_pfSavedHandler = nullptr;

// Healing changes two things below: trials run without the default time limit, and edges left
// after the last trial no longer make the result negative.
bool st_IsHealing()
{
    return ax_IsCallingProcessHealing(ax_GetModel()) != 0;
}

// Gives 0 for a null handle or an unreadable number, so callers can store the result without an
// error path of their own.
int32_t st_IdOf(const AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// An array from ax_calloc with a copy of the edges (null for none).
AX_ELEMENT** st_CopyEdges(const std::vector<AX_ELEMENT*>& v)
{
    // Null also comes back when the allocation fails, so a caller has to check whether it passed
    // any edges to tell the two cases apart.
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return nullptr;
    std::memcpy(pv, v.data(), v.size() * sizeof(AX_ELEMENT*));
    return static_cast<AX_ELEMENT**>(pv);
}

// The edges of the ids that still name an edge of the body.
std::vector<AX_ELEMENT*> st_Surviving(_AX_BODY* pzBody, const std::vector<int32_t>& vId)
{
    // Works from numbers because a fill may delete edges, and a handle kept across it could point
    // to a deleted element. The input order is kept.
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : vId) {
        AX_ELEMENT* pz = nullptr;
        // An edge that is gone is an expected outcome here, so the error left by the failed search
        // is cleared instead of reported.
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pz) == 0 && pz != nullptr)
            v.push_back(pz);
        else
            erClear();
    }
    return v;
}

// Whether the edges can be filled at all: each given once, none a null
// handle and none already bounding two faces (such an edge is no gap, and
// filling it would take a face's boundary away). 0, or a failure pushed
// under the entry's name; nothing is changed either way.
int st_CheckGapEdges(const char* acName, int nEdge, AX_ELEMENT* const* apzEdge)
{
    // Detects repeated handles; the position of the repeat does not matter.
    std::set<AX_ELEMENT*> zSeen;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* const pzEdge = apzEdge[i];
        if (pzEdge == nullptr)
            return ax_Fail(acName, AX_FFE_RC_NOT_A_GAP, "NULL pointer");
        if (!zSeen.insert(pzEdge).second)
            return ax_Fail(acName, AX_FFE_RC_NOT_A_GAP, "an edge is given twice");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
            return ax_Fail(acName, AX_FFE_RC_NOT_A_GAP, "ax_GetEdgeAllFace");
        // An edge with one face or with none passes; from two faces on it is refused.
        if (nFace > 1)
            return ax_Fail(acName, AX_FFE_RC_NOT_A_GAP, "the edge is not a free edge");
    }
    return 0;
}

// Remaining edges on their way out: a block from ax_calloc and its count.
struct StEdges {
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    // Passes ownership of the block to the caller, who must free it. With a null ppz the block
    // stays with z, and the count can still be given out.
    void HandOut(int* pn, AX_ELEMENT*** ppz)
    {
        if (pn != nullptr)
            *pn = n;
        if (ppz != nullptr)
            *ppz = z.Detach();
    }
};

// The loops of the edges by topology (closed only): -1 when they cannot
// be classified.
struct StLoops {
    int n = 0;
    KutAxBlock<int> zSize;
    AX_ELEMENT*** aapz = nullptr;
    // Classification allocates one array per loop plus the outer array of pointers, so the inner
    // ones have to be freed first, while aapz can still be read.
    ~StLoops()
    {
        for (int i = 0; i < n && aapz != nullptr; ++i) {
            void* pv = aapz[i];
            ax_free(&pv);
        }
        void* pv = aapz;
        ax_free(&pv);
    }
    // Meant for one call per object: a second call would overwrite aapz and lose the arrays of the
    // first.
    int Classify(int nEdge, AX_ELEMENT** apzEdge)
    {
        return ax_ClassifyEdgesIntoEdgeLoops(nEdge, apzEdge, ST_CLOSED_ONLY, &n, zSize.Out(), &aapz);
    }
};

// The time limit of a trial: none in healing, else the fill-hole setting;
// the environment key replaces either, read afresh each time.
double st_TrialTimeLimit()
{
    double dLimit = st_IsHealing() ? -1.0 : static_cast<double>(sp_GetFillFreeEdgeMaxTime());
    if (const char* acValue = std::getenv(ST_MAX_TIME_KEY)) {
        KxuAutoRestoreLocale zLocale;
        dLimit = static_cast<double>(mog_atoi(acValue));
    }
    return dLimit;
}

// The face multi-face filling should start from: the installed function's
// answer, else the plane face whose normal stands most steeply (above 45
// degrees) against the normals of the other faces around the loop.
int st_GetPriorFace(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace)
{
    // A failure in here costs the caller just the hint: the first trial logs it and goes on
    // without a prior face.
    return KXU_GUARD_RC("st_GetPriorFace", 99, [&]() -> int {
        AX_CHECK(ppzFace != nullptr);
        *ppzFace = nullptr;
        // The installed function decides only when it succeeds and names a face; otherwise the
        // choice by normals below is made.
        if (SP_PRIOR_FACE_FUNCTION pf = sp_GetFunctionToGetPriorFace()) {
            AX_ELEMENT* pzFace = nullptr;
            if (pf(pzLoop, &pzFace) == 0 && pzFace != nullptr) {
                *ppzFace = pzFace;
                return 0;
            }
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // One entry for each uvc of the loop, so a face that borders the loop with several edges
        // appears several times. The two normals are taken at the two end vertices of the uvc.
        struct Entry {
            AX_ELEMENT* pzFace;
            bool bPlane;
            double aadNormal[2][3];
        };
        std::vector<Entry> vEntry;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (int i = 0; i < nUvc; ++i) {
            Entry e{nullptr, false, {{0, 0, 0}, {0, 0, 0}}};
            const int iRc = ax_GetRelatedFaceFromWorkUvc(zUvc[static_cast<size_t>(i)], &e.pzFace, nullptr);
            if (iRc > 0)
                AX_RAISE("ax_GetRelatedFaceFromWorkUvc");
            // A uvc without a related face is no failure. Its entry keeps a null face, which both
            // loops of the comparison skip.
            if (iRc < 0 || e.pzFace == nullptr) {
                erClear();
                e.pzFace = nullptr;
                vEntry.push_back(e);
                continue;
            }
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(e.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            int iType = 0;
            if (ac_GetNbfType(pzSurface, &iType) != 0)
                AX_RAISE("ac_GetNbfType");
            e.bPlane = iType == ST_TYPE_PLANE;
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            if (ax_GetUvcInfoInLoop(zUvc[static_cast<size_t>(i)], nullptr, nullptr, &apzVertex[0], &apzVertex[1], nullptr,
                                    nullptr) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            // The normal of a curved face changes along the edge, so both ends are sampled. The
            // gap found on the way is not used; the call is made for the parameters of the vertex
            // on the surface.
            for (int k = 0; k < 2; ++k) {
                double dGap = 0.0;
                double adUv[2] = {0.0, 0.0};
                if (ax_GetVertexSurfGap2(apzVertex[k], e.pzFace, &dGap, adUv) != 0)
                    AX_RAISE("ax_GetVertexSurfGap2");
                if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, e.aadNormal[k]) != 0)
                    AX_RAISE("gm_GetVectorsOnSrf");
            }
            vEntry.push_back(e);
        }
        double dBest = -1.0;
        AX_ELEMENT* pzBest = nullptr;
        for (size_t i = 0; i < vEntry.size(); ++i) {
            if (vEntry[i].pzFace == nullptr || !vEntry[i].bPlane)
                continue;
            // Holds the smallest angle to any other face, so one nearly parallel neighbour is
            // enough to spoil a candidate. Neighbours at 80 and 130 degrees give 80 and 50, hence
            // 50, which passes the 45 degree limit. A plane with no other face around it keeps 90.
            double d = 90.0;
            for (size_t j = 0; j < vEntry.size(); ++j) {
                // Other entries of the candidate's own face would give an angle of 0 and rule it
                // out at once.
                if (j == i || vEntry[j].pzFace == nullptr || vEntry[j].pzFace == vEntry[i].pzFace)
                    continue;
                for (int k = 0; k < 2; ++k) {
                    double dRad = 0.0;
                    // The candidate is a plane, so its first normal stands for the whole face,
                    // while the other face is compared at both of its sampled points.
                    if (hxVecRad(adTol[1], vEntry[i].aadNormal[0], vEntry[j].aadNormal[k], &dRad) != 0)
                        AX_RAISE("hxVecRad");
                    double dDeg = dRad * ST_RAD_TO_DEG;
                    // The direction a normal points in is irrelevant here, so angles are folded
                    // into 0 to 90: 130 becomes 50.
                    if (dDeg > 90.0)
                        dDeg = 180.0 - dDeg;
                    d = std::min(d, dDeg);
                }
            }
            // On equal angles the face met first along the loop is kept.
            if (d > dBest) {
                dBest = d;
                pzBest = vEntry[i].pzFace;
            }
        }
        // An angle of exactly 45 is not enough; then the result stays null and the filler gets no
        // preferred face.
        if (pzBest != nullptr && dBest > ST_PRIOR_FACE_ANGLE)
            *ppzFace = pzBest;
        return 0;
    });
}

// One trial on one loop: 0 filled, -1 not (remaining edges handed out),
// -100 time out, 14 the filler failed, 11 and 13 the temporary loop.
int st_FillFreeEdgesRecursiveOneTrial(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iTrial, int bLast,
                                      int bClean, int iMode, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    const char* const acName = "st_FillFreeEdgesRecursiveOneTrial";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        *pnRemain = 0;
        *ppzRemain = nullptr;
        // The shape-check switch of the fill-hole settings.
        const int bFirst = sp_GetFillHole() != 0 && iTrial <= 1 ? 1 : 0;
        // The clock starts anew for each trial, so a fill of several trials can take several times
        // the limit.
        FillTimeLimit zLimit;
        zLimit.Start(st_TrialTimeLimit());

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        // Numbers are noted before anything changes, because after the filler has run the handles
        // in apzEdge may no longer be valid.
        std::vector<int32_t> vId;
        for (int i = 0; i < nEdge; ++i)
            vId.push_back(st_IdOf(apzEdge[i]));
        // The input, or what is left of it, when the trial fills nothing.
        auto InputRemains = [&](int iResult) -> int {
            const std::vector<AX_ELEMENT*> v = st_Surviving(pzBody, vId);
            *ppzRemain = st_CopyEdges(v);
            // A null copy is an allocation failure only if some edges survived; with none left,
            // null and a count of 0 are the proper answer.
            if (!v.empty() && *ppzRemain == nullptr)
                return ax_Fail(acName, AX_FFE_RC_ALLOC, "ax_calloc");
            *pnRemain = static_cast<int>(v.size());
            return iResult;
        };

        // This loop exists to test whether the edges close and to look for a prior face. It is
        // deleted again before the filler starts.
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, apzEdge, &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_CreateTemporaryLoop");
        if (bOpen != 0) {
            StLoops zLoops;
            // Edges that do not close as given are accepted only if they classify into exactly one
            // closed loop that uses them all. Five edges of which four form a loop fail the size
            // test and are handed back.
            if (zLoops.Classify(nEdge, apzEdge) != 0 || zLoops.n != 1 || zLoops.zSize[0] != nEdge) {
                erClear();
                if (ax_dellop(1, pzLoop) != 0)
                    ax_Warn(acName, 0, "ax_dellop");
                // Edges that form no single loop are not filled, and say so.
                return InputRemains(-1);
            }
            // Puts the edges into loop order in place. On the first trial this is the array given
            // to ax_FillFreeEdgesRecursiveTop, so its caller sees the new order.
            std::copy(zLoops.aapz[0], zLoops.aapz[0] + nEdge, apzEdge);
        }
        AX_ELEMENT* pzPrior = nullptr;
        // Only the first trial looks for a prior face; later trials pass null to the filler.
        if (iTrial == 0 && st_GetPriorFace(pzLoop, &pzPrior) != 0) {
            ax_Warn(acName, 0, "st_GetPriorFace");
            pzPrior = nullptr;
        }
        // Ends the trial on failure, unlike the deletion above, because the filler is about to
        // work on these same edges.
        if (ax_dellop(1, pzLoop) != 0)
            return ax_Fail(acName, 13, "ax_dellop");

        int nLeft = 0;
        KutAxBlock<AX_ELEMENT*> zLeft;
        const int iRc = ax_FillFreeEdgesRecursive(adTol, nEdge, apzEdge, 0, nEdge, 0, nullptr, bLast, bClean, iMode, 1,
                                                  pzPrior, bFirst, &zLimit, &nLeft, zLeft.Out());
        // The clock matters only when the filler did not succeed; a fill that finishes late with 0
        // is taken as a normal result.
        if (iRc != 0 && zLimit.IsExpired()) {
            ax_Warn(acName, iRc, "TimeOut");
            // After a time out the filler's own list of open edges is preferred. If it gave none,
            // the input edges that still exist are handed back, so the caller does not mistake the
            // stop for a complete fill.
            if (nLeft > 0) {
                *pnRemain = nLeft;
                *ppzRemain = zLeft.Detach();
                return ST_TIMED_OUT;
            }
            return InputRemains(ST_TIMED_OUT);
        }
        if (iRc > 0)
            return ax_Fail(acName, 14, "ax_FillFreeEdgesRecursive");
        *pnRemain = nLeft;
        *ppzRemain = zLeft.Detach();
        // A result of 0 may still come with edges left; the trial loop looks at the count as well
        // as the code.
        return iRc < 0 ? -1 : 0;
    });
}

// The remaining-edge handler on the edges, in the user's locale.
int st_CallHandler(const char* acName, int nEdge, AX_ELEMENT** apzEdge)
{
    AX_REMAINING_FREE_EDGES_HANDLER pf = s_pfHandler;
    // Without a handler the open edges count as dealt with, so a group is not reported as failed
    // on their account.
    if (pf == nullptr)
        return 0;
    // The handler is foreign code, so anything it throws is turned into a failure code here and
    // does not travel up through the fill.
    try {
        KxuTempRollbackLocale zUser;
        if (pf(nEdge, apzEdge) != 0)
            return ax_Fail(acName, 23, "callback function");
    } catch (...) {
        return ax_Fail(acName, 24, "unknown exception");
    }
    return 0;
}

// Deletes the groups it holds on every way out.
struct StGroups {
    // Null entries are passed over, so setting an entry to null is how a caller keeps that group
    // in the body.
    std::vector<AX_ELEMENT*> v;
    ~StGroups()
    {
        for (AX_ELEMENT*& pz : v)
            if (pz != nullptr && ax_delatr(&pz) != 0)
                ax_Warn("st_FillFreeEdgeOfBodyGrp", 0, "ax_delatr");
    }
};

using StVisited = std::set<std::vector<int32_t>>;

// The body's shells gain faces: an open/closed state stored before (by a
// stitch along the way, say) is stale afterwards, so it goes back to
// unknown on every way out and the next query computes it.
struct StShellStatesStale {
    _AX_BODY* pzBody = nullptr;
    ~StShellStatesStale()
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zShell;
        // A destructor has no result to return, so when the shells cannot be listed their states
        // are left as they are.
        if (pzBody == nullptr ||
            ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_SHELL, &n, zShell.Out()) != 0)
            return;
        for (int i = 0; i < n; ++i)
            if (ax_SetShellOpenClose(zShell[static_cast<size_t>(i)], -1) != 0)
                ax_Warn("ax_FillFreeEdgesWithoutCleaningWF3", 0, "ax_SetShellOpenClose");
    }
};

// Fills the loop of one group, then calls itself on the subgroups split off from it. Besides a
// completed fill, 0 also covers groups with nothing to fill; a negative result means an edge set
// was met again or the visit limit was passed.
int st_FillFreeEdgeOfBodyGrp(const double adTol[3], AX_ELEMENT* pzGroup, int bClean, int iMode, int bStrict,
                             int iLimit, StVisited* pzVisited)
{
    const char* const acName = "st_FillFreeEdgeOfBodyGrp";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        int nSub = 0;
        KutAxBlock<AX_ELEMENT*> zSub;
        if (ax_GetConnectedEdgesFromBodyGroup2(pzGroup, iLimit, &nEdge, zEdge.Out(), &nSub, zSub.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetConnectedEdgesFromBodyGroup2");
        // Taken over at once, before the next possible return, so that the subgroups are deleted
        // whichever way the method ends.
        StGroups zSubGroups;
        for (int i = 0; i < nSub && zSub.Get() != nullptr; ++i)
            zSubGroups.v.push_back(zSub[static_cast<size_t>(i)]);

        std::vector<int32_t> vKey;
        for (int i = 0; i < nEdge; ++i)
            vKey.push_back(st_IdOf(zEdge[static_cast<size_t>(i)]));
        // Sorting makes the key independent of the order of the edges: 12, 7, 9 and 9, 12, 7 both
        // become 7, 9, 12.
        std::sort(vKey.begin(), vKey.end());
        // A set already visited would be split and filled the same way again without end. The
        // insertion comes first, so the size test already counts the current set.
        if (!pzVisited->insert(vKey).second || pzVisited->size() > ST_MAX_VISITED) {
            ax_ErrorPushHere(acName, 0, "too many recursive call");
            return -1;
        }
        bool bAnyUvc = false;
        for (int i = 0; i < nEdge && !bAnyUvc; ++i) {
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(zEdge[static_cast<size_t>(i)], &nUvc) != 0)
                return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
            bAnyUvc = nUvc > 0;
        }
        // When no edge has a uvc the group counts as done, and its subgroups are deleted without
        // being filled.
        if (!bAnyUvc)
            return 0;

        bool bFill = true;
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, zEdge.Get(), &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 21, "ax_CreateTemporaryLoop");
        // With a limit given, an open group is passed over, but its subgroups are still worked on
        // below.
        if (bOpen != 0 && iLimit >= 0) {
            if (ax_dellop(1, pzLoop) != 0)
                ax_Warn(acName, 0, "ax_dellop");
            bFill = false;
        } else if (bOpen != 0) {
            // Without a limit, a closed loop is looked for within the open chain. Only that loop
            // is filled; finding none ends the group with 0, before its subgroups are reached.
            int bFound = 0;
            int nFound = 0;
            KutAxBlock<AX_ELEMENT*> zFound;
            const int iRc = ax_SearchClosedFreeEdgeLoopFromTempLoop(pzLoop, &bFound, &nFound, zFound.Out());
            if (ax_dellop(1, pzLoop) != 0)
                ax_Warn(acName, 0, "ax_dellop");
            if (iRc != 0)
                return ax_Fail(acName, 22, "ax_SearchClosedFreeEdgeLoopFromTempLoop");
            if (bFound == 0 || nFound < 1)
                return 0;
            // The found edges are made into a loop once more to confirm that they really close; if
            // not, the group ends as one with nothing to fill.
            pzLoop = nullptr;
            if (ax_CreateTemporaryLoop(nFound, zFound.Get(), &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
                return ax_Fail(acName, 21, "ax_CreateTemporaryLoop");
            if (bOpen != 0) {
                if (ax_dellop(1, pzLoop) != 0)
                    ax_Warn(acName, 0, "ax_dellop");
                return 0;
            }
            // From here on the found loop replaces the edges of the group; count and block have to
            // change together.
            nEdge = nFound;
            zEdge.Reset();
            *zEdge.Out() = zFound.Detach();
        }
        if (bFill) {
            // The loop has served its purpose as a test, and each trial builds its own from the
            // same edges, so it must be gone before the fill.
            if (ax_dellop(1, pzLoop) != 0)
                return ax_Fail(acName, 23, "ax_dellop");
            StEdges zLeft;
            int iRc = 0;
            // This mode fills the edges exactly as collected; the other modes try to simplify them
            // first.
            if (iMode == ST_MODE_BORDER) {
                iRc = ax_FillFreeEdgesRecursiveTop(adTol, nEdge, zEdge.Get(), bClean, iMode, &zLeft.n, zLeft.z.Out());
                if (iRc > 0)
                    return ax_Fail(acName, 21, "ax_FillFreeEdgesRecursiveTop");
            } else {
                int nSimple = 0;
                KutAxBlock<AX_ELEMENT*> zSimple;
                // Simplifying is optional: if it fails or returns no edges, the fill runs on the
                // original ones after a warning.
                if (ax_SimplifyFreeEdgeArray2(adTol, nEdge, zEdge.Get(), 1, 1, sp_GetFillHole(), &nSimple,
                                              zSimple.Out()) != 0 ||
                    nSimple < 1) {
                    ax_Warn(acName, 0, "ax_SimplifyFreeEdgeArray2");
                    iRc = ax_FillFreeEdgesRecursiveTop(adTol, nEdge, zEdge.Get(), bClean, iMode, &zLeft.n,
                                                       zLeft.z.Out());
                    if (iRc > 0)
                        return ax_Fail(acName, 21, "ax_FillFreeEdgesRecursiveTop");
                } else {
                    iRc = ax_FillFreeEdgesRecursiveTop(adTol, nSimple, zSimple.Get(), bClean, iMode, &zLeft.n,
                                                       zLeft.z.Out());
                    if (iRc > 0)
                        return ax_Fail(acName, 22, "ax_FillFreeEdgesRecursiveTop");
                }
            }
            // Open edges go to the handler only with a negative result, and a handler failure
            // fails the group even when bStrict is 0. A result of 0 with edges left, as a negative
            // iMode can give, is accepted unless bStrict is set. The handler gets the array for
            // the length of the call; zLeft still owns it.
            if (iRc < 0 && zLeft.n > 0) {
                const int iHandler = st_CallHandler(acName, zLeft.n, zLeft.z.Get());
                if (iHandler != 0)
                    return iHandler;
            } else if (iRc < 0) {
                if (ax_GetDebugLevel() > 5)
                    ax_Warn(acName, 0, "Mistake in error handling?");
            } else if (bStrict != 0 && zLeft.n > 0) {
                return static_cast<int>(AX_FFE_STRICT_STOP);
            }
        }
        // Subgroups follow their parent and share its set of visited keys, so the limit covers the
        // whole tree. Unless bStrict is set, a failed subgroup is logged and the next one is
        // tried.
        for (AX_ELEMENT* pzSub : zSubGroups.v) {
            if (st_FillFreeEdgeOfBodyGrp(adTol, pzSub, bClean, iMode, bStrict, iLimit, pzVisited) != 0) {
                ax_Warn(acName, 0, "st_FillFreeEdgeOfBodyGrp");
                if (bStrict != 0)
                    return static_cast<int>(AX_FFE_SUBGROUP_FAILED);
            }
        }
        return 0;
    });
}

// The order of the groups: fewest members first, each group's count taken
// once (one that cannot be read goes last, logged); equal counts keep
// their order.
std::vector<size_t> st_SimplerLoopsFirst(const std::vector<AX_ELEMENT*>& vGroup)
{
    // Returns positions instead of moving the groups, so the caller can still set single entries
    // of its own list to null. Counts of 8, 3 and 3 give the order 1, 2, 0.
    std::vector<int> vCount;
    for (AX_ELEMENT* pzGroup : vGroup) {
        int n = 0;
        if (ax_GetBodyGroupData(pzGroup, nullptr, &n, nullptr, nullptr) != 0) {
            ax_Warn("st_IsSimplerLoop", 0, "ax_GetBodyGroupData");
            n = INT_MAX;
        }
        vCount.push_back(n);
    }
    std::vector<size_t> vOrder(vGroup.size());
    std::iota(vOrder.begin(), vOrder.end(), size_t{0});
    std::stable_sort(vOrder.begin(), vOrder.end(), [&](size_t a, size_t b) { return vCount[a] < vCount[b]; });
    return vOrder;
}

// Wraps the group-wise fill with a clean-up of the wire frame. It works with the tolerances of the
// model, and groups that could not be filled do not make it fail, because the fill runs without
// bStrict.
int st_FillFreeEdges3(int nEdge, AX_ELEMENT** apzEdge, int iMode)
{
    const char* const acName = "st_FillFreeEdges3";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, AX_FFE_RC_BODY, "ax_GetTol");
    if (nEdge < 1)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (apzEdge == nullptr || ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_FFE_RC_BODY, "ax_GetElementBody");
    // (The clean-up of the wire frame stores shell states too.)
    const StShellStatesStale zShellStates{pzBody};
    // The highest edge number and the list of isolated edges have to be taken before the fill: the
    // clean-up gets both, as the record of what was there beforehand.
    int32_t iMaxEdge = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0)
        return ax_Fail(acName, AX_FFE_RC_MAX_EDGE, "ax_GetBodyMaxElementIndex");
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    int nIsolated = 0;
    KutAxBlock<AX_ELEMENT*> zIsolated;
    if (ax_CollectIsolateEdgeInBody(pzBodyElement, &nIsolated, zIsolated.Out()) != 0)
        return ax_Fail(acName, AX_FFE_RC_ISOLATED, "ax_CollectIsolateEdgeInBody");
    if (ax_FillFreeEdgesWithoutCleaningWF(adTol, nEdge, apzEdge, 1, iMode) != 0)
        return ax_Fail(acName, AX_FFE_RC_FILL, "ax_FillFreeEdgesWithoutCleaningWF");
    if (ax_CleanTemporaryCurves(pzBodyElement, nIsolated, zIsolated.Get(), iMaxEdge) != 0)
        return ax_Fail(acName, AX_FFE_RC_CLEAN_WF, "ax_CleanTemporaryCurves");
    return 0;
}

}  // namespace

int ax_GetFillFreeEdgesTrialCount()
{
    return s_nTrial;
}

// The value is not checked. 0 makes a fill hand all edges back as unfilled with -1, and a negative
// count makes it return 0 with no trial run and no edges reported.
int ax_SetFillFreeEdgesTrialCount(int nTrial)
{
    s_nTrial = nTrial;
    return 0;
}

double ax_GetFillFreeEdgesLengthFactor()
{
    return s_dLengthFactor;
}

// Zero, negative and NaN factors are ignored, yet the result is 0 in those cases too.
int ax_SetFillFreeEdgesLengthFactor(double dFactor)
{
    if (dFactor > 0.0)
        s_dLengthFactor = dFactor;
    return 0;
}

AX_REMAINING_FREE_EDGES_HANDLER ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling()
{
    return s_pfHandler;
}

// Passing null switches the handling of open edges off. The handler in force until now is kept for
// one later restore.
int ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(AX_REMAINING_FREE_EDGES_HANDLER pfHandler)
{
    s_pfSavedHandler = s_pfHandler;
    s_pfHandler = pfHandler;
    return 0;
}

// Works for one step back: after installing A and then B, the first restore brings back A and a
// second one leaves no handler.
int ax_RestoreFunctionToHandleRemainingFreeEdgesAfterFilling()
{
    s_pfHandler = s_pfSavedHandler;
    s_pfSavedHandler = nullptr;
    return 0;
}

// Remembers both the current and the saved handler before installing the new one, so that objects
// can be nested. They have to be destroyed in the reverse order of their creation.
KspAutoRemainingFreeEdgesHandler::KspAutoRemainingFreeEdgesHandler(AX_REMAINING_FREE_EDGES_HANDLER pfHandler)
    : m_pfCurrent(s_pfHandler), m_pfSaved(s_pfSavedHandler)
{
    ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(pfHandler);
}

// Writes both pointers directly, because the restore function would clear the saved handler that
// was there before this object.
KspAutoRemainingFreeEdgesHandler::~KspAutoRemainingFreeEdgesHandler()
{
    s_pfHandler = m_pfCurrent;
    s_pfSavedHandler = m_pfSaved;
}

// Runs trials on one loop until nothing is left or further trials seem pointless. 0 means filled,
// or a rest that is accepted; -1 means edges are left. The caller owns the array put in ppzRemain.
// A positive failure leaves both outputs unwritten, so callers should set them beforehand.
int ax_FillFreeEdgesRecursiveTop(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int bClean, int iMode,
                                 int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    const char* const acName = "ax_FillFreeEdgesRecursiveTop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(adTol != nullptr && (nEdge < 1 || apzEdge != nullptr));
        StEdges zOut;
        auto Done = [&](int iResult) {
            zOut.HandOut(pnRemain, ppzRemain);
            return iResult;
        };
        // No edge: nothing to fill and nothing left.
        if (nEdge < 1)
            return Done(0);
        if (const int iRc = st_CheckGapEdges(acName, nEdge, apzEdge))
            return iRc;
        _AX_BODY* pzBody = nullptr;
        // The body is needed here just for resetting the shell states, so not finding it does not
        // stop the fill.
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0)
            pzBody = nullptr;
        const StShellStatesStale zShellStates{pzBody};
        const int nTrial = s_nTrial;
        // No trial allowed: the input is copied and reported as left over, so the caller gets a
        // block it can free like any other.
        if (nTrial == 0) {
            *zOut.z.Out() = st_CopyEdges(std::vector<AX_ELEMENT*>(apzEdge, apzEdge + nEdge));
            if (zOut.z.Get() == nullptr)
                return ax_Fail(acName, AX_FFE_RC_ALLOC, "ax_calloc");
            zOut.n = nEdge;
            return Done(-1);
        }
        double dTol5 = 0.0;
        if (ax_GetTolByIndex(ST_TOL_SHORT_CURVE, &dTol5) != 0)
            return ax_Fail(acName, AX_FFE_RC_BODY, "ax_GetTolByIndex");
        // The larger tolerance sets the scale: 0.02 and 0.01 with a factor of 5 give a threshold
        // of 0.1.
        const double dThreshold = std::max(dTol5, adTol[0]) * s_dLengthFactor;
        double dPrevious = 0.0;
        if (ax_GetEdgeArrayApxLength(adTol, nEdge, apzEdge, &dPrevious) != 0)
            return ax_Fail(acName, AX_FFE_RC_CLASSIFY, "ax_GetEdgeArrayApxLength");
        if (nTrial < 0)
            return Done(0);

        // The current edges: the caller's at first, then each trial's rest.
        StEdges zCurrent;
        int nCurrent = nEdge;
        // Borrowed at first, and later a pointer into zCurrent; it is not to be freed through this
        // name.
        AX_ELEMENT** apzCurrent = apzEdge;
        bool bLast = false;
        bool bClose = false;
        // The bound is inclusive to make room for the last trial. With a count of 5, the flag is
        // set at the latest when i is 4, and i equal to 5 runs with it.
        for (int i = 0; i <= nTrial; ++i) {
            StEdges zLeft;
            const int iRc = st_FillFreeEdgesRecursiveOneTrial(adTol, nCurrent, apzCurrent, i, bLast ? 1 : 0, bClean,
                                                              iMode, &zLeft.n, zLeft.z.Out());
            if (iRc > 0)
                return ax_Fail(acName, AX_FFE_RC_TRIAL, "st_FillFreeEdgesRecursiveOneTrial");
            auto Rest = [&](int iResult) {
                zOut.n = zLeft.n;
                *zOut.z.Out() = zLeft.z.Detach();
                return Done(iResult);
            };
            if (iRc == ST_TIMED_OUT)
                return Rest(-1);
            // The count decides: with no edge left the loop is filled, even if the trial returned
            // -1.
            if (zLeft.n <= 0)
                return Done(0);
            // After the last trial the rest goes out in any case. Healing accepts it with 0;
            // otherwise the sign of the trial's result decides.
            if (bLast)
                return Rest(st_IsHealing() || iRc >= 0 ? 0 : -1);
            StLoops zLoops;
            // A rest that cannot be classified is simply tried again. One that has split into
            // several loops is handed back, because a trial needs all its edges to form a single
            // loop.
            if (zLoops.Classify(zLeft.n, zLeft.z.Get()) != 0)
                erClear();
            else if (zLoops.n > 1)
                return Rest(-1);
            if (i == nTrial - 1) {
                // A negative iMode does without the last trial and accepts what is left.
                if (iMode < 0)
                    return Rest(0);
                bLast = true;
            } else {
                double dLength = 0.0;
                if (ax_GetEdgeArrayApxLength(adTol, zLeft.n, zLeft.z.Get(), &dLength) != 0)
                    return ax_Fail(acName, AX_FFE_RC_LENGTH, "ax_GetEdgeArrayApxLength");
                // Two stalls in a row are needed before the last trial. With a threshold of 0.05,
                // an input length of 100 and rests of 60, 59.99 and 59.98, the second trial sets
                // bClose, the third sets bLast and the fourth is the last. A larger change in
                // between starts the count again.
                if (std::fabs(dLength - dPrevious) < dThreshold) {
                    if (bClose) {
                        if (iMode < 0)
                            return Rest(0);
                        bLast = true;
                    }
                    bClose = true;
                } else {
                    bClose = false;
                }
                dPrevious = dLength;
            }
            zCurrent.n = zLeft.n;
            *zCurrent.z.Out() = zLeft.z.Detach();
            nCurrent = zCurrent.n;
            // Has to be read again, because the old value pointed to the block that has just been
            // replaced.
            apzCurrent = zCurrent.z.Get();
        }
        zOut.n = zCurrent.n;
        *zOut.z.Out() = zCurrent.z.Detach();
        return Done(zOut.n > 0 ? -1 : 0);
    });
}

// Splits the edges into closed loops and fills them group by group. With bStrict the first failing
// group ends the call; otherwise failures are logged and the result is still 0, so 0 does not
// prove that every gap is closed.
int ax_FillFreeEdgesWithoutCleaningWF3(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                       int iMode, int bStrict, int bAddNewEdges)
{
    const char* const acName = "ax_FillFreeEdgesWithoutCleaningWF3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_FFE_RC_INTERRUPT), [&]() -> int {
        if (nEdge < 1)
            return 0;
        AX_CHECK(adTol != nullptr && apzEdge != nullptr);
        if (const int iRc = st_CheckGapEdges(acName, nEdge, apzEdge))
            return iRc;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, AX_FFE_RC_BODY, "ax_GetElementBody");
        const StShellStatesStale zShellStates{pzBody};
        // Noted before the first fill, so that the nesting and cleaning at the end can tell new
        // faces and edges from old ones by their numbers.
        int32_t iMaxEdge = 0, iMaxFace = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0)
            return ax_Fail(acName, AX_FFE_RC_MAX_EDGE, "ax_GetBodyMaxElementIndex");
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace) != 0)
            return ax_Fail(acName, AX_FFE_RC_MAX_FACE, "ax_GetBodyMaxElementIndex");

        // Classification takes a non-const array, so it gets a copy and the caller's edges keep
        // their order.
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        StLoops zLoops;
        if (zLoops.Classify(nEdge, vEdge.data()) != 0)
            return ax_Fail(acName, AX_FFE_RC_CLASSIFY, "ax_ClassifyEdgesIntoEdgeLoops");
        // Groups not filled successfully stay; those never reached go.
        StGroups zGroups;
        // All loops become groups before the first fill, so their number and sizes are known for
        // the ordering and the progress display. If one cannot be created, those made so far are
        // deleted.
        for (int i = 0; i < zLoops.n; ++i) {
            AX_ELEMENT* pzGroup = nullptr;
            if (ax_CreateGroup(zLoops.zSize[static_cast<size_t>(i)], zLoops.aapz[i], nullptr, &pzGroup) != 0 ||
                pzGroup == nullptr)
                return ax_Fail(acName, AX_FFE_RC_GROUP, "ax_CreateBodyGroup");
            zGroups.v.push_back(pzGroup);
        }
        const std::vector<size_t> vOrder = st_SimplerLoopsFirst(zGroups.v);
        ax_ShowProgress(ST_GROUP_PROGRESS);
        const int n = static_cast<int>(vOrder.size());
        // With bAddNewEdges the highest old edge number is passed down as the limit, which also
        // means that open groups are skipped and not searched for a closed loop.
        const int iLimit = bAddNewEdges != 0 ? iMaxEdge : ST_NO_LIMIT;
        for (int j = 0; j < n; ++j) {
            // An interruption leaves at once: groups not yet reached are deleted, faces already
            // built stay, and nesting and cleaning are not run.
            if (ax_UpdateProgressOfList(j, n, 0, 100) == ST_PROGRESS_INTERRUPTED)
                return static_cast<int>(AX_FFE_RC_INTERRUPT);
            if (ax_GetDebugLevel() > 1) {
                char acText[80];
                std::snprintf(acText, sizeof acText, "Maintaining model topology.  (%ld/%ld)", static_cast<long>(j),
                              static_cast<long>(n));
                ax_ShowMessageString(0, 1, acText);
            }
            // A reference into zGroups, so that setting it to null below also changes what the
            // destructor deletes.
            AX_ELEMENT*& pzGroup = zGroups.v[vOrder[static_cast<size_t>(j)]];
            // New for each top-level group, so one large group cannot use up the visits of the
            // next.
            StVisited zVisited;
            if (st_FillFreeEdgeOfBodyGrp(adTol, pzGroup, bClean, iMode, bStrict, iLimit, &zVisited) != 0) {
                ax_Warn(acName, 0, "st_FillFreeEdgeOfBodyGrp");
                pzGroup = nullptr;  // kept in the body
                if (bStrict != 0)
                    return static_cast<int>(AX_FFE_STRICT_STOP);
                continue;
            }
            if (ax_delatr(&pzGroup) != 0)
                ax_Warn(acName, 0, "ax_delatr");
            // Cleared even when the deletion failed, so that the destructor does not try the same
            // group a second time.
            pzGroup = nullptr;
        }
        // Loops filled one by one may nest on one surface: the inner one is
        // a hole of the outer face.
        if (const int iRc = ax_NestNewFacesOnOneSurface(reinterpret_cast<AX_ELEMENT*>(pzBody), iMaxFace))
            ax_Warn(acName, iRc, "ax_NestNewFacesOnOneSurface");
        // Comes after the nesting, so it sees the faces with their holes in place. A failure here
        // is only logged, as the faces are already built.
        if (bClean != 0 && ax_CleanAllNewDividedFacesInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), iMaxFace,
                                                            iMaxEdge) != 0)
            ax_Warn(acName, 0, "ax_CleanAllNewDividedFacesInBody");
        return 0;
    });
}

// Not strict and without an edge limit: failed groups are logged, and open groups are searched for
// a closed loop.
int ax_FillFreeEdgesWithoutCleaningWF(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                      int iMode)
{
    return ax_FillFreeEdgesWithoutCleaningWF3(adTol, nEdge, apzEdge, bClean, iMode, 0, 0);
}

int ax_FillFreeEdgesWithoutCleaningWF2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                       int iMode, int bStrict)
{
    return ax_FillFreeEdgesWithoutCleaningWF3(adTol, nEdge, apzEdge, bClean, iMode, bStrict, 0);
}

// Treats the edges as one loop, with no split into groups beforehand. Any non-zero result, a
// failure as well as edges left over, becomes the same code, and the open edges themselves are not
// returned.
int ax_FillFreeEdges(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge)
{
    if (ax_FillFreeEdgesRecursiveTop(adTol, nEdge, apzEdge, 1, 0, nullptr, nullptr) != 0)
        return static_cast<int>(AX_FFE_RC_EDGES_OPEN);
    return 0;
}

// The tolerance argument is ignored; the tolerances of the model are read instead.
int ax_FillFreeEdges2(const double*, int nEdge, AX_ELEMENT** apzEdge)
{
    return st_FillFreeEdges3(nEdge, apzEdge, 0);
}

int ax_FillFreeEdges3(const double*, int nEdge, AX_ELEMENT** apzEdge, int iMode)
{
    return st_FillFreeEdges3(nEdge, apzEdge, iMode);
}

// Fills gaps given as loops. The loops are used up: entries whose loop was deleted are null on
// return. A loop that could not be filled is only logged, so the result can be 0 with gaps still
// open.
int ax_FillFreeEdges4(const double*, int nLoop, AX_ELEMENT** apzLoop, int iSearchMode, int iMode, int bUseOpposite)
{
    const char* const acName = "ax_FillFreeEdges4";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The body is taken from the first entry, so that one must not be null, while later ones
        // may be. All loops have to belong to this body, since they are looked up in it by number.
        AX_CHECK(nLoop >= 1 && apzLoop != nullptr && apzLoop[0] != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzLoop[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int32_t iMaxFace = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // The loops are filled one by one and may nest on one surface.
        const auto Nest = [&] {
            if (const int iRc = ax_NestNewFacesOnOneSurface(reinterpret_cast<AX_ELEMENT*>(pzBody), iMaxFace))
                ax_Warn(acName, iRc, "ax_NestNewFacesOnOneSurface");
        };
        // Loops are tracked by number because a handle cannot be tested once its loop has been
        // deleted. A null entry gets 0, which keeps positions in step with apzLoop.
        std::vector<int32_t> vId;
        int32_t iMaxLoop = -1;
        for (int i = 0; i < nLoop; ++i) {
            int32_t iId = 0;
            if (apzLoop[i] == nullptr) {
                vId.push_back(0);
                continue;
            }
            if (ax_getidx(apzLoop[i], &iId) != 0)
                AX_RAISE("ax_getidx");
            if (iId <= 0) {
                // The highest loop number is fetched only when the first unnumbered loop turns up,
                // and counted up from there: with 40 as the highest, the next two get 41 and 42.
                if (iMaxLoop < 0 && ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_LOOP, &iMaxLoop) != 0)
                    AX_RAISE("ax_GetBodyMaxElementIndex");
                iId = ++iMaxLoop;
                if (ax_setidx(apzLoop[i], iId) != 0)
                    AX_RAISE("ax_setidx");
            }
            vId.push_back(iId);
        }
        // The loop of entry i when it is still there; an entry whose loop
        // went (the bridge filling deletes the loops it closes) becomes
        // null, so that no caller touches a deleted loop.
        const auto LiveLoop = [&](int i) -> AX_ELEMENT* {
            AX_ELEMENT* pzLoop = nullptr;
            if (vId[static_cast<size_t>(i)] <= 0 ||
                ax_SearchElementByIdInBody(pzBody, AX_TYPE_LOOP, vId[static_cast<size_t>(i)], &pzLoop) != 0 ||
                pzLoop == nullptr) {
                erClear();
                apzLoop[i] = nullptr;
                return nullptr;
            }
            return pzLoop;
        };
        // The bridge filling takes all loops together. If it fails, its error is logged and the
        // loops are filled one by one instead.
        if (bUseOpposite != 0) {
            const int iRc = sp_FillFreeEdgesByOppositeEdgeIntersection(adTol, nLoop, apzLoop, iSearchMode, iMode);
            if (iRc == 0) {
                for (int i = 0; i < nLoop; ++i)
                    LiveLoop(i);
                Nest();
                return 0;
            }
            ax_Warn(acName, iRc, "sp_FillFreeEdgesByOppositeEdgeIntersection");
        }
        for (int i = 0; i < nLoop; ++i) {
            // Looked up again for each entry, because the bridge attempt or the fill of an earlier
            // loop may have deleted it.
            AX_ELEMENT* pzLoop = LiveLoop(i);
            if (pzLoop == nullptr)
                continue;
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            // The edges have to be collected before the loop is deleted, as they are reached
            // through it.
            if (ax_GetLoopAllEdge(pzLoop, &nEdge, zEdge.Out()) != 0)
                AX_RAISE("ax_GetLoopAllEdge");
            // The loop goes first, so that its edges are free for the fill. If it cannot be
            // deleted, the entry is kept and the fill is still tried.
            if (ax_dellop(1, pzLoop) == 0)
                apzLoop[i] = nullptr;
            else
                ax_Warn(acName, 0, "ax_dellop");
            if (st_FillFreeEdges3(nEdge, zEdge.Get(), iMode) != 0)
                ax_Warn(acName, 0, "st_FillFreeEdges3");
        }
        // Each fill above nests only the faces of its own loop. This pass uses the face number
        // from before the first fill and so compares the new faces of all loops with each other.
        Nest();
        return 0;
    });
}
