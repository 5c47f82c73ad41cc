/*
 * Records which defects a region already has before a simplification is tried on its copy, and
 * tells afterwards whether the work body got worse. The Store methods, run after the copy and
 * before the operation, fill edge-id sets and counts; the CheckNewCreation methods repeat the
 * checks and compare. Loop and face-angle checks compare numbers of error attributes, while the
 * edge checks compare which edges are concerned. Terminate clears these records for the next
 * trial. A global check option is held at 0 while any trial object lives.
 */
#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/st_TrialStep.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/connections/ck_ConnectionItems.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Check numbers, which are also the types of their error attributes.
enum : int {
    ST_CHECK_LOOP_GAP = 109,
    ST_CHECK_SELF_INTERSECTING_LOOP = 111,
    ST_CHECK_INTERSECTING_LOOPS = 112,
    ST_CHECK_SHARP_EDGE_ANGLE = 128,
    ST_CHECK_SHARP_FACE_ANGLE = 129,
};

// The body check of a counted check and the model tolerance it takes.
struct StCountedCheck {
    int iCheck;
    // Index handed to ax_GetTolByIndex; StoreCount and CheckCount both read it from here, so the
    // two runs of a check ask for the same tolerance.
    int iTolIndex;
    int (*pfCheck)(AX_ELEMENT*, double);
    const char* acCallee;
};

// Finds the row for a check number, or null for a number not in the table. The sharp-edge check
// has no row because CheckNewCreationAcutelyConnectedEdge compares edge ids, not counts.
const StCountedCheck* st_CountedCheck(int iCheck)
{
    static const StCountedCheck s_azCheck[] = {
        {ST_CHECK_LOOP_GAP, 0, &ck_CheckLoopGapInBody, "ck_CheckLoopGapInBody"},
        {ST_CHECK_SELF_INTERSECTING_LOOP, 0, &ck_CheckLoopSelfIntersectInBody, "ck_CheckLoopSelfIntersectInBody"},
        {ST_CHECK_INTERSECTING_LOOPS, 0, &ck_CheckLoopsIntersectInBody, "ck_CheckLoopsIntersectInBody"},
        {ST_CHECK_SHARP_FACE_ANGLE, 3, &ck_CheckFacesAcuteConnectionInBody, "ck_CheckFacesAcuteConnectionInBody"},
    };
    for (const StCountedCheck& z : s_azCheck)
        if (z.iCheck == iCheck)
            return &z;
    return nullptr;
}

// Marks every face's first-loop free edges, the markers removed on every
// way out: the loop check then passes over two free edges of a first loop.
class StIgnoreMarks {
public:
    // With bOn false the body is kept as null, which turns both the constructor and the destructor
    // into no-ops. Callers can thus declare the object unconditionally and let the check number
    // decide.
    StIgnoreMarks(const char* acName, _AX_BODY* pzBody, bool bOn) : m_pzBody(bOn ? pzBody : nullptr)
    {
        if (m_pzBody == nullptr)
            return;
        // A failure while marking is dropped, and the check then runs with only some edges marked.
        // m_pzBody stays set, so the destructor still removes the markers that were placed.
        const bool bDone = KXU_GUARD_CLEAR(acName, "st_MarkIgnoreEdgeInFace", [&] {
            for (AX_ELEMENT* pzFace : st_List(m_pzBody, AX_LIST_BODY_FACE, "ax_DoForAll"))
                if (st_MarkIgnoreEdgeInFace(pzFace) != 0)
                    AX_RAISE("st_MarkIgnoreEdgeInFace");
        });
        (void)bDone;
    }
    ~StIgnoreMarks()
    {
        // Removes every ignore marker on the body, not just those set by this object, so two of
        // these objects must not overlap on one body.
        if (m_pzBody != nullptr)
            st_UnmarkIgnoreEdgeInBody(m_pzBody);
    }
    StIgnoreMarks(const StIgnoreMarks&) = delete;
    StIgnoreMarks& operator=(const StIgnoreMarks&) = delete;

private:
    _AX_BODY* m_pzBody;
};

// Passing null for the owner array asks for the number alone, which leaves nothing to free.
int st_CountErrorAttributes(_AX_BODY* pzBody, int iType, int* pnCount)
{
    return ax_GetAllAttributeTypeOwner(pzBody, iType, pnCount, nullptr);
}

// The outcome of the collecting call goes to *piRc, and the caller must look at it before using
// the list. The array goes through st_Take in either case, so a failed call is handled like a good
// one.
std::vector<AX_ELEMENT*> st_TargetEdges(const KelBody4Trial::FaceSet& setFace, int* piRc)
{
    // The set is copied into a vector because the collecting call needs a contiguous array.
    const std::vector<AX_ELEMENT*> vpzFace(setFace.begin(), setFace.end());
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    *piRc = ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &apzEdge);
    return st_Take(nEdge, apzEdge);
}

// A candidate free-edge loop is acceptable when it runs along the border of
// the copied region without a fillet work edge among its new edges, or
// holds an edge that was free before; free edges must all close in loops.
int st_CheckNewCreationUndesirableFreeEdge(const KspBody4TryingSimplification& zTrial,
                                           const std::set<int32_t>& setMarginal, const std::set<int32_t>& setOldFree,
                                           std::vector<AX_ELEMENT*>& vpzCandidate, bool* pbIsOk)
{
    (void)zTrial;
    return KXU_GUARD_RC("st_CheckNewCreationUndesirableFreeEdge", 99, [&] {
        // No candidates means no free edge to object to, so the body is accepted without asking
        // for loops.
        if (vpzCandidate.empty()) {
            *pbIsOk = true;
            return 0;
        }
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzCandidate.size()), vpzCandidate.data(), 0, &nLoop,
                                          &anSize, &aapzLoop) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        std::vector<std::vector<AX_ELEMENT*>> vvpzLoop;
        for (int i = 0; i < nLoop; ++i) {
            // Each loop is copied and its array freed at once. All the raw arrays are gone before
            // the id lookups below, which can throw.
            vvpzLoop.emplace_back(aapzLoop[i], aapzLoop[i] + anSize[i]);
            ax_free(reinterpret_cast<void**>(&aapzLoop[i]));
        }
        if (aapzLoop != nullptr)
            ax_free(reinterpret_cast<void**>(&aapzLoop));
        if (anSize != nullptr)
            ax_free(reinterpret_cast<void**>(&anSize));
        // Counts the candidates that found a place in a loop. With five candidates and one loop of
        // four, 4 >= 5 is false and the body is rejected because an edge is left dangling.
        size_t nInLoops = 0;
        for (const std::vector<AX_ELEMENT*>& vpzLoop : vvpzLoop) {
            bool bBorder = false;
            bool bOldFree = false;
            bool bWorkEdge = false;
            for (AX_ELEMENT* pzEdge : vpzLoop) {
                int32_t iId = -1;
                if (ax_getidx(pzEdge, &iId) != 0)
                    AX_RAISE("ax_getidx");
                const bool bInMarginal = setMarginal.count(iId) != 0;
                const bool bInOldFree = setOldFree.count(iId) != 0;
                bBorder = bBorder || bInMarginal;
                bOldFree = bOldFree || bInOldFree;
                // Only an edge in neither set is new and needs the fillet question. A query that
                // fails counts as a yes, which leans towards rejection.
                if (!bInMarginal && !bInOldFree) {
                    int bIs = 0;
                    if (sp_IsFilletWorkEdge(pzEdge, &bIs) != 0 || bIs)
                        bWorkEdge = true;
                }
            }
            nInLoops += vpzLoop.size();
            // A loop with three border edges and one plain new edge passes; if that new edge is a
            // fillet work edge, the loop is rejected, even when it also holds an old free edge.
            // Without a border edge, one old free edge is enough to pass, and a loop of new edges
            // alone is rejected.
            if ((bBorder && bWorkEdge) || (!bBorder && !bOldFree)) {
                *pbIsOk = false;
                return 0;
            }
        }
        *pbIsOk = nInLoops >= vpzCandidate.size();
        return 0;
    });
}

} // namespace

// Marks the edges of the face's first loop that have exactly one uvc. A face whose first loop
// cannot be had is passed over with 0, while a failure further on raises.
int st_MarkIgnoreEdgeInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_MarkIgnoreEdgeInFace", 99, [&] {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return 0;
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, &apzUvc) != 0) {
            // The result is discarded; the call is there to take over whatever array the failed
            // query handed out.
            st_Take(nUvc, apzUvc);
            AX_RAISE("ax_GetAllNonDegenUvcInLoop");
        }
        for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            int nEdgeUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nEdgeUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            if (nEdgeUvc == 1)
                KelElementMarkerAttr::MarkElement(pzEdge, KEL_MARKER_IGNORE_EDGE);
        }
        return 0;
    });
}

// Goes through all attributes of the body and deletes those of the marker type. A failure to list
// them raises, but trouble with a single attribute is only a warning, so one bad attribute does
// not keep the others from being removed.
int st_UnmarkIgnoreEdgeInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_UnmarkIgnoreEdgeInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetBodyAllAttribute(pzBody, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_GetBodyAllAttribute");
        }
        // The list is complete before the first deletion, so deleting an attribute does not
        // disturb the walk.
        for (AX_ELEMENT* pzAttr : st_Take(n, apz)) {
            char cType = 0;
            if (ax_GetElementType(pzAttr, &cType) != 0 || cType != AX_TYPE_ATTRIBUTE)
                continue;
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0) {
                ax_Warn(acName, 1, "ax_GetAttrType");
                continue;
            }
            if (iType == KEL_MARKER_IGNORE_EDGE && ax_delatr(&pzAttr) != 0)
                ax_Warn(acName, 2, "ax_delatr");
        }
        return 0;
    });
}

namespace {

// The flag is held at 0 while any trial body lives: the first one saves it
// and the last one puts it back, whatever order they go in.
int s_nLiveTrial = 0;
int s_iFlagBeforeTrials = 0;

} // namespace

// The live count decides who restores the flag. Say it is 1: trial A saves 1 and sets 0, then
// trial B reads 0. If A goes first, nothing is restored yet; when B goes, the count reaches 0 and
// the 1 comes back. Restoring B's own saved value would have left the flag at 0.
KspBody4TryingSimplification::KspBody4TryingSimplification()
{
    savedCheckOnlyShownFlag = ch_GetFlagCheckOnlyShowElement();
    if (s_nLiveTrial++ == 0)
        s_iFlagBeforeTrials = savedCheckOnlyShownFlag;
    ch_SetFlagCheckOnlyShowElement(0);
}

KspBody4TryingSimplification::~KspBody4TryingSimplification()
{
    if (--s_nLiveTrial == 0)
        ch_SetFlagCheckOnlyShowElement(static_cast<unsigned int>(s_iFlagBeforeTrials));
}

int KspBody4TryingSimplification::Initialize()
{
    return KXU_GUARD("KspBody4TryingSimplification::Initialize", [&] { return KelBody4Trial::Initialize(); });
}

// The base class goes first; if it fails, the result is 1 and the records are kept. Otherwise the
// counts return to -1, not 0, because CheckCount takes 0 as a real baseline with no errors and a
// negative number as no baseline.
int KspBody4TryingSimplification::Terminate()
{
    return KXU_GUARD("KspBody4TryingSimplification::Terminate", [&]() -> int {
        if (KelBody4Trial::Terminate() != 0)
            return 1;
        originalFreeEdges.clear();
        acuteEdgeCopyIds.clear();
        numLoopsIntersect = -1;
        numSelfIntersectingLoops = -1;
        numSelfIntersectingShells = -1;
        numAcuteConFaces = -1;
        numLoopGaps = -1;
        return 0;
    });
}

// Collects the faces around the target faces by widening rings. The walk goes on only through
// faces for which ax_ckfccl2 sets its flag; other faces join the result and end it there. If
// target T touches A (flag set) and B (not set), B is taken at once, A forms the next frontier,
// and A's other neighbours are looked at too. *out is not emptied first, and a face already in it
// is neither added again nor walked through.
int KspBody4TryingSimplification::GetSurroundingFaces(FaceSet* out)
{
    static const char* const acName = "KspBody4TryingSimplification::GetSurroundingFaces";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(out != nullptr);
        FaceSet setFrontier = targetFaces;
        bool bFirstPass = true;
        while (!setFrontier.empty()) {
            FaceSet setNext;
            for (AX_ELEMENT* pzFace : setFrontier) {
                int n = 0;
                AX_ELEMENT** apz = nullptr;
                if (ax_GetFaceAllConnectedFaces2(pzFace, &n, &apz) != 0) {
                    st_Take(n, apz);
                    KEL_STEP_FAIL(11, "st_GetFaceAllConnectedFaces");
                }
                // Leaving out the frontier, the targets and the faces already collected is what
                // makes the loop end: no face can enter a frontier twice.
                for (AX_ELEMENT* pzOther : st_Take(n, apz))
                    if (pzOther != nullptr && setFrontier.count(pzOther) == 0 && targetFaces.count(pzOther) == 0 &&
                        out->count(pzOther) == 0)
                        setNext.insert(pzOther);
            }
            // The first frontier is the target faces themselves, which do not belong in the
            // result. Later frontiers are added here, after their neighbours were gathered.
            if (bFirstPass)
                bFirstPass = false;
            else
                out->insert(setFrontier.begin(), setFrontier.end());
            setFrontier.clear();
            for (AX_ELEMENT* pzFace : setNext) {
                int iClosed = 0;
                KEL_STEP(21, "ax_ckfccl2", ax_ckfccl2(pzFace, 0, &iClosed));
                if (iClosed != 0)
                    setFrontier.insert(pzFace);
                else
                    out->insert(pzFace);
            }
        }
        return 0;
    });
}

// Keeps the id-keyed pair table usable when a face of the original body is replaced: the new face
// takes over the old one's partners, in both directions. With 5 paired to 8 and face 5 replaced by
// 20, entry 8 becomes {5, 20} and 20 gets {8}; entry 5 stays. Without a table, or for a face not
// in it, nothing happens.
int KspBody4TryingSimplification::OnUpdateFaceInOriginalBody(AX_ELEMENT* originalFace, AX_ELEMENT* newFace)
{
    return KXU_GUARD_RC("KspBody4TryingSimplification::OnUpdateFaceInOriginalBody", 99, [&] {
        if (selfIntersectingFacePairs == nullptr)
            return 0;
        for (AX_ELEMENT* pzFace : {originalFace, newFace}) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzFace, &pzBody) != 0)
                AX_RAISE("ax_GetElementBody");
            // The table is meant for ids of the original body, so a face from another body, such
            // as the work body, is refused before its id is read.
            if (pzBody != GetOriginalBody())
                throw KxuRuntimeError("pzBody == GetOriginalBody()", __FILE__, __LINE__);
        }
        int32_t iOriginal = -1;
        int32_t iNew = -1;
        if (ax_getidx(originalFace, &iOriginal) != 0 || ax_getidx(newFace, &iNew) != 0)
            AX_RAISE("ax_getidx");
        const auto it = selfIntersectingFacePairs->find(iOriginal);
        if (it == selfIntersectingFacePairs->end())
            return 0;
        // A copy, because the loop writes into the same table: if a face is its own partner, the
        // insertion would change the very set being walked.
        const std::set<int32_t> setPartner = it->second;
        for (int32_t iPartner : setPartner)
            (*selfIntersectingFacePairs)[iPartner].insert(iNew);
        selfIntersectingFacePairs->emplace(iNew, setPartner);
        return 0;
    });
}

// Records the target region's edges that have exactly one uvc, as original edge with the id of its
// copy. CheckNewCreationFreeEdge works on the copy and uses only the ids. An edge without a copy
// is left out, so a null mapping stores nothing and still returns 0.
int KspBody4TryingSimplification::StoreOriginalFreeEdges(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = "KspBody4TryingSimplification::StoreOriginalFreeEdges";
    return KXU_GUARD(acName, [&]() -> int {
        int iRc = 0;
        const std::vector<AX_ELEMENT*> vpzEdge = st_TargetEdges(targetFaces, &iRc);
        if (iRc != 0)
            KEL_STEP_FAIL(12, "ax_CollectAllEdgeInFaces");
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int nUvc = 0;
            KEL_STEP(13, "ax_GetEdgeAllUvc", ax_GetEdgeNumUvc(pzEdge, &nUvc));
            if (nUvc != 1)
                continue;
            AX_ELEMENT* const pzCopy = mapping != nullptr ? mapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge) : nullptr;
            if (pzCopy == nullptr)
                continue;
            int32_t iCopyId = -1;
            KEL_STEP(51, "ax_getidx", ax_getidx(pzCopy, &iCopyId));
            originalFreeEdges.emplace(pzEdge, iCopyId);
        }
        return 0;
    });
}

// Records the copy ids of edges that already meet at a sharp angle, so the later test does not
// blame the operation for them. The angles are measured on the original faces, and the mapping
// only supplies the ids.
int KspBody4TryingSimplification::StoreAcuteConEdges(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = "KspBody4TryingSimplification::StoreAcuteConEdges";
    return KXU_GUARD(acName, [&]() -> int {
        double dAngle = 0.0;
        KEL_STEP(11, "ax_GetTolByIndex", ax_GetTolByIndex(3, &dAngle));
        int iRc = 0;
        const std::vector<AX_ELEMENT*> vpzEdge = st_TargetEdges(targetFaces, &iRc);
        if (iRc != 0)
            KEL_STEP_FAIL(13, "ax_CollectAllEdgeInFaces");
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            KEL_STEP(21, "ax_GetEdgeCurve", ax_GetEdgeCurve(pzEdge, &pzCurve));
            int iDegen = 0;
            KEL_STEP(22, "ax_GetCurveDegenFlag", ax_GetCurveDegenFlag(pzCurve, &iDegen));
            // A curve flagged as degenerate is left out of the angle check.
            if (iDegen == 1)
                continue;
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0) {
                st_Take(nUvc, apzUvc);
                KEL_STEP_FAIL(23, "ax_GetEdgeAllUvc");
            }
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
                int nAcute = 0;
                KEL_STEP(31, "ck_CheckEdgesAcuteConnection", ck_CheckEdgesAcuteConnection(pzUvc, 1, dAngle, &nAcute));
                if (nAcute < 1)
                    continue;
                AX_ELEMENT* const pzCopy =
                    mapping != nullptr ? mapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge) : nullptr;
                if (pzCopy != nullptr) {
                    int32_t iCopyId = -1;
                    KEL_STEP(51, "ax_getidx", ax_getidx(pzCopy, &iCopyId));
                    acuteEdgeCopyIds.insert(iCopyId);
                }
                // One sharp uvc is enough to list the edge, so its other uvcs need no check.
                break;
            }
        }
        return 0;
    });
}

// Runs one check on the untouched work body and keeps the number of error attributes as the
// baseline. *piCount is -1 until every step has succeeded, so a failed store can never pass for a
// baseline of zero errors.
int KspBody4TryingSimplification::StoreCount(const char* acName, int iCheck, int* piCount)
{
    *piCount = -1;
    const StCountedCheck* const pzCheck = st_CountedCheck(iCheck);
    KXU_CHECK(pzCheck != nullptr);
    // CheckCount sets the same markers for the same check. If only one of them did, the two counts
    // would not be comparable.
    StIgnoreMarks zMarks(acName, workBody, iCheck == ST_CHECK_SELF_INTERSECTING_LOOP);
    double dTol = 0.0;
    KEL_STEP(11, "ax_GetTolByIndex", ax_GetTolByIndex(pzCheck->iTolIndex, &dTol));
    KEL_STEP(12, pzCheck->acCallee, pzCheck->pfCheck(workBody, dTol));
    int nCount = 0;
    KEL_STEP(13, "ax_GetAllAttributeTypeOwner", st_CountErrorAttributes(workBody, iCheck, &nCount));
    *piCount = nCount;
    return 0;
}

// Repeats the check on the changed body and accepts if there are no more errors than before. With
// a stored 2, finding 2 or 1 passes and 3 is rejected. Only the number counts, so an old error
// that went and a new one that came cancel out.
int KspBody4TryingSimplification::CheckCount(const char* acName, int iCheck, int iStored, bool* pbIsOk)
{
    KXU_CHECK(pbIsOk != nullptr);
    *pbIsOk = false;
    const StCountedCheck* const pzCheck = st_CountedCheck(iCheck);
    KXU_CHECK(pzCheck != nullptr);
    StIgnoreMarks zMarks(acName, workBody, iCheck == ST_CHECK_SELF_INTERSECTING_LOOP);
    // No baseline was stored: the answer is not acceptable, but with code 0, so the caller sees a
    // rejection and not an error.
    if (iStored < 0)
        return 0;
    // The face-angle test answers not acceptable, without a code, when it
    // cannot run.
    const bool bQuiet = iCheck == ST_CHECK_SHARP_FACE_ANGLE;
    double dTol = 0.0;
    if (ax_GetTolByIndex(pzCheck->iTolIndex, &dTol) != 0) {
        ax_ErrorPush(acName, 11, "ax_GetTolByIndex", __FILE__, __LINE__);
        return bQuiet ? 0 : 11;
    }
    // StoreCount leaves its error attributes on the body, and an earlier call of this test may
    // have left some too. They are cleared so that only what this run finds is counted.
    if (ax_RemoveAttributeOwnerAll(workBody, iCheck) != 0) {
        ax_ErrorPush(acName, 12, "ax_RemoveAttributeOwnerAll", __FILE__, __LINE__);
        return bQuiet ? 0 : 12;
    }
    if (pzCheck->pfCheck(workBody, dTol) != 0) {
        ax_ErrorPush(acName, 13, pzCheck->acCallee, __FILE__, __LINE__);
        return bQuiet ? 0 : 13;
    }
    int nCount = 0;
    KEL_STEP(14, "ax_GetAllAttributeTypeOwner", st_CountErrorAttributes(workBody, iCheck, &nCount));
    *pbIsOk = nCount <= iStored;
    return 0;
}

int KspBody4TryingSimplification::StoreLoopsIntersect()
{
    static const char* const acName = "KspBody4TryingSimplification::StoreLoopsIntersect";
    return KXU_GUARD(acName, [&] { return StoreCount(acName, ST_CHECK_INTERSECTING_LOOPS, &numLoopsIntersect); });
}

int KspBody4TryingSimplification::StoreSelfIntersectingLoop()
{
    static const char* const acName = "KspBody4TryingSimplification::StoreSelfIntersectingLoop";
    return KXU_GUARD(acName,
                     [&] { return StoreCount(acName, ST_CHECK_SELF_INTERSECTING_LOOP, &numSelfIntersectingLoops); });
}

int KspBody4TryingSimplification::StoreAcuteConFaces()
{
    static const char* const acName = "KspBody4TryingSimplification::StoreAcuteConFaces";
    // Through the check table this uses the tolerance of index 3, the same index the sharp-edge
    // store and test read.
    return KXU_GUARD(acName, [&] { return StoreCount(acName, ST_CHECK_SHARP_FACE_ANGLE, &numAcuteConFaces); });
}

int KspBody4TryingSimplification::StoreLoopGap()
{
    static const char* const acName = "KspBody4TryingSimplification::StoreLoopGap";
    return KXU_GUARD(acName, [&] { return StoreCount(acName, ST_CHECK_LOOP_GAP, &numLoopGaps); });
}

int KspBody4TryingSimplification::CheckNewCreationLoopsIntersect(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationLoopsIntersect";
    return KXU_GUARD(acName, [&] { return CheckCount(acName, ST_CHECK_INTERSECTING_LOOPS, numLoopsIntersect, pbIsOk); });
}

int KspBody4TryingSimplification::CheckNewCreationSelfIntersectingLoops(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationSelfIntersectingLoops";
    return KXU_GUARD(acName, [&] {
        return CheckCount(acName, ST_CHECK_SELF_INTERSECTING_LOOP, numSelfIntersectingLoops, pbIsOk);
    });
}

int KspBody4TryingSimplification::CheckNewCreationAcutelyConnectedFaces(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationAcutelyConnectedFaces";
    return KXU_GUARD(acName, [&] { return CheckCount(acName, ST_CHECK_SHARP_FACE_ANGLE, numAcuteConFaces, pbIsOk); });
}

int KspBody4TryingSimplification::CheckNewCreationLoopGap(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationLoopGap";
    return KXU_GUARD(acName, [&] { return CheckCount(acName, ST_CHECK_LOOP_GAP, numLoopGaps, pbIsOk); });
}

// Accepts only if each sharp edge found was sharp before. With stored ids {12, 15}, findings on 12
// and 15 pass, but 12 and 31 are rejected, although a count would see two in both cases.
int KspBody4TryingSimplification::CheckNewCreationAcutelyConnectedEdge(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationAcutelyConnectedEdge";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pbIsOk != nullptr);
        *pbIsOk = false;
        double dAngle = 0.0;
        KEL_STEP(11, "ax_GetTolByIndex", ax_GetTolByIndex(3, &dAngle));
        // Old sharp-edge attributes are removed first, since each one left on the body would be
        // read below as a finding. This step and the next share code 12 and differ in the callee
        // name.
        KEL_STEP(12, "ax_RemoveAttributeOwnerAll", ax_RemoveAttributeOwnerAll(workBody, ST_CHECK_SHARP_EDGE_ANGLE));
        KEL_STEP(12, "ck_CheckEdgesAcuteConnectionInBody", ck_CheckEdgesAcuteConnectionInBody(workBody, dAngle));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllAttributeTypeOwner(workBody, ST_CHECK_SHARP_EDGE_ANGLE, &n, &apz) != 0) {
            st_Take(n, apz);
            KEL_STEP_FAIL(13, "ax_GetAllAttributeTypeOwner");
        }
        for (AX_ELEMENT* pzAttr : st_Take(n, apz)) {
            AX_ELEMENT* pzUvc = nullptr;
            double dFound = 0.0;
            KEL_STEP(21, "ck_GetErrorInfoEdgesAcuteConnection",
                     ck_GetErrorInfoEdgesAcuteConnection(pzAttr, &pzUvc, &dFound));
            AX_ELEMENT* pzEdge = nullptr;
            KEL_STEP(22, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            int32_t iId = -1;
            KEL_STEP(23, "ax_getidx", ax_getidx(pzEdge, &iId));
            // One new sharp edge settles it: *pbIsOk is still false, and the 0 says the test
            // itself ran.
            if (acuteEdgeCopyIds.count(iId) == 0)
                return 0;
        }
        *pbIsOk = true;
        return 0;
    });
}

// Gathers the work body's edges that are not shared by two face uses, then lets
// st_CheckNewCreationUndesirableFreeEdge judge the loops they form. Degenerate edges and
// face-group borders are dropped first, because they are not openings left by the operation.
int KspBody4TryingSimplification::CheckNewCreationFreeEdge(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationFreeEdge";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pbIsOk != nullptr);
        *pbIsOk = false;
        std::vector<AX_ELEMENT*> vpzEdge;
        try {
            vpzEdge = st_List(workBody, AX_LIST_BODY_EDGE, "ax_GetAllElement");
        } catch (const KxuException&) {
            // st_List reports by exception, which is turned into this method's own code 11.
            KEL_STEP_FAIL(11, "ax_GetAllElement");
        }
        std::vector<AX_ELEMENT*> vpzCandidate;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0) {
                st_Take(nUvc, apzUvc);
                KEL_STEP_FAIL(12, "ax_GetEdgeAllUvc");
            }
            // Counts uses, not different faces: an edge used twice by one face, as along a seam,
            // reaches 2 and is not free. An edge with no face at all stays at 0 and becomes a
            // candidate.
            int nWithFace = 0;
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0) {
                    // A uvc whose face cannot be read counts as having none, and the error is
                    // cleared so that it does not stay behind from a test that goes on.
                    erClear();
                    continue;
                }
                if (pzFace != nullptr)
                    ++nWithFace;
            }
            if (nWithFace >= 2)
                continue;
            int bDegen = 0;
            KEL_STEP(13, "ax_IsEdgeDegenCurve", ax_IsEdgeDegenCurve(pzEdge, &bDegen));
            if (bDegen)
                continue;
            int bBorder = 0;
            // If the query fails, the edge stays a candidate, so it is judged and not silently
            // excused.
            if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0) {
                ax_Warn(acName, 1, "ax_IsEdgeOfFaceGroupBorder");
                bBorder = 0;
            }
            if (bBorder)
                continue;
            vpzCandidate.push_back(pzEdge);
        }
        std::set<int32_t> setMarginal;
        // In both maps the value is the id of the copy in the work body, which is what the
        // candidates are looked up by.
        for (const auto& zEntry : marginalEdges)
            setMarginal.insert(zEntry.second);
        std::set<int32_t> setOldFree;
        for (const auto& zEntry : originalFreeEdges)
            setOldFree.insert(zEntry.second);
        KEL_STEP(21, "st_CheckNewCreationUndesirableFreeEdge",
                 st_CheckNewCreationUndesirableFreeEdge(*this, setMarginal, setOldFree, vpzCandidate, pbIsOk));
        return 0;
    });
}

// Needs no stored baseline: faces that came from the original body are skipped, and any
// self-intersection in a remaining face rejects the result. Failures in preparing a surface raise
// instead of giving a verdict.
int KspBody4TryingSimplification::CheckNewCreationSelfIntersectingFaces(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationSelfIntersectingFaces";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pbIsOk != nullptr);
        *pbIsOk = false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        for (AX_ELEMENT* pzFace : st_List(workBody, AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            // An original id of 1 or more marks a face that was copied over, so what it already
            // had is not held against the operation.
            if (GetOriginalFaceId(pzFace) >= 1)
                continue;
            double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
            if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 0, &dU0, &dU1, &dV0, &dV1) != 0)
                AX_RAISE("ax_CalculateUVMinMaxOfFace2");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            NF_SURFACE* pzTrimmed = nullptr;
            // The surface is cut to the face's own parameter range, so that a self-intersection on
            // a part the face does not use is not reported.
            if (ax_GetTrimmedSurface(adTol, pzSurface, dU0, dU1, dV0, dV1, &pzTrimmed) != 0 || pzTrimmed == nullptr) {
                if (pzTrimmed != nullptr)
                    nfFreNbf(&pzTrimmed);
                AX_RAISE("ax_GetTrimmedSurface");
            }
            int bFound = 0;
            const int iRc = gm_CheckSelfIntSurf2_opt(adTol, dTol0, pzTrimmed, 0, 0, 0, &bFound, nullptr);
            // Freed before the code is looked at, so the raise below leaves nothing behind.
            nfFreNbf(&pzTrimmed);
            if (iRc > 0)
                AX_RAISE("gm_CheckSelfIntSurf2_opt");
            // Only a positive code is fatal. After a negative one the error stack is cleared and
            // the verdict rests on bFound, which starts at 0, so the face passes unless the
            // routine set it.
            if (iRc < 0)
                erClear();
            if (bFound)
                return 0;
        }
        *pbIsOk = true;
        return 0;
    });
}
