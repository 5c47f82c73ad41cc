/*
 * Refits face surfaces to the edges along their sides, then repairs what the refit disturbed. The
 * work on a body has three stages sharing one WorkRecord and one set of modified face ids:
 * st_CheckOneFace fits each face and may save its old surface, the restore stage gives that
 * surface back where tangency with a neighbour broke and takes the face out of the set, and the
 * healing stage treats the edges of the faces left in the set. In the nearly-full mode, boundary
 * flags are changed for the time of one face's visit, and CandidateFlags settles them when the
 * visit ends.
 */
#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToBndEdge.h"
#include "vuq_heal/primitives/surface_fit/hl_HealEdgeAfterFittingSurfToBndEdge.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_FitSurfFullBndInBody";

// The limits of fitting to constraint curves while the step runs.
const int ST_FIT_LIMIT = 60;
// Boundary flags: the four sides, their companion values, not computed.
const int ST_BND_FIRST = 1;
const int ST_BND_LAST = 4;
const int ST_BND_COMPANION = 10;
const int ST_BND_UNKNOWN = -1;
// The model tolerances the step reads.
const int ST_TOL_COINCIDENCE = 0;
const int ST_TOL_FIT = 2;
const int ST_TOL_ANGLE = 3;
// A nearly-full-boundary tolerance left unset is this many fit tolerances.
const double ST_NEARLY_FULL_FACTOR = 10.0;
// hl_IsBadEdge4's answer for an edge without two UV curves.
const int ST_NOT_JUDGED = -1;

// Values 1 to 4 pass. A companion value such as 13 does not; callers subtract ST_BND_COMPANION
// first, which turns 13 into side 3.
bool st_IsSide(int iFlag)
{
    return iFlag >= ST_BND_FIRST && iFlag <= ST_BND_LAST;
}

// What one body's visit keeps: the saved surfaces and large-modification
// marks by face id, ordered by id, the copies freed with the record.
struct WorkRecord {
    // The mode and quality are set once before the walk; the two maps are filled by
    // st_CheckOneFace and read by the restore stage.
    int iMode = AX_FIT_FULL_BND;
    int iQuality = 0;
    std::map<int32_t, NF_SURFACE*> mSurface;
    // The mark's own id, so that only that mark is ever deleted.
    std::map<int32_t, int32_t> mMark;
    WorkRecord() = default;
    WorkRecord(const WorkRecord&) = delete;
    WorkRecord& operator=(const WorkRecord&) = delete;
    ~WorkRecord() { FreeSurfaces(); }
    void FreeSurfaces()
    {
        // The map owns raw copies, so each is freed by hand before the entries go. After clear() a
        // second call, such as the destructor's, finds nothing to free.
        for (auto& z : mSurface)
            nfFreNbf(&z.second);
        mSurface.clear();
    }
};

// The first face of a modified surface's trimmed surface goes into the set.
int st_SurfaceModifyCallBack(AX_ELEMENT* pzSurface, void* pvSet)
{
    static const char* const acName = "st_SurfaceModifyCallBack";
    auto* ps = static_cast<std::set<int32_t>*>(pvSet);
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetSurfTSur(pzSurface, &pzTSur))
        return st_StepFail(acName, 11, iRc, "ax_GetSurfaceTSur");
    // A surface that hangs on no trimmed surface belongs to no face, so there is nothing to
    // record.
    if (pzTSur == nullptr || ps == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace))
        return st_StepFail(acName, 12, iRc, "ax_GetTSurFirstFace");
    int32_t iId = -1;
    // A face fitted twice is reported twice but is held once in the set. A face whose id can't be
    // read is left out without stopping the change in progress.
    if (pzFace != nullptr && ax_getidx(pzFace, &iId) == 0)
        ps->insert(iId);
    return 0;
}

// The bad-edge test of the gap analysis, with the G1 mark of a bad edge
// cleared: the test's answer (1 bad, 0 good, -1 not judged). 0; 101 the
// test; 32, 33 the G1 mark (the callee's code).
int st_JudgeEdge(const char* acName, const double adTol[3], AX_ELEMENT* pzEdge, int* piBad, int iCodeGet, int iCodeSet,
                 int iCodeTest)
{
    *piBad = ST_NOT_JUDGED;
    // The answer and the error code are separate: an edge that can't be judged still returns 0
    // with -1 in *piBad, and the caller falls back to the gap mark. The codes come in as arguments
    // because the two callers number their steps differently.
    if (const int iRc = hl_IsBadEdge4(adTol, -1.0, 1, 0, pzEdge, piBad))
        return st_StepFail(acName, iCodeTest, iRc, "hl_IsBadEdge4");
    if (*piBad != 1)
        return 0;
    int iContinuity = -1;
    if (const int iRc = ax_GetEdgeOfGXContinuousFaces(pzEdge, &iContinuity))
        return st_StepFail(acName, iCodeGet, iRc, "ax_GetEdgeOfGXContinuousFaces");
    // A bad edge can't be relied on as a tangent joint, so a positive mark is set to 0; an edge
    // without such a mark is not written to.
    if (iContinuity > 0) {
        if (const int iRc = ax_MarkEdgeOfGXContinuousFaces(pzEdge, 0))
            return st_StepFail(acName, iCodeSet, iRc, "ax_MarkEdgeOfGXContinuousFaces");
    }
    return 0;
}

// *pbGap 1 when the UV curve carries a gap mark of a non-zero value; the
// mark is computed first when there is none. 0; 11, 13 reading; 12
// computing.
int st_IsExistGapEdgeSurf(AX_ELEMENT* pzUvc, int* pbGap)
{
    static const char* const acName = "st_IsExistGapEdgeSurf";
    *pbGap = 0;
    int bExist = 0, iValue = 0;
    if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
        return st_StepFail(acName, 11, iRc, "ax_GapIsMarkedToUvc");
    // The mark acts as a cache. A stored value is used as it is, and the computation runs just
    // when there is none, after which the mark must be read a second time to get the result.
    if (!bExist) {
        if (const int iRc = ax_CheckGapOfUvc(pzUvc))
            return st_StepFail(acName, 12, iRc, "ax_CheckGapOfUvc");
        if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
            return st_StepFail(acName, 13, iRc, "ax_GapIsMarkedToUvc");
    }
    *pbGap = bExist && iValue != 0 ? 1 : 0;
    return 0;
}

// *pbGap 1 when this UV curve does not meet its neighbours in the loop
// within dTol (3D ends). 0; 11 to 13 the ends.
int st_IsExistGapNeighborEdges(double dTol, AX_ELEMENT* pzPrev, AX_ELEMENT* pzUvc, AX_ELEMENT* pzNext, int* pbGap)
{
    static const char* const acName = "st_IsExistGapNeighborEdges";
    *pbGap = 0;
    double adPrevEnd[3], adStart[3], adEnd[3], adNextStart[3];
    // Of the previous curve the 3D end is needed, of the next one the start; null is passed for
    // the outputs that are not wanted.
    if (const int iRc = ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, nullptr, nullptr, adPrevEnd))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcInfoInLoop");
    if (const int iRc = ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adStart, adEnd))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcInfoInLoop");
    if (const int iRc = ax_GetUvcInfoInLoop(pzNext, nullptr, nullptr, nullptr, nullptr, adNextStart, nullptr))
        return st_StepFail(acName, 13, iRc, "ax_GetUvcInfoInLoop");
    // The comparison below is strict, so ends exactly dTol apart still meet. With dTol 0.01, ends
    // 0.02 apart on either side of the curve set *pbGap to 1.
    const auto Dist = [](const double* a, const double* b) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    };
    *pbGap = Dist(adPrevEnd, adStart) > dTol || Dist(adEnd, adNextStart) > dTol ? 1 : 0;
    return 0;
}

// The boundary flag computed again with the widened tolerance: a new side
// (1 to 4) stays and makes the UV curve a candidate; anything else gives
// the old flag back. 0; 11, 14 storing; 12 computing; 13 reading.
int st_IsConsiderFullBndEdge(const double adParam[3], AX_ELEMENT* pzUvc, int iOld, int* pbCandidate)
{
    static const char* const acName = "st_IsConsiderFullBndEdge";
    *pbCandidate = 0;
    // The flag is first stored as not computed, so that the value read back below comes from the
    // widened tolerance and not from the earlier run.
    if (const int iRc = ax_SetUvcBndFlag(pzUvc, ST_BND_UNKNOWN))
        return st_StepFail(acName, 11, iRc, "ax_SetUvcBndFlag");
    if (const int iRc = ax_SetBoundaryFlagToUVCrv(adParam, pzUvc))
        return st_StepFail(acName, 12, iRc, "ax_SetBoundaryFlagToUVCrv");
    int iNew = ST_BND_UNKNOWN;
    if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iNew))
        return st_StepFail(acName, 13, iRc, "ax_GetUvcBndFlag");
    // The same value came back, so the stored flag is already the old one. The caller passes
    // curves that are not on a side, so this also means no side was gained.
    if (iNew == iOld)
        return 0;
    // For example, with an old flag 0 a new flag 3 stays stored and makes the curve a candidate,
    // while a new flag 12 is no side and is replaced by 0 again below.
    if (st_IsSide(iNew)) {
        *pbCandidate = 1;
        return 0;
    }
    if (const int iRc = ax_SetUvcBndFlag(pzUvc, iOld))
        return st_StepFail(acName, 14, iRc, "ax_SetUvcBndFlag");
    return 0;
}

// *pbIllegal 1 when one side is claimed by more than one UV curve of the
// loop, or by one while another carries its companion value. 0; 11, 12.
int st_IsSetIllegalBndFlag(AX_ELEMENT* pzLoop, int* pbIllegal)
{
    static const char* const acName = "st_IsSetIllegalBndFlag";
    *pbIllegal = 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetLoopAllUVc(pzLoop, &n, zUvc.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetLoopAllUVc");
    // One slot more than there are sides, so that a flag from 1 to 4 is used directly as index;
    // slot 0 stays unused.
    int anSide[ST_BND_LAST + 1] = {0, 0, 0, 0, 0};
    int anCompanion[ST_BND_LAST + 1] = {0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        int iFlag = ST_BND_UNKNOWN;
        if (const int iRc = ax_GetUvcBndFlag(zUvc[i], &iFlag))
            return st_StepFail(acName, 12, iRc, "ax_GetUvcBndFlag");
        // A flag 2 counts for side 2, and a flag 12 counts as the companion of side 2. Other
        // values, including -1, are in neither count.
        if (st_IsSide(iFlag))
            ++anSide[iFlag];
        else if (st_IsSide(iFlag - ST_BND_COMPANION))
            ++anCompanion[iFlag - ST_BND_COMPANION];
    }
    // Flags 2 and 2 are illegal, and so are 2 and 12. Two curves with 12 and none with 2 pass,
    // because no curve claims the side itself.
    for (int k = ST_BND_FIRST; k <= ST_BND_LAST; ++k)
        if (anSide[k] > 1 || (anSide[k] == 1 && anCompanion[k] > 0))
            *pbIllegal = 1;
    return 0;
}

// The flag of the UV curve computed again from nothing. 0; 11, 12.
int st_ResetBndFlag(void* pvTol, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ResetBndFlag";
    // Without this the curve would enter the computation with a flag left from the widened
    // tolerance.
    if (const int iRc = ax_SetUvcBndFlag(pzUvc, ST_BND_UNKNOWN))
        return st_StepFail(acName, 11, iRc, "ax_SetUvcBndFlag");
    if (const int iRc = ax_SetBoundaryFlagToUVCrv(static_cast<const double*>(pvTol), pzUvc))
        return st_StepFail(acName, 12, iRc, "ax_SetBoundaryFlagToUVCrv");
    return 0;
}

int st_ResetBndFlagInLoop(void* pvTol, AX_ELEMENT* pzLoop)
{
    // The tolerance array travels as a void pointer through both levels of the walk, face to loop
    // and loop to UV curve, and is cast back in st_ResetBndFlag.
    return ax_DoForAllWithTolByTableCheck(pzLoop, AX_LIST_LOOP_UVC, st_ResetBndFlag, pvTol, AX_WALK_GO_ON);
}

// A candidate of the nearly-full-boundary analysis: its edge and the flag
// its UV curve had.
struct Candidate {
    // The edge is kept by id and not by pointer: the destructor looks it up again and takes the UV
    // curve that the face has for it at that time. The id is searched in the current body.
    int32_t iEdge;
    int iOldFlag;
};

// The candidates' flags never outlive the face's visit: recomputed for the
// whole face after a changing first fit, else given back.
class CandidateFlags {
public:
    // The tolerance array is kept by pointer, so it must outlive this object. In st_CheckOneFace
    // it is declared first and is therefore destroyed last.
    CandidateFlags(const double* adTol, AX_ELEMENT* pzFace) : m_adTol(adTol), m_pzFace(pzFace) {}
    CandidateFlags(const CandidateFlags&) = delete;
    CandidateFlags& operator=(const CandidateFlags&) = delete;
    ~CandidateFlags()
    {
        // In the full-boundary mode nothing is ever added, so the object does nothing there.
        if (m_vCandidate.empty())
            return;
        // After a changed surface the old flags no longer describe the curves, so they are
        // computed again for all loops with the plain tolerances. Without a change the old values
        // are still right and are written back one by one.
        if (m_bChanged) {
            if (ax_DoForAllWithTolByTableCheck(m_pzFace, AX_LIST_FACE_LOOP, st_ResetBndFlagInLoop,
                                               const_cast<double*>(m_adTol), AX_WALK_GO_ON) != 0)
                ax_Warn("st_CheckOneFace", 0, "st_ResetBndFlag");
            return;
        }
        // A destructor has no return code, so a failure becomes a warning, and the remaining
        // candidates still get their flags back.
        for (const Candidate& z : m_vCandidate) {
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_ckegid(z.iEdge, &pzEdge) != 0 || pzEdge == nullptr ||
                ax_GetUvcFromFaceAndEdge(m_pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr ||
                ax_SetUvcBndFlag(pzUvc, z.iOldFlag) != 0)
                ax_Warn("st_CheckOneFace", 0, "ax_SetUvcBndFlag");
        }
    }
    void Add(int32_t iEdge, int iOld) { m_vCandidate.push_back({iEdge, iOld}); }
    bool Empty() const { return m_vCandidate.empty(); }
    void SetChanged() { m_bChanged = true; }

private:
    const double* m_adTol;
    AX_ELEMENT* m_pzFace;
    std::vector<Candidate> m_vCandidate;
    bool m_bChanged = false;
};

// Mode 1: the UV curves of the first outer loop that lie near a side with
// a gap become side curves under the widened tolerance. *pbFit 0 when the
// face is left.
int st_PrepareNearlyFullBnd(const char* acName, const double adTol[3], AX_ELEMENT* pzFace, CandidateFlags* pzFlags,
                            int* pbFit)
{
    *pbFit = 0;
    double dTol2 = 0.0, dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(ST_TOL_FIT, &dTol2))
        return st_StepFail(acName, 11, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(ST_TOL_COINCIDENCE, &dTol0))
        return st_StepFail(acName, 12, iRc, "ax_GetTolByIndex");
    const double dNearly = ax_GetTolFitSurfNearlyFullBnd(ax_GetModel());
    // The third value is the widened tolerance. With a fit tolerance of 0.001 and the model's
    // value unset (negative), it is 10 * 0.001 = 0.01; a value of 0 counts as set and is used as
    // it is.
    const double adParam[3] = {adTol[0], adTol[1], dNearly < 0.0 ? ST_NEARLY_FULL_FACTOR * dTol2 : dNearly};
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
        return st_StepFail(acName, 13, iRc, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr)
        return 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetAllNonDegenUvcInLoop(pzLoop, &n, zUvc.Out()))
        return st_StepFail(acName, 14, iRc, "ax_GetAllNonDegenUvcInLoop");
    // A single curve has no distinct neighbour to be compared with, so the face is left.
    if (n < 2)
        return 0;
    const bool bUv3d = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) != 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzUvc = zUvc[i];
        int iFlag = ST_BND_UNKNOWN;
        if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag))
            return st_StepFail(acName, 21, iRc, "ax_GetUvcBndFlag");
        // A curve already on a side needs no wider tolerance, and it does not count as a
        // candidate. If all curves are like this, the face is left in this mode.
        if (st_IsSide(iFlag))
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
            return st_StepFail(acName, 25, iRc, "ax_GetUvcEdge");
        int iGap = ST_NOT_JUDGED;
        // The edge test is preferred when the switch is on; its -1, or the switch being off,
        // leaves iGap at ST_NOT_JUDGED and sends the curve to the gap mark.
        if (bUv3d) {
            if (const int iRc = st_JudgeEdge(acName, adTol, pzEdge, &iGap, 32, 33, 101))
                return iRc;
        }
        if (iGap == ST_NOT_JUDGED) {
            if (const int iRc = st_IsExistGapEdgeSurf(pzUvc, &iGap))
                return st_StepFail(acName, 22, iRc, "st_IsExistGapEdgeSurf");
        }
        // An edge that already lies on the surface gives no reason to move the surface towards it.
        if (iGap != 1)
            continue;
        // The indices wrap round the loop: with n = 4 and i = 0 the previous curve is 3 and the
        // next is 1. With n = 2 both are the same curve.
        AX_ELEMENT* pzPrev = zUvc[(i + n - 1) % n];
        AX_ELEMENT* pzNext = zUvc[(i + 1) % n];
        int bApart = 0;
        if (const int iRc = st_IsExistGapNeighborEdges(dTol0, pzPrev, pzUvc, pzNext, &bApart))
            return st_StepFail(acName, 23, iRc, "st_IsExistGapNeighborEdges");
        // The curve's own ends must meet its neighbours; otherwise the gap lies between the edges
        // of the loop, and fitting the surface to this edge would not close it.
        if (bApart)
            continue;
        int bCandidate = 0;
        if (const int iRc = st_IsConsiderFullBndEdge(adParam, pzUvc, iFlag, &bCandidate))
            return st_StepFail(acName, 24, iRc, "st_IsConsiderFullBndEdge");
        if (!bCandidate)
            continue;
        int32_t iEdge = -1;
        // The id is read after the flag has changed, and until Add the destructor does not know of
        // this curve.
        if (const int iRc = ax_getidx(pzEdge, &iEdge)) {
            // The flag just set goes back with the others.
            ax_SetUvcBndFlag(pzUvc, iFlag);
            return st_StepFail(acName, 26, iRc, "ax_getidx");
        }
        // From here on the destructor is responsible for the old flag, whichever way the visit
        // ends.
        pzFlags->Add(iEdge, iFlag);
    }
    if (pzFlags->Empty())
        return 0;
    int bIllegal = 0;
    // Checked once after all candidates are in, since two curves may each look right alone and
    // still claim the same side. An illegal result leaves the face unfitted, and the destructor
    // gives the old flags back.
    if (const int iRc = st_IsSetIllegalBndFlag(pzLoop, &bIllegal))
        return st_StepFail(acName, 27, iRc, "st_IsSetIllegalBndFlag");
    *pbFit = bIllegal ? 0 : 1;
    return 0;
}

// Whether a G1 neighbour of the face already has a saved surface, in the
// order the G1 edges come. 0; 52, 53, 54.
int st_HasSavedG1Neighbour(const char* acName, const double adTol[3], AX_ELEMENT* pzFace, const WorkRecord& zWork,
                           bool* pbHas)
{
    *pbHas = false;
    double dTol3 = 0.0;
    if (const int iRc = ax_GetTolByIndex(ST_TOL_ANGLE, &dTol3))
        return st_StepFail(acName, 52, iRc, "ax_GetTolByIndex");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge, zNeighbour;
    // The two lists run in parallel: zNeighbour[i] is the face across zEdge[i].
    if (const int iRc = ax_GetAllG1EdgeInFace(adTol, dTol3, pzFace, &n, zEdge.Out(), zNeighbour.Out()))
        return st_StepFail(acName, 53, iRc, "ax_GetAllG1EdgeInFace");
    for (int i = 0; i < n; ++i) {
        int32_t iId = -1;
        if (const int iRc = ax_getidx(zNeighbour[i], &iId))
            return st_StepFail(acName, 54, iRc, "ax_getidx");
        // The answer depends on the walk order, as the map holds just the faces visited so far. If
        // face 5 has been saved and face 8, tangent to it, comes later, face 8 is saved too, so
        // that both can be tested and restored.
        if (zWork.mSurface.count(iId) != 0) {
            *pbHas = true;
            return 0;
        }
    }
    return 0;
}

// Algorithms of one face. 0 fitted or left; -100 a forbid-change face.
int st_CheckOneFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_CheckOneFace";
    // The walk hands its data on as an integer; it is the address of the record in
    // ax_FitSurfFullBndInBody, which lives until after the walk.
    WorkRecord& zWork = *reinterpret_cast<WorkRecord*>(lData);
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
            return st_StepFail(acName, 1, iRc, "ax_FaceIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 2, iRc, "ax_GetTol");
        // Declared before the first flag is touched, so that each return below, early, failing or
        // normal, settles the flags.
        CandidateFlags zFlags(adTol, pzFace);
        if (zWork.iMode == AX_FIT_NEARLY_FULL_BND) {
            int bFit = 0;
            if (const int iRc = st_PrepareNearlyFullBnd(acName, adTol, pzFace, &zFlags, &bFit))
                return iRc;
            if (!bFit)
                return 0;
        }
        const int iKeepG1 = st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY);
        // Saving and restoring happen for switch value 1 alone; the raw value is still passed to
        // the fit.
        const bool bKeep = iKeepG1 == 1;
        na::SurfaceHolder zCopy;
        if (bKeep) {
            NF_SURFACE* pzSurface = nullptr;
            if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
                return st_StepFail(acName, 31, iRc, "ax_GetFaceSurfGeometryPtr");
            // The copy must be taken before the first fit, which replaces the geometry. The holder
            // frees it on every return that does not release it into the record.
            if (pzSurface == nullptr || nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
                return st_StepFail(acName, 32, 0, "nfCpyNbf");
        }
        // Edge healing inside the fit is asked for in the full-boundary mode and not in the
        // nearly-full one.
        const int bEdgeHealing = zWork.iMode == AX_FIT_FULL_BND ? 1 : 0;
        int iFirst = HL_BNDFIT_NOT_REPLACED, iSecond = HL_BNDFIT_NOT_REPLACED, bMark = 0;
        if (const int iRc = hl_FitFaceSurfToBndEdge(pzFace, iKeepG1, bKeep ? 1 : 0, zWork.iQuality, bEdgeHealing,
                                                    &iFirst, &bMark))
            return st_StepFail(acName, 41, iRc, "hl_FitFaceSurfToBndEdge");
        // Told before the second fit, so that the flags are computed again even when that fit
        // fails: the surface has changed already.
        if (iFirst != HL_BNDFIT_NOT_REPLACED)
            zFlags.SetChanged();
        // A second pass runs just after the plain replaced answer. A first answer of
        // HL_BNDFIT_REPLACED_SECOND or of no replacement ends the fitting here.
        if (iFirst == HL_BNDFIT_REPLACED) {
            if (const int iRc = hl_FitFaceSurfToBndEdge(pzFace, iKeepG1, bKeep ? 1 : 0, zWork.iQuality, bEdgeHealing,
                                                        &iSecond, &bMark))
                return st_StepFail(acName, 42, iRc, "hl_FitFaceSurfToBndEdge");
        }
        const bool bChanged = iFirst != HL_BNDFIT_NOT_REPLACED || iSecond != HL_BNDFIT_NOT_REPLACED;
        // Without the G1 switch there is nothing to restore later, and an unchanged surface needs
        // no copy; in both cases the holder frees what it has.
        if (!bKeep || !bChanged)
            return 0;
        int32_t iFace = -1;
        if (const int iRc = ax_getidx(pzFace, &iFace))
            return st_StepFail(acName, 51, iRc, "ax_getidx");
        // Either pass answering HL_BNDFIT_REPLACED_SECOND is reason enough to save. Otherwise the
        // surface is saved if a tangent neighbour was saved before it.
        bool bSave = iFirst == HL_BNDFIT_REPLACED_SECOND || iSecond == HL_BNDFIT_REPLACED_SECOND;
        if (!bSave) {
            if (const int iRc = st_HasSavedG1Neighbour(acName, adTol, pzFace, zWork, &bSave))
                return iRc;
        }
        if (!bSave)
            return 0;
        // The reference points into the map, where a new face gets a null entry, so the assignment
        // below stores straight into the record.
        NF_SURFACE*& pzSaved = zWork.mSurface[iFace];
        nfFreNbf(&pzSaved);
        // Ownership passes from the holder to the map; from now on FreeSurfaces frees the copy.
        pzSaved = zCopy.Release();
        if (!bMark)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
            return st_StepFail(acName, 55, iRc, "ax_GetFaceTSur");
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (const int iRc = ax_GetElmRelatedAttribute2(pzTSur, AX_ATTR_LARGE_MODIFIED, &nAttr, zAttr.Out()))
            return st_StepFail(acName, 56, iRc, "ax_GetElmRelatedAttribute2");
        int32_t iMark = -1;
        // The last attribute in the list is taken as the mark of this fit. If its id can't be
        // read, none is recorded, and a later restore leaves the marks alone.
        if (nAttr > 0 && ax_getidx(zAttr[nAttr - 1], &iMark) == 0)
            zWork.mMark[iFace] = iMark;
        return 0;
    });
}

// Whether every G1 edge of the face still joins its faces within the angle
// tolerance. 0; 1, 2 tolerances; 11, 12.
int st_KeepsG1(AX_ELEMENT* pzFace, bool* pbKeeps)
{
    // Errors are logged under the name of the caller, whose step this is.
    static const char* const acName = "st_RestoreOrgSurfOnModifiedFaceNotKeepG1";
    *pbKeeps = true;
    double adTol[3] = {0, 0, 0}, dTol3 = 0.0;
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    if (const int iRc = ax_GetTolByIndex(ST_TOL_ANGLE, &dTol3))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge, zNeighbour;
    if (const int iRc = ax_GetAllG1EdgeInFace(adTol, dTol3, pzFace, &n, zEdge.Out(), zNeighbour.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetAllG1EdgeInFace");
    // One broken edge decides the answer, so the loop ends at the first.
    for (int i = 0; i < n; ++i) {
        int bApart = 0, iEarly = 0;
        double dMin = 0, dMinT = 0, dMax = 0, dMaxT = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        const int iRc = ax_CheckAngleBetweenSurfaces5(adTol, -1.0, dTol3, zEdge[i], 0, 1, 0.0, &bApart, &iEarly, &dMin,
                                                      &dMinT, nullptr, &dMax, &dMaxT, nullptr);
        // A positive code is a failure of the check itself and ends the step. A negative one means
        // that no angle could be given; its log entries are dropped and the edge counts as sound.
        if (iRc > 0)
            return st_StepFail(acName, 12, iRc, "ax_CheckAngleBetweenSurfaces5");
        // No answer (apart, or only poles) tells of no broken tangency.
        if (iRc < 0)
            erClearTo(nKeep);
        // The result flag has a meaning just when the check returned 0; non-zero then stands for
        // an angle past the limit dTol3.
        if (iRc == 0 && iEarly != 0) {
            *pbKeeps = false;
            return 0;
        }
    }
    return 0;
}

// Faces whose new surface broke the tangency with a G1 neighbour get their
// saved surface back and leave the modified-face set.
int st_RestoreOrgSurfOnModifiedFaceNotKeepG1(_AX_BODY* pzBody, WorkRecord& zWork, std::set<int32_t>& sModified)
{
    static const char* const acName = "st_RestoreOrgSurfOnModifiedFaceNotKeepG1";
    int32_t iBody = -1;
    ax_getidx(reinterpret_cast<AX_ELEMENT*>(pzBody), &iBody);
    // A copy of the ids is walked because faces are erased from sModified inside the loop, which
    // would invalidate an iterator standing on the erased entry.
    const std::vector<int32_t> vId(sModified.begin(), sModified.end());
    for (int32_t iFace : vId) {
        auto it = zWork.mSurface.find(iFace);
        // A face without a saved surface has nothing to go back to and keeps its new one.
        if (it == zWork.mSurface.end())
            continue;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iFace, &pzFace) != 0 || pzFace == nullptr)
            continue;
        bool bKeeps = true;
        // The test sees the body as it is now: if face 5 was restored earlier in the loop, face 8
        // is tested against the old surface of face 5.
        if (const int iRc = st_KeepsG1(pzFace, &bKeeps))
            return iRc;
        if (bKeeps)
            continue;
        // Taken out of the set, the face is passed over by the healing stage, whose work is meant
        // for faces with a new surface.
        sModified.erase(iFace);
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
            return st_StepFail(acName, 13, iRc, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
            return st_StepFail(acName, 14, iRc, "ax_GetTSurSurface");
        // The copy stays in the map during the replacement and is freed with the others once the
        // whole stage is over.
        if (const int iRc = ax_ReplaceSurfaceGeometry4(pzSurface, it->second, 1, 0, 0, 0))
            return st_StepFail(acName, 15, iRc, "ax_ReplaceSurfaceGeometry4");
        auto itMark = zWork.mMark.find(iFace);
        // The mark says that the face was changed greatly, which no longer holds once the old
        // surface is back.
        if (itMark != zWork.mMark.end()) {
            // Only a mark still on the trimmed surface is deleted.
            int nAttr = 0;
            KutAxBlock<AX_ELEMENT*> zAttr;
            if (ax_GetElmRelatedAttribute2(pzTSur, AX_ATTR_LARGE_MODIFIED, &nAttr, zAttr.Out()) == 0)
                for (int i = 0; i < nAttr; ++i) {
                    int32_t iMark = -1;
                    if (ax_getidx(zAttr[i], &iMark) != 0 || iMark != itMark->second)
                        continue;
                    AX_ELEMENT* pzAttr = zAttr[i];
                    if (const int iRc = ax_delatr(&pzAttr))
                        return st_StepFail(acName, 16, iRc, "ax_delatr");
                    // Ids are unique, so there is no second match, and the list just read may no
                    // longer be valid after the deletion.
                    break;
                }
            zWork.mMark.erase(itMark);
        }
        if (ax_GetDebugLevel() > 0) {
            char ac[128];
            std::snprintf(ac, sizeof ac,
                          "restore original surface bacause G1 continuity is not satisfied. body=%ld, face=%ld",
                          static_cast<long>(iBody), static_cast<long>(iFace));
            ax_ShowMessageString(AX_MESSAGE_INFO, 1, ac);
        }
    }
    return 0;
}

// The edge of a UV curve that the fit left off its surface is healed.
int st_HealEdge(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_HealEdge";
    int iFlag = ST_BND_UNKNOWN;
    if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcBndFlag");
    int bDegen = 0;
    if (const int iRc = ax_GetUvcCurveDegenFlag(pzUvc, &bDegen))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcCurveDegenFlag");
    // A curve on a side is one the surface was fitted to, and a degenerate one has no edge curve
    // to heal. The flags of nearly-full candidates were computed again when the face's visit
    // ended, so a candidate counts as a side here just if the plain tolerances say so.
    if (st_IsSide(iFlag) || bDegen)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 13, iRc, "ax_GetTol");
    // Stays at this value when the switch is off, which leads to the gap mark below. With the
    // switch on, 0 ends the work, 1 goes straight to healing and -1 also falls back to the mark.
    int iBad = ST_NOT_JUDGED;
    if (st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) != 0) {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
            return st_StepFail(acName, 14, iRc, "ax_GetUvcEdge");
        if (const int iRc = st_JudgeEdge(acName, adTol, pzEdge, &iBad, 22, 23, 21))
            return iRc;
        if (iBad == 0)
            return 0;
    }
    if (iBad == ST_NOT_JUDGED) {
        int bExist = 0, iValue = 0;
        if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
            return st_StepFail(acName, 31, iRc, "ax_GapIsMarkedToUvc");
        // A stored -1 is treated like a missing mark and computed again, since healing should rest
        // on a real answer for the new surface.
        if (!bExist || iValue == -1) {
            if (const int iRc = ax_CheckGapOfUvc(pzUvc))
                return st_StepFail(acName, 32, iRc, "ax_CheckGapOfUvc");
            if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
                return st_StepFail(acName, 33, iRc, "ax_GapIsMarkedToUvc");
        }
        // No gap was found, so the edge is left as it is.
        if (!bExist || iValue == 0)
            return 0;
    }
    if (const int iRc = hl_HealEdgeAfterFittingSurfToBndEdge(adTol, pzUvc))
        return st_StepFail(acName, 41, iRc, "hl_HealEdgeAfterFittingSurfToBndEdge");
    return 0;
}

int st_HealEdgeInLoop(AX_ELEMENT* pzLoop)
{
    // The walk goes on after a curve that fails, so one bad edge does not keep the others of the
    // loop from being healed.
    return ax_DoForAllByTableCheck(pzLoop, AX_LIST_LOOP_UVC, st_HealEdge, AX_WALK_GO_ON);
}

// The edges of every face that keeps its new surface.
int st_HealEdgeModifiedFaceInBody(_AX_BODY* pzBody, const std::set<int32_t>& sModified)
{
    static const char* const acName = "st_HealEdgeModifiedFaceInBody";
    for (int32_t iFace : sModified) {
        AX_ELEMENT* pzFace = nullptr;
        // Faces are found again by id, as the fits and restores may have changed the body since
        // the id was noted; one that is gone is no error.
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iFace, &pzFace) != 0 || pzFace == nullptr)
            continue;
        if (const int iRc = ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_HealEdgeInLoop, AX_WALK_GO_ON))
            return st_StepFail(acName, 11, iRc, "ax_DoForAll");
    }
    return 0;
}

}  // namespace

int ax_FitSurfFullBndInBody(AX_ELEMENT* pzBody, int iMode, int iQuality)
{
    // Refused before the body or the limits are touched, so a wrong mode has no side effect but
    // the log entry.
    if (iMode != AX_FIT_FULL_BND && iMode != AX_FIT_NEARLY_FULL_BND)
        return ax_Fail(NAME, 1, "Invalid mode");
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Candidates' edges are found again by id, and the fits create
        // elements: both in the current body.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(NAME, 11, "ax_SetCurrentBody");
        WorkRecord zWork;
        zWork.iMode = iMode;
        // Any quality other than 1 is taken as 0, so the fit sees one of two values.
        zWork.iQuality = iQuality == 1 ? 1 : 0;
        std::set<int32_t> sModified;
        // Must come before the two setters: it keeps the caller's limits and brings them back when
        // the step is left, by an error or an exception too.
        KgmAutoRestoreFittingLimits zLimits;
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(ST_FIT_LIMIT);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(ST_FIT_LIMIT);
        {
            // The block bounds the life of the callback. The restore stage replaces surfaces as
            // well, and with the callback still active the faces just erased from sModified would
            // be inserted again.
            vuq::KacElementModifyCallBack zCallBack;
            zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_SurfaceModifyCallBack, &sModified);
            if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckOneFace, AX_WALK_GO_ON,
                                                      reinterpret_cast<int64_t>(&zWork), AX_STEP_PROGRESS_FROM,
                                                      AX_STEP_PROGRESS_TO))
                return st_StepFail(NAME, 11, iRc, "ax_DoForAllWithDataPB");
        }
        _AX_BODY* pzOwn = reinterpret_cast<_AX_BODY*>(pzBody);
        // The map is filled only when the G1 switch is 1, so without it the tangency check is
        // passed over entirely.
        if (!zWork.mSurface.empty()) {
            if (const int iRc = st_RestoreOrgSurfOnModifiedFaceNotKeepG1(pzOwn, zWork, sModified))
                return st_StepFail(NAME, 21, iRc, "st_RestoreOrgSurfOnModifiedFaceNotKeepG1");
            // Nothing after this point needs the copies, so their memory is given back before the
            // healing starts.
            zWork.FreeSurfaces();
        }
        // Has to follow the restore: healing edges to a surface that is about to be put back would
        // fit them to the wrong geometry.
        if (const int iRc = st_HealEdgeModifiedFaceInBody(pzOwn, sModified))
            return st_StepFail(NAME, 22, iRc, "st_HealEdgeModifiedFaceInBody");
        return 0;
    });
}

int ax_FitSurfFullBndAll(int iMode, int iQuality)
{
    return st_ForEachLoadedBodyWith<ax_FitSurfFullBndInBody>(iMode, iQuality);
}
