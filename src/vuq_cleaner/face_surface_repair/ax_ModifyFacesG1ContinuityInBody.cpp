/*
 * Smooths shared edges where two surfaces meet at a small angle, by fitting a face's surface again
 * to its edges and its neighbours' surfaces. The body entry sorts the edges by their largest angle
 * into smooth and G1-error edges, then runs trials over the faces beside the error edges. Where a
 * fit finds nothing to do, the edges at the face's vertices are bent into common tangent planes
 * and the fit is repeated. Before a surface or curve is replaced it is copied into whatever
 * journals are open, so a failed bend or a worsening trial can be put back.
 */
#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckG1ConstraintCondition.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadFreeEdge.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToConstraintCurves.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints.h"
#include "vuq_heal/primitives/surface_fit/hl_PrepareG1ConstraintCurves.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CalculateLoopLength.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_cleaner/ax_ModifyFacesG1ContinuityAll";

// ST_RC_CANCELLED is negative, as is the -1 that sends a face to edge bending, so a caller has to
// test for -99 before it tests for any result below 0.
enum : int {
    ST_DEFAULT_TRIALS = 4,
    ST_MAX_TRIALS = 100,
    ST_FIT_SECONDS = 120,
    ST_INTERRUPT_ABORTED = 2,
    ST_RC_INTERRUPTED = 33,
    ST_RC_FLAG = 999,
    ST_RC_CANCELLED = -99,
};

// A bit of these in a constraint point's status: a condition the surface
// cannot meet as its edges stand.
const uint32_t ST_UNMEETABLE = 0xF0u;

// Holds ids rather than pointers: the set walks them in ascending order, so the order of work does
// not depend on where elements lie in memory.
typedef std::set<int32_t> IdSet;

// The output must not be the same array as a or b, because c[0] is written before the later
// components read the inputs.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Hands iCode back so that a failure can be recorded and returned in one expression. The code must
// not be 0, which the callers would read as success.
int st_Push(const char* acName, int iCode, const char* acWhat, int iLine)
{
    ax_ErrorPush(acName, iCode, acWhat, ST_FILE, iLine);
    return iCode;
}
#define ST_FAIL(name, code, what) st_Push((name), (code), (what), __LINE__)

// For failures after which the work goes on. It returns nothing, so the calling code has to choose
// its own way on, such as skipping the edge or marking the face as failed.
void st_Clear(const char* acName, int iCode, const char* acWhat, int iLine)
{
    ax_ErrorClear(acName, iCode, acWhat, ST_FILE, iLine);
}
#define ST_CLEAR(name, code, what) st_Clear((name), (code), (what), __LINE__)

void st_Show(int iKind, const char* acText)
{
    ax_ShowMessageString(iKind, 1, acText);
}

// Answers 0 both for a null element and for one whose id cannot be read, so 0 means "no id" and
// must not be looked up as an element.
int32_t st_Id(const void* pz)
{
    int32_t i = 0;
    return pz != nullptr && ax_getidx(pz, &i) == 0 ? i : 0;
}

// The surface and curve states before the first change of a face or an
// edge under the journal; put back by id, so that a rejected repair leaves
// the elements as they were.
class StG1Journal {
public:
    StG1Journal() = default;
    StG1Journal(const StG1Journal&) = delete;
    StG1Journal& operator=(const StG1Journal&) = delete;

    // 0 once the state is kept (or was kept before); else the copy failed.
    int KeepFace(AX_ELEMENT* pzFace)
    {
        const int32_t iId = st_Id(pzFace);
        // Only the first call for an id copies. A face refitted twice under one journal, from
        // surface A to B and then to C, still goes back to A.
        if (m_mFace.count(iId) != 0)
            return 0;
        na::SurfaceHolder z;
        if (ax_CopyFaceSurfGeometry(pzFace, z.Out()) != 0 || z.Get() == nullptr)
            return 1;
        // The journal owns the copy from here on, and frees it when the entry is cleared or the
        // journal ends.
        m_mFace[iId] = std::make_unique<na::SurfaceHolder>(z.Release());
        return 0;
    }
    // Follows the same first-state rule as the faces. It matters here because an edge can be bent
    // once at each of its two vertices, and the undo needs the curve from before the first bend.
    int KeepEdge(AX_ELEMENT* pzEdge)
    {
        const int32_t iId = st_Id(pzEdge);
        if (m_mEdge.count(iId) != 0)
            return 0;
        na::CurveHolder z;
        if (ax_CopyEdgeGeometry(pzEdge, z.Out()) != 0 || z.Get() == nullptr)
            return 1;
        m_mEdge[iId] = std::make_unique<na::CurveHolder>(z.Release());
        return 0;
    }
    bool Empty() const { return m_mFace.empty() && m_mEdge.empty(); }
    // Every kept state back; what cannot be put back is logged.
    void Restore()
    {
        static const char* const acName = "st_RestoreG1Journal";
        // A failure does not stop the loop, so one element that can no longer be found does not
        // keep the others from being put back.
        for (const auto& z : m_mEdge) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(z.first, &pzEdge) != 0 || ax_ReplaceEdgeGeometry(pzEdge, z.second->Get()) != 0)
                ST_CLEAR(acName, 11, "ax_ReplaceEdgeGeometry");
        }
        for (const auto& z : m_mFace) {
            AX_ELEMENT* pzFace = nullptr;
            AX_ELEMENT* pzTSur = nullptr;
            AX_ELEMENT* pzSurface = nullptr;
            if (ax_ckfcid(z.first, &pzFace) != 0 || ax_GetFaceTSur(pzFace, &pzTSur) != 0 ||
                ax_GetTSurSurface(pzTSur, &pzSurface) != 0 ||
                ax_ReplaceSurfaceGeometry(pzSurface, z.second->Get()) != 0)
                ST_CLEAR(acName, 12, "ax_ReplaceSurfaceGeometry");
        }
        // Emptied so that a second call puts nothing back, and so that later changes are kept from
        // the state they find.
        m_mEdge.clear();
        m_mFace.clear();
    }

private:
    // Both maps are keyed by element id, faces here and edges below. Each value is a copy owned by
    // the journal, not the geometry in use by the element.
    std::map<int32_t, std::unique_ptr<na::SurfaceHolder>> m_mFace;
    std::map<int32_t, std::unique_ptr<na::CurveHolder>> m_mEdge;
};

// The journals open around the present change, outermost first.
struct StG1Undo {
    // The journals are borrowed. An empty list is valid: the keep calls then answer 0 without
    // copying anything, and the change that follows cannot be undone.
    std::vector<StG1Journal*> v;
    // To be called before the surface changes. Each open journal gets its own copy, because the
    // journal of one face may be restored while the journal of the whole trial still has to undo
    // more. On 1 the caller must leave the face as it is.
    int KeepFace(AX_ELEMENT* pz)
    {
        for (StG1Journal* p : v)
            if (p->KeepFace(pz) != 0)
                return 1;
        return 0;
    }
    int KeepEdge(AX_ELEMENT* pz)
    {
        for (StG1Journal* p : v)
            if (p->KeepEdge(pz) != 0)
                return 1;
        return 0;
    }
};

class StJournalScope {
public:
    // The journal has to be declared before its scope, so that it outlives the pointer stored
    // here. Scopes must end in the reverse order of their start, since the destructor removes
    // whatever journal stands last.
    StJournalScope(StG1Undo* pzUndo, StG1Journal* pzJournal) : m_pzUndo(pzUndo) { pzUndo->v.push_back(pzJournal); }
    ~StJournalScope() { m_pzUndo->v.pop_back(); }
    StJournalScope(const StJournalScope&) = delete;
    StJournalScope& operator=(const StJournalScope&) = delete;

private:
    StG1Undo* m_pzUndo;
};

// The time limit of fitting to constraint curves for one face, the
// caller's put back when the face is done.
class StConstraintFitTime {
public:
    explicit StConstraintFitTime(int nSeconds)
    {
        // The present limit is read before it is overwritten. If it cannot be read, m_bSaved stays
        // false and the destructor leaves the new limit in force rather than setting the
        // placeholder -1.
        m_bSaved = gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&m_nSaved) == 0;
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(nSeconds);
    }
    ~StConstraintFitTime()
    {
        if (m_bSaved)
            gm_SetTimeLimit4FittingSurfaceToConstraintCurves(m_nSaved);
    }
    StConstraintFitTime(const StConstraintFitTime&) = delete;
    StConstraintFitTime& operator=(const StConstraintFitTime&) = delete;

private:
    int m_nSaved = -1;
    bool m_bSaved = false;
};

// Angle limits in degrees. An edge whose largest angle is at most dLower counts as smooth, one
// above dLower and below dUpper as a G1 error to be healed, and one at dUpper or beyond as an
// intended corner that is not collected.
struct StWindow {
    double dLower;
    double dUpper;
};

// ---- classification -------------------------------------------------------

int st_CheckMaxAngleBetweenFaces(const double adTol[3], double dGapTol, double dUpper, AX_ELEMENT* pzEdge, int* pbFlag,
                                 double* pdAngle)
{
    // Results above 0 are failures with a record. Results below 0 say that the edge has no angle
    // to judge: -5 for a degenerate curve, -3 where the angle check itself declines, -4 for
    // surfaces too far apart. The two outputs are set only when the result is 0.
    static const char* const acName = "st_CheckMaxAngleBetweenFaces";
    if (pbFlag == nullptr || pdAngle == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ST_FAIL(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ST_FAIL(acName, 12, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return -5;
    int bApart = 0;
    double dMin = 0, dMinParam = 0, dMax = 0, dMaxParam = 0, adMin[6], adMax[6];
    const int iRc = ax_CheckAngleBetweenSurfaces3(adTol, dUpper, pzEdge, 1, dGapTol, &bApart, &dMin, &dMinParam, adMin,
                                                  &dMax, &dMaxParam, adMax);
    // A negative answer is not treated as a failure, so the records it may have left are dropped
    // before returning.
    if (iRc < 0) {
        erClear();
        return -3;
    }
    if (iRc > 0)
        return ST_FAIL(acName, 31, "ax_CheckAngleBetweenSurfaces3");
    // Tested before the angle is used, since an angle between surfaces that do not meet within
    // dGapTol says nothing about smoothness. The angle arrives in radians and is turned into
    // degrees for the comparison with the window.
    if (bApart)
        return -4;
    *pdAngle = dMax * 180.0 / 3.141592653589793;
    *pbFlag = dUpper > *pdAngle ? 1 : 0;
    return 0;
}

// Puts each edge into at most one of the two sets. With a window of 0.5 to 1.0, a largest angle of
// 0.3 goes to psG1, 0.7 goes to psG1Err and 1.2 goes to neither. An edge that fails or cannot be
// judged is skipped, so missing from both sets does not mean smooth. The sets are added to, not
// cleared.
int st_CollectG1EdgeAndG1ErrEdgeInBody(const double adTol[3], AX_ELEMENT* pzBody, double dGapTol, const StWindow& w,
                                       IdSet* psG1, IdSet* psG1Err)
{
    static const char* const acName = "st_CollectG1EdgeAndG1ErrEdgeInBody";
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdges;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdges.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_GetAllEdgeInBody");
    for (int i = 0; i < nEdge && zEdges.Get() != nullptr; ++i) {
        AX_ELEMENT* pzEdge = zEdges.Get()[i];
        int bFlag = 0;
        double dAngle = 0;
        const int iRc = st_CheckMaxAngleBetweenFaces(adTol, dGapTol, w.dUpper, pzEdge, &bFlag, &dAngle);
        if (iRc > 0) {
            ST_CLEAR(acName, 0, "st_CheckMaxAngleBetweenFaces");
            continue;
        }
        if (iRc < 0) {
            erClear();
            continue;
        }
        // The sets identify edges by id alone, so an edge without a usable id is left out.
        const int32_t iId = st_Id(pzEdge);
        if (bFlag != 1 || iId <= 0)
            continue;
        (dAngle > w.dLower ? psG1Err : psG1)->insert(iId);
    }
    return 0;
}

// ---- faces of edges -------------------------------------------------------

int st_GetEdge2Faces(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    // Gives the two faces in the order of the edge's UV curves. The result is -1, without a
    // record, for an edge that does not have exactly two UV curves; a positive result is a failed
    // access.
    static const char* const acName = "st_GetEdge2Faces";
    *ppzFace1 = *ppzFace2 = nullptr;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_GetEdgeFirstUvc");
    if (nUvc != 2 || zUvc.Get() == nullptr)
        return -1;
    if (ax_GetUvcFace(zUvc.Get()[0], ppzFace1) != 0)
        return ST_FAIL(acName, 21, "ax_GetUvcFace");
    if (ax_GetUvcFace(zUvc.Get()[1], ppzFace2) != 0)
        return ST_FAIL(acName, 22, "ax_GetUvcFace");
    return 0;
}

int st_GetFaceNeighborAboutEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNeighbour)
{
    static const char* const acName = "st_GetFaceNeighborAboutEdge";
    *ppzNeighbour = nullptr;
    AX_ELEMENT* pz1 = nullptr;
    AX_ELEMENT* pz2 = nullptr;
    const int iRc = st_GetEdge2Faces(pzEdge, &pz1, &pz2);
    if (iRc > 0)
        return ST_FAIL(acName, 11, "st_GetEdge2Faces");
    // An edge with the same face on both sides, such as a seam, has no neighbour to be smooth
    // against and is answered like a free edge.
    if (iRc < 0 || pz1 == nullptr || pz2 == nullptr || pz1 == pz2)
        return -1;
    if (pz1 == pzFace)
        *ppzNeighbour = pz2;
    else if (pz2 == pzFace)
        *ppzNeighbour = pz1;
    else
        return -1;
    return 0;
}

// The face's edges whose ids are in the target set and whose neighbour
// across them is found, each once, with those neighbours.
int st_CollectErrorEdge(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, const IdSet& sTarget,
                        std::vector<AX_ELEMENT*>* pvError, std::vector<AX_ELEMENT*>* pvNeighbour)
{
    // The two output lists run in parallel: pvNeighbour[i] is the face across pvError[i]. The
    // fitting calls rely on this pairing, so an entry must go into both lists or neither.
    static const char* const acName = "st_CollectErrorEdge";
    if (pzFace == nullptr || pvError == nullptr || pvNeighbour == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ST_FAIL(acName, 1, "NULL pointer");
    pvError->clear();
    pvNeighbour->clear();
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = apzEdge[i];
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ST_FAIL(acName, 11, "ax_getidx");
        // A face's edge list can name an edge more than once; without the search the same
        // constraint would be handed to the fit twice.
        if (sTarget.count(iId) == 0 || std::find(pvError->begin(), pvError->end(), pzEdge) != pvError->end())
            continue;
        AX_ELEMENT* pzNeighbour = nullptr;
        // An edge without a neighbour is dropped quietly, as there is no second surface to take a
        // tangent direction from.
        if (st_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbour) != 0 || pzNeighbour == nullptr) {
            erClear();
            continue;
        }
        pvError->push_back(pzEdge);
        pvNeighbour->push_back(pzNeighbour);
    }
    return 0;
}

// ---- error faces ------------------------------------------------------------

struct StErrorFace {
    AX_ELEMENT* pzFace;
    // Breaks ties in the sort, and lets each trial look the face up afresh instead of relying on
    // the stored pointer.
    int32_t iId;
    int iPriority;
    double dLength;
};
typedef std::vector<StErrorFace> StErrorFaceList;

// Ranks surface types for the ascending sort: type 6 gets 1 and is refitted early, type 1 gets 7
// and comes last. A type not listed gets 0 and so goes ahead of all the listed ones.
int st_PriorityOfType(int iType)
{
    switch (iType) {
    case 6: return 1;
    case 7: return 2;
    case 5: return 3;
    case 4: return 4;
    case 3: return 5;
    case 2: return 6;
    case 1: return 7;
    default: return 0;
    }
}

// Adds up all loops of the face, so holes count too: an outer loop of 40 with one hole of 6 gives
// 46.
int st_CalcFaceLoopLength(AX_ELEMENT* pzFace, double* pdLength)
{
    static const char* const acName = "st_CalcFaceLoopLength";
    *pdLength = 0.0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoops;
    if (ax_GetAllLoopInFace(pzFace, &nLoop, zLoops.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_GetAllLoopInFace");
    for (int i = 0; i < nLoop && zLoops.Get() != nullptr; ++i) {
        double d = 0.0;
        if (ax_CalculateLoopLength(zLoops.Get()[i], &d) != 0)
            return ST_FAIL(acName, 12, "st_CalcLoopLength");
        *pdLength += d;
    }
    return 0;
}

int st_GetFacePriority(AX_ELEMENT* pzFace, int* piPriority, double* pdLength)
{
    static const char* const acName = "st_GetFacePriority";
    if (pzFace == nullptr || piPriority == nullptr || pdLength == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    // The surface and its type are read before the loops are measured, so a face without a surface
    // fails early. Neither output is usable unless the result is 0.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ST_FAIL(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ST_FAIL(acName, 12, "ac_GetNbfType");
    if (st_CalcFaceLoopLength(pzFace, pdLength) != 0)
        return ST_FAIL(acName, 21, "st_CalcFaceLoopLength");
    *piPriority = st_PriorityOfType(iType);
    return 0;
}

int st_AddErrorFaces(AX_ELEMENT* pzFace, StErrorFaceList* pv)
{
    // Null faces and faces already listed are passed over, so a face beside several error edges is
    // fitted once per trial. A face that cannot be ranked is logged and left out, and the result
    // is still 0.
    if (pzFace == nullptr)
        return 0;
    for (const StErrorFace& z : *pv)
        if (z.pzFace == pzFace)
            return 0;
    int iPriority = 0;
    double dLength = 0;
    if (st_GetFacePriority(pzFace, &iPriority, &dLength) != 0) {
        ST_CLEAR("st_AddErrorFaces", 0, "st_GetFacePriority");
        return 0;
    }
    pv->push_back(StErrorFace{pzFace, st_Id(pzFace), iPriority, dLength});
    return 0;
}

// Lists the faces beside one edge. Mode 1 also accepts a free edge and adds its single face, which
// is needed for edges spoiled by bending; in mode 0 an edge without exactly two UV curves is a
// failure.
int st_AddErrorFaceForEdgeId(int32_t iEdge, int iMode, StErrorFaceList* pv)
{
    static const char* const acName = "st_AddErrorFaceForEdgeId";
    AX_ELEMENT* pzEdge = nullptr;
    // An id that no longer leads to an edge is not an error here: the edge is skipped and the list
    // stays as it was.
    if (ax_ckegid(iEdge, &pzEdge) != 0 || pzEdge == nullptr) {
        erClear();
        return 0;
    }
    if (iMode == 1) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ST_FAIL(acName, 11, "ax_GetEdgeNumUvc");
        if (nUvc == 1) {
            AX_ELEMENT* pzUvc = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
                return ST_FAIL(acName, 12, "ax_GetEdgeFirstUvc");
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                return ST_FAIL(acName, 13, "ax_GetUvcFace");
            if (st_AddErrorFaces(pzFace, pv) != 0)
                return ST_FAIL(acName, 14, "st_AddErrorFace");
            return 0;
        }
    }
    AX_ELEMENT* pz1 = nullptr;
    AX_ELEMENT* pz2 = nullptr;
    // Any nonzero result counts as a failure here, including the -1 for an edge that does not have
    // two UV curves.
    if (st_GetEdge2Faces(pzEdge, &pz1, &pz2) != 0)
        return ST_FAIL(acName, 21, "st_GetEdge2Faces");
    if (st_AddErrorFaces(pz1, pv) != 0 || st_AddErrorFaces(pz2, pv) != 0)
        return ST_FAIL(acName, 22, "st_AddErrorFace");
    return 0;
}

// Lower priority first, then the shorter boundary; the id decides the rest
// so that the order never depends on where elements lie in memory.
void st_SortErrorFaces(StErrorFaceList* pv)
{
    // For example, faces with (priority, length) of (5, 10), (1, 50) and (1, 20) come out as (1,
    // 20), (1, 50), (5, 10).
    std::sort(pv->begin(), pv->end(), [](const StErrorFace& a, const StErrorFace& b) {
        if (a.iPriority != b.iPriority)
            return a.iPriority < b.iPriority;
        if (a.dLength != b.dLength)
            return a.dLength < b.dLength;
        return a.iId < b.iId;
    });
}

// ---- fitting one face -------------------------------------------------------

int st_ReplaceFaceSurface(const char* acName, AX_ELEMENT* pzFace, const NF_SURFACE* pzNew, StG1Undo* pzUndo)
{
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ST_FAIL(acName, 61, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
        return ST_FAIL(acName, 62, "ax_GetTSurSurface");
    // The old surface is kept first, and the short-circuit means that nothing is replaced when the
    // copy fails.
    if (pzUndo->KeepFace(pzFace) != 0 || ax_ReplaceSurfaceGeometry(pzSurface, pzNew) != 0)
        return ST_FAIL(acName, 63, "ax_ReplaceSurfaceGeometry");
    return 0;
}

// Fits one face and replaces its surface if a new one is found. 0 with *pbChanged 0 means there
// was nothing to do, and 0 with 1 means replaced. -1 means that neither fit found anything to work
// on and bending the edges may help, -99 that the fit was cancelled, and a positive code is a
// failure. iKind only reaches the second fit, through vKind.
int st_ModifyFacesG1ContinuityForFace(const double adTol[3], AX_ELEMENT* pzFace, double dGapTol, const StWindow& w,
                                      int iKind, const IdSet& sTarget, int* pbChanged, StG1Undo* pzUndo)
{
    static const char* const acName = "st_ModifyFacesG1ContinuityForFace";
    if (pzFace == nullptr || pbChanged == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    // Set ahead of both fits and undone on each way out of the function, early returns included.
    StConstraintFitTime zTime(ST_FIT_SECONDS);
    *pbChanged = 0;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdges.Out()) != 0)
        return ST_FAIL(acName, 21, "ax_CollectAllEdgeInFace");
    // These are pointers to the geometry held by the edges. They are not freed here, and they are
    // last used before the face's surface is replaced.
    std::vector<NW_CURVE*> vCurve;
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pz = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdges.Get()[i], &pz) != 0 || pz == nullptr)
            return ST_FAIL(acName, 23, "ax_GetEdgeGeometryPtr");
        vCurve.push_back(pz);
    }
    std::vector<AX_ELEMENT*> vError, vNeighbour;
    if (st_CollectErrorEdge(pzFace, nEdge, zEdges.Get(), sTarget, &vError, &vNeighbour) != 0)
        return ST_FAIL(acName, 30, "st_CollectErrorEdge");
    // The face has no target edge with a neighbour, so it is left unchanged and reported as
    // success.
    if (vError.empty())
        return 0;
    std::vector<NW_CURVE*> vErrorCurve;
    std::vector<NF_SURFACE*> vNeighbourSurface;
    std::vector<unsigned int> vKind(vError.size(), static_cast<unsigned int>(iKind));
    for (size_t i = 0; i < vError.size(); ++i) {
        NW_CURVE* pzCurve = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetEdgeGeometryPtr(vError[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ST_FAIL(acName, 41, "ax_GetEdgeGeometryPtr");
        if (ax_GetFaceSurfGeometryPtr(vNeighbour[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ST_FAIL(acName, 42, "ax_GetFaceSurfGeometryPtr");
        vErrorCurve.push_back(pzCurve);
        vNeighbourSurface.push_back(pzSurface);
    }
    NF_SURFACE* pzOwn = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
        return ST_FAIL(acName, 51, "ax_GetFaceSurfGeometryPtr");

    const long lFace = static_cast<long>(st_Id(pzFace));
    char acLine[256];
    std::snprintf(acLine, sizeof acLine, "(%s) Face [%ld] Fitting G1 ... ", acName, lFace);
    st_Show(1, acLine);

    // The fit is asked for half the gap tolerance, 0.005 for a tolerance of 0.01. A surface that
    // just reaches this still lies within the full tolerance with which the edges are classified.
    const double adFit1[3] = {dGapTol * 0.5, w.dLower, w.dUpper};
    na::SurfaceHolder zNew;
    int iStatus = -1;
    const int iRcF = hl_FitSurfToG1Constraints2(adTol, adFit1, 1, pzOwn, static_cast<int>(vCurve.size()), vCurve.data(),
                                                static_cast<int>(vErrorCurve.size()), vErrorCurve.data(),
                                                vNeighbourSurface.data(), zNew.Out(), &iStatus);
    std::snprintf(acLine, sizeof acLine, "(%s) Face [%ld] Fitting G1 iRcF=%ld iRetStatus=%ld ", acName, lFace,
                  static_cast<long>(iRcF), static_cast<long>(iStatus));
    st_Show(1, acLine);
    // Cancelling keeps its own code, so that it is not mistaken for an ordinary failure of the
    // fit.
    if (iRcF == ST_RC_CANCELLED)
        return ST_FAIL(acName, ST_RC_CANCELLED, "hl_FitSurfToG1Constraints3 is cancelled");
    if (iRcF != 0)
        return ST_FAIL(acName, 53, "hl_FitSurfToG1Constraints3");
    // The surface already meets the constraints, so it stays in place and *pbChanged remains 0.
    if (iStatus == HL_G1FIT_ALREADY) {
        st_Show(1, "no need to modify");
        return 0;
    }
    // Three ways on from the first fit. Status 0 or 100 to 999 takes the new surface; 2, 4, 10 to
    // 99 or a negative status gives the face up with code 52; whatever remains tries the second
    // fit. A status that would be taken but came without a surface also goes to the second fit.
    const bool bTake = iStatus == 0 || (iStatus >= 100 && iStatus <= 999);
    const bool bRefused = iStatus == 2 || iStatus == 4 || (iStatus >= 10 && iStatus <= 99) || iStatus < 0;
    if (bRefused)
        return ST_FAIL(acName, 52, "hl_FitSurfToG1Constraints3");
    if (!bTake || zNew.Get() == nullptr) {
        st_Show(1, "use another function to heal G1 discontinuity");
        // The holder is emptied before it receives the result of the second fit, so a surface from
        // the first attempt is neither leaked nor taken for the new one.
        zNew.Reset();
        std::snprintf(acLine, sizeof acLine, "(%s) Face [%ld] Fitting G1 again ... ", acName, lFace);
        st_Show(1, acLine);
        const double adFit2[4] = {adTol[0], adTol[1], dGapTol * 0.5, w.dLower};
        const int iRc2 = hl_CalcSurfaceFitToConstraintCurves(adFit2, pzFace, nEdge, zEdges.Get(),
                                                             static_cast<int>(vError.size()), vError.data(),
                                                             vKind.data(), 0, nullptr, nullptr, vNeighbour.data(),
                                                             nullptr, zNew.Out());
        std::snprintf(acLine, sizeof acLine, "(%s) Face [%ld] Fitting G1 iRcF=%ld ", acName, lFace,
                      static_cast<long>(iRc2));
        st_Show(1, acLine);
        // The record is cleared because -1 is an expected answer: the trial loop takes it as the
        // signal to bend the face's edges.
        if (iRc2 == HL_CFIT_NOT_NEEDED) {
            ST_CLEAR(acName, -1, "cannot heal G1 discontinuity (not find it)");
            return -1;
        }
        if (iRc2 == HL_CFIT_CANCELLED)
            return ST_FAIL(acName, ST_RC_CANCELLED, "hl_CalcSurfaceFitToConstraintCurves is cancelled");
        if (iRc2 != 0)
            return ST_FAIL(acName, 54, "hl_CalcSurfaceFitToConstraintCurves");
        if (zNew.Get() == nullptr)
            return ST_FAIL(acName, 55, "hl_CalcSurfaceFitToConstraintCurves");
    }
    // The first change to the model in this function. Up to here each return leaves the face as it
    // was.
    if (const int iRc = st_ReplaceFaceSurface(acName, pzFace, zNew.Get(), pzUndo))
        return iRc;
    std::snprintf(acLine, sizeof acLine, "(%s) face id = %ld : replace modified surface.", acName, lFace);
    st_Show(1, acLine);
    *pbChanged = 1;
    return 0;
}

// ---- edge bending -----------------------------------------------------------

int st_GetNormalVector(const double adTol[3], NF_SURFACE* pzSurface, const double adPoint[3], double adNormal[3])
{
    static const char* const acName = "st_GetNormalVector";
    // Gives the unit normal of the surface at the foot of the point. It is the cross product of
    // the two parameter derivatives, not yet turned to the side the face uses. The guard is
    // declared before the tolerances are changed, so it covers every return below.
    NfThreadTolGuard zKeep;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, adTol[2]) != 0)
        return ST_FAIL(acName, 11, "nfSetTol");
    ac_PrepareNbfPolynomial(pzSurface);
    double adFoot[3], u = 0, v = 0, dDist = 0;
    int iStatus = 0;
    if (nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &dDist, &iStatus) != 0)
        return ST_FAIL(acName, 12, "nfSfPrp0");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Reads u and v by reference, so calling it again after the parameters have moved evaluates
    // the new place. A return of 0 only says that the evaluation worked; the length tells whether
    // the normal can be used.
    const auto Normal = [&](double* pdLength) {
        double adP[3], adDu[3], adDv[3], adN[3];
        if (nfGtPtVc(&zTol, 3, u, v, pzSurface, adP, adDu, adDv) != 0)
            return 1;
        st_Cross(adDu, adDv, adN);
        *pdLength = hxVecNrm(adTol[1], adN, adNormal);
        return 0;
    };
    double dLength = 0;
    if (Normal(&dLength) != 0)
        return ST_FAIL(acName, 13, "nfGtPtVc");
    // A cross product shorter than the tolerance means that the derivatives vanish or run
    // parallel, as at the pole of a sphere, and its direction is meaningless.
    if (dLength >= adTol[1])
        return 0;
    for (int iMove = 0; iMove < 2; ++iMove) {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ST_FAIL(acName, 21, "gm_GetSurfParamRange");
        // Steps 5 percent of the range towards the middle in both directions, so the point stays
        // inside the surface. On a range of 0 to 1, u = 0 becomes 0.05 and then 0.10, while u = 1
        // becomes 0.95 and then 0.90. After two steps without a usable normal the answer is -1.
        u += (u > 0.5 * (u0 + u1) ? -0.05 : 0.05) * (u1 - u0);
        v += (v > 0.5 * (v0 + v1) ? -0.05 : 0.05) * (v1 - v0);
        if (Normal(&dLength) != 0)
            return ST_FAIL(acName, 22, "nfGtPtVc");
        if (dLength > adTol[1])
            return 0;
    }
    return ST_FAIL(acName, -1, "Cannot calculate normal vector");
}

// Estimates the size of the face's corner at the vertex as the parallelogram spanned by its two
// edges there. The value serves only as a weight between faces, so a rough figure is enough.
int st_CalcRoughArea(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdArea)
{
    static const char* const acName = "st_CalcRoughArea";
    *pdArea = 1.0;
    int nAt = 0, nFace = 0;
    KutAxBlock<AX_ELEMENT*> zAt, zFace;
    if (ax_GetVertexAllEdge(pzVertex, &nAt, zAt.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_GetVertexAllEdge");
    if (ax_CollectAllEdgeInFace(pzFace, &nFace, zFace.Out()) != 0)
        return ST_FAIL(acName, 12, "ax_CollectAllEdgeInFace");
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < nAt && zAt.Get() != nullptr; ++i)
        if (zFace.Get() != nullptr && std::find(zFace.Get(), zFace.Get() + nFace, zAt.Get()[i]) != zFace.Get() + nFace)
            v.push_back(zAt.Get()[i]);
    // A corner is defined only by exactly two edges common to the vertex and the face. Otherwise
    // the neutral area 1.0 set above stays, and the result is still success.
    if (v.size() != 2)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adLength[2], aadTangent[2][3];
    for (int i = 0; i < 2; ++i) {
        NW_CURVE* pzCurve = nullptr;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeGeometryPtr(v[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ST_FAIL(acName, 21, "ax_GetEdgeGeometryPtr");
        if (ax_GetEdgeVertices(v[i], &pzStart, &pzEnd) != 0)
            return ST_FAIL(acName, 22, "ax_GetEdgeVertices");
        double t0 = 0, t1 = 0;
        if (ac_GetNbcStartParam(pzCurve, &t0) != 0)
            return ST_FAIL(acName, 23, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pzCurve, &t1) != 0)
            return ST_FAIL(acName, 24, "ac_GetNbcEndParam");
        if (nwLenNbs(&zTol, t0, t1, pzCurve, &adLength[i]) != 0)
            return ST_FAIL(acName, 25, "nwLenNbs");
        double adP[3], adD[3];
        // The tangent is taken at the end that touches the vertex. Whether it points into or out
        // of the edge does not matter, because only the length of the cross product is used.
        if (nwGtPtVc(&zTol, 1, pzStart == pzVertex ? t0 : t1, pzCurve, adP, adD, nullptr) != 0)
            return ST_FAIL(acName, 26, "nwGtPtVc");
        hxVecNrm(adTol[1], adD, aadTangent[i]);
    }
    double adCross[3];
    // Edge lengths 2 and 3 at a right angle give 2 * 3 * 1 = 6, and at 30 degrees 2 * 3 * 0.5 = 3.
    // Parallel tangents give 0, which the caller has to keep out of a division.
    st_Cross(aadTangent[0], aadTangent[1], adCross);
    *pdArea = adLength[0] * adLength[1] * st_Length(adCross);
    return 0;
}

int st_IsExistGapBetween2Face(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const NW_CURVE* pzCurve,
                              NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2, int* pbOnBoth)
{
    // The answer is 1 when the curve lies on both surfaces within dTol, which is the reverse of
    // what the function name suggests. A null pzCurve stands for the edge's present curve;
    // otherwise pzEdge is not used.
    static const char* const acName = "st_IsExistGapBetween2Face";
    *pbOnBoth = 0;
    if (pzCurve == nullptr) {
        NW_CURVE* pz = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
            return ST_FAIL(acName, 11, "ax_GetEdgeGeometryPtr");
        pzCurve = pz;
    }
    if (gm_CheckCurveOn2Surf2(adTol, dTol, pzCurve, pzSurface1, pzSurface2, nullptr, nullptr, pbOnBoth) != 0)
        return ST_FAIL(acName, 12, "gm_CheckCurveOn2Surf2");
    return 0;
}

// *piState 1 bad, 0 good, -1 not tested (neither a free nor a two-face
// edge). 0; 1 the free-edge test failed, 2 the two-face test.
int st_EdgeState(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int nUvc, int* piState)
{
    int bBad = 0;
    *piState = -1;
    if (nUvc == 1) {
        if (hl_IsBadFreeEdge(adTol, dTol, pzEdge, &bBad) != 0)
            return 1;
    } else if (nUvc == 2) {
        if (hl_IsBadEdge2(adTol, dTol, pzEdge, &bBad) != 0)
            return 2;
    } else {
        return 0;
    }
    *piState = bBad != 0 ? 1 : 0;
    return 0;
}

// Turns the end of one edge at the vertex into the plane through adV with unit normal adN. All the
// work is done on a copy, and the edge changes only once the bent curve has passed its checks. 0
// without an entry in psBent means that the edge was left alone.
int st_BendEdgeAtVertex(const double adTol[3], double dGapTol, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                        const double adV[3], const double adN[3], IdSet* psBent, IdSet* psSpoiled, StG1Undo* pzUndo)
{
    static const char* const acName = "st_ModifyEdgeForG1Fit";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zCurve;
    if (ax_CopyEdgeGeometry(pzEdge, zCurve.Out()) != 0 || zCurve.Get() == nullptr)
        return ST_FAIL(acName, 21, "ax_CopyEdgeGeometry");
    int iOrder = 0;
    if (ac_GetNbcOrder(zCurve.Get(), &iOrder) != 0)
        return ST_FAIL(acName, 22, "ac_GetNbcOrder");
    // Order 4 guarantees at least four control points. A straight line of order 2 has two, and the
    // point next to the start would be its far end, so bending would move the other vertex's end
    // of the edge.
    if (iOrder < 4) {
        // The call works through the address of the pointer and may put another curve in its
        // place. The holder therefore gives the curve up first and takes back whatever comes out,
        // before the result is tested.
        NW_CURVE* pz = zCurve.Release();
        const int iRc = nwDupNbs(&zTol, 4, &pz);
        zCurve.Reset(pz);
        if (iRc != 0)
            return ST_FAIL(acName, 23, "nwDupNbs");
    }
    int n = 0;
    if (ac_GetNbcNumCpt(zCurve.Get(), &n) != 0 || n < 4)
        return ST_FAIL(acName, 24, "ac_GetNbcNumCpt");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ST_FAIL(acName, 25, "ax_GetEdgeVertices");
    // The vertex has to be one of the edge's ends. For an edge that starts and ends at the same
    // vertex the start is the end that gets bent.
    const bool bStart = pzStart == pzVertex;
    if (!bStart && pzEnd != pzVertex)
        return ST_FAIL(acName, 26, "error vertex");
    // A curve leaves its end in the direction of the neighbouring control point, so moving that
    // point into the plane turns the tangent while the end itself stays. With 6 control points
    // this is index 1 at the start and index 4 at the end. The last two points at the far end keep
    // their places, and with them the tangent there.
    const int k = bStart ? 1 : n - 2;
    double adP[3], adQ[3], adD[3];
    if (ac_GetNbcCptOrd(adTol[1], zCurve.Get(), k, adP) != 0)
        return ST_FAIL(acName, 31, "ac_GetNbcCptOrd");
    st_ProjectPointToPlane(adV, adN, adP, adQ);
    for (int i = 0; i < 3; ++i)
        adD[i] = adQ[i] - adP[i];
    // The tangent already lies in the plane, so the edge is neither replaced nor counted as bent.
    if (st_Length(adD) < adTol[1])
        return 0;
    double dWeight = 1.0;
    if (ac_GetNbcWeight(zCurve.Get(), k, &dWeight) != 0)
        return ST_FAIL(acName, 32, "ac_GetNbcWeight");
    std::vector<double> vCpt(4 * static_cast<size_t>(n), 0.0);
    if (nwGetDbl(zCurve.Get(), vCpt.data(), nullptr) != 0)
        return ST_FAIL(acName, 34, "nwGetDbl");
    // The array holds four values per control point with the coordinates multiplied by the weight,
    // while adQ is an ordinary point. With weight 2 a coordinate of 3 has to be stored as 6.
    for (int i = 0; i < 3; ++i)
        vCpt[4 * k + i] = dWeight * adQ[i];
    for (int i = 0; i <= n - 5; ++i) {
        const int j = bStart ? i + 2 : n - 3 - i;
        const double s = static_cast<double>(i + 1) / (n - 3);
        for (int c = 0; c < 3; ++c)
            vCpt[4 * j + c] += s * adD[c];
    }
    if (nwSetDbl(zCurve.Get(), vCpt.data(), nullptr) != 0)
        return ST_FAIL(acName, 36, "nwSetDbl");
    // A polynomial form held by the curve would belong to the control points before the change, so
    // it is dropped before the curve is evaluated again.
    ac_FreeNbcPol(zCurve.Get());

    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ST_FAIL(acName, 41, "ax_GetEdgeAllUvc");
    if (nUvc == 2 && zUvc.Get() != nullptr) {
        NF_SURFACE* pzS1 = nullptr;
        NF_SURFACE* pzS2 = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(zUvc.Get()[0], &pzS1) != 0 ||
            ax_GetUvcSurfaceGeometryPtr(zUvc.Get()[1], &pzS2) != 0 || pzS1 == nullptr || pzS2 == nullptr)
            return ST_FAIL(acName, 42, "ax_GetUvcSurfaceGeometryPtr");
        // The bent curve is held to the two surfaces only if the present curve lies on both of
        // them. An edge already off one of its faces has no such fit to lose, and takes the bent
        // curve as it is.
        int bPresent = 0, bBentOn = 0;
        if (st_IsExistGapBetween2Face(adTol, dGapTol, pzEdge, nullptr, pzS1, pzS2, &bPresent) != 0)
            return ST_FAIL(acName, 43, "st_IsExistGapBetween2Face");
        if (bPresent) {
            if (st_IsExistGapBetween2Face(adTol, dGapTol, pzEdge, zCurve.Get(), pzS1, pzS2, &bBentOn) != 0)
                return ST_FAIL(acName, 44, "st_IsExistGapBetween2Face");
            // Bending pulled the curve off a surface, so the two surfaces are intersected again
            // with the bent curve as input, and the result takes its place.
            if (!bBentOn) {
                na::CurveHolder zInt;
                double dDev = 0;
                const int iRc = int_ReCalcIntSplSpl3(adTol, -1.0, zCurve.Get(), pzS1, pzS2, nullptr, nullptr, 0, 1, 1,
                                                     0, zInt.Out(), &dDev);
                if (iRc > 0)
                    return ST_FAIL(acName, 45, "int_ReCalcIntSplSpl3");
                // No intersection, or one that deviates by more than the gap tolerance, means that
                // the edge cannot be bent here without opening a gap. It stays unchanged and this
                // is not a failure.
                if (iRc < 0 || zInt.Get() == nullptr || dDev > dGapTol) {
                    erClear();
                    return 0;
                }
                zCurve.Reset(zInt.Release());
            }
        }
    }
    int iBefore = -1;
    // Has to be measured before the replacement below, as the edge's old curve is gone from the
    // element afterwards.
    if (const int iRc = st_EdgeState(adTol, dGapTol * 0.5, pzEdge, nUvc, &iBefore))
        return ST_FAIL(acName, iRc == 1 ? 51 : 52, iRc == 1 ? "hl_IsBadFreeEdge" : "hl_IsBadEdge2");
    if (pzUndo->KeepEdge(pzEdge) != 0 || ax_ReplaceEdgeGeometry(pzEdge, zCurve.Get()) != 0)
        return ST_FAIL(acName, 53, "ax_ReplaceEdgeGeometry");
    int iAfter = -1;
    // Only damage done by the bend counts. An edge that was bad before is set to 0 and not
    // reported as spoiled, and one that was good is tested again. An edge that could not be tested
    // keeps -1 and is reported, since nothing shows that it is still good.
    if (iBefore == 1) {
        iAfter = 0;
    } else if (iBefore == 0) {
        if (const int iRc = st_EdgeState(adTol, dGapTol * 0.5, pzEdge, nUvc, &iAfter))
            return ST_FAIL(acName, iRc == 1 ? 54 : 55, iRc == 1 ? "hl_IsBadFreeEdge" : "hl_IsBadEdge2");
    }
    const int32_t iId = st_Id(pzEdge);
    // Each spoiled edge is also in psBent, so an empty psBent means that no edge was changed.
    psBent->insert(iId);
    if (iAfter != 0)
        psSpoiled->insert(iId);
    return 0;
}

// Bends all edges that meet at the vertex into one tangent plane, including those that do not
// belong to the face being healed. This is why neighbouring faces can be spoiled and may need a
// refit afterwards.
int st_ModifyEdgeForG1FitUndo(const double adTol[3], double dGapTol, AX_ELEMENT* pzVertex, IdSet* psBent,
                              IdSet* psSpoiled, StG1Undo* pzUndo)
{
    static const char* const acName = "st_ModifyEdgeForG1Fit";
    double adV[3], adN[3];
    if (ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ST_FAIL(acName, 11, "ax_GetVertexGeometry");
    const int iNormal = st_GetNormalAtVertex(adTol, pzVertex, adN);
    if (iNormal > 0)
        return ST_FAIL(acName, 12, "st_GetNormalAtVertex");
    // Without a common normal there is no plane to bend into, so the vertex is logged and passed
    // over. Only a positive result ends the work.
    if (iNormal < 0) {
        ST_CLEAR(acName, iNormal, "st_GetNormalAtVertex");
        return 0;
    }
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdges;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, zEdges.Out()) != 0)
        return ST_FAIL(acName, 13, "ax_GetVertexAllEdge");
    // The first failing edge ends the loop with edges before it already bent. Putting them back is
    // left to the owner of the journals.
    for (int i = 0; i < nEdge && zEdges.Get() != nullptr; ++i)
        if (const int iRc =
                st_BendEdgeAtVertex(adTol, dGapTol, pzVertex, zEdges.Get()[i], adV, adN, psBent, psSpoiled, pzUndo))
            return iRc;
    return 0;
}

int st_ModifyEdgesInFaceForG1Fit(const double adTol[3], double dGapTol, AX_ELEMENT* pzFace, IdSet* psBent,
                                 IdSet* psSpoiled, StG1Undo* pzUndo)
{
    static const char* const acName = "st_ModifyEdgesInFaceForG1Fit";
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertices;
    if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertices.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_GetFaceAllVertex");
    // An edge between two vertices of the face comes up at both. The second bend starts from the
    // curve left by the first and turns the other end.
    for (int i = 0; i < nVertex && zVertices.Get() != nullptr; ++i)
        if (st_ModifyEdgeForG1FitUndo(adTol, dGapTol, zVertices.Get()[i], psBent, psSpoiled, pzUndo) != 0)
            return ST_FAIL(acName, 12, "st_ModifyEdgeForG1Fit");
    return 0;
}

// Tells whether the constraints along the error edges contradict each other as the edges stand. It
// changes nothing in the model; it builds constraint curves, has them checked against the face's
// present surface, and reduces the points returned to one yes or no.
int st_CheckPreconditions(const double adTol[3], double dGapTol, double dLower, AX_ELEMENT* pzFace,
                          const std::vector<AX_ELEMENT*>& vError, const std::vector<AX_ELEMENT*>& vNeighbour,
                          const std::vector<unsigned int>& vKind, int* pbNeedsBending)
{
    static const char* const acName = "st_CheckPreconditions";
    *pbNeedsBending = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ST_FAIL(acName, 11, "ax_GetFaceSurfGeometryPtr");
    const double adFit[4] = {adTol[0], adTol[1], dGapTol, dLower};
    int nRecord = 0;
    GM_CONSTRAINT_CURVE* azRecord = nullptr;
    if (hl_PrepareG1ConstraintCurves(adFit, pzFace, static_cast<int>(vError.size()), vError.data(), vKind.data(),
                                     vNeighbour.data(), &nRecord, &azRecord) != 0)
        return ST_FAIL(acName, 12, "hl_PrepareG1ConstraintCurves");
    // Each record owns memory of its own, so the records are freed one by one before the array
    // that holds them.
    const auto Release = [&] {
        for (int i = 0; i < nRecord && azRecord != nullptr; ++i)
            gm_FreeConstraintCurve(&azRecord[i]);
        void* pv = azRecord;
        ax_free(&pv);
        azRecord = nullptr;
    };
    int32_t nPoint = 0;
    GM_CONSTRAINT_POINT* azPoint = nullptr;
    const int iRc =
        gm_CheckG1ConstraintCondition(1, adTol, dGapTol, dLower, -1.0, pzSurface, nRecord, azRecord, &nPoint, &azPoint);
    Release();
    if (iRc != 0) {
        // The point array is freed on the failing way too, as the check may have filled it before
        // it failed.
        void* pv = azPoint;
        ax_free(&pv);
        return ST_FAIL(acName, 13, "gm_CheckG1ConstraintCondition");
    }
    // One point is enough to call for bending. Flags of 0x21 do, since 0x21 & 0xF0 is 0x20, while
    // flags of 0x03 leave 0.
    for (int32_t i = 0; i < nPoint && azPoint != nullptr; ++i)
        if ((azPoint[i].flags & ST_UNMEETABLE) != 0)
            *pbNeedsBending = 1;
    void* pv = azPoint;
    ax_free(&pv);
    return 0;
}

// Bends the face's edges only where the check of the constraints asks for it. The two id sets are
// added to and may stay empty on success, which the caller reads as nothing having been bent.
int st_PrepareFitUndo(const double adTol[3], double dGapTol, double dLower, AX_ELEMENT* pzFace, const IdSet& sTarget,
                      IdSet* psBent, IdSet* psSpoiled, StG1Undo* pzUndo)
{
    static const char* const acName = "st_PrepareFit";
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdges.Out()) != 0)
        return ST_FAIL(acName, 11, "ax_CollectAllEdgeInFace");
    std::vector<AX_ELEMENT*> vError, vNeighbour;
    if (st_CollectErrorEdge(pzFace, nEdge, zEdges.Get(), sTarget, &vError, &vNeighbour) != 0)
        return ST_FAIL(acName, 12, "st_CollectErrorEdge");
    if (vError.empty())
        return 0;
    const std::vector<unsigned int> vKind(vError.size(), 0u);
    int bNeeds = 0;
    if (st_CheckPreconditions(adTol, dGapTol, dLower, pzFace, vError, vNeighbour, vKind, &bNeeds) != 0)
        return ST_FAIL(acName, 21, "st_CheckPreconditions");
    if (bNeeds && st_ModifyEdgesInFaceForG1Fit(adTol, dGapTol, pzFace, psBent, psSpoiled, pzUndo) != 0)
        return ST_FAIL(acName, 22, "st_ModifyEdgesInFaceForG1Fit");
    return 0;
}

// ---- trials -------------------------------------------------------------------

int st_CheckG1Continuity(const double adTol[3], AX_ELEMENT* pzBody, double dGapTol, const StWindow& w, int iTrial,
                         const IdSet& sG1, const IdSet& sG1Err, IdSet* psAdditional, int* pnTotal)
{
    // Counts the edges that are not smooth after a trial and prepares the targets of the next one.
    // psAdditional comes in with the new error edges of the trial before and goes out with those
    // found now.
    static const char* const acName = "st_CheckG1Continuity";
    if (pnTotal == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    IdSet s1, s2;
    // The original edges are looked up with 20 times the gap tolerance, so that faces which moved
    // slightly apart in a refit still have their angle measured. With a tolerance of 0.01, gaps up
    // to 0.2 are let through.
    if (st_CollectG1EdgeAndG1ErrEdgeInBody(adTol, pzBody, 20.0 * dGapTol, w, &s1, &s2) != 0)
        return ST_FAIL(acName, 11, "st_CollectG1EdgeAndG1ErrEdgeInBody");
    // An original edge is bad unless it is found smooth. One whose angle grew past the window, or
    // that can no longer be measured, therefore counts as bad and cannot drop out of the total
    // unnoticed.
    int nBadG1 = 0, nBadG1Err = 0, nBadAdd = 0;
    for (int32_t i : sG1)
        nBadG1 += s1.count(i) == 0 ? 1 : 0;
    for (int32_t i : sG1Err)
        nBadG1Err += s1.count(i) == 0 ? 1 : 0;
    // This count is for the messages alone; it does not enter the total.
    for (int32_t i : *psAdditional)
        nBadAdd += s2.count(i) != 0 ? 1 : 0;
    char acLine[256];
    std::snprintf(acLine, sizeof acLine, " ModifyG1 Trial[%2d] (Original G1 edges)  num of bad edges = %d / %d", iTrial,
                  nBadG1, static_cast<int>(sG1.size()));
    ax_ShowMessageString(0, 1, acLine);
    std::snprintf(acLine, sizeof acLine, " ModifyG1 Trial[%2d] (Original G1-err edges) num of bad edges = %d / %d",
                  iTrial, nBadG1Err, static_cast<int>(sG1Err.size()));
    ax_ShowMessageString(0, 1, acLine);
    std::snprintf(acLine, sizeof acLine, " ModifyG1 Trial[%2d] (Additional G1-err edges) num of bad edges = %d / %d",
                  iTrial, nBadAdd, static_cast<int>(psAdditional->size()));
    ax_ShowMessageString(0, 1, acLine);
    // Cleared only after the old contents have been counted, and filled again below with the plain
    // gap tolerance.
    psAdditional->clear();
    IdSet t1, t2;
    if (st_CollectG1EdgeAndG1ErrEdgeInBody(adTol, pzBody, dGapTol, w, &t1, &t2) != 0)
        return ST_FAIL(acName, 41, "st_CollectG1EdgeAndG1ErrEdgeInBody");
    // Edges of the two original sets are left out because they are counted above already. With 2
    // new error edges, 1 bad former error edge and 3 bad former smooth edges, the total is 6.
    for (int32_t i : t2)
        if (sG1.count(i) == 0 && sG1Err.count(i) == 0)
            psAdditional->insert(i);
    *pnTotal = static_cast<int>(psAdditional->size()) + nBadG1Err + nBadG1;
    std::snprintf(acLine, sizeof acLine, " ModifyG1 Trial[%2d] (Additional G1-err edges) updated num of bad edges = %d",
                  iTrial, static_cast<int>(psAdditional->size()));
    ax_ShowMessageString(0, 1, acLine);
    std::snprintf(acLine, sizeof acLine, " ModifyG1 Trial[%2d] Total num of bad edges = %d", iTrial, *pnTotal);
    ax_ShowMessageString(0, 1, acLine);
    return 0;
}

bool st_Interrupted()
{
    return ax_GetInterruptStatus() == ST_INTERRUPT_ABORTED;
}

// The bending branch of one face whose fit found nothing to fit to: its
// edges bent, the neighbours they spoiled refitted, the face fitted again.
// Any failure on the way puts the face's edges and the refitted surfaces
// back. 0, or 33 when interrupted.
int st_BendAndRefitFace(const double adTol[3], AX_ELEMENT* pzFace, double dGapTol, const StWindow& w,
                        const IdSet& sTarget, StG1Undo* pzUndo)
{
    static const char* const acName = "st_ModifyFacesG1ContinuityRecursiveInBody";
    StG1Journal zFaceJournal;
    // Opened inside the journal of the trial, so each change goes into both. Restoring this one
    // takes back this face's bending alone, while the trial's journal can still undo the work on
    // all faces.
    StJournalScope zScope(pzUndo, &zFaceJournal);
    IdSet sBent, sSpoiled;
    if (st_PrepareFitUndo(adTol, dGapTol, w.dLower, pzFace, sTarget, &sBent, &sSpoiled, pzUndo) != 0) {
        ST_CLEAR(acName, 0, "st_PrepareFit");
        zFaceJournal.Restore();
        return 0;
    }
    bool bFailed = false;
    if (!sSpoiled.empty()) {
        StErrorFaceList vSpoiled;
        // Mode 1, because bending reaches every edge at a vertex and a free edge may be among the
        // spoiled ones.
        for (int32_t iId : sSpoiled)
            if (st_AddErrorFaceForEdgeId(iId, 1, &vSpoiled) != 0) {
                ST_CLEAR(acName, 12, "st_AddErrorFaceForEdgeId");
                bFailed = true;
                break;
            }
        st_SortErrorFaces(&vSpoiled);
        for (size_t i = 0; i < vSpoiled.size() && !bFailed; ++i) {
            int bChanged = 0;
            // The fitting function replaces the surface by itself, so the old one has to be kept
            // here beforehand. These faces are fitted to the bent edges before the face itself,
            // whose constraints are taken from its neighbours' surfaces.
            if (pzUndo->KeepFace(vSpoiled[i].pzFace) != 0 || hl_FitFaceSurfToEdges(vSpoiled[i].pzFace, 1, &bChanged) != 0) {
                ST_CLEAR(acName, 0, "hl_FitFaceSurfToEdges");
                bFailed = true;
            }
        }
    }
    // If nothing was bent the constraints are what they were, and another fit would end the same
    // way.
    if (!bFailed && !sBent.empty()) {
        int bChanged = 0;
        // Runs with constraint kind 1, where the first attempt of the trial used 0.
        const int iRc = st_ModifyFacesG1ContinuityForFace(adTol, pzFace, dGapTol, w, 1, sTarget, &bChanged, pzUndo);
        if (st_Interrupted()) {
            zFaceJournal.Restore();
            return ST_RC_INTERRUPTED;
        }
        // Any result but 0 counts, also the -1 that led here: the bending did not help, so it is
        // taken back and not tried again in this trial.
        if (iRc != 0) {
            ST_CLEAR(acName, 0, "st_ModifyFacesG1ContinuityForFace");
            bFailed = true;
        }
    }
    if (bFailed)
        zFaceJournal.Restore();
    return 0;
}

// Works in trials, in a loop and not by calling itself. It ends when no bad edge is left, when a
// trial makes things worse, or when the number of trials is used up; each of these answers 0.
int st_ModifyFacesG1ContinuityRecursiveInBody(const double adTol[3], AX_ELEMENT* pzBody, double dGapTol,
                                              const StWindow& w, int iFlag, const IdSet& sG1, const IdSet& sG1Err)
{
    static const char* const acName = "st_ModifyFacesG1ContinuityRecursiveInBody";
    if (iFlag != 0)
        return ST_RC_FLAG;
    if (sG1Err.empty())
        return 0;
    StErrorFaceList vFaces;
    for (int32_t iId : sG1Err)
        if (st_AddErrorFaceForEdgeId(iId, 0, &vFaces) != 0)
            return ST_FAIL(acName, 11, "st_AddErrorFaceForEdgeId");
    // The edges that are smooth already are targets as well, so that a refit made for an error
    // edge has to keep the face's other smooth edges smooth.
    IdSet sInitial = sG1;
    sInitial.insert(sG1Err.begin(), sG1Err.end());
    IdSet sAdditional;
    const int nTrial = st_GetNumFitTrialForFacesG1Error();
    // Before any trial every G1-error edge is bad.
    int nPrevious = static_cast<int>(sG1Err.size());
    StG1Undo zUndo;
    for (int iTrial = 0; iTrial < nTrial; ++iTrial) {
        // Error edges that earlier refits brought about join the targets, so the next trial also
        // works against its own side effects.
        IdSet sTarget = sInitial;
        sTarget.insert(sAdditional.begin(), sAdditional.end());
        st_SortErrorFaces(&vFaces);
        // A new journal for each trial: undoing one goes back to the state the trial before it
        // left, not to the start.
        StG1Journal zTrial;
        StJournalScope zScope(&zUndo, &zTrial);
        const size_t nFace = vFaces.size();
        for (size_t n = 0; n < nFace; ++n) {
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(n) / nFace * 100.0));
            AX_ELEMENT* pzFace = nullptr;
            // The face is looked up by id each time, and one that no longer exists is skipped.
            if (ax_ckfcid(vFaces[n].iId, &pzFace) != 0 || pzFace == nullptr) {
                erClear();
                continue;
            }
            int bChanged = 0;
            const int iRc = st_ModifyFacesG1ContinuityForFace(adTol, pzFace, dGapTol, w, 0, sTarget, &bChanged, &zUndo);
            if (st_Interrupted())
                return ST_RC_INTERRUPTED;
            // A face that cannot be fitted does not end the trial. Cancelling one fit is treated
            // alike, and has to be tested here because -99 would otherwise fall into the bending
            // branch below.
            if (iRc > 0 || iRc == ST_RC_CANCELLED) {
                ST_CLEAR(acName, 0, "st_ModifyFacesG1ContinuityForFace");
                continue;
            }
            // What is left below 0 is the -1 of a fit that found nothing to work on.
            if (iRc < 0 && st_BendAndRefitFace(adTol, pzFace, dGapTol, w, sTarget, &zUndo) == ST_RC_INTERRUPTED)
                return ST_RC_INTERRUPTED;
        }
        int nTotal = 0;
        if (st_CheckG1Continuity(adTol, pzBody, dGapTol, w, iTrial, sG1, sG1Err, &sAdditional, &nTotal) != 0)
            return ST_FAIL(acName, 32, "st_CheckG1Continuity");
        if (nTotal < 1)
            break;
        // A trial that leaves more bad edges than there were before it is
        // undone, and the trials end.
        if (nTotal > nPrevious) {
            zTrial.Restore();
            break;
        }
        nPrevious = nTotal;
    }
    return 0;
}

} // namespace

// Takes the number of trials from the environment if it is a whole number of at least 0, and 4
// otherwise. "7" gives 7, "250" is cut to 100, and "2.5" or "-1" give 4. "0" is valid and means
// that no trial runs, so the body stays unchanged.
int st_GetNumFitTrialForFacesG1Error()
{
    double d = 0.0;
    if (!ax_ParseWholeReal(std::getenv("QRV_NUM_FIT_TRIAL_FOR_FACES_G1_ERROR"), &d) || d < 0.0 || d != std::floor(d))
        return ST_DEFAULT_TRIALS;
    return d > ST_MAX_TRIALS ? ST_MAX_TRIALS : static_cast<int>(d);
}

// The normal must have length 1, since the distance is used as a multiple of it. For the plane
// through the origin with normal (0, 0, 1), the point (1, 2, 3) lies at distance 3 and lands on
// (1, 2, 0).
void st_ProjectPointToPlane(const double adPlanePoint[3], const double adNormal[3], const double adPoint[3],
                            double adOut[3])
{
    const double d = (adPoint[0] - adPlanePoint[0]) * adNormal[0] + (adPoint[1] - adPlanePoint[1]) * adNormal[1] +
                     (adPoint[2] - adPlanePoint[2]) * adNormal[2];
    for (int i = 0; i < 3; ++i)
        adOut[i] = adPoint[i] - d * adNormal[i];
}

// Averages the normals of all faces at the vertex into one unit normal for the common tangent
// plane. Negative results mean that there is no usable normal: -1 where one cannot be computed or
// the sum vanishes, -2 where a face's side is not clear. Positive results are failures. With no
// face at the vertex the sum is 0 and the answer is -1.
int st_GetNormalAtVertex(const double adTol[3], AX_ELEMENT* pzVertex, double adNormal[3])
{
    static const char* const acName = "st_GetNormalAtVertex";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adV[3], adSum[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex, adV) != 0)
            return ST_FAIL(acName, 11, "ax_GetVertexGeometry");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFaces;
        if (ax_GetVertexAllFace(pzVertex, &nFace, zFaces.Out()) != 0)
            return ST_FAIL(acName, 12, "ax_GetVertexAllFace");
        for (int i = 0; i < nFace && zFaces.Get() != nullptr; ++i) {
            AX_ELEMENT* pzFace = zFaces.Get()[i];
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ST_FAIL(acName, 21, "ax_GetFaceSurfGeometryPtr");
            double adN[3];
            const int iRc = st_GetNormalVector(adTol, pzSurface, adV, adN);
            if (iRc > 0)
                return ST_FAIL(acName, 22, "st_GetNormalVector");
            if (iRc < 0)
                return ST_FAIL(acName, -1, "st_GetNormalVector");
            int nUse = 0;
            KutAxBlock<AX_ELEMENT*> zUses;
            if (ax_GetFaceAllTFace(pzFace, &nUse, zUses.Out()) != 0)
                return ST_FAIL(acName, 23, "ax_GetFaceAllTFace");
            // The side of the face is taken from its single use. With none or several there is no
            // one direction to turn the normal to.
            if (nUse != 1 || zUses.Get() == nullptr)
                return ST_FAIL(acName, -2, "not find direction");
            int iDirection = 1;
            if (ax_GetTFaceDirection(zUses.Get()[0], &iDirection) != 0)
                return ST_FAIL(acName, 25, "ax_GetTFaceDirection");
            // A surface normal may point to either side of the body, so it is reversed where the
            // face runs against its surface. Otherwise the normals of two smoothly joined faces
            // could cancel in the sum.
            const double dSign = iDirection == -1 ? -1.0 : 1.0;
            double dArea = 1.0;
            if (st_CalcRoughArea(adTol, pzVertex, pzFace, &dArea) != 0)
                return ST_FAIL(acName, 26, "st_CalcRoughArea");
            // Smaller corners weigh more: areas of 2 and 4 give weights of 0.5 and 0.25. The lower
            // bound keeps a corner with parallel edges, whose area is 0, from dividing by zero.
            const double dWeight = dSign / std::max(dArea, adTol[1]);
            for (int c = 0; c < 3; ++c)
                adSum[c] += dWeight * adN[c];
        }
        // Normals that cancel leave no plane to bend into.
        if (hxVecNrm(adTol[1], adSum, adNormal) < adTol[1])
            return ST_FAIL(acName, -1, "Cannot calculate normal vector");
        return 0;
    });
}

int st_ModifyEdgeForG1Fit(const double adTol[3], double dGapTol, AX_ELEMENT* pzVertex, IdSet* psBent,
                          IdSet* psSpoiled)
{
    static const char* const acName = "st_ModifyEdgeForG1Fit";
    if (adTol == nullptr || pzVertex == nullptr || psBent == nullptr || psSpoiled == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // No journal is open, so edges bent before a failure stay bent; a caller who needs them
        // back has to keep their curves itself.
        StG1Undo zNone;
        return st_ModifyEdgeForG1FitUndo(adTol, dGapTol, pzVertex, psBent, psSpoiled, &zNone);
    });
}

int st_PrepareFit(const double adTol[3], double dGapTol, double dLowerAngle, AX_ELEMENT* pzFace, const IdSet& sTarget,
                  IdSet* psBent, IdSet* psSpoiled)
{
    static const char* const acName = "st_PrepareFit";
    if (adTol == nullptr || pzFace == nullptr || psBent == nullptr || psSpoiled == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Edges bent before a failure are put back.
        StG1Journal zJournal;
        StG1Undo zUndo;
        // Lets the bending below record each curve before replacing it. Only the geometry is put
        // back on a failure; the id sets may still name edges from before it, so they are to be
        // used only after a result of 0.
        StJournalScope zScope(&zUndo, &zJournal);
        const int iRc = st_PrepareFitUndo(adTol, dGapTol, dLowerAngle, pzFace, sTarget, psBent, psSpoiled, &zUndo);
        if (iRc != 0)
            zJournal.Restore();
        return iRc;
    });
}

// Heals one body. 0 also covers a body without error edges and one where trials were given up. 33
// means interrupted, 999 a flag other than 0, 1 a null body, 5 and 6 unreadable tolerances, 15 a
// failed classification and 21 failed trials.
int ax_ModifyFacesG1ContinuityInBody(AX_ELEMENT* pzBody, int iFlag)
{
    static const char* const acName = "ax_ModifyFacesG1ContinuityInBody";
    if (pzBody == nullptr)
        return ST_FAIL(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ST_FAIL(acName, 5, "ax_GetTol");
        double dGapTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dGapTol) != 0)
            return ST_FAIL(acName, 6, "ax_GetModelTolerance");
        // Set beforehand because the result of the call below is not tested: the limits hold 0.5
        // and 1.0 degrees unless it writes others.
        StWindow w{0.5, 1.0};
        ax_GetModelTolCheckFacesG1ToBeModified(ax_GetModel(), &w.dLower, &w.dUpper);
        if (iFlag != 0)
            return static_cast<int>(ST_RC_FLAG);
        // Held until the trials are over, so that classification and fitting run under the same
        // setting.
        StBodyCurrent zCurrent(pzBody);
        IdSet sG1, sG1Err;
        if (st_CollectG1EdgeAndG1ErrEdgeInBody(adTol, pzBody, dGapTol, w, &sG1, &sG1Err) != 0)
            return ST_FAIL(acName, 15, "st_CollectG1EdgeAndG1ErrEdgeInBody");
        const int iRc = st_ModifyFacesG1ContinuityRecursiveInBody(adTol, pzBody, dGapTol, w, iFlag, sG1, sG1Err);
        // Asked before the result of the trials, so an interruption is reported as 33 even if the
        // trials ended with another code.
        if (st_Interrupted())
            return static_cast<int>(ST_RC_INTERRUPTED);
        if (iRc != 0)
            return ST_FAIL(acName, 21, "st_ModifyFacesG1ContinuityRecursiveInBody");
        return 0;
    });
}

// The flag goes unchanged to each loaded body, and the return code is that of the walk.
int ax_ModifyFacesG1ContinuityAll(int iFlag)
{
    return st_ForEachLoadedBodyWith<ax_ModifyFacesG1ContinuityInBody>(iFlag);
}
