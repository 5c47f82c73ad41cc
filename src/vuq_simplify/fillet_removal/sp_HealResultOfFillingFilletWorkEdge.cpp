/*
 * Repairs a body by running a fixed sequence of healing steps over its edges, loops, faces and
 * shells. Some steps are calls into the general healing, others walk the body's edges or faces
 * with a visitor defined here. A step that fails is logged under its number and the sequence goes
 * on; a null body or trouble with reading or setting the basic tolerances ends it. The current
 * body, the model tolerances and the check switches are shared state, so they are changed only
 * inside scope objects that put them back.
 */
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"

#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"
#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanAllTouchingLoopAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_RepairAcuteConnectionOfFacesAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"
#include "vuq_cleaner/preprocessing/ax_BreakEdgeAtPoleInBody.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHealAl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <set>
#include <vector>

namespace {

// Each check id serves for the switch, for the scan over the check's records and for their
// removal, so these uses must keep the same value.
enum : int {
    ST_WALK_GO_ON = 0,
    ST_CHECK_FACE_DIR = 151,
    ST_CHECK_LOOP_DIRECTION = 156,
    ST_TOL_ANGLE = 3,
    ST_TOL_ACUTE_COINCIDENCE = 10,
    ST_UVC_FORWARD = 1,
    ST_UVC_BACKWARD = -1,
};

AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The model's origin coincidence tolerance set for one scope; put back on
// every way out, and by Restore where the caller must know it worked.
class st_OriginTolScope {
public:
    explicit st_OriginTolScope(_AX_MODEL* pzModel) : m_pzModel(pzModel) {}
    ~st_OriginTolScope()
    {
        // This covers the ways out that do not reach Restore, such as a failed Set or an
        // exception. A destructor cannot return a code, so a failure here is only logged.
        if (m_bSaved && Restore() != 0)
            ax_Warn("sp_HealResultOfFillingFilletWorkEdge2", 23, "ax_SetModelTolCoincOrg");
    }
    st_OriginTolScope(const st_OriginTolScope&) = delete;
    st_OriginTolScope& operator=(const st_OriginTolScope&) = delete;
    int Save()
    {
        const int iRc = ax_GetModelTolCoincOrg(m_pzModel, &m_dSaved);
        // Without a successful read m_dSaved is still 0.0, and the destructor must not write that
        // into the model.
        m_bSaved = iRc == 0;
        return iRc;
    }
    int Set(double dTol) { return ax_SetModelTolCoincOrg(m_pzModel, dTol); }
    int Restore()
    {
        // Cleared before the attempt, so that the destructor does not try a second time after the
        // caller has seen the result.
        m_bSaved = false;
        return ax_SetModelTolCoincOrg(m_pzModel, m_dSaved);
    }

private:
    _AX_MODEL* m_pzModel;
    double m_dSaved = 0.0;
    bool m_bSaved = false;
};

// A check switched on for the direction repairs: its switch is put back and
// the records it left in the body are removed on every way out, so that no
// error attribute of the healing's own checks stays behind.
class st_CheckScope {
public:
    st_CheckScope(_AX_BODY* pzBody, int32_t iId) : m_pzBody(pzBody), m_iId(iId) {}
    ~st_CheckScope()
    {
        static const char* const acName = "sp_HealResultOfFillingFilletWorkEdge2";
        // The two flags are tested apart so that one clean-up failing does not keep the other from
        // running. The records go first, then the switch returns to its earlier value.
        if (m_bRan && ck_RemoveCheckAttrInBody(AsElement(m_pzBody), m_iId) != 0)
            ax_Warn(acName, 13, "ck_RemoveCheckAttrInBody");
        if (m_bSaved && ck_SetCheckSwitch(m_iId, m_iSaved) != 0)
            ax_Warn(acName, 13, "ck_SetCheckSwitch");
    }
    st_CheckScope(const st_CheckScope&) = delete;
    st_CheckScope& operator=(const st_CheckScope&) = delete;
    int SwitchOn()
    {
        const int iRc = ck_GetCheckSwitch(m_iId, &m_iSaved);
        if (iRc != 0)
            return iRc;
        // Set once the old value is known but before the switch is written, so that a failing
        // write, or a check that fails half way, is still followed by the full clean-up.
        m_bSaved = true;
        m_bRan = true;
        return ck_SetCheckSwitch(m_iId, 1);
    }

private:
    _AX_BODY* m_pzBody;
    int32_t m_iId;
    int m_iSaved = 0;
    bool m_bSaved = false;
    bool m_bRan = false;
};

// Tries to recognise the edge's curve within the tolerances handed through the walk. Code 0 with a
// curve replaces the geometry, a negative code sets the curve's type to 0, and anything else
// leaves the geometry as it is. A curve that is not recognised is no failure: the error stack is
// cleared and the visitor returns 0.
int st_CheckOneEdgeTypeIfUnknown(void* pvTol, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckOneEdgeTypeIfUnknown";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const double* adTol = static_cast<const double*>(pvTol);
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        NW_CURVE* pzGeom = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
            return ax_Fail(acName, 12, "ax_GetCurveGeometryPtr");
        NW_CURVE* pzFound = nullptr;
        const int iRc = gm_CheckUnKnownCurve(adTol, pzGeom, &pzFound);
        // The recognised curve goes on every way out; the edge keeps a copy.
        struct Holder {
            // A reference to pzFound and not a copy, so the release works on the very variable
            // that the recognition filled.
            NW_CURVE*& p;
            ~Holder()
            {
                if (p != nullptr)
                    nwFreNbs(&p);
            }
        } zHolder{pzFound};
        if (iRc == 0 && pzFound != nullptr) {
            if (ax_ReplaceCurveGeometry(pzCurve, pzFound) != 0)
                return ax_Fail(acName, 13, "ax_ReplaceCurveGeometry");
        } else if (iRc < 0) {
            // No analytic form: the curve is a plain free-form curve.
            ac_SetNbcType(pzGeom, 0);
            erClear();
        } else {
            erClear();
        }
        return 0;
    });
}

// Used in step 5, before the general healing. It differs from the visitor of step 18 only in the
// second argument, 0 here and 1 there. The callee takes the address of the handle, so it gets a
// local copy.
int st_DeleteShortEdge(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pz = pzEdge;
    return ax_DeleteOneShortEdge2(&pz, 0, 0, 1, 1, 1);
}

int st_DeleteShortEdgeWithFit(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pz = pzEdge;
    return ax_DeleteOneShortEdge2(&pz, 1, 0, 1, 1, 1);
}

int st_FixEdgeVisitor(AX_ELEMENT* pzEdge)
{
    return st_FixEdgeUsedByFaceTwiceInSameDirection(pzEdge);
}

int st_ResetFaceVisitor(AX_ELEMENT* pzFace)
{
    return st_ResetIllegalUvcInFace(pzFace);
}

// One step of the sequence: its failure is logged and the sequence goes on.
void Step(int iRc, int iSite, const char* acCallee)
{
    // Only the step number and the callee reach the log, not the code itself. Callers that have
    // already seen a failure pass 1 to force the entry.
    if (iRc != 0)
        ax_Warn("sp_HealResultOfFillingFilletWorkEdge2", iSite, acCallee);
}

} // namespace

// Compares every pair of the edge's uv-curves and returns the first pair that lies in the same
// loop with the same direction. With directions 1, -1, 1 in one loop, the first and second differ
// and the first and third are the answer. An ordinary seam, used once each way, is not reported.
int st_IsEdgeUsedBySameFaceTwiceInSameDirection(AX_ELEMENT* pzEdge, int* pbFound, AX_ELEMENT* apzUvc[2],
                                                AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "st_IsEdgeUsedBySameFaceTwiceInSameDirection";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzEdge == nullptr || pbFound == nullptr || apzUvc == nullptr || ppzLoop == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        *pbFound = 0;
        // Reset before the first lookup, so that a failure or an edge without such a pair leaves
        // no earlier handles behind.
        apzUvc[0] = apzUvc[1] = nullptr;
        *ppzLoop = nullptr;
        st_OwnedAxArray<AX_ELEMENT*> zUvc;
        int nUvc = 0;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
        if (nUvc < 2 || zUvc.Get() == nullptr)
            return 0;
        std::vector<AX_ELEMENT*> vpzLoop(static_cast<size_t>(nUvc), nullptr);
        for (int i = 0; i < nUvc; ++i) {
            if (ax_GetUvcLoop(zUvc[i], &vpzLoop[i]) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcLoop");
        }
        for (int j = 0; j < nUvc; ++j) {
            for (int k = j + 1; k < nUvc; ++k) {
                // A uv-curve without a loop is passed over; otherwise two of them would match each
                // other through their null loops.
                if (vpzLoop[j] == nullptr || vpzLoop[j] != vpzLoop[k])
                    continue;
                int iDirJ = 0, iDirK = 0;
                if (ax_getdir(zUvc[j], &iDirJ) != 0)
                    return ax_Fail(acName, 21, "ax_getdir");
                if (ax_getdir(zUvc[k], &iDirK) != 0)
                    return ax_Fail(acName, 22, "ax_getdir");
                if (iDirJ == iDirK) {
                    *pbFound = 1;
                    // The pair comes in the order of the edge's own list, which need not be the
                    // order in the loop. The caller takes the first as the start of the run
                    // between them.
                    apzUvc[0] = zUvc[j];
                    apzUvc[1] = zUvc[k];
                    *ppzLoop = vpzLoop[j];
                    return 0;
                }
            }
        }
        return 0;
    });
}

// Deletes the two equal uses of the edge and joins the run between them back in reversed. In a
// loop P, A, b, c, B, Q with the pair A and B, the result is P, c, b, Q with the directions of b
// and c flipped. The reversal is what keeps the loop connected: A and B run the same way, so the
// run leads from the end of A back to the start of B, which is also where P ends.
int st_FixEdgeUsedByFaceTwiceInSameDirection(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FixEdgeUsedByFaceTwiceInSameDirection";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int bFound = 0;
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        AX_ELEMENT* pzLoop = nullptr;
        if (st_IsEdgeUsedBySameFaceTwiceInSameDirection(pzEdge, &bFound, apzPair, &pzLoop) != 0)
            return ax_Fail(acName, 11, "st_IsEdgeUsedBySameFaceTwiceInSameDirection");
        if (bFound == 0)
            return 0;
        // The face is read while the loop still holds uv-curves.
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 41, "ax_GetLoopFace");
        st_OwnedAxArray<AX_ELEMENT*> zRun;
        int nRun = 0;
        if (ax_GetAllUvcBetween2Uvc(apzPair[0], apzPair[1], &nRun, zRun.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetAllUvcBetween2Uvc");
        std::vector<AX_ELEMENT*> vpzBetween;
        // The run includes the pair at its two ends, so only the inside is kept: of four entries
        // those at 1 and 2, of two entries none.
        for (int i = 1; zRun.Get() != nullptr && i + 1 < nRun; ++i)
            vpzBetween.push_back(zRun[i]);
        // The uv-curve before the first is read before the chain leaves the
        // loop, so that it is the neighbour outside the chain.
        AX_ELEMENT* pzPrev = nullptr;
        if (ax_GetUvcPrevInLoop(apzPair[0], &pzPrev) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcPrevInLoop");
        // When the pair and its run make up the whole loop, the predecessor of the first is one of
        // the pair, which is about to be deleted. Null then selects the branch that refills the
        // loop without a neighbour.
        if (pzPrev == apzPair[0] || pzPrev == apzPair[1])
            pzPrev = nullptr;
        for (AX_ELEMENT* pzUvc : vpzBetween) {
            int bEmpty = 0;
            // The uv-curves between are only taken off the loop's list, since they go back in
            // below; the pair itself is deleted.
            if (ax_RemoveFromList(pzUvc, AX_LIST_LOOP_UVC, &bEmpty) != 0)
                return ax_Fail(acName, 13, "ax_RemoveFromList");
        }
        for (AX_ELEMENT* pzUvc : apzPair) {
            if (ax_deluvc(1, pzUvc) != 0)
                return ax_Fail(acName, 22, "ax_deluvc");
        }
        if (pzPrev != nullptr) {
            // Each one is inserted directly after the same fixed neighbour, so a later one lands
            // in front of an earlier one. This alone reverses the order, and the flipped flag
            // makes the direction agree with it.
            for (AX_ELEMENT* pzUvc : vpzBetween) {
                int iFlag = 0;
                if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                    return ax_Fail(acName, 32, "ax_GetUvcDirectionFlag");
                if (ax_SetUvcDirectionFlag(pzUvc, iFlag == ST_UVC_FORWARD ? ST_UVC_BACKWARD : ST_UVC_FORWARD) != 0)
                    return ax_Fail(acName, 33, "ax_SetUvcDirectionFlag");
                if (ax_InsertAfterUvc(pzPrev, pzUvc) != 0)
                    return ax_Fail(acName, 34, "ax_InsertAfterUvc");
            }
        } else {
            // With no neighbour left there is nothing to connect to, so the uv-curves return in
            // their old order and with their old directions: A, b, c, B becomes b, c.
            for (AX_ELEMENT* pzUvc : vpzBetween) {
                if (ax_PushBack(pzUvc, pzLoop, AX_LIST_LOOP_UVC) != 0)
                    return ax_Fail(acName, 31, "ax_PushBack");
            }
        }
        // This has to come last, since the loop has its final content only now. The number of
        // reversed loops is not used.
        int nReversed = 0;
        if (ax_AdjustLoopDirection(pzFace, 2, &nReversed) != 0)
            return ax_Fail(acName, 42, "ax_AdjustLoopDirection");
        return 0;
    });
}

// Deletes degenerate uv-curves that stand next to each other in the loop; a single one between
// regular neighbours stays. With the flags 1, 1, 0, 1 the pairs are 0 and 1, and 3 and 0 across
// the loop's end, so 0, 1 and 3 are deleted. *pbDeleted tells the caller whether the loop was
// changed.
int st_ResetIllegalUvcInLoop(AX_ELEMENT* pzLoop, unsigned char* pbDeleted)
{
    static const char* const acName = "st_ResetIllegalUvcInLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbDeleted == nullptr)
            AX_RAISE("pbIsDeleted");
        *pbDeleted = 0;
        KXU_CHECK(pzLoop != nullptr);
        st_OwnedAxArray<AX_ELEMENT*> zUvc;
        int nUvc = 0;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        if (nUvc <= 0 || zUvc.Get() == nullptr)
            return 0;
        std::vector<int> vbDegen(static_cast<size_t>(nUvc), 0);
        for (int i = 0; i < nUvc; ++i) {
            // The whole loop is judged before anything is deleted, since a deletion would bring
            // new neighbours together and change the outcome.
            if (ax_CheckUvcDegen(zUvc[i], &vbDegen[i]) != 0)
                AX_RAISE("ax_CheckUvcDegen");
        }
        // A set in loop order, so that the deletion order is fixed.
        std::vector<AX_ELEMENT*> vpzGone;
        std::set<AX_ELEMENT*> setGone;
        for (int i = 0; i < nUvc; ++i) {
            const int iNext = (i + 1) % nUvc;
            // In a loop of one uv-curve the next index is the curve itself, which must not count
            // as a pair.
            if (iNext == i || !vbDegen[i] || !vbDegen[iNext])
                continue;
            for (AX_ELEMENT* pz : {zUvc[i], zUvc[iNext]}) {
                // A uv-curve in the middle of three degenerate ones belongs to two pairs. The set
                // lets it into the list once, so that it is not deleted twice.
                if (setGone.insert(pz).second)
                    vpzGone.push_back(pz);
            }
        }
        for (AX_ELEMENT* pz : vpzGone) {
            if (ax_deluvc(0, pz) != 0)
                AX_RAISE("ax_deluvc");
        }
        *pbDeleted = vpzGone.empty() ? 0 : 1;
        return 0;
    });
}

// Handles the face's loops one by one; a loop that fails is logged and skipped, so the others are
// still treated. The follow-up on the face runs once at the end, and only if some loop lost
// uv-curves.
int st_ResetIllegalUvcInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ResetIllegalUvcInFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzFace != nullptr);
        st_OwnedAxArray<AX_ELEMENT*> zLoop;
        int nLoop = 0;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        bool bAny = false;
        for (int i = 0; zLoop.Get() != nullptr && i < nLoop; ++i) {
            unsigned char bDeleted = 0;
            if (st_ResetIllegalUvcInLoop(zLoop[i], &bDeleted) != 0) {
                ax_Warn(acName, 11, "st_ResetIllegalUvcInLoop");
                continue;
            }
            bAny = bAny || bDeleted != 0;
        }
        if (bAny && ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        return 0;
    });
}

// Returns 0 even when single steps failed, so a caller learns of those from the log alone. Other
// codes mean that the run ended early: 3 for a null body, 1 for the tolerances, 21 to 23 for the
// origin tolerance around step 12, and 99 from the guard.
int sp_HealResultOfFillingFilletWorkEdge2(_AX_BODY* pzBody, double dTol, int bCheckDir)
{
    static const char* const acName = "sp_HealResultOfFillingFilletWorkEdge2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        // Several steps work on the current body.
        vuq::KelKeepCurrentBody zKeepCurrent;
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        AX_ELEMENT* const pzElm = AsElement(pzBody);
        // These are the general tolerances for curve recognition and for mkHealAl. The caller's
        // dTol is not among them; it acts only through the model tolerances set in steps 12 and
        // 14.
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        // 2.
        Step(ax_DoForAllWithTol(pzElm, AX_LIST_BODY_EDGE, st_CheckOneEdgeTypeIfUnknown, adTol, ST_WALK_GO_ON), 2,
             "st_CheckUnknownCurveType");
        Step(ax_FixLoopDirectionInBody(pzElm, 1, 1), 3, "ax_FixLoopDirectionInBody");
        Step(ax_AlignFaceDirInBody(pzElm), 4, "ax_AlignFaceDirInBody");
        // Visitors that delete elements, in steps 5, 9, 18 and 21, go through the table-check
        // walk. Step 2, which changes only curve geometry, uses the plain walk that also carries
        // the tolerances.
        Step(ax_DoForAllByTableCheck(pzElm, AX_LIST_BODY_EDGE, st_DeleteShortEdge, ST_WALK_GO_ON), 5,
             "st_RemoveShortCurveInBody");
        Step(ax_RemoveSliverFaceInBody(pzElm), 6, "ax_RemoveSliverFaceInBody");
        Step(sp_DivideSelfIntOpenFaceInBody(pzBody, 3), 7, "sp_DivideSelfIntOpenFaceInBody");
        Step(ax_CleanAllTouchingLoopInBody(pzElm), 8, "ax_CleanAllTouchingLoopInBody");
        // Edges used twice in the same direction are resolved before the inner seams are removed
        // in the next step.
        Step(ax_DoForAllByTableCheck(pzElm, AX_LIST_BODY_EDGE, st_FixEdgeVisitor, ST_WALK_GO_ON), 9,
             "st_FixInnerSeamSpecial");
        Step(ax_RemoveInnerSeamInBody(pzElm), 10, "ax_RemoveInnerSeamInBody");
        Step(ax_RemoveShortSegmentInBody(pzElm), 11, "ax_RemoveShortSegmentInBody");
        {
            // 12: the general healing at the caller's coincidence tolerance.
            st_OriginTolScope zOrigin(ax_GetModel());
            if (zOrigin.Save() != 0)
                return ax_Fail(acName, 21, "ax_GetModelTolCoincOrg");
            if (zOrigin.Set(dTol) != 0)
                return ax_Fail(acName, 22, "ax_SetModelTolCoincOrg");
            Step(mkHealAl(adTol, pzBody, 0), 12, "mkHealAl");
            // Restored by hand and not left to the destructor, which could only warn: the steps
            // that follow must not run on at the caller's tolerance, so a failure ends the
            // sequence.
            if (zOrigin.Restore() != 0)
                return ax_Fail(acName, 23, "ax_SetModelTolCoincOrg");
        }
        if (bCheckDir != 0) {
            // Both check scopes last until the end of this block, so the records and switches are
            // still in place while the shell directions are modified and are cleaned up
            // afterwards, in reverse order of declaration.
            st_CheckScope zLoopDir(pzBody, ST_CHECK_LOOP_DIRECTION);
            if (zLoopDir.SwitchOn() != 0)
                Step(1, 13, "ck_SetCheckSwitch");
            else if (ck_CheckLoopDirectionInBody(pzElm) == 0)
                Step(ax_ScanErrorInBody(pzElm, ST_CHECK_LOOP_DIRECTION, ck_RepairLoopDirection), 13,
                     "ax_ScanErrorInBody");
            st_CheckScope zFaceDir(pzBody, ST_CHECK_FACE_DIR);
            if (zFaceDir.SwitchOn() != 0)
                Step(1, 13, "ck_SetCheckSwitch");
            else if (ck_CheckFaceDirInBody(pzElm) == 0)
                Step(ax_ScanErrorInBody(pzElm, ST_CHECK_FACE_DIR, ck_RepairFaceDir), 13, "ax_ScanErrorInBody");
            Step(ax_ModifyFacesDirectionInShellInBody(pzElm), 13, "ax_ModifyFacesDirectionInShellInBody");
        }
        if (sp_GetCleanAcuteConnectedFaces() != 0) {
            // 14: the model tolerances are written back when the scope ends.
            vuq::KevAutoRestoreTolerance zTolerances(true);
            _AX_MODEL* const pzModel = ax_GetModel();
            double dAngle = 0.0;
            // The angle tolerance is only ever raised: a fillet value of 0.2 replaces a model
            // value of 0.1, but a model value of 0.3 stays.
            const double dFilletAngle = sp_GetFilletHealTolerance();
            if (ax_GetModelTolerance(pzModel, ST_TOL_ANGLE, &dAngle) != 0)
                Step(1, 14, "ax_GetModelTolerance");
            else if (dFilletAngle > dAngle)
                Step(ax_SetModelTolerance(pzModel, ST_TOL_ANGLE, dFilletAngle), 14, "ax_SetModelTolerance");
            Step(ax_RepairAcuteConnectionOfFacesAllInBody(pzElm), 14, "ax_RepairAcuteConnectionOfFacesAllInBody");
            // Set after the acute faces are repaired, so it holds for the healing and the division
            // that follow, until the tolerance scope ends.
            Step(ax_SetModelTolerance(pzModel, ST_TOL_ACUTE_COINCIDENCE, dTol), 14, "ax_SetModelTolerance");
            Step(mkHealAl(adTol, pzBody, 0), 14, "mkHealAl");
            Step(sp_DivideSelfIntOpenFaceInBody(pzBody, 3), 14, "sp_DivideSelfIntOpenFaceInBody");
        }
        // The result is kept because the second pole step runs only when the edges were broken at
        // the poles successfully.
        const int iPole = ax_BreakEdgeAtPoleInBody(pzElm, 0, 1);
        Step(iPole, 15, "ax_BreakEdgeAtPoleInBody");
        if (iPole == 0)
            Step(ax_AvoidPoleInsideFaceRegionInBody(pzElm), 15, "ax_AvoidPoleInsideFaceRegionInBody");
        Step(ax_RecalcGapTerminalInBody(pzElm), 16, "ax_RecalcGapTerminalInBody");
        Step(ax_FitEdgeToVtxInBody(pzElm), 17, "ax_FitEdgeToVtxInBody");
        {
            // 18: the uv-curves first, so that the short-edge test sees them.
            const int iUv = ax_CalculateUVInBody(pzBody, 2, 0, 0, 0);
            Step(iUv, 18, "ax_CalculateUVInBody");
            // This walk runs even if the uv calculation failed, which is only logged.
            Step(ax_DoForAllByTableCheck(pzElm, AX_LIST_BODY_EDGE, st_DeleteShortEdgeWithFit, ST_WALK_GO_ON), 18,
                 "st_RemoveShortCurveInBody2");
        }
        Step(ax_RemoveSliverFaceInBody(pzElm), 19, "ax_RemoveSliverFaceInBody");
        // Steps 18 and 19 may have removed edges and faces, so the uv-curves are calculated again
        // before step 21 judges which of them are degenerate.
        Step(ax_CalculateUVInBody(pzBody, 2, 0, 0, 0), 20, "ax_CalculateUVInBody");
        Step(ax_DoForAllByTableCheck(pzElm, AX_LIST_BODY_FACE, st_ResetFaceVisitor, ST_WALK_GO_ON), 21,
             "st_ResetIllegalUvc");
        return 0;
    });
}

// The short form runs with the direction checks of step 13 switched on.
int sp_HealResultOfFillingFilletWorkEdge(_AX_BODY* pzBody, double dTol)
{
    return sp_HealResultOfFillingFilletWorkEdge2(pzBody, dTol, 1);
}
