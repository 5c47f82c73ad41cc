/*
 * Closes an opening in a shell by moving the faces on one side of it onto the edges of the other.
 * The chain of free edges becomes a temporary loop, and the splitting steps pass around positions
 * in that loop. Up to three tests are tried in turn to cut it into two sides; then a movement
 * range and a target side are chosen and the edges are cut into pairs. Results are kept as edges,
 * because the temporary loop must be deleted before the alignment. Helpers report failure through
 * KTP_RAISE, which the enclosing KTP_STEP_GUARD turns into a return code.
 */
#include "vuq_topology/face_extension/free_edge_filling/ax_FillFreeEdgesByMovingFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyFreeEdgeArray.h"
#include "vuq_topology/illegal_face/ax_BreakEdgesByTempEdgeData.h"
#include "vuq_topology/illegal_face/ax_TempEdgeData.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_topology/volume_cut/face_set/ax_AlignEdgesAndSurfaceToEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvmm.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "ax_FillFreeEdgesByMovingFaces";
// The two attribute kinds that st_DeleteTemporaryLoop looks for on the uv-curves and deletes
// before the loop itself.
constexpr int AX_ATTR_CHECK_ACUTE = 128;
constexpr int AX_ATTR_CHECK_G1 = 146;

using P3 = std::array<double, 3>;

// Owns an array that a C-style getter returns through &p, so that it is released on every way out,
// including a KTP_RAISE. Copying is disabled because two owners would free the same array twice.
template <class T>
struct CArray {
    T* p = nullptr;
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// nwFreNbs wants the address of a pointer, so it gets the address of the parameter; the unique_ptr
// does not call this for a null curve.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double st_Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The samples of one uv-curve's edge. vParam and vPoint run in parallel, in the direction of the
// loop; pzUvc leads from a record back to the position in LoopWork::vUvc.
struct EdgeSamples {
    std::vector<double> vParam;
    std::vector<P3> vPoint;
    std::vector<std::array<double, 2>> vPlane;
    AX_ELEMENT* pzUvc = nullptr;
};

// The temporary loop's uv-curves in loop order; a uv-curve's position is
// its index here (kept beside the model, not in its element id).
struct LoopWork {
    // Null means that no loop is alive, which LoopGuard relies on. Once st_DeleteTemporaryLoop has
    // reset it, the pointers in vUvc must not be used.
    AX_ELEMENT* pzLoop = nullptr;
    std::vector<AX_ELEMENT*> vUvc;
    std::vector<EdgeSamples> vRec;
    int n() const { return static_cast<int>(vUvc.size()); }
    // Both steps need a loop that is not empty, since they divide by n(). Prev adds n() - 1
    // instead of subtracting 1 because -1 % n is negative in C++: with four uv-curves Prev(0) is 3
    // % 4 = 3 and Next(3) is 0.
    int Next(int i) const { return (i + 1) % n(); }
    int Prev(int i) const { return (i + n() - 1) % n(); }
};

using Side = std::vector<int>;  // positions in the loop

// Calls a getter of the "count and array" kind and copies its result, so the list outlives the
// array that CArray frees on return. iCode and acName are what a failure is raised with.
std::vector<AX_ELEMENT*> st_List(int (*pf)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pz, int iCode,
                                 const char* acName)
{
    int n = 0;
    CArray<AX_ELEMENT*> z;
    if (pf(pz, &n, &z.p) != 0)
        KTP_RAISE(iCode, acName);
    // A null array yields an empty list whatever count was reported.
    return std::vector<AX_ELEMENT*>(z.p, z.p + (z.p != nullptr ? n : 0));
}

AX_ELEMENT* st_Edge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pz) != 0 || pz == nullptr)
        KTP_RAISE(1, "ax_GetUvcEdge");
    return pz;
}

// The face of the real use of a temporary uv-curve's edge.
AX_ELEMENT* st_PartnerFace(AX_ELEMENT* pzUvc)
{
    // The temporary loop gives the free edge a second uv-curve, so the next one in the edge is the
    // one of the existing face. Getting the same uv-curve back means that there is no other use,
    // and is raised.
    AX_ELEMENT *pzPartner = nullptr, *pzLoop = nullptr, *pzFace = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0 || pzPartner == nullptr || pzPartner == pzUvc)
        KTP_RAISE(1, "ax_GetUvcNextInEdge");
    if (ax_GetUvcLoop(pzPartner, &pzLoop) != 0 || pzLoop == nullptr)
        KTP_RAISE(1, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        KTP_RAISE(1, "ax_GetLoopFace");
    return pzFace;
}

double st_UvcLength(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzCurve = nullptr;
    double d = 0;
    if (ax_GetEdgeCurve(st_Edge(pzUvc), &pzCurve) != 0 || pzCurve == nullptr || ax_clcvln(pzCurve, &d) != 0)
        KTP_RAISE(1, "ax_clcvln");
    return d;
}

// Samples the edge's 3D curve in the direction in which the loop runs through it and appends the
// points to the record. The codes raised here stay internal: the caller replaces them with 12.
void st_CalcSamplePoint(const double adTol[3], AX_ELEMENT* pzEdge, EdgeSamples* pzRec)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        KTP_RAISE(11, "ax_GetEdgeGeometryPtr");
    int iDir = 1, iOrder = 0;
    if (ax_getdir(pzRec->pzUvc, &iDir) != 0 || ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        KTP_RAISE(12, "ax_getdir");
    CurvePtr pzReversed;
    if (iDir == -1) {
        NW_CURVE* pz = nullptr;
        if (nwRevNbs(pzCurve, &pz) != 0 || pz == nullptr)
            KTP_RAISE(13, "nwRevNbs");
        // Only the reversed copy is handed to the owner. The edge's own curve belongs to the model
        // and must not be freed here.
        pzReversed.reset(pz);
        pzCurve = pz;
    }
    int n = 0;
    CArray<double> zT;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &zT.p) != 0 || zT.p == nullptr)
        KTP_RAISE(21, "gm_SamplePointsOnCurve");
    for (int i = 0; i < n; ++i) {
        P3 P;
        if (ax_gtptvc(adTol, 0, zT.p[i], pzCurve, P.data(), nullptr, nullptr) != 0)
            KTP_RAISE(24, "ax_gtptvc");
        pzRec->vParam.push_back(zT.p[i]);
        pzRec->vPoint.push_back(P);
    }
}

// The positions from first up to, not including, last, cyclic.
Side st_Range(const LoopWork& w, int iFirst, int iEnd)
{
    Side v;
    // Equal ends give an empty side, not the whole loop. iEnd has to be a valid position,
    // otherwise the walk never meets it. With four uv-curves, 3 up to 1 gives 3, 0.
    for (int i = iFirst; i != iEnd; i = w.Next(i))
        v.push_back(i);
    return v;
}

// Two change points split the loop; none, one or more than two do not.
bool st_SplitAtChanges(const LoopWork& w, const std::vector<int>& vChange, Side* pS1, Side* pS2)
{
    // With change points 1 and 3 in a loop of four, the sides are {1, 2} and {3, 0}. On false the
    // outputs stay untouched, so the next test starts with empty sides.
    if (vChange.size() != 2)
        return false;
    *pS1 = st_Range(w, vChange[0], vChange[1]);
    *pS2 = st_Range(w, vChange[1], vChange[0]);
    return true;
}

// Records a position when its face differs from that of its predecessor, so a change point is the
// first edge of a new run. Faces A, B, B, B change at 0 and 1, which gives the sides {0} and {1,
// 2, 3}.
bool st_CheckLoopRelatedTo2Faces(const LoopWork& w, Side* pS1, Side* pS2)
{
    std::vector<int> vChange;
    const int iRc = KTP_STEP_GUARD("st_CheckLoopRelatedTo2Faces", [&] {
        // A third change point already rules the split out, so the search stops there.
        for (int i = 0; i < w.n() && vChange.size() < 3; ++i)
            if (st_PartnerFace(w.vUvc[i]) != st_PartnerFace(w.vUvc[w.Prev(i)]))
                vChange.push_back(i);
        return 0;
    });
    if (iRc != 0) {
        // A failure here is only a warning: false lets st_ClassifyEdges go on to the next test.
        ax_Warn(NAME, 11, "st_CheckLoopRelatedTo2Faces");
        return false;
    }
    return st_SplitAtChanges(w, vChange, pS1, pS2);
}

// Splits at the acute connections instead of at face changes; a flagged uv-curve becomes the first
// edge of a side. As in the face test, three hits end the search and an error only moves on to the
// next test.
bool st_CheckLoopWith2AcuteConneections(const LoopWork& w, Side* pS1, Side* pS2)
{
    std::vector<int> vChange;
    const int iRc = KTP_STEP_GUARD("st_CheckLoopWith2AcuteConneections", [&] {
        double dTol3 = 0;
        if (ax_GetTolByIndex(3, &dTol3) != 0)
            KTP_RAISE(1, "ax_GetTolByIndex");
        for (int i = 0; i < w.n() && vChange.size() < 3; ++i) {
            int bAcute = 0;
            if (ck_CheckEdgesAcuteConnection(w.vUvc[i], 1, dTol3, &bAcute) != 0)
                KTP_RAISE(2, "ck_CheckEdgesAcuteConnection");
            if (bAcute)
                vChange.push_back(i);
        }
        return 0;
    });
    if (iRc != 0) {
        ax_Warn(NAME, 11, "st_CheckLoopWith2AcuteConneections");
        return false;
    }
    return st_SplitAtChanges(w, vChange, pS1, pS2);
}

// A sample point by index: iRec into LoopWork::vRec, iPnt into that record's vPoint.
struct Extreme {
    int iRec = 0, iPnt = 0;
};

// The range of uv-curves around iStart's that the connection of wanted
// length W covers: *piFirst its first (-1 for none) and *piAfter the one
// after it.
void st_GetConnectingEdgeRange(const double adTol[3], const LoopWork& w, double W, int iStart, const P3& X,
                               int* piFirst, int* piAfter)
{
    (void)adTol;
    // F and L are the first and last position taken and c is their total length. A start edge
    // longer than W cannot be part of the connection, so the search may only move on to its
    // successor. With lengths 10, 0.1, 10, 0.1, W = 0.12 and X at the end of edge 0, edge 1 is
    // taken, neither neighbour fits, and the result is first 1, after 2.
    int F = iStart;
    double c = st_UvcLength(w.vUvc[iStart]);
    if (c > W) {
        P3 E;
        if (ax_GetUvcInfoInLoop(w.vUvc[iStart], nullptr, nullptr, nullptr, nullptr, nullptr, E.data()) != 0)
            KTP_RAISE(1, "ax_GetUvcInfoInLoop");
        // X is not near the end that leads to the next uv-curve, so the sides meet directly before
        // iStart and there is no connecting edge.
        if (!(st_Dist(X, E) < 0.5 * W)) {
            *piFirst = -1;
            *piAfter = iStart;
            return;
        }
        const int iCand = w.Next(iStart);
        const double dCand = st_UvcLength(w.vUvc[iCand]);
        // The successor is too long as well: the corner between the two edges is the dividing
        // point, and the next side starts at iCand.
        if (dCand > W) {
            *piFirst = -1;
            *piAfter = iCand;
            return;
        }
        F = iCand;
        c = dCand;
    }
    int L = F, nTaken = 1;
    // Grows the range at both ends while the total stays strictly below W. The test on nTaken
    // ensures that P and N are two different uv-curves not yet taken.
    for (int iRound = 0; iRound < w.n() && nTaken + 2 <= w.n(); ++iRound) {
        const int P = w.Prev(F), N = w.Next(L);
        const double lp = st_UvcLength(w.vUvc[P]), ln = st_UvcLength(w.vUvc[N]);
        if (W > c + lp + ln) {
            F = P, L = N, c += lp + ln, nTaken += 2;
        } else if (W > c + lp && W > c + ln) {
            // Either neighbour fits but not both, so the shorter one goes in, the following one on
            // a tie. With c = 1, lp = 2, ln = 1.5 and W = 4 the sum of 4.5 is too long; N is taken
            // and c becomes 2.5.
            if (ln <= lp)
                L = N, c += ln;
            else
                F = P, c += lp;
            ++nTaken;
        } else if (W > c + lp) {
            F = P, c += lp, ++nTaken;
        } else if (W > c + ln) {
            L = N, c += ln, ++nTaken;
        } else {
            break;
        }
    }
    *piFirst = F;
    *piAfter = w.Next(L);
}

bool st_IsDegen(AX_ELEMENT* pzUvc)
{
    int b = 0;
    if (ax_CheckUvcDegen(pzUvc, &b) != 0)
        KTP_RAISE(1, "ax_CheckUvcDegen");
    return b != 0;
}

// Keeps the order of the remaining positions. The shortened lists matter to the count test in
// st_ClassifyEdgesByGeometry.
Side st_WithoutDegen(const LoopWork& w, const Side& v)
{
    Side r;
    for (int i : v)
        if (!st_IsDegen(w.vUvc[i]))
            r.push_back(i);
    return r;
}

// The last of the three tests. It projects the samples onto a fitted plane, takes the lowest and
// highest point along U as the two ends of the opening, and looks for short connecting edges
// there; what lies between them is the two sides. The extent along V is taken as the width, so the
// split relies on U running lengthwise.
bool st_ClassifyEdgesByGeometry(const double adTol[3], LoopWork* pw, Side* pS1, Side* pS2,
                                std::vector<AX_ELEMENT*>* pvC1, std::vector<AX_ELEMENT*>* pvC2)
{
    // The approximate plane of all samples.
    std::vector<double> vAll;
    for (const EdgeSamples& r : pw->vRec)
        for (const P3& P : r.vPoint)
            vAll.insert(vAll.end(), P.begin(), P.end());
    NF_PLANE* pzPlane = nullptr;
    if (gm_CalcPlaneFromPoints(adTol, static_cast<int>(vAll.size() / 3), vAll.data(), &pzPlane) != 0 ||
        pzPlane == nullptr)
        KTP_RAISE(1, "gm_CalcPlaneFromPoints");
    // Releases the plane on return and also when one of the steps below raises. nfFreGeo takes a
    // void**, hence the separate void pointer.
    struct PlaneFree {
        NF_PLANE* p;
        ~PlaneFree()
        {
            void* pv = p;
            nfFreGeo(&pv);
        }
    } zPlane{pzPlane};
    double O[3], U[3], V[3];
    if (ac_GetPlaneAll(pzPlane, O, U, V, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        KTP_RAISE(1, "ac_GetPlaneAll");
    // The extremes along both axes; the first point found wins a tie.
    Extreme zMinX, zMaxX;
    double dMinX = 0, dMaxX = 0, dMinY = 0, dMaxY = 0;
    bool bFirst = true;
    for (size_t r = 0; r < pw->vRec.size(); ++r) {
        EdgeSamples& z = pw->vRec[r];
        z.vPlane.clear();
        for (size_t i = 0; i < z.vPoint.size(); ++i) {
            const double d[3] = {z.vPoint[i][0] - O[0], z.vPoint[i][1] - O[1], z.vPoint[i][2] - O[2]};
            const double x = st_Dot(d, U), y = st_Dot(d, V);
            z.vPlane.push_back({x, y});
            const Extreme e{static_cast<int>(r), static_cast<int>(i)};
            // The first sample sets all four bounds, so their initial zeros never compete with
            // real coordinates.
            if (bFirst) {
                zMinX = zMaxX = e;
                dMinX = dMaxX = x;
                dMinY = dMaxY = y;
                bFirst = false;
                continue;
            }
            if (x < dMinX)
                dMinX = x, zMinX = e;
            if (x > dMaxX)
                dMaxX = x, zMaxX = e;
            dMinY = std::min(dMinY, y);
            dMaxY = std::max(dMaxY, y);
        }
    }
    if (bFirst)
        KTP_RAISE(1, "no sample");
    const double dWidth = dMaxY - dMinY;
    // Positions of the records' uv-curves.
    auto posOf = [&](int iRec) {
        for (int i = 0; i < pw->n(); ++i)
            if (pw->vUvc[i] == pw->vRec[iRec].pzUvc)
                return i;
        KTP_RAISE(1, "uv-curve of a record");
    };
    const int nEdge = pw->n();
    double dFactor = 1.2;
    // The factors are 1.2, 0.6, 0.3 and 0.15. For a width of 0.1 the first W is 0.12, so an end
    // edge exactly as long as the width still counts as a connection; each further try accepts
    // only shorter ones.
    for (int iTry = 0; iTry < 4; ++iTry, dFactor *= 0.5) {
        const double W = dFactor * dWidth;
        int iFirstMin = -1, iAfterMin = 0, iFirstMax = -1, iAfterMax = 0;
        st_GetConnectingEdgeRange(adTol, *pw, W, posOf(zMinX.iRec), pw->vRec[zMinX.iRec].vPoint[zMinX.iPnt],
                                  &iFirstMin, &iAfterMin);
        st_GetConnectingEdgeRange(adTol, *pw, W, posOf(zMaxX.iRec), pw->vRec[zMaxX.iRec].vPoint[zMaxX.iPnt],
                                  &iFirstMax, &iAfterMax);
        // A side ends where the connection at the other end starts or, without one, at the
        // dividing point itself. With the connections at 3 and 1 in a loop of four, side one is
        // {0} and side two is {2}.
        const int iEnd1 = iFirstMax >= 0 ? iFirstMax : iAfterMax;
        const int iEnd2 = iFirstMin >= 0 ? iFirstMin : iAfterMin;
        const Side s1 = st_WithoutDegen(*pw, st_Range(*pw, iAfterMin, iEnd1));
        const Side s2 = st_WithoutDegen(*pw, st_Range(*pw, iAfterMax, iEnd2));
        // The connections are collected as edges, not positions, because the alignment uses them
        // after the loop has been deleted.
        std::vector<AX_ELEMENT*> c1, c2;
        if (iFirstMin >= 0)
            for (int i : st_WithoutDegen(*pw, st_Range(*pw, iFirstMin, iAfterMin)))
                c1.push_back(st_Edge(pw->vUvc[i]));
        if (iFirstMax >= 0)
            for (int i : st_WithoutDegen(*pw, st_Range(*pw, iFirstMax, iAfterMax)))
                c2.push_back(st_Edge(pw->vUvc[i]));
        // Both sides must have an edge, and the four lists together must hold as many entries as
        // the loop has uv-curves. One that was left out, taken twice or dropped as degenerate
        // changes the count and leads to the next try.
        if (!s1.empty() && !s2.empty() &&
            static_cast<int>(s1.size() + s2.size() + c1.size() + c2.size()) == nEdge) {
            *pS1 = s1;
            *pS2 = s2;
            *pvC1 = c1;
            *pvC2 = c2;
            return true;
        }
    }
    ax_ErrorPushHere("st_ClassifyEdgesByGeometry", -1, "cannot divide the loop at appropriate position");
    return false;
}

// Lists each face once, in the order of first appearance. Unlike st_PartnerFace it skips a
// uv-curve without a partner or face instead of raising.
std::vector<AX_ELEMENT*> st_CollectRelatedFaces(const LoopWork& w, const Side& s)
{
    std::vector<AX_ELEMENT*> v;
    for (int i : s) {
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(w.vUvc[i], &pzPartner) != 0 || pzPartner == nullptr || pzPartner == w.vUvc[i])
            continue;
        AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr;
        if (ax_GetUvcLoop(pzPartner, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 ||
            pzFace == nullptr)
            continue;
        if (std::find(v.begin(), v.end(), pzFace) == v.end())
            v.push_back(pzFace);
    }
    return v;
}

// Measures the trimmed part of the surface, not the whole of it: the uv range comes from the first
// outer loop. The uv-curves are created first because that range is read from the loop right
// after.
double st_GetShorterWidthOfEffectiveAreaOnSurface(const double adTol[3], AX_ELEMENT* pzFace)
{
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        KTP_RAISE(1, "ax_CreateUVCurveOnFace");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        KTP_RAISE(2, "ax_GetFaceFirstOuterLoop");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_cluvmm(adTol, pzLoop, adTol[2], &u0, &u1, &v0, &v1) != 0)
        KTP_RAISE(3, "ax_cluvmm2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        KTP_RAISE(4, "ax_GetFaceSurfGeometryPtr");
    // Across u (iso-v curves over the u range) and across v.
    double dU = 0, dV = 0;
    if (gm_CalcWidthOfSurfaceRange(adTol, pzSurface, 0, v0, v1, u0, u1, &dU) != 0 ||
        gm_CalcWidthOfSurfaceRange(adTol, pzSurface, 1, u0, u1, v0, v1, &dV) != 0)
        KTP_RAISE(5, "gm_CalcWidthOfSurfaceRange");
    return std::min(dU, dV);
}

// Half the smallest face width over both sides, since the target is not yet chosen at this point.
// Widths of 3 and 1 give 0.5. The starting value -1 stands for "no face yet", so sides without
// faces return -0.5.
double st_CheckRangeForMovement(const double adTol[3], const LoopWork& w, const Side& s1, const Side& s2)
{
    double dMin = -1;
    for (const Side* ps : {&s1, &s2})
        for (AX_ELEMENT* pzFace : st_CollectRelatedFaces(w, *ps)) {
            const double d = st_GetShorterWidthOfEffectiveAreaOnSurface(adTol, pzFace);
            dMin = dMin < 0 ? d : std::min(dMin, d);
        }
    return 0.5 * dMin;
}

bool st_CheckSmoothnessOfEdgeArray(const LoopWork& w, const Side& s)
{
    double dTol0 = 0, dTol3 = 0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(3, &dTol3) != 0)
        KTP_RAISE(1, "ax_GetTolByIndex");
    const double adParam[3] = {dTol0, dTol3, 180.0};
    // Starts at the second edge, as the connection of the first one belongs to the corner with the
    // other side. A side of one edge therefore counts as smooth.
    for (size_t i = 1; i < s.size(); ++i) {
        unsigned bBreak = 0;
        if (ck_CheckEdgesG1Con(w.vUvc[s[i]], 1, adParam, &bBreak) != 0)
            KTP_RAISE(2, "ck_CheckEdgesG1Con");
        if (bBreak)
            return false;
    }
    return true;
}

// Ranks the surface by its type code: the lower the code from 1 to 7, the higher the score. Code 9
// scores 1, and other codes, 8 among them, score 0.
int st_GetSurfTypeScoreOfFace(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    int iType = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr || ac_GetNbfType(pz, &iType) != 0)
        KTP_RAISE(3, "ac_GetNbfType");
    switch (iType) {
    case 1: return 8;
    case 2: return 7;
    case 3: return 6;
    case 4: return 5;
    case 5: return 4;
    case 6: return 3;
    case 7: return 2;
    case 9: return 1;
    default: return 0;
    }
}

// True when the first side is the target.
bool st_CheckWhichArrayIsTarget(const LoopWork& w, const Side& s1, const Side& s2)
{
    // The criteria apply in order, and the first one that decides ends the choice: smoothness, a
    // clear difference in edge length, surface score, then plain length. When exactly one side is
    // smooth, that side is the target.
    const bool b1 = st_CheckSmoothnessOfEdgeArray(w, s1), b2 = st_CheckSmoothnessOfEdgeArray(w, s2);
    if (b1 != b2)
        return b1;
    std::vector<AX_ELEMENT*> vF1 = st_CollectRelatedFaces(w, s1), vF2 = st_CollectRelatedFaces(w, s2);
    double L1 = 0, L2 = 0;
    if (ax_CalcTotalEdgeLengthOfFaces(static_cast<int>(vF1.size()), vF1.data(), &L1) != 0 ||
        ax_CalcTotalEdgeLengthOfFaces(static_cast<int>(vF2.size()), vF2.data(), &L2) != 0)
        KTP_RAISE(4, "ax_CalcTotalEdgeLengthOfFaces");
    // Two empty totals decide nothing.
    const double dMean = 0.5 * (L1 + L2);
    // The lengths decide here only if they differ by more than half their mean. 30 against 10
    // gives 20 / 20 = 1 and decides; 30 against 22 gives 8 / 26, about 0.31, and passes on to the
    // surface scores.
    if (dMean > 0.0 && std::fabs(L1 - L2) / dMean > 0.5)
        return L1 > L2;
    int n1 = 0, n2 = 0;
    for (AX_ELEMENT* p : vF1)
        n1 += st_GetSurfTypeScoreOfFace(p);
    for (AX_ELEMENT* p : vF2)
        n2 += st_GetSurfTypeScoreOfFace(p);
    if (n1 != n2)
        return n1 > n2;
    // With equal lengths this is false, so the second side becomes the target.
    return L1 > L2;
}

// Describes each edge of the side in side order, with its curve and its direction in the loop.
// iCode tells the caller's two sides apart when a step fails.
std::vector<AX_SIDE_ENTRY> st_PrepareUvEdge(const LoopWork& w, const Side& s, int iCode)
{
    std::vector<AX_SIDE_ENTRY> v;
    for (int i : s) {
        AX_SIDE_ENTRY z{nullptr, 1, nullptr};
        if (ax_GetUvcEdge(w.vUvc[i], &z.pzElement) != 0 || z.pzElement == nullptr ||
            ax_GetUvc3DCurveGeometryPtr(w.vUvc[i], &z.pzCurve) != 0 || z.pzCurve == nullptr ||
            ax_getdir(w.vUvc[i], &z.iDirection) != 0)
            KTP_RAISE(iCode, "st_PrepareUvEdge");
        v.push_back(z);
    }
    return v;
}

// -1 when the sides give no pair.
int st_BreakEdgeArrays(const LoopWork& w, const Side& sMoving, const Side& sTarget,
                       std::vector<AX_ELEMENT*>* pvMoving, std::vector<AX_ELEMENT*>* pvTarget)
{
    double dTol5 = 0;
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        KTP_RAISE(11, "ax_GetTolByIndex");
    // ax_SetBreakData works out how the two sides are to be cut, and ax_BreakEdgesByTempEdgeData
    // carries it out further down.
    const std::vector<AX_SIDE_ENTRY> vM = st_PrepareUvEdge(w, sMoving, 11), vT = st_PrepareUvEdge(w, sTarget, 12);
    int bPaired = 0, nPair = 0, nRest = 0;
    TempEdgeData *p1 = nullptr, *p2 = nullptr;
    CArray<AX_ELEMENT*> zRest;
    if (ax_SetBreakData(dTol5, 1, static_cast<int>(vM.size()), vM.data(), static_cast<int>(vT.size()), vT.data(), 0,
                        &bPaired, &nPair, &p1, &p2, &nRest, &zRest.p) != 0)
        KTP_RAISE(21, "ax_SetBreakData");
    // Holds the addresses of p1 and p2, so it frees whatever they point to when the function ends.
    // It is set up after the call that fills them because nPair is copied here.
    struct DataFree {
        int n;
        TempEdgeData** pp1;
        TempEdgeData** pp2;
        ~DataFree()
        {
            if (*pp1 != nullptr)
                ax_FreeTempEdgeData(n, pp1);
            if (*pp2 != nullptr)
                ax_FreeTempEdgeData(n, pp2);
        }
    } zFree{nPair, &p1, &p2};
    auto onSide = [&](AX_ELEMENT* pz) {
        for (const std::vector<AX_SIDE_ENTRY>* pv : {&vM, &vT})
            for (const AX_SIDE_ENTRY& z : *pv)
                if (z.pzElement == pz)
                    return true;
        return false;
    };
    // Removes the leftover edges except those of the two sides, which are still to be cut. This
    // runs before the pairing result is looked at, so it also takes place when -1 is returned.
    for (int i = 0; i < nRest && zRest.p != nullptr; ++i) {
        AX_ELEMENT* pz = zRest.p[i];
        if (pz != nullptr && !onSide(pz) && ax_RemoveEdgeAndMergeVertex(0, &pz) != 0)
            KTP_RAISE(22, "ax_RemoveEdgeAndMergeVertex");
    }
    if (!bPaired || nPair < 1)
        return -1;
    CArray<AX_ELEMENT*> zM, zT;
    if (ax_BreakEdgesByTempEdgeData(dTol5, nPair, p1, p2, &zM.p, &zT.p, nullptr) != 0 || zM.p == nullptr ||
        zT.p == nullptr)
        KTP_RAISE(23, "ax_BreakEdgesByTempEdgeData");
    // Both lists get nPair entries and entry i of one belongs to entry i of the other. The
    // alignment is given a single count for the two.
    pvMoving->assign(zM.p, zM.p + nPair);
    pvTarget->assign(zT.p, zT.p + nPair);
    return 0;
}

// What remains of the classification after the temporary loop is gone, hence edges and no
// uv-curves. vC1 and vC2 are filled by the geometric split only and stay empty after the other two
// tests.
struct Classified {
    std::vector<AX_ELEMENT*> vMoving, vTarget, vC1, vC2;
    double dRange = -1.0;
};

int st_ClassifyEdges(const double adTol[3], LoopWork* pw, Classified* pz)
{
    return KTP_STEP_GUARD("st_ClassifyEdges", [&] {
        Side s1, s2;
        // The tests short-circuit: the first that succeeds fixes s1 and s2, and only a failure of
        // all three is raised.
        if (!st_CheckLoopRelatedTo2Faces(*pw, &s1, &s2) && !st_CheckLoopWith2AcuteConneections(*pw, &s1, &s2) &&
            !st_ClassifyEdgesByGeometry(adTol, pw, &s1, &s2, &pz->vC1, &pz->vC2))
            KTP_RAISE(23, "st_ClassifyEdgesByGeometry");
        // The range and the target are determined before the cutting, because both read the edges
        // through the loop positions and st_BreakEdgeArrays changes those edges.
        pz->dRange = st_CheckRangeForMovement(adTol, *pw, s1, s2);
        const bool bFirstIsTarget = st_CheckWhichArrayIsTarget(*pw, s1, s2);
        const Side& sMoving = bFirstIsTarget ? s2 : s1;
        const Side& sTarget = bFirstIsTarget ? s1 : s2;
        if (st_BreakEdgeArrays(*pw, sMoving, sTarget, &pz->vMoving, &pz->vTarget) != 0)
            KTP_RAISE(33, "st_BreakEdgeArrays");
        return 0;
    });
}

// The check records left on the temporary loop's uv-curves, then the loop.
int st_DeleteTemporaryLoop(AX_ELEMENT** ppzLoop)
{
    // An already deleted loop is no error, so the regular call and the guard can both come here.
    if (*ppzLoop == nullptr)
        return 0;
    int n = 0;
    CArray<AX_ELEMENT*> zUvc;
    // On 23 the pointer is still set, so LoopGuard tries the deletion once more when the caller
    // leaves.
    if (ax_GetLoopAllUVc(*ppzLoop, &n, &zUvc.p) != 0)
        return 23;
    for (int i = 0; i < n && zUvc.p != nullptr; ++i)
        for (int iKind : {AX_ATTR_CHECK_ACUTE, AX_ATTR_CHECK_G1}) {
            int nAttr = 0;
            CArray<AX_ELEMENT*> zAttr;
            if (ax_GetElmRelatedAttribute(zUvc.p[i], iKind, &nAttr, &zAttr.p) != 0)
                return 23;
            for (int k = 0; k < nAttr && zAttr.p != nullptr; ++k) {
                AX_ELEMENT* pz = zAttr.p[k];
                // A record that cannot be deleted is only reported; the loop is deleted all the
                // same.
                if (ax_delatr(&pz) != 0)
                    ax_Warn("st_CleanCheckAttribute", 0, "ax_delatr");
            }
        }
    // The caller's pointer is cleared before the deletion, so that a failing ax_dellop is not
    // repeated by the guard.
    AX_ELEMENT* pzLoop = *ppzLoop;
    *ppzLoop = nullptr;
    return ax_dellop(1, pzLoop) != 0 ? 24 : 0;
}

// Deletes the temporary loop when a step raises before the regular deletion. A destructor has no
// return code to give, so a failure becomes a warning.
struct LoopGuard {
    AX_ELEMENT** ppz;
    ~LoopGuard()
    {
        if (*ppz != nullptr && st_DeleteTemporaryLoop(ppz) != 0)
            ax_Warn(NAME, 24, "ax_dellop");
    }
};

} // namespace

int ax_CalcTotalEdgeLengthOfFace(AX_ELEMENT* pzFace, double* pdLength)
{
    static const char* const acName = "ax_CalcTotalEdgeLengthOfFace";
    return KTP_STEP_GUARD(acName, [&] {
        if (pdLength == nullptr)
            KTP_RAISE(1, "NULL pointer");
        // Summed locally, so *pdLength is written only after every edge has been measured.
        double d = 0;
        for (AX_ELEMENT* pzEdge : st_List(ax_CollectAllEdgeInFace, pzFace, 11, "ax_CollectAllEdgeInFace")) {
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                KTP_RAISE(12, "ax_GetEdgeCurve");
            double l = 0;
            if (ax_clcvln(pzCurve, &l) != 0)
                KTP_RAISE(13, "ax_clcvln");
            d += l;
        }
        *pdLength = d;
        return 0;
    });
}

// Adds the lengths face by face, so an edge shared by two of the faces is counted once for each of
// them.
int ax_CalcTotalEdgeLengthOfFaces(int nFace, AX_ELEMENT** apzFace, double* pdLength)
{
    static const char* const acName = "ax_CalcTotalEdgeLengthOfFaces";
    return KTP_STEP_GUARD(acName, [&] {
        // A null array is accepted for a count of zero, which is what an empty vector's data() may
        // supply.
        if (pdLength == nullptr || (nFace > 0 && apzFace == nullptr))
            KTP_RAISE(1, "NULL pointer");
        double d = 0;
        for (int i = 0; i < nFace; ++i) {
            double l = 0;
            if (ax_CalcTotalEdgeLengthOfFace(apzFace[i], &l) != 0)
                KTP_RAISE(11, "ax_CalcTotalEdgeLengthOfFace");
            d += l;
        }
        *pdLength = d;
        return 0;
    });
}

int ax_FillFreeEdgesByMovingFaces(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (adTol == nullptr || nEdge < 1 || apzEdge == nullptr)
            KTP_RAISE(1, "NULL pointer");
        std::vector<AX_ELEMENT*> vEdge;
        {
            // Simplifying is optional: on failure or an empty result the chain is used as it was
            // passed in, with a warning.
            int nOut = 0;
            CArray<AX_ELEMENT*> zOut;
            if (ax_SimplifyFreeEdgeArray(adTol, nEdge, apzEdge, 1, &nOut, &zOut.p) == 0 && zOut.p != nullptr &&
                nOut > 0) {
                vEdge.assign(zOut.p, zOut.p + nOut);
            } else {
                ax_Warn(NAME, 1, "ax_SimplifyFreeEdgeArray");
                vEdge.assign(apzEdge, apzEdge + nEdge);
            }
        }
        LoopWork w;
        // Declared after w, so it is destroyed first and the pointer it watches is still there.
        LoopGuard zGuard{&w.pzLoop};
        if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &w.pzLoop, nullptr) != 0 ||
            w.pzLoop == nullptr)
            KTP_RAISE(13, "st_CreateTemporaryLoop");
        w.vUvc = st_List(ax_GetLoopAllUVc, w.pzLoop, 13, "ax_GetLoopAllUVc");
        // The loop must have one uv-curve per edge of the chain, since the sample records are set
        // up by that count.
        if (w.vUvc.size() != vEdge.size())
            KTP_RAISE(13, "st_CreateTemporaryLoop");
        w.vRec.resize(vEdge.size());
        for (size_t i = 0; i < vEdge.size(); ++i) {
            w.vRec[i].pzUvc = w.vUvc[i];
            // A guard of its own, because the codes raised while sampling overlap with those of
            // this function; the caller sees 12 for each of them.
            const int iRc = KTP_STEP_GUARD("st_CalcSamplePoint", [&] {
                st_CalcSamplePoint(adTol, st_Edge(w.vUvc[i]), &w.vRec[i]);
                return 0;
            });
            if (iRc != 0)
                KTP_RAISE(12, "st_CalcSamplePoint");
        }
        Classified z;
        if (st_ClassifyEdges(adTol, &w, &z) != 0)
            KTP_RAISE(21, "st_ClassifyEdges");
        // Deleted before the alignment, so that the edges are left with only their real uses when
        // the faces are moved.
        if (const int iRc = st_DeleteTemporaryLoop(&w.pzLoop))
            KTP_RAISE(iRc, iRc == 23 ? "ax_DoForAll" : "ax_dellop");
        // vTarget is passed without a count of its own and has to be as long as vMoving, which
        // st_BreakEdgeArrays ensures. dRange is the movement range measured before the cutting.
        if (ax_AlignEdgesAndSurfaceToEdges(adTol, static_cast<int>(z.vMoving.size()), z.vMoving.data(),
                                           z.vTarget.data(), static_cast<int>(z.vC1.size()), z.vC1.data(),
                                           static_cast<int>(z.vC2.size()), z.vC2.data(), z.dRange) != 0)
            KTP_RAISE(15, "ax_AlignEdgesAndSurfaceToEdges");
        return 0;
    });
}
