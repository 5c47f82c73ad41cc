// The walk of a curve across the faces of a shell: samples projected onto
// the current face, the crossing found where they leave it, the piece on
// the face made exact, and the walk carried on over the boundary.
#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"
#include "vuq_topology/curve_projection/st_SampleArray.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nw_line_step.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace {

// Carries a curve from face to face and adds its pieces on them to the result. Run samples the
// curve, Start settles the first face, HandleSample judges each sample as inside, on the boundary
// or outside, Cross closes the open piece and enters the next face, and Finish closes the last
// one. They share the current face, the start of the open piece as parameter and termination, and
// the last UV point; Cross has to move these together. A restricted walk ends where the curve
// leaves the target faces and reports the parameter, from which the caller can search on.
enum : int { ST_INSIDE = -1, ST_ON_BOUNDARY = 0, ST_OUTSIDE = 1 };
enum : int { ST_RC_PIECE = 10, ST_RC_LAST_PIECE = 20, ST_RC_END_FACE = 21 };
// Sample steps per knot span; the exact points come from the bisection and
// the exact pieces from the per-face projection, not from more samples.
enum : int { ST_WALK_STEPS = 3 };
// Upper limit for the rounds in HandleSample that improve an approximate crossing.
enum : int { ST_REFINE_STEPS = 5 };
enum : int { ST_MODE_UV = 0 };
// A sample handled again after this many crossings in a row is given up:
// the faces hand the curve back and forth without progress.
enum : int { ST_MAX_CROSSINGS_AT_SAMPLE = 64 };

double st_UvDistance(const double a[2], const double b[2])
{
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// With all fields zero, a null pzNearestUvc after the test tells that no boundary curve was named.
st_NearestUvcFinder st_EmptyFinder()
{
    st_NearestUvcFinder z;
    std::memset(&z, 0, sizeof z);
    return z;
}

// The UV polylines of the current face's loops, made by the first test on
// the face and dropped when the face changes.
struct st_FacePolylines {
    int n = 0;
    NW_CURVE** apz = nullptr;
    st_FacePolylines() = default;
    // Not copyable, because the destructor frees apz and a copy would free the same array again.
    st_FacePolylines(const st_FacePolylines&) = delete;
    st_FacePolylines& operator=(const st_FacePolylines&) = delete;
    ~st_FacePolylines() { Reset(); }
    // Leaves a null array and a zero count, so a second call does nothing and the destructor can
    // follow at any time.
    void Reset()
    {
        if (apz != nullptr)
            ac_FreeNbcArray2(n, &apz);
        apz = nullptr;
        n = 0;
    }
};

// The state of one walk.
class st_Walk {
public:
    // The target set is held by reference, the curve and the result by pointer, so all three must
    // outlive the walk. The tolerances and the end termination are copied.
    st_Walk(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzCurve, const st_Termination& zEnd,
            bool bRestricted, const st_ElementIdSet& setTarget, st_ProjectionResult* pzResult)
        : m_iDepth(iDepth), m_dMaxDist(dMaxDist), m_pzCurve(pzCurve), m_zEnd(zEnd), m_bRestricted(bRestricted),
          m_setTarget(setTarget), m_pzResult(pzResult)
    {
        std::copy(adTol, adTol + 3, m_adTol);
    }

    int Run(const st_Termination& zStart, AX_ELEMENT* pzFirstFace, double* pdEndParam);

private:
    // Next goes on to the following sample, Again handles the same sample once more on the face
    // just entered, and End leaves the walk with the code in *piRc.
    enum class Outcome { Next, Again, End };

    bool IsShort(double dTol, double t0, double t1) const
    {
        return st_IsShortCurve(m_adTol, dTol, m_pzCurve, t0, t1);
    }
    void Classify(const double adUv[2], int* piFlag, st_NearestUvcFinder* pzFinder)
    {
        if (st_CheckFaceIncludeUVPnt(m_adTol, m_dCoinTol, adUv, m_pzFace, piFlag, &m_zPolyline.n,
                                     &m_zPolyline.apz, pzFinder) != 0)
            AX_RAISE("st_CheckFaceIncludeUVPnt");
    }
    void SetFace(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface)
    {
        // The comparison has to come before m_pzFace changes. Polylines kept past that point would
        // have Classify test UV points of the new face against the loops of the old one.
        if (pzFace != m_pzFace)
            m_zPolyline.Reset();
        m_pzFace = pzFace;
        m_pzSurface = pzSurface != nullptr ? pzSurface : st_SurfaceOf(pzFace);
    }
    void Start(const st_Termination& zStart, AX_ELEMENT* pzFirstFace);
    Outcome HandleSample(double P, double N, bool bLast, int* piRc);
    // 0 crossed; otherwise the walk ends with *piRc.
    bool Cross(double J, AX_ELEMENT* pzUvc, double dEdgeParam, double P, double N, int* piRc);
    int Finish(double dLast);
    // The exact piece on the current face from the start to dEnd (0), or
    // the logged code of the failure.
    int ProjectPiece(double dEnd, const st_Termination& zEnd) const
    {
        // The start of the piece is read from the members, so this must run before Cross moves
        // them to the next face.
        const int iRc = st_ProjectCurveSegmentOntoFacesPrecisely(m_iDepth + 1, m_adTol, m_dCoinTol, m_dMaxDist,
                                                                 m_pzCurve, m_dStartParam, dEnd, m_zStartTerm, zEnd,
                                                                 m_pzFace, m_pzSurface, m_bRestricted, m_setTarget,
                                                                 m_pzResult);
        if (iRc != 0)
            KxuErrorLog::ErrorPush("st_ProjectCurveOntoFaces1", iRc, "st_ProjectCurveSegmentOntoFacesPrecisely",
                                   __FILE__, __LINE__);
        return iRc;
    }

    int m_iDepth;
    double m_adTol[3];
    double m_dMaxDist;
    NW_CURVE* m_pzCurve;
    st_Termination m_zEnd;
    bool m_bRestricted;
    const st_ElementIdSet& m_setTarget;
    st_ProjectionResult* m_pzResult;

    double m_dCoinTol = 0.0;
    // An outside sample nearer than this to the last UV point is not yet taken as having left the
    // face.
    double m_dUvTol = 0.0;
    double m_adRange[2] = {0.0, 0.0};
    AX_ELEMENT* m_pzFace = nullptr;
    NF_SURFACE* m_pzSurface = nullptr;
    // The open piece begins at this parameter and at m_zStartTerm. After a crossing it may differ
    // from the parameter of the crossing, since it is found anew on the next face's surface.
    double m_dStartParam = 0.0;
    st_Termination m_zStartTerm;
    // UV point of the last sample taken on the current face: the first guess for the next
    // projection and the near end in the search for a crossing. It is in the parameters of
    // m_pzSurface and has to be replaced whenever the face changes.
    double m_adPrevUv[2] = {0.0, 0.0};
    // Last place where the curve touched the boundary, as curve parameter, UV curve and edge
    // parameter. A null UV curve means that it is not running along one.
    st_BoundaryRun m_zRun;
    // For each face, the curve parameter reached on it. A face that is entered again must be taken
    // up behind this value.
    std::map<AX_ELEMENT*, double, KelCompareIdElementPtr> m_mapPassed;
    // The UV curves crossed by too short pieces since the last real one.
    std::vector<AX_ELEMENT*> m_vShortCrossing;
    st_FacePolylines m_zPolyline;
    // True once a sample has been handled on the current face. Until then, samples too close to
    // the start of the piece are passed over.
    bool m_bState = false;
    // True while the open piece has a handled sample to run to. Cross clears it on entering a
    // face, so after a crossing with no further sample Finish has nothing to project.
    bool m_bLoop = false;
    // Set by Cross when a tiny crossing repeats, and used up by Run, which then leaves out one
    // sample.
    bool m_bSkipNext = false;
    // Handed out through pdEndParam, and only when the walk succeeds.
    double m_dStopParam = 0.0;
};

void st_Walk::Start(const st_Termination& zStart, AX_ELEMENT* pzFirstFace)
{
    m_zStartTerm = zStart;
    if (st_ProjectCurveTerminationToFace(m_adTol, zStart, m_pzFace, m_adPrevUv) != 0)
        AX_RAISE("st_ProjectCurveTerminationToFace");
    int iFlag = ST_INSIDE;
    st_NearestUvcFinder zFinder = st_EmptyFinder();
    Classify(m_adPrevUv, &iFlag, &zFinder);
    // A start inside the face keeps the termination the caller gave. From the boundary or from
    // outside it is first moved onto a UV curve.
    if (iFlag == ST_INSIDE)
        return;

    AX_ELEMENT* pzUvc = nullptr;
    double dEdgeParam = 0.0;
    double adBoundaryUv[2] = {m_adPrevUv[0], m_adPrevUv[1]};
    // On the boundary the test has already named the nearest UV curve and point. From outside they
    // have to be searched among the edges of the first face.
    if (iFlag == ST_ON_BOUNDARY) {
        pzUvc = zFinder.pzNearestUvc;
        dEdgeParam = zFinder.dEdgeParam;
        adBoundaryUv[0] = zFinder.adNearestUv[0];
        adBoundaryUv[1] = zFinder.adNearestUv[1];
    } else if (ax_FindNearestEdgeInFace(m_adTol, pzFirstFace, m_adPrevUv, ST_MODE_UV, &pzUvc, &dEdgeParam, nullptr,
                                        adBoundaryUv, nullptr) != 0) {
        AX_RAISE("ax_FindNearestEdgeInFace");
    }
    AX_CHECK(pzUvc != 0);
    m_adPrevUv[0] = adBoundaryUv[0];
    m_adPrevUv[1] = adBoundaryUv[1];
    m_zStartTerm = st_Termination::FromUvc(pzUvc, dEdgeParam);
    // The result's last termination changes together with m_zStartTerm, or the first piece would
    // begin at a place other than the one recorded before it.
    m_pzResult->ReplaceLastTermination(m_zStartTerm);

    // The face the curve enters at that point; without an answer the start
    // stays on its UV curve.
    AX_ELEMENT* pzNextUvc = pzUvc;
    double dNextParam = dEdgeParam;
    AX_ELEMENT* pzFace = nullptr;
    const int iRc = st_FindUvcNextUnderlayingFace(m_adTol, m_pzCurve, m_adRange[0], pzUvc, dEdgeParam, &pzFace,
                                                  &pzNextUvc, &dNextParam, nullptr);
    if (iRc != 0 && iRc != -1) {
        KxuErrorLog::ErrorClear("st_ProjectCurveOntoFaces1", iRc, "st_FindUvcNextUnderlayingFace", __FILE__,
                                __LINE__);
        pzNextUvc = pzUvc;
        dNextParam = dEdgeParam;
    }
    // The face is read from pzNextUvc and not taken from the search, so that the current face and
    // the UV curve of the run belong together.
    if (st_GetUvcFaceData(pzNextUvc, &pzFace, nullptr) != 0)
        AX_RAISE("st_GetUvcFaceData");
    SetFace(pzFace, nullptr);
    if (m_zStartTerm.m_pzEdge != st_EdgeOf(pzNextUvc)) {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_CollectAllEdgeInFace(m_pzFace, pn, ppz);
        });
        // The termination is tied to an edge. If the new face does not have that edge, the start
        // is named again on pzNextUvc, which does lie on the face; otherwise it stays.
        if (std::find(vEdge.begin(), vEdge.end(), m_zStartTerm.m_pzEdge) == vEdge.end()) {
            m_zStartTerm = st_Termination::FromUvc(pzNextUvc, dNextParam);
            m_pzResult->ReplaceLastTermination(m_zStartTerm);
        }
    }
    // The UV point so far was in the parameters of the first face and has to be found again for
    // the face the walk really begins on.
    if (st_ProjectCurveTerminationToFace(m_adTol, m_zStartTerm, m_pzFace, m_adPrevUv) != 0)
        AX_RAISE("st_ProjectCurveTerminationToFace");
    // The start counts as a touch of the boundary, so the next boundary sample is judged with this
    // run in mind.
    m_zRun = {m_adRange[0], pzNextUvc, dNextParam};
}

bool st_Walk::Cross(double J, AX_ELEMENT* pzUvc, double dEdgeParam, double P, double N, int* piRc)
{
    // The crossing may come out before the start of the piece, which would give it a negative
    // length. With the start at 0.50, a J of 0.48 becomes 0.50 and the piece counts as short.
    J = std::max(J, m_dStartParam);
    const st_Termination zCross = st_Termination::FromUvc(pzUvc, dEdgeParam);
    const bool bShort = IsShort(m_adTol[2], m_dStartParam, J);
    const bool bTiny = bShort && IsShort(m_adTol[0], m_dStartParam, J);
    // Once the result has pieces, a stretch short by adTol[2] makes none and only moves the last
    // termination to the crossing. While it has none, the stretch must also be short by adTol[0];
    // a first piece that is short but not tiny is still projected.
    if (bShort && (m_pzResult->GetNbcNum() > 0 || bTiny)) {
        m_pzResult->ReplaceLastTermination(zCross);
        if (!bTiny) {
            // A stretch that is short but not tiny still moves the curve on, so earlier tiny
            // crossings no longer count as a repeat.
            m_vShortCrossing.clear();
        } else if (std::find(m_vShortCrossing.begin(), m_vShortCrossing.end(), pzUvc) != m_vShortCrossing.end()) {
            // Back over the same boundary without getting anywhere.
            m_bSkipNext = true;
            m_vShortCrossing.clear();
        } else {
            m_vShortCrossing.push_back(pzUvc);
        }
    } else {
        if (ProjectPiece(J, zCross) != 0) {
            *piRc = ST_RC_PIECE;
            return false;
        }
        auto it = m_mapPassed.find(m_pzFace);
        // On one face the parameter must grow from piece to piece, or two pieces would cover the
        // same stretch of the curve.
        KXU_ASSERT(it == m_mapPassed.end() || it->second < J);
        m_mapPassed[m_pzFace] = J;
        m_vShortCrossing.clear();
    }

    AX_ELEMENT* pzNextFace = m_pzFace;
    AX_ELEMENT* pzNextUvc = pzUvc;
    double dNextParam = dEdgeParam;
    NF_SURFACE* pzNextSurface = m_pzSurface;
    const int iRc = st_FindUvcNextUnderlayingFace(m_adTol, m_pzCurve, J, pzUvc, dEdgeParam, &pzNextFace, &pzNextUvc,
                                                  &dNextParam, &pzNextSurface);
    // With no further face the walk goes on where it is, on the current face and from the same UV
    // curve.
    if (iRc == -1) {
        pzNextFace = m_pzFace;
        pzNextUvc = pzUvc;
        dNextParam = dEdgeParam;
        pzNextSurface = m_pzSurface;
    } else if (iRc != 0) {
        AX_RAISE("st_FindUvcNextUnderlayingFace");
    }

    // There are two ways to leave the targets: the next face is not one of them, or the crossed UV
    // curve lies on their rim. The second also catches the case without a further face, where
    // pzNextFace is still the current one.
    if (m_bRestricted &&
        (m_setTarget.count(pzNextFace) == 0 || st_IsBoundaryUvcOfTargetFaces(pzUvc, m_setTarget))) {
        // The curve leaves the target faces here.
        m_bState = false;
        double adUv[2] = {m_adPrevUv[0], m_adPrevUv[1]};
        double tOut = N;
        // The search runs on a copy of the UV point, from J towards N. The parameter it gives
        // becomes the stop, from which the caller searches the rest of the curve.
        if (st_AdvanceNbcParamOutOfFace(m_adTol, m_dCoinTol, m_pzCurve, J, N, m_pzFace, m_pzSurface, adUv,
                                        &m_zPolyline.n, &m_zPolyline.apz, &tOut) != 0)
            AX_RAISE("st_AdvanceNbcParamOutOfFace");
        m_dStopParam = tOut;
        *piRc = 0;
        return false;
    }

    // Where the piece on the next face begins.
    double adNextUv[2] = {0.0, 0.0};
    if (st_CalculateNbfParamFromUvc(m_adTol, pzNextUvc, dNextParam, pzNextSurface, adNextUv) != 0)
        AX_RAISE("st_CalculateNbfParamFromUvc");
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (ax_sfvect(m_adTol, 0, adNextUv[0], adNextUv[1], pzNextSurface, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
    // J was found on the old face. The boundary point of the next face is projected back onto the
    // curve, first to the nearest parameter around J and then with the next surface. The second
    // search begins no later than the previous sample P.
    double tNear = J;
    if (ax_cvprp1(m_adTol, m_adTol[2], m_pzCurve, adPoint, J, &tNear, nullptr, nullptr) != 0)
        AX_RAISE("ax_cvprp1");
    double tNew = J;
    if (st_CalculateProjectedPointFromSurfToCurve(m_adTol, pzNextSurface, adNextUv, m_pzCurve, std::min(tNear, P),
                                                  &tNew, nullptr) != 0)
        AX_RAISE("st_CalculateProjectedPointFromSurfToCurve");
    auto it = m_mapPassed.find(pzNextFace);
    if (it != m_mapPassed.end() && tNew < it->second + m_adTol[1]) {
        // Never back over what was walked on that face already.
        const ZB_TOL zTol = gmMakeZbTol(m_adTol);
        double dStep = 0.0;
        if (nwStEPST(&zTol, it->second, m_pzCurve, &dStep) != 0)
            AX_RAISE("nwStEPST");
        // If the face was walked up to 0.40 and the step is 0.01, a tNew of 0.38 becomes 0.41, or
        // the end of the range if that comes first. Without the step, two faces handing the curve
        // to each other could repeat a stretch and break the assertion above.
        tNew = std::min(it->second + dStep, m_adRange[1]);
    }
    m_mapPassed[pzNextFace] = tNew;

    SetFace(pzNextFace, pzNextSurface);
    // The new piece starts from the same termination that closed the last one, so both meet at one
    // point of the edge even where tNew differs from J.
    m_zStartTerm = zCross;
    m_dStartParam = tNew;
    m_zRun = {tNew, pzNextUvc, dNextParam};
    m_adPrevUv[0] = adNextUv[0];
    m_adPrevUv[1] = adNextUv[1];
    m_bState = m_bLoop = false;
    return true;
}

st_Walk::Outcome st_Walk::HandleSample(double P, double N, bool bLast, int* piRc)
{
    // Just after a crossing a sample can lie almost on the start of the piece, where it would only
    // meet the boundary just crossed. It is passed over until a sample lies farther on.
    if (!m_bState && IsShort(m_adTol[2], m_dStartParam, N))
        return Outcome::Next;
    m_bState = m_bLoop = true;

    double adUv[2] = {0.0, 0.0};
    bool bPerpendicular = false;
    if (st_CalculateProjectedPointFromCurveToSurf(m_adTol, m_pzCurve, N, m_pzSurface, m_adPrevUv, nullptr, adUv,
                                                  nullptr, &bPerpendicular, nullptr) != 0)
        AX_RAISE("st_CalculateProjectedPointFromCurveToSurf");
    int iFlag = ST_INSIDE;
    st_NearestUvcFinder zFinder = st_EmptyFinder();
    Classify(adUv, &iFlag, &zFinder);
    // The sample is put exactly on the loop, so that the next search starts from the boundary and
    // not from a point slightly beside it.
    if (iFlag == ST_ON_BOUNDARY && zFinder.pzNearestUvc != nullptr) {
        adUv[0] = zFinder.adNearestUv[0];
        adUv[1] = zFinder.adNearestUv[1];
    }
    // A foot that is not perpendicular counts as outside even if its UV point falls within the
    // loops.
    if (!bPerpendicular)
        iFlag = ST_OUTSIDE;
    // After a crossing within this sample interval the start lies past P. A search from P could
    // find the crossing that has already been used.
    const double tFrom = std::max(m_dStartParam, P);

    if (iFlag == ST_OUTSIDE) {
        // m_adPrevUv stays as it is, so small steps add up. With a tolerance of 0.001 an outside
        // sample 0.0006 away is let through, and the next one at 0.0012 starts the search for a
        // crossing.
        if (st_UvDistance(adUv, m_adPrevUv) < m_dUvTol)
            return Outcome::Next;
        double J = N;
        double adCrossUv[2] = {adUv[0], adUv[1]};
        AX_ELEMENT* pzUvc = nullptr;
        double dEdgeParam = 0.0;
        const int iRc = st_FindCrossingPointOnFaceBoudary(m_adTol, m_dCoinTol, m_pzCurve, tFrom, N, m_pzFace,
                                                          m_pzSurface, m_adPrevUv, adUv, &m_zPolyline.n,
                                                          &m_zPolyline.apz, &J, adCrossUv, &pzUvc, &dEdgeParam);
        if (iRc > 0)
            AX_RAISE("st_FindCrossingPointOnFaceBoudary");
        bool bApprox = false;
        // A negative code means that no crossing was found between the samples. The edge nearest
        // to the outside point then stands in, with J at the sample itself, and is improved below.
        if (iRc < 0 || pzUvc == nullptr) {
            J = N;
            if (ax_FindNearestEdgeInFace(m_adTol, m_pzFace, adUv, ST_MODE_UV, &pzUvc, &dEdgeParam, nullptr, nullptr,
                                         nullptr) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_FindNearestEdgeInFace");
            bApprox = true;
        }

        AX_ELEMENT* pzNextFace = m_pzFace;
        const int iNext = st_FindUvcNextUnderlayingFace(m_adTol, m_pzCurve, J, pzUvc, dEdgeParam, &pzNextFace,
                                                        nullptr, nullptr, nullptr);
        if (iNext == -1)
            pzNextFace = m_pzFace;
        else if (iNext != 0)
            AX_RAISE("st_FindUvcNextUnderlayingFace");
        // At a dead end the curve stays on this face although it has left the loops. On the rim of
        // the targets a restricted walk must go to Cross instead, which is where it ends.
        const bool bDeadEnd = pzNextFace == m_pzFace &&
                              (!m_bRestricted || !st_IsBoundaryOfTargetFaces(pzUvc, dEdgeParam, m_setTarget));

        if (bApprox) {
            double dPrev = std::numeric_limits<double>::infinity();
            // Each round goes from the boundary point to the curve, from there back to the surface
            // and on to the nearest edge, so J and the edge parameter draw together. It stops when
            // the distance is under adTol[2] or has shrunk by less than adTol[0]. The infinite
            // first dPrev keeps the second test from ending round one.
            for (int k = 0; k < ST_REFINE_STEPS; ++k) {
                double adBoundaryUv[2] = {0.0, 0.0};
                if (st_CalculateNbfParamFromUvc(m_adTol, pzUvc, dEdgeParam, m_pzSurface, adBoundaryUv) != 0)
                    AX_RAISE("st_CalculateNbfParamFromUvc");
                if (st_CalculateProjectedPointFromSurfToCurve(m_adTol, m_pzSurface, adBoundaryUv, m_pzCurve, P, &J,
                                                              nullptr) != 0)
                    AX_RAISE("st_CalculateProjectedPointFromSurfToCurve");
                double adJUv[2] = {0.0, 0.0};
                if (st_CalculateProjectedPointFromCurveToSurf(m_adTol, m_pzCurve, J, m_pzSurface, adBoundaryUv,
                                                              nullptr, adJUv, nullptr, nullptr, nullptr) != 0)
                    AX_RAISE("st_CalculateProjectedPointFromCurveToSurf");
                double d = 0.0;
                if (ax_FindNearestEdgeInFace(m_adTol, m_pzFace, adJUv, ST_MODE_UV, &pzUvc, &dEdgeParam, nullptr,
                                             nullptr, &d) != 0)
                    AX_RAISE("ax_FindNearestEdgeInFace");
                if (d < m_adTol[2] || dPrev - d < m_adTol[0])
                    break;
                dPrev = d;
            }
        }
        // The piece stays open and the sample counts as handled. Only the run along the boundary
        // is noted for the next sample.
        if (bDeadEnd) {
            m_zRun = {J, pzUvc, dEdgeParam};
            m_adPrevUv[0] = adUv[0];
            m_adPrevUv[1] = adUv[1];
            m_bLoop = m_bState;
            return Outcome::Next;
        }
        if (!Cross(J, pzUvc, dEdgeParam, P, N, piRc))
            return Outcome::End;
        return Outcome::Again;
    }

    if (iFlag == ST_INSIDE) {
        m_zRun = st_BoundaryRun();
    } else if (iFlag == ST_ON_BOUNDARY) {
        double J = N;
        double adCrossUv[2] = {adUv[0], adUv[1]};
        AX_ELEMENT* pzUvc = nullptr;
        double dEdgeParam = 0.0;
        // A negative code means that the curve keeps to the loop, and the run moves on to N. Zero
        // is a crossing, which closes the piece. The earlier run is handed in only if there is
        // one.
        const int iRc = st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam(
            m_adTol, m_dCoinTol, m_pzCurve, tFrom, N, m_pzFace, m_pzSurface, m_adPrevUv, adUv, &m_zPolyline.n,
            &m_zPolyline.apz, m_zRun.pzUvc != nullptr ? &m_zRun : nullptr, &J, adCrossUv, &pzUvc, &dEdgeParam);
        if (iRc < 0) {
            // Running along the loop.
            m_zRun = {N, pzUvc != nullptr ? pzUvc : zFinder.pzNearestUvc,
                      pzUvc != nullptr ? dEdgeParam : zFinder.dEdgeParam};
        } else if (iRc == 0) {
            AX_CHECK(pzUvc != 0);
            m_zRun = st_BoundaryRun();
            if (!Cross(J, pzUvc, dEdgeParam, P, N, piRc))
                return Outcome::End;
            // After a crossing the following samples carry on with the new face. The last sample
            // has no successor, so it is handled again if the curve goes on beyond J; otherwise
            // the final stretch would not be projected on that face.
            if (bLast && !IsShort(m_adTol[2], J, m_adRange[1]))
                return Outcome::Again;
            return Outcome::Next;
        } else {
            AX_RAISE("st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam");
        }
    } else {
        KXU_THROW("unexpected iFlag");
    }
    // Reached only by samples that stay on the face. They are progress, so the list of tiny
    // crossings starts afresh.
    m_adPrevUv[0] = adUv[0];
    m_adPrevUv[1] = adUv[1];
    m_bLoop = m_bState;
    m_vShortCrossing.clear();
    return Outcome::Next;
}

int st_Walk::Finish(double dLast)
{
    m_dStopParam = dLast;
    // No sample was handled since the last crossing, so no piece is open. An unrestricted walk
    // must still have ended on a face that fits the end termination; a restricted one only reports
    // its stop.
    if (!m_bLoop) {
        if (m_bRestricted)
            return 0;
        if (!st_IsFaceValidTermination(m_pzFace, m_zEnd)) {
            KxuErrorLog::ErrorPush("st_ProjectCurveOntoFaces1", ST_RC_END_FACE, "invalid termination condition",
                                   __FILE__, __LINE__);
            return ST_RC_END_FACE;
        }
        return 0;
    }
    if (IsShort(m_adTol[2], m_dStartParam, dLast))
        return 0;
    // The last piece takes the caller's end termination, where the earlier ones end at their
    // crossings.
    return ProjectPiece(dLast, m_zEnd) != 0 ? ST_RC_LAST_PIECE : 0;
}

int st_Walk::Run(const st_Termination& zStart, AX_ELEMENT* pzFirstFace, double* pdEndParam)
{
    if (gm_GetCurveParamRange(m_pzCurve, &m_adRange[0], &m_adRange[1]) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    // Returns before the end parameter is written, so callers preset it.
    if (IsShort(m_adTol[2], m_adRange[0], m_adRange[1]))
        return 0;
    st_SampleArray zSample;
    if (gm_SamplePointsOnCurve(m_adTol[1], m_pzCurve, ST_WALK_STEPS, &zSample.n, &zSample.ad) != 0 ||
        zSample.n < 1)
        AX_RAISE("gm_SamplePointsOnCurve");
    if (ax_GetTolByIndex(0, &m_dCoinTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &m_dUvTol) != 0)
        AX_RAISE("ax_GetModelUVTolerance");
    // The face, the tolerances and the range must be set before Start, which classifies the first
    // point and searches from the beginning of the range.
    SetFace(pzFirstFace, nullptr);
    m_dStartParam = m_adRange[0];
    m_dStopParam = m_adRange[1];
    Start(zStart, pzFirstFace);

    double dLast = zSample.ad[0];
    for (int k = 1; k < zSample.n; ++k) {
        const double P = zSample.ad[k - 1];
        const double N = zSample.ad[k];
        // A skipped sample does not move dLast, which stays at the last sample that was handed to
        // HandleSample.
        if (m_bSkipNext) {
            m_bSkipNext = false;
            continue;
        }
        dLast = N;
        int iRc = 0;
        Outcome e = Outcome::Again;
        // A sample is repeated as long as crossings lead to new faces. At the limit the walk takes
        // the next sample on the face it has reached by then.
        for (int nCross = 0; e == Outcome::Again && nCross < ST_MAX_CROSSINGS_AT_SAMPLE; ++nCross)
            e = HandleSample(P, N, k + 1 == zSample.n, &iRc);
        if (e == Outcome::End) {
            if (iRc == 0 && pdEndParam != nullptr)
                *pdEndParam = m_dStopParam;
            return iRc;
        }
    }
    // Reached only if no crossing ended the walk, so the last piece may still be open.
    const int iRc = Finish(dLast);
    if (iRc == 0 && pdEndParam != nullptr)
        *pdEndParam = m_dStopParam;
    return iRc;
}

} // namespace

// Walks from zStartTerm on pzFirstFace, though Start may move the beginning to a neighbouring
// face. pdEndParam may be null and is left alone on failure, so its value counts only with a
// return of 0.
int st_ProjectCurveOntoFaces1(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzTargetNbc,
                              const st_Termination& zStartTerm, const st_Termination& zEndTerm,
                              AX_ELEMENT* pzFirstFace, bool bRestricted, const st_ElementIdSet& setTargetFace,
                              st_ProjectionResult* pzResult, double* pdEndParam)
{
    // The depth is tested before the asserts and before any work, so nothing has been added to the
    // result when it is exceeded.
    if (iDepth > ST_MAX_PROJECTION_DEPTH) {
        KxuErrorLog::ErrorPush("st_ProjectCurveOntoFaces1", ST_RC_TOO_DEEP, "Too many recursive call", __FILE__,
                               __LINE__);
        return ST_RC_TOO_DEEP;
    }
    return KXU_GUARD_RC("st_ProjectCurveOntoFaces1", 99, [&] {
        KXU_ASSERT(pzTargetNbc != 0);
        KXU_ASSERT(pzFirstFace != 0);
        KXU_ASSERT(pzResult != 0);
        st_Walk zWalk(iDepth, adTol, dMaxDist, pzTargetNbc, zEndTerm, bRestricted, setTargetFace, pzResult);
        return zWalk.Run(zStartTerm, pzFirstFace, pdEndParam);
    });
}
