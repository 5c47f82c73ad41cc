/*
 * Works on directions in two separate ways. The first packs its flags into an
 * ST_LOOP_DIRECTION_OPTIONS and carries the address as an integer through the element walks, over
 * the faces of a body and then over its shells. The second takes a face and follows its loops
 * curve by curve, carrying the running end point forward and negating the direction flag of a UV
 * curve that lies the wrong way round. The shorter ax_cklpdr forms fill in fixed or switch values
 * for the options they do not take and end in ax_cklpdr4.
 */
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME_CHECK = "Check_UV_Conect";

// The walks pass one integer to their callbacks, so the options travel as an address. The struct
// must outlive the walk; the callers here keep it on their own stack until the walk returns.
int64_t AsData(const ST_LOOP_DIRECTION_OPTIONS* pz)
{
    return reinterpret_cast<int64_t>(pz);
}

int VisitBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    return st_FixLoopDirecionAllInBody(pzBody, reinterpret_cast<const ST_LOOP_DIRECTION_OPTIONS*>(lOptions));
}

struct Point2 {
    double u, v;
};

double Distance(const Point2& a, const Point2& b)
{
    return std::hypot(a.u - b.u, a.v - b.v);
}

// Begin and end of a UV curve in loop direction.
struct Ends {
    Point2 begin, end;
};

// Outcome of reading a UV curve's ends: done, no 2D geometry (the check
// ends with 1 and no record), or failed with a pushed code.
enum class Read { OK, NO_GEOMETRY, FAILED };

// Evaluates the curve at both ends of its parameter range and swaps the two points when the
// direction flag is -1. *pzEnds is written only for Read::OK; in the other outcomes *piRc holds
// the code to return.
Read ReadEnds(AX_ELEMENT* pzUvc, Ends* pzEnds, int* piRc)
{
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    if (int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve); iRc != 0) {
        *piRc = ax_Fail(NAME_CHECK, iRc, "ax_GetUvc2DCurveGeometryPtr");
        return Read::FAILED;
    }
    if (iStatus == 0 || pzCurve == nullptr) {
        *piRc = 1;
        return Read::NO_GEOMETRY;
    }
    // The evaluation fills three coordinates; only the first two, u and v, are used.
    double adTol[3];
    double t0 = 0.0, t1 = 0.0;
    double adP0[3] = {}, adP1[3] = {};
    // The order matters: the tolerance and the range must be there before either end is evaluated,
    // and || stops at the first failure. All four calls share one code and one message.
    if (ax_GetTol(adTol) != 0 || ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0 ||
        ax_gtptvc(adTol, 0, t0, pzCurve, adP0, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, t1, pzCurve, adP1, nullptr, nullptr) != 0) {
        *piRc = ax_Fail(NAME_CHECK, 1, "Get_Start_End_Points");
        return Read::FAILED;
    }
    int iDir = 0;
    if (int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDir); iRc != 0) {
        *piRc = ax_Fail(NAME_CHECK, iRc, "ax_GetUvcDirectionFlag");
        return Read::FAILED;
    }
    const Point2 zStart{adP0[0], adP0[1]}, zEnd{adP1[0], adP1[1]};
    if (iDir == 1) {
        *pzEnds = {zStart, zEnd};
    } else if (iDir == -1) {
        *pzEnds = {zEnd, zStart};
    } else {
        *piRc = ax_Fail(NAME_CHECK, 1, "Illegal direction flag");
        return Read::FAILED;
    }
    return Read::OK;
}

// Negating keeps 1 and -1 legal but would leave a 0 as it is. CheckLoop therefore reads the ends
// first, which refuses such a flag.
int Flip(AX_ELEMENT* pzUvc)
{
    int iDir = 0;
    if (int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDir); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_GetUvcDirectionFlag");
    if (int iRc = ax_SetUvcDirectionFlag(pzUvc, -iDir); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_SetUvcDirectionFlag");
    return 0;
}

// When the query fails, *piRc is non-zero whatever is returned, so callers must look at it as well
// as at the result.
bool IsDegen(AX_ELEMENT* pzUvc, int* piRc)
{
    int bDegen = 0;
    *piRc = ax_CheckUvcDegen(pzUvc, &bDegen);
    if (*piRc != 0)
        *piRc = ax_Fail(NAME_CHECK, *piRc, "ax_CheckUvcDegen");
    return bDegen != 0;
}

// The first UV curve of a loop against the end of its predecessor.
int CheckFirst(AX_ELEMENT* pzFirst, const Ends& zFirst, double dUvTol, Point2* pzRunning)
{
    *pzRunning = zFirst.end;
    // The predecessor of the first curve is the loop's last one, which the walk has not checked
    // yet. Its end is only a hint, hence the tolerance and the comparison of both ends below.
    AX_ELEMENT* pzPrev = nullptr;
    if (int iRc = ax_GetUvcPrevInLoop(pzFirst, &pzPrev); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_GetUvcPrevInLoop");
    int iRc = 0;
    // One degenerate predecessor is stepped over and the curve before it serves instead; a second
    // one in a row is refused.
    if (pzPrev != nullptr && IsDegen(pzPrev, &iRc)) {
        AX_ELEMENT* pzPrev2 = nullptr;
        if (int iRc2 = ax_GetUvcPrevInLoop(pzPrev, &pzPrev2); iRc2 != 0)
            return ax_Fail(NAME_CHECK, iRc2, "ax_GetUvcPrevInLoop");
        pzPrev = pzPrev2;
        if (pzPrev != nullptr && IsDegen(pzPrev, &iRc))
            return ax_Fail(NAME_CHECK, 1, "Degen curves appear consequtively");
    }
    // Catches a failure of either degeneracy query that answered false and so did not enter its
    // branch.
    if (iRc != 0)
        return iRc;
    // Without another curve to compare with, as in a loop of one curve, the first keeps its
    // direction and the running point stays at its end.
    if (pzPrev == nullptr || pzPrev == pzFirst)
        return 0;
    Ends zPrev;
    if (ReadEnds(pzPrev, &zPrev, &iRc) != Read::OK)
        return iRc;
    const Point2& q = zPrev.end;
    const double dBegin = Distance(zFirst.begin, q);
    // Both conditions are needed. Take a unit square whose first curve runs (0,0) to (1,0). If
    // that curve is reversed, q is (0,0), its begin is 1 away and its end 0, so it is flipped. If
    // the last curve is reversed instead, q is (0,1): the begin is 1 away, the end about 1.41, so
    // the first curve stays and the walk later turns the last one.
    if (dBegin > dUvTol && dBegin > Distance(zFirst.end, q)) {
        if (int iFlip = Flip(pzFirst); iFlip != 0)
            return iFlip;
        *pzRunning = zFirst.begin;
    }
    return 0;
}

// Each curve is judged against the running point, the end of the curve before it after any flip.
// One reversed curve is thus corrected without upsetting its successors. An empty loop returns 0,
// and flips made before a failure stay.
int CheckLoop(AX_ELEMENT* pzLoop, double dUvTol)
{
    AX_ELEMENT* pzFirst = nullptr;
    if (int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    Point2 zRunning{0.0, 0.0};
    AX_ELEMENT* pzUvc = pzFirst;
    do {
        Ends zEnds;
        int iRc = 0;
        if (ReadEnds(pzUvc, &zEnds, &iRc) != Read::OK)
            return iRc;
        if (pzUvc == pzFirst) {
            // Sets zRunning also when nothing is flipped, so the second curve has a point to
            // compare with.
            if ((iRc = CheckFirst(pzFirst, zEnds, dUvTol, &zRunning)) != 0)
                return iRc;
        } else if (Distance(zEnds.begin, zRunning) > Distance(zEnds.end, zRunning)) {
            if ((iRc = Flip(pzUvc)) != 0)
                return iRc;
            // zEnds was read before the flip, so its begin is now the curve's end. With the
            // running point at (1,0), a curve read as (1,1) to (1,0) is flipped and the walk goes
            // on from (1,1).
            zRunning = zEnds.begin;
        } else {
            zRunning = zEnds.end;
        }
        if ((iRc = ax_GetUvcNextInLoop(pzUvc, &pzUvc)) != 0)
            return ax_Fail(NAME_CHECK, iRc, "ax_GetUvcNextInLoop");
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    return 0;
}

// Check_UV_Conect takes just an element and returns a code, so it serves directly as the callback
// of the face walk.
int VisitBodyFaces(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_FACE, Check_UV_Conect, 0);
}

}  // namespace

// Face callback: uses the first three options. The options are tested before the face is touched,
// so a data value of 0 gives 1 whatever the face.
int st_AlignLoopAndSurfaceDirection(AX_ELEMENT* pzFace, int64_t lOptions)
{
    static const char* const NAME = "st_AlignLoopAndSurfaceDirection";
    const auto* pz = reinterpret_cast<const ST_LOOP_DIRECTION_OPTIONS*>(lOptions);
    if (pz == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int iRc =
        ax_AlignLoopAndSurfaceDirection3(pzFace, pz->maintainFaceDir, pz->modifyUvcOption1, pz->modifyUvcOption2);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_AlignLoopAndSurfaceDirection3");
    return 0;
}

// Shell callback: uses the remaining two options, checkTFaceSense and unstitchBadEdge.
int st_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int64_t lOptions)
{
    static const char* const NAME = "st_CheckTFaceSenseInShell2";
    const auto* pz = reinterpret_cast<const ST_LOOP_DIRECTION_OPTIONS*>(lOptions);
    if (pz == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int iRc = ax_CheckTFaceSenseInShell2(pzShell, pz->checkTFaceSense, pz->unstitchBadEdge);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_CheckTFaceSenseInShell2");
    return 0;
}

// Faces come first, so the shell pass sees loops already aligned; a non-zero result of the face
// walk returns before any shell is visited.
int st_FixLoopDirecionAllInBody(AX_ELEMENT* pzBody, const ST_LOOP_DIRECTION_OPTIONS* pzOptions)
{
    static const char* const NAME = "st_FixLoopDirecionAllInBody";
    if (pzOptions == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_AlignLoopAndSurfaceDirection, 0,
                                                AsData(pzOptions), 0, 100);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_DoForAllWithDataPB");
    iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_SHELL, st_CheckTFaceSenseInShell2, 0, AsData(pzOptions), 0,
                                100);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_DoForAllWithDataPB");
    return 0;
}

int ax_FixLoopDirectionInBody2(AX_ELEMENT* pzBody, int iMaintainFaceDir, int iModifyUvcOption1,
                               int iModifyUvcOption2, int iCheckTFaceSense, int iUnstitchBadEdge)
{
    // The braces fill the fields by position, so the order of the struct's members must not change
    // alone. Only the upper side of checkTFaceSense is bounded: 5 becomes 2, while -1 stays -1.
    const ST_LOOP_DIRECTION_OPTIONS zOptions{iMaintainFaceDir, iModifyUvcOption1, iModifyUvcOption2,
                                             std::min(iCheckTFaceSense, 2), iUnstitchBadEdge};
    return st_FixLoopDirecionAllInBody(pzBody, &zOptions);
}

int ax_FixLoopDirectionInBody(AX_ELEMENT* pzBody, int iMaintainFaceDir, int iCheckTFaceSense)
{
    return ax_FixLoopDirectionInBody2(pzBody, iMaintainFaceDir, 1, 1, iCheckTFaceSense, 0);
}

int ax_cklpdr4(int iMaintainFaceDir, int iModifyUvcOption1, int iModifyUvcOption2, int iCheckTFaceSense,
               int iUnstitchBadEdge)
{
    const ST_LOOP_DIRECTION_OPTIONS zOptions{iMaintainFaceDir, iModifyUvcOption1, iModifyUvcOption2,
                                             iCheckTFaceSense, iUnstitchBadEdge};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, AsData(&zOptions));
}

int ax_cklpdr3(int iMaintainFaceDir, int iModifyUvcOption1, int iCheckTFaceSense)
{
    return ax_cklpdr4(iMaintainFaceDir, iModifyUvcOption1, 1, iCheckTFaceSense, 0);
}

int ax_cklpdr2(int iMaintainFaceDir, int iCheckTFaceSense)
{
    return ax_cklpdr3(iMaintainFaceDir, 1, iCheckTFaceSense);
}

// Through the chain, ax_cklpdr(1) becomes ax_cklpdr3(1, 1, 0) and then ax_cklpdr4(1, 1, 1, 0, 0):
// both UV-curve options on, sense check and unstitching 0.
int ax_cklpdr(int iMaintainFaceDir)
{
    return ax_cklpdr3(iMaintainFaceDir, 1, 0);
}

int ax_cklpdrBySwitch()
{
    int iMaintain = 0;
    ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, &iMaintain);
    return ax_cklpdr2(iMaintain, 0);
}

int Check_UV_Conect(AX_ELEMENT* pzFace)
{
    double dUvTol = 0.0;
    if (int iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_GetModelUVTolerance");
    AX_ELEMENT* pzFirstLoop = nullptr;
    if (int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirstLoop); iRc != 0)
        return ax_Fail(NAME_CHECK, iRc, "ax_GetFaceFirstLoop");
    AX_ELEMENT* pzLoop = pzFirstLoop;
    // Ends at a null successor or on coming back to the first loop, so both open and ring-shaped
    // lists terminate. The first loop that fails ends the face.
    while (pzLoop != nullptr) {
        if (int iRc = CheckLoop(pzLoop, dUvTol); iRc != 0)
            return iRc;
        if (int iRc = ax_GetLoopNextInFace(pzLoop, &pzLoop); iRc != 0)
            return ax_Fail(NAME_CHECK, iRc, "ax_GetLoopNextInFace");
        if (pzLoop == pzFirstLoop)
            break;
    }
    return 0;
}

int ax_CheckUvConnectAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), VisitBodyFaces, 0);
}
