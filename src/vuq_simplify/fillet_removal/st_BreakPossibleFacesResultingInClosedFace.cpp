/*
 * Divides faces that a later filling of open work edges could turn into closed ones. The work
 * edges are chained into loops, and each loop gets a temporary body group whose connected edges
 * are followed to find faces that the loop leaves and meets again. These candidates travel as ids
 * to st_DevidePossibleClosedFace, which checks the shape of the face and the position of the
 * loop's edges before it cuts. A division replaces the face, so each candidate is looked up again
 * just before use. The groups are deleted on leaving.
 */
#include "vuq_simplify/fillet_removal/st_BreakPossibleFacesResultingInClosedFace.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/st_ClosedFilletQueries.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_GetConnectedEdgesFromBodyGroup.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int ST_RC_EXCEPTION = 99;

// Lets a unique_ptr own a surface; nfFreNbf takes the address of a pointer, here that of the local
// copy p.
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// Deletes the body groups of the loops on every way out.
struct st_Groups {
    std::vector<AX_ELEMENT*> vpz;
    st_Groups() = default;
    st_Groups(const st_Groups&) = delete;
    st_Groups& operator=(const st_Groups&) = delete;
    ~st_Groups()
    {
        // A failed deletion is only logged, because a destructor must not raise and the remaining
        // groups still have to go.
        for (AX_ELEMENT*& pz : vpz) {
            if (pz != nullptr && ax_delatr(&pz) != 0)
                ax_Warn("st_BreakPossibleFacesResultingInClosedFace", 0, "ax_delatr");
        }
    }
};

// Raises instead of returning a code, so call it only from inside a guarded body.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

}  // namespace

// Adds to psiFaceId without clearing it. For edges along faces A, B, C, B, A the second B is
// entered, since it is already in vpzSeen but is neither its last nor its first entry; the closing
// A equals the first entry and is left out.
int st_GetCandidateFaceIdAroundLoop(int nEdge, AX_ELEMENT* const* apzEdge, std::set<int32_t>* psiFaceId)
{
    static const char* const acName = "st_GetCandidateFaceIdAroundLoop";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        // The faces the loop runs along, in order; a face met again after
        // the loop left it is a candidate, unless the loop only comes round
        // to the face it started on.
        std::vector<AX_ELEMENT*> vpzSeen;
        for (int i = 0; i < nEdge; ++i) {
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(apzEdge[i], &nFace, zFace.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // Only an edge with exactly one face tells which face the loop runs along. Other edges
            // are skipped, and the face before them stays the last one seen.
            if (nFace != 1)
                continue;
            AX_ELEMENT* const pzFace = zFace[0];
            if (!vpzSeen.empty() && pzFace != vpzSeen.back() && pzFace != vpzSeen.front() &&
                std::find(vpzSeen.begin(), vpzSeen.end(), pzFace) != vpzSeen.end())
                psiFaceId->insert(st_Id(pzFace));
            // Successive edges on one face collapse into one entry, so a face bordered by several
            // edges in a row does not count as met again.
            if (vpzSeen.empty() || pzFace != vpzSeen.back())
                vpzSeen.push_back(pzFace);
        }
        return 0;
    });
}

// Divides the face when its boundaries allow it to close in a parameter direction and the given
// edges touch both opposite sides. It returns 0 whether or not a division took place; *ppzFace
// becomes null only after one, and the caller must then drop its handle. At most one division is
// made in a call, because the first success returns.
int st_DevidePossibleClosedFace(AX_ELEMENT** ppzFace, int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "st_DevidePossibleClosedFace";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "ppzFace");
    if (!(nEdge > 0 && apzEdge != nullptr))
        return ax_Fail(acName, 1, "iNumEdgeCurr>0 && apzEdgeCurr");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_ELEMENT* const pzFace = *ppzFace;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adMin[2] = {0, 0}, adMax[2] = {0, 0};
        // Takes the extent of the face in both parameter directions; it bounds the trimmed surface
        // here and gives the cutting parameter later.
        for (int d = 0; d < 2; ++d) {
            if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, d, nullptr, &adMin[d], &adMax[d]) != 0)
                AX_RAISE("sp_GetDivParamFromMinMaxBox");
        }
        // The closure tests use a surface cut down to the face's own parameter box, because the
        // full surface may reach beyond the face and its boundaries would then say nothing about
        // the face.
        NF_SURFACE* pzTrimmed = nullptr;
        if (gm_TrimSurface(adTol, pzSurface, adMin[0], adMax[0], adMin[1], adMax[1], &pzTrimmed) != 0 ||
            pzTrimmed == nullptr)
            AX_RAISE("gm_TrimSurface");
        std::unique_ptr<NF_SURFACE, st_SurfaceFree> zTrimmed(pzTrimmed);
        int aiPole[2] = {0, 0};
        if (gm_CheckNbfPole(adTol, pzTrimmed, &aiPole[0], &aiPole[1]) != 0)
            AX_RAISE("gm_CheckNbfPole");
        bool abMayClose[2] = {false, false};
        for (int d = 0; d < 2; ++d) {
            if (aiPole[d] == 3)
                continue;  // degenerate at both ends: cannot close across
            bool bMay = true;
            // Boundaries are numbered in pairs: d = 0 asks for 1 and 2, d = 1 for 3 and 4. Both
            // must qualify, so the first that does not ends the loop.
            for (int k = 1; k <= 2 && bMay; ++k) {
                NW_CURVE* pzBoundary = nullptr;
                int bFlag = 0;
                if (ac_GetNbfBndCrv(pzTrimmed, 2 * d + k, &pzBoundary, &bFlag) != 0)
                    AX_RAISE("ac_GetNbfBndCrv");
                // Either condition is enough; the shape of the curve is examined only when the
                // query left the flag at zero.
                bMay = bFlag != 0 || st_IsPseudoRoundingCurve(adTol, pzBoundary);
            }
            abMayClose[d] = bMay;
        }
        if (!abMayClose[0] && !abMayClose[1])
            return 0;
        const std::set<AX_ELEMENT*> spzLoopEdge(apzEdge, apzEdge + nEdge);
        for (int d = 0; d < 2; ++d) {
            if (!abMayClose[d])
                continue;
            // Only the face's first loop is looked at, so edges on its other loops do not count
            // towards the two sides.
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetFaceFirstLoop");
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, zUvc.Out()) != 0)
                AX_RAISE("ax_GetAllNonDegenUvcInLoop");
            if (nUvc <= 0)
                continue;
            std::vector<int> viSide(static_cast<size_t>(nUvc), 0);
            std::vector<NW_CURVE*> vpz2D(static_cast<size_t>(nUvc), nullptr);
            // Buffers for the helper, all sized by the number of uv curves: one side code and one
            // 2D curve each, and six box values each.
            std::vector<double> vdBox(6 * static_cast<size_t>(nUvc), 0.0);
            double adLoopBox[4] = {0, 0, 0, 0};
            // The helper is given the index of the other direction, 1 for d = 0 and 0 for d = 1.
            if (sp_GetPreliminaryInformationOfLoop(adTol, d == 0 ? 1 : 0, nUvc, zUvc.Get(), viSide.data(),
                                                   vpz2D.data(), vdBox.data(), adLoopBox) != 0)
                AX_RAISE("sp_GetPreliminaryInformationOfLoop");
            // Has three entries so that the side codes 1 and 2 can be used directly as indices;
            // entry 0 stays zero.
            int anSide[3] = {0, 0, 0};
            for (int i = 0; i < nUvc; ++i) {
                if (viSide[static_cast<size_t>(i)] != 1 && viSide[static_cast<size_t>(i)] != 2)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvc[static_cast<size_t>(i)], &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                // Only edges of the work-edge loop count. Counts of 2 and 0 mean that the loop
                // touches one side only, and the direction is then passed over.
                if (spzLoopEdge.count(pzEdge) != 0)
                    ++anSide[viSide[static_cast<size_t>(i)]];
            }
            if (anSide[1] <= 0 || anSide[2] <= 0)
                continue;  // the loop runs only one way along the direction
            int nFace = 0;
            AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
            // The cut lies in the middle of the other direction's range. For d = 0 and a second
            // range from 0.2 to 0.8, dPar is 0.5 and the direction argument 2 - d is 2; for d = 1
            // the first range is halved and the argument is 1.
            const double dPar = 0.5 * (adMin[1 - d] + adMax[1 - d]);
            if (df_DivideFaceByParameter(pzFace, 2 - d, dPar, &nFace, &apzNew[0], &apzNew[1]) != 0 || nFace == 0) {
                erClear();  // a face that cannot be divided stays as it is
                continue;
            }
            *ppzFace = nullptr;  // the input face went with the division
            // Either new face may be null. A failed trim only clears the error stack, since the
            // division has already happened and stands.
            for (AX_ELEMENT* pz : apzNew) {
                if (pz != nullptr && ax_trmsrf(pz) != 0)
                    erClear();
            }
            return 0;
        }
        return 0;
    });
}

// Reduces the given ids to edges that still exist, carry the work-edge mark and have a fitting
// number of faces. The two output arrays run in parallel, hold *pnWorkEdge valid entries and
// belong to the caller. They are handed over only at the end, so after a failure the outputs are
// zero and null.
int st_CollectTargetWorkEdges(AX_ELEMENT* pzBody, const std::set<int32_t>& siEdgeId, unsigned char bExactlyOne,
                              int* pnWorkEdge, AX_ELEMENT*** papzWorkEdge, int32_t** paiWorkEdgeId)
{
    static const char* const acName = "st_CollectTargetWorkEdges";
    if (!(pnWorkEdge && papzWorkEdge && paiWorkEdgeId))
        return ax_Fail(acName, 1, "piNumWorkEdge && papzWorkEdges && paiWorkEdgeId");
    *pnWorkEdge = 0;
    *papzWorkEdge = nullptr;
    *paiWorkEdgeId = nullptr;
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        // Returns with null arrays, so that no allocation of size zero is requested.
        if (siEdgeId.empty())
            return 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        KutAxBlock<int32_t> zId;
        void* pvEdge = nullptr;
        void* pvId = nullptr;
        // Sized for the case that every id qualifies, so n cannot run past the end however many
        // are dropped.
        if (ax_calloc(siEdgeId.size(), sizeof(AX_ELEMENT*), &pvEdge) != 0)
            AX_RAISE("ax_calloc");
        *zEdge.Out() = static_cast<AX_ELEMENT**>(pvEdge);
        // The edge array already belongs to its block, so a raise here does not lose it.
        if (ax_calloc(siEdgeId.size(), sizeof(int32_t), &pvId) != 0)
            AX_RAISE("ax_calloc");
        *zId.Out() = static_cast<int32_t*>(pvId);
        int n = 0;
        for (const int32_t iId : siEdgeId) {
            AX_ELEMENT* pzEdge = nullptr;
            // An id whose edge is no longer in the body is no error here, so the error stack is
            // cleared and the id dropped.
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_EDGE, iId, &pzEdge) != 0 ||
                pzEdge == nullptr) {
                erClear();
                continue;
            }
            int bWork = 0;
            if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0) {
                ax_Warn(acName, 11, "sp_IsFilletWorkEdge");
                continue;
            }
            if (bWork == 0)
                continue;
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // With bExactlyOne set, only an edge with one face passes. Without it an edge with no
            // face passes too, while one with two or more is dropped in both cases.
            if (bExactlyOne ? nFace != 1 : nFace >= 2)
                continue;
            zEdge[static_cast<size_t>(n)] = pzEdge;
            zId[static_cast<size_t>(n)] = iId;
            ++n;
        }
        *pnWorkEdge = n;
        *papzWorkEdge = zEdge.Detach();
        *paiWorkEdgeId = zId.Detach();
        return 0;
    });
}

// With psiEdgeId the work is limited to those edges; a null pointer means the free work edges of
// the whole body. A set that yields no edge ends with 0. Trouble with a single group or face is
// logged and the rest go on, whereas a failure in collecting or chaining the edges gives 99.
int st_BreakPossibleFacesResultingInClosedFace(AX_ELEMENT* pzBody, const std::set<int32_t>* psiEdgeId)
{
    static const char* const acName = "st_BreakPossibleFacesResultingInClosedFace";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        KutAxBlock<int32_t> zId;
        if (psiEdgeId != nullptr) {
            // The 1 asks for edges with exactly one face, the only kind that
            // st_GetCandidateFaceIdAroundLoop can use.
            if (st_CollectTargetWorkEdges(pzBody, *psiEdgeId, 1, &nEdge, zEdge.Out(), zId.Out()) != 0)
                AX_RAISE("st_CollectTargetWorkEdges");
        } else if (sp_CollectAllFreeWorkEdges(pzBody, 1, &nEdge, zEdge.Out(), zId.Out()) != 0) {
            AX_RAISE("sp_CollectAllFreeWorkEdges");
        }
        if (nEdge <= 0)
            return 0;
        int nLoop = 0;
        KutAxBlock<int> zLoopSize;
        KutAxBlock<AX_ELEMENT**> zLoopEdge;
        if (ax_ClassifyEdgesIntoEdgeLoops(nEdge, zEdge.Get(), 1, &nLoop, zLoopSize.Out(), zLoopEdge.Out()) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        // The loops' own arrays are freed with the outer one.
        struct LoopArrays {
            KutAxBlock<AX_ELEMENT**>* pz;
            int n;
            // zLoops is declared after zLoopEdge and so destroyed before it; the outer array
            // therefore still exists while its entries are freed.
            ~LoopArrays()
            {
                for (int i = 0; i < n; ++i) {
                    void* pv = (*pz)[static_cast<size_t>(i)];
                    ax_free(&pv);
                }
            }
        } zLoops{&zLoopEdge, nLoop};
        st_Groups zGroups;
        // The groups are made before the first division, while the edge handles just collected are
        // still current. A loop whose group cannot be made is left out.
        for (int i = 0; i < nLoop; ++i) {
            AX_ELEMENT* pzGroup = nullptr;
            if (ax_CreateBodyGroup2(-1, pzBody, zLoopSize[static_cast<size_t>(i)], zLoopEdge[static_cast<size_t>(i)],
                                    nullptr, &pzGroup) != 0 ||
                pzGroup == nullptr) {
                ax_Warn(acName, 0, "ax_CreateBodyGroup");
                continue;
            }
            zGroups.vpz.push_back(pzGroup);
        }
        // Read once before any division, so every group is searched with the same value. A failure
        // here is tolerated.
        int32_t iMaxEdge = -1;
        if (ax_GetBodyMaxElementIndex(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_EDGE, &iMaxEdge) != 0)
            erClear();
        for (AX_ELEMENT* pzGroup : zGroups.vpz) {
            int nConnected = 0;
            KutAxBlock<AX_ELEMENT*> zConnected;
            int nOther = 0;
            KutAxBlock<AX_ELEMENT*> zOther;
            // Asked inside the loop, so the edges reflect the divisions already made for earlier
            // groups.
            if (ax_GetConnectedEdgesFromBodyGroup2(pzGroup, iMaxEdge, &nConnected, zConnected.Out(), &nOther,
                                                   zOther.Out()) != 0) {
                ax_Warn(acName, 0, "ax_GetConnectedEdgesFromBodyGroup2");
                continue;
            }
            // Holds ids rather than handles, because dividing one candidate replaces elements of
            // the body while the others still wait.
            std::set<int32_t> siCandidate;
            if (st_GetCandidateFaceIdAroundLoop(nConnected, zConnected.Get(), &siCandidate) != 0)
                AX_RAISE("st_GetCandidateFaceIdAroundLoop");
            for (const int32_t iFace : siCandidate) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iFace, &pzFace) !=
                        0 ||
                    pzFace == nullptr) {
                    erClear();
                    continue;
                }
                // pzFace may be null after this call and is not used again. A candidate that fails
                // is logged, and the next one still gets its turn.
                if (st_DevidePossibleClosedFace(&pzFace, nConnected, zConnected.Get()) != 0)
                    ax_Warn(acName, 0, "st_DevidePossibleClosedFace");
            }
        }
        return 0;
    });
}
