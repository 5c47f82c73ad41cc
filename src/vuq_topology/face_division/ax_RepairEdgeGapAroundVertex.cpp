/*
 * Looks for gaps in the loops around a vertex and tries to close them in stages. A table of loops
 * and their records is built first, and records beyond the tolerance count as gaps. If asked, the
 * edges of the records are healed one by one and the table is built again. Gaps that remain go to
 * a split of the vertex when four loops meet there, and otherwise to the loop evaluation. The
 * public functions differ only in the arguments they pass to st_RepairEdgeGapAroundVertex and in
 * adding the exception guard.
 */
#include "vuq_topology/face_division/ax_RepairEdgeGapAroundVertex.h"

#include "vuq_topology/face_division/st_EdgeInsertableAtGap.h"
#include "vuq_topology/face_division/st_EvaluateLoopInfo.h"
#include "vuq_topology/face_division/st_HealEdgesAtGapVertex.h"
#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"
#include "vuq_topology/face_division/st_SplitGapVertex.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention4.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

constexpr const char* kBody = "st_RepairEdgeGapAroundVertex";
constexpr int AX_RC_INTERNAL = 99;
// The outcome of hl_RecoverGapByExtention4 that asks for hl_Heal1Edge.
constexpr int HL_RECOVER_NOT_RECOVERED = 2;

// The loop table and its records, freed on every way out.
struct LoopTables {
    // Describes both arrays: the destructor passes it on to free the records, so it has to change
    // together with them.
    int n = 0;
    AX_ELEMENT** ppzLoop = nullptr;
    LOOP_INFO** ppzInfo = nullptr;
    ~LoopTables()
    {
        FreeLoopInfoTable(n, &ppzInfo);
        void* pv = ppzLoop;
        ax_free(&pv);
    }
};

// Counts records, not distances: with dTol 0.01, a record with 0.02 and 0.03 counts once, and one
// with exactly 0.01 on both sides does not count.
int CountGaps(double dTol, int nInfo, LOOP_INFO** ppzInfo)
{
    int n = 0;
    for (int i = 0; i < nInfo; ++i)
        if (ppzInfo[i]->dFirstDistance > dTol || ppzInfo[i]->dSecondDistance > dTol)
            ++n;
    return n;
}

// The modify number of the edge's curve; a new curve element counts as a
// change too.
struct CurveState {
    AX_ELEMENT* pzCurve = nullptr;
    int iModify = 0;
    // Both parts are compared, since a replaced curve could carry the same modify number as the
    // old one.
    bool SameAs(const CurveState& z) const { return pzCurve == z.pzCurve && iModify == z.iModify; }
};

// The caller passes the error codes, so a failure before the healing (25, 26) differs from one
// after it (28).
int ReadCurveState(AX_ELEMENT* pzEdge, int iCurveCode, int iModifyCode, CurveState* pz)
{
    if (ax_GetEdgeCurve(pzEdge, &pz->pzCurve) != 0 || pz->pzCurve == nullptr)
        return ax_Fail(kBody, iCurveCode, "ax_GetEdgeCurve Error");
    if (ax_GetCurveModifyNum(pz->pzCurve, &pz->iModify) != 0)
        return ax_Fail(kBody, iModifyCode, "ax_GetCurveModifyNum Error");
    return 0;
}

void Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    // Only a positive result is a failure worth a warning. Whether the edge was really changed is
    // found out by HealEdges from the state of its curve.
    if (const int iRc = hl_Heal1Edge(adTol, pzEdge); iRc > 0)
        ax_Warn("hl_Heal1Edge", iRc, "hl_Heal1Edge Error");
}

// One edge through the healing routine the switches choose. A refusal or a
// failure of the routine passes the edge over (a failure is recorded and
// the stack emptied); only a failing test of the edge itself is returned.
int HealOneEdge(const double adTol[3], double dSmaller, AX_ELEMENT* pzEdge)
{
    // This switch goes before the model's boundary flag, which is then not read at all.
    if (ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) != 0) {
        Heal1Edge(adTol, pzEdge);
        return 0;
    }
    const int iKeepBoundary = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel());
    int bBoundary = 0;
    // The boundary test runs only when the flag is 1; with another value the edge goes straight to
    // hl_RepairOneEdge.
    if (iKeepBoundary == 1 && st_IsFullBoundaryEdge(pzEdge, &bBoundary) != 0)
        return ax_Fail(kBody, 27, "st_IsFullBoundaryEdge Error");
    if (iKeepBoundary == 1 && bBoundary != 0) {
        // Starts at 0 so that a refusal that sets no outcome does not bring in hl_Heal1Edge.
        int iOutcome = 0;
        const int iRc = hl_RecoverGapByExtention4(adTol, dSmaller, pzEdge, 0, 0,
                                                  ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), iKeepBoundary,
                                                  &iOutcome);
        if (iRc > 0)
            ax_Warn("hl_RecoverGapByExtention4", iRc, "hl_RecoverGapByExtention4 Error");
        else if (iOutcome == HL_RECOVER_NOT_RECOVERED)
            Heal1Edge(adTol, pzEdge);
        return 0;
    }
    if (const int iRc = hl_RepairOneEdge(adTol, pzEdge); iRc > 0)
        ax_Warn("hl_RepairOneEdge", iRc, "hl_RepairOneEdge Error");
    return 0;
}

// Step 6: heals the distinct edges of the records, trims healed curves at
// their new crossings and makes the records again. *pbStop when a crossing
// lies at an edge's far end, the vertex went, or fewer than three loops
// are left.
int HealEdges(const double adTol[3], double dTol, double dSmaller, AX_ELEMENT* pzVertex, int bCheck, int iIdLimit,
              LoopTables* pzTables, bool* pbStop)
{
    *pbStop = false;
    // Loops around a vertex share edges, so the list keeps each edge once in the order first met:
    // records (a, b), (b, c), (c, a) give a, b, c. Without this a shared edge would be healed
    // twice.
    std::vector<AX_ELEMENT*> vEdge;
    for (int i = 0; i < pzTables->n; ++i)
        for (AX_ELEMENT* pz : {pzTables->ppzInfo[i]->pzFirstEdge, pzTables->ppzInfo[i]->pzSecondEdge}) {
            bool bListed = false;
            for (AX_ELEMENT* pzListed : vEdge)
                bListed = bListed || pzListed == pz;
            if (!bListed)
                vEdge.push_back(pz);
        }
    // The ids are read while the pointers still hold; after the first healing a pointer from this
    // list may belong to a deleted edge.
    std::vector<int32_t> viId(vEdge.size(), 0);
    for (size_t i = 0; i < vEdge.size(); ++i)
        if (ax_getidx(vEdge[i], &viId[i]) != 0)
            return ax_Fail(kBody, 22, "ax_getidx Error");

    // Permission is asked only with the check on and a positive limit; otherwise the entries stay
    // 1 and no edge is held back.
    const bool bAsk = bCheck != 0 && iIdLimit > 0;
    std::vector<int> vbMayHeal(vEdge.size(), 1);
    // Asked for the whole list before the first healing, because the calls take the edge pointers
    // directly.
    if (bAsk)
        for (size_t i = 0; i < vEdge.size(); ++i)
            if (st_CanHealInsertedEdge(iIdLimit, vEdge[i], &vbMayHeal[i]) != 0)
                return ax_Fail(kBody, 24, "st_CanHealInsertedEdge Error");

    int32_t iVertexId = 0;
    if (ax_getidx(pzVertex, &iVertexId) != 0)
        return ax_Fail(kBody, 22, "ax_getidx Error");
    for (size_t i = 0; i < vEdge.size(); ++i) {
        if (bAsk && vbMayHeal[i] == 0)
            continue;
        // Healing an earlier edge may have deleted this one: ask by id.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(viId[i], &pzEdge) != 0 || pzEdge == nullptr)
            continue;
        // The healing routines do not report whether they changed the curve, so its state is
        // compared before and after.
        CurveState zBefore, zAfter;
        int iRc = ReadCurveState(pzEdge, 25, 26, &zBefore);
        if (iRc == 0)
            iRc = HealOneEdge(adTol, dSmaller, pzEdge);
        if (iRc != 0)
            return iRc;
        // Nothing more is asked of a vertex that the healing took away.
        AX_ELEMENT* pzStill = nullptr;
        // The id must still lead to the same element; an id that now belongs to another one also
        // counts as a vertex gone.
        if (ax_ckvxid(iVertexId, &pzStill) != 0 || pzStill != pzVertex) {
            *pbStop = true;
            // The table still describes the loops from before the healing, so after a stop the
            // caller must not evaluate it, only free it.
            return 0;
        }
        // The routine may have deleted the very edge it was given, so the pointer is looked up
        // again before use.
        if (ax_ckegid(viId[i], &pzEdge) != 0 || pzEdge == nullptr)
            continue;
        if (ReadCurveState(pzEdge, 28, 28, &zAfter) != 0)
            return 28;
        // An unchanged curve has no new crossings, so there is nothing to trim around the vertex.
        if (zAfter.SameAs(zBefore))
            continue;
        int bStop = 0;
        if (st_HealCurveIntersectionAroundVertex(dTol, pzEdge, pzVertex, &bStop) != 0)
            return ax_Fail(kBody, 29, "st_HealCurveIntersectionAroundVertex Error");
        if (bStop != 0) {
            *pbStop = true;
            return 0;
        }
    }

    // A healing may have deleted edges and with them loops of the table:
    // the records are made again from the loops the vertex has now.
    FreeLoopInfoTable(pzTables->n, &pzTables->ppzInfo);
    void* pvLoop = pzTables->ppzLoop;
    ax_free(&pvLoop);
    // Pointer and count are reset before the rebuild; if that fails, the destructor would
    // otherwise free the old block a second time.
    pzTables->ppzLoop = nullptr;
    pzTables->n = 0;
    if (CreateLoopTableRelatedToVertex(pzVertex, &pzTables->n, &pzTables->ppzLoop) != 0)
        return ax_Fail(kBody, 30, "CreateLoopTableRelatedToVertex Error");
    // The same minimum as for the first table applies. On this stop the table has loops but no
    // records.
    if (pzTables->n < 3) {
        *pbStop = true;
        return 0;
    }
    if (CreateLoopInfoData(pzVertex, pzTables->n, pzTables->ppzLoop, &pzTables->ppzInfo) != 0)
        return ax_Fail(kBody, 30, "CreateLoopInfoData Error");
    return 0;
}

// Step 8: the four-face split when a face's surface misses the vertex.
int TrySplitGapVertex(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, const LoopTables& zTables,
                      int* pbSplit, int32_t aiVertexId[2])
{
    *pbSplit = 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(kBody, 41, "ax_GetTolByIndex Error");
    bool bSurfaceGap = false;
    // The loop does not end at the first gap found, so a missing gap value is set for each face of
    // the table before the split is tried.
    for (int i = 0; i < zTables.n; ++i) {
        AX_ELEMENT* pzFace = zTables.ppzInfo[i]->pzFace;
        int bStored = 0;
        double dGap = 0.0;
        if (ax_GetVertexSurfGap(pzVertex, pzFace, &bStored, &dGap, nullptr) != 0)
            return ax_Fail(kBody, 42, "ax_GetVertexSurfGap Error");
        if (bStored == 0 && ax_SetVertexSurfGap(pzVertex, pzFace, &dGap, nullptr) != 0)
            return ax_Fail(kBody, 43, "ax_SetVertexSurfGap Error");
        bSurfaceGap = bSurfaceGap || dGap > dTol0;
    }
    // One face is enough: with dTol0 0.001, gaps of 0.0002, 0.0005, 0 and 0.003 lead to the split
    // because of the last one.
    if (!bSurfaceGap)
        return 0;
    if (st_SplitGapVertex(adTol, dTol, dTol0, pzVertex, zTables.n, zTables.ppzInfo, pbSplit, aiVertexId) != 0)
        return ax_Fail(kBody, 44, "st_SplitGapVertex Error");
    return 0;
}

} // namespace

int st_RepairEdgeGapAroundVertex(double dTol, double dSmaller, AX_ELEMENT* pzVertex, int bHeal, int iMode,
                                 int bCheck, int iIdLimit, int* pbGapFound, int* piChanged, int32_t aiVertexId[2])
{
    // The outputs may be null, and those present are cleared before the first check, so early
    // returns leave defined values.
    if (pbGapFound != nullptr)
        *pbGapFound = 0;
    if (piChanged != nullptr)
        *piChanged = 0;
    if (aiVertexId != nullptr)
        aiVertexId[0] = aiVertexId[1] = 0;
    if (pzVertex == nullptr)
        return ax_Fail(kBody, 1, "NULL pointer");
    const int bOldRoutine = ax_GetFlagToUseOldRoutineToInsertCurveIntoBadLoop(ax_GetModel());
    double adTol[3] = {0, 0, 0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(kBody, 1, "ax_GetModelCalcTolerances Error");

    AX_ELEMENT* pzVxe = nullptr;
    // An error of this call comes back with its own code instead of one of the codes given here.
    if (const int iRc = ax_GetVertexFirstVtxEdg(pzVertex, &pzVxe))
        return iRc;
    if (pzVxe == nullptr)
        return 0;

    LoopTables zTables;
    if (CreateLoopTableRelatedToVertex(pzVertex, &zTables.n, &zTables.ppzLoop) != 0)
        return ax_Fail(kBody, 11, "CreateLoopTableRelatedToVertex Error");
    // With fewer than three loops nothing is measured, and the call ends with 0 and no gap
    // reported.
    if (zTables.n < 3)
        return 0;
    if (CreateLoopInfoData(pzVertex, zTables.n, zTables.ppzLoop, &zTables.ppzInfo) != 0)
        return ax_Fail(kBody, 12, "CreateLoopInfoData Error");

    // The smaller tolerance counts only when it is positive and below dTol, so -1.0 turns it off.
    // The call receives the address of dTol, and whatever it leaves there is used by the later
    // stages. A failure is only a warning.
    if (dSmaller > 0.0 && dSmaller < dTol &&
        st_IsUseSmallerTolToInsertEdge(adTol, dSmaller, pzVertex, zTables.n, zTables.ppzInfo, &dTol) != 0)
        ax_Warn(kBody, 0, "st_IsUseSmallerTolToInsertEdge Error");

    if (CountGaps(dTol, zTables.n, zTables.ppzInfo) == 0)
        return 0;

    if (bHeal != 0) {
        bool bStop = false;
        if (const int iRc = HealEdges(adTol, dTol, dSmaller, pzVertex, bCheck, iIdLimit, &zTables, &bStop))
            return iRc;
        // The stop flag has to be read first: after a stop the table may be out of date or have
        // loops without records, which CountGaps would read.
        if (bStop || CountGaps(dTol, zTables.n, zTables.ppzInfo) == 0)
            return 0;
    }

    // Set only for a gap that is left after the healing; one that the healing closed, or a stop on
    // the way, reports 0.
    if (pbGapFound != nullptr)
        *pbGapFound = 1;
    // The sorting has to follow the healing, which throws the first records away and makes new
    // ones.
    if (SortInfoTableByDistance(zTables.n, zTables.ppzInfo) != 0)
        return ax_Fail(kBody, 31, "SortInfoTableByDistance Error");

    // The split is tried only with the switch at exactly 2 and exactly four loops; other cases go
    // straight to the evaluation.
    if (ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 2 && zTables.n == 4) {
        int bSplit = 0;
        if (const int iRc = TrySplitGapVertex(adTol, dTol, pzVertex, zTables, &bSplit, aiVertexId))
            return iRc;
        // After a split the records describe the loops as they were before, so the evaluation is
        // left out. Without a split the same records go on to it.
        if (bSplit != 0) {
            if (piChanged != nullptr)
                *piChanged = 1;
            return 0;
        }
    }

    // The old routine takes no vertex id array, so on this path the evaluation reports no ids to
    // the caller.
    if (bOldRoutine != 0) {
        if (EvaluateLoopInfo(dTol, pzVertex, iMode, zTables.n, zTables.ppzInfo, piChanged) != 0)
            return ax_Fail(kBody, 51, "EvaluateLoopInfo Error");
    } else if (EvaluateLoopInfoNew(dTol, pzVertex, iMode, zTables.n, zTables.ppzInfo, piChanged, aiVertexId) != 0) {
        return ax_Fail(kBody, 51, "EvaluateLoopInfoNew Error");
    }
    return 0;
}

int ax_RepairEdgeGapAroundVertexOpt(double dTol, double dSmaller, AX_ELEMENT* pzVertex, int bHeal, int bCheck,
                                    int iIdLimit, int* pbGapFound, int* piChanged, int32_t aiVertexId[2])
{
    static const char* const acName = "ax_RepairEdgeGapAroundVertexOpt";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Mode 1 is fixed here; callers of this function choose only the healing, its check and
        // the tolerances.
        return st_RepairEdgeGapAroundVertex(dTol, dSmaller, pzVertex, bHeal, 1, bCheck, iIdLimit, pbGapFound,
                                            piChanged, aiVertexId);
    });
}

int ax_RepairEdgeGapAroundVertex(double dTol, AX_ELEMENT* pzVertex)
{
    // Heals edges without the permission check and without a smaller tolerance. With no outputs
    // passed, the caller learns only whether the call failed.
    return ax_RepairEdgeGapAroundVertexOpt(dTol, -1.0, pzVertex, 1, 0, -1, nullptr, nullptr, nullptr);
}

int ax_RepairVertexRelatedToEdgeBothTerms(double dTol, AX_ELEMENT* pzVertex, int* piChanged)
{
    static const char* const acName = "ax_RepairVertexRelatedToEdgeBothTerms";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Healing is off and the mode is 0, so existing gaps go directly to the split or the loop
        // evaluation, and only the change flag is reported back.
        return st_RepairEdgeGapAroundVertex(dTol, -1.0, pzVertex, 0, 0, 0, -1, nullptr, piChanged, nullptr);
    });
}
