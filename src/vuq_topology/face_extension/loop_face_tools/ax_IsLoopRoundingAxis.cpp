/*
 * Measures how far a chain of edges turns around an axis and compares the net angle with a
 * threshold. Each public function builds a frame on the axis, gets a list of edges with
 * directions, and passes both to st_IsLoopRoundingAxis, which samples the curves in that order and
 * adds up the angle steps. Directions come from a temporary loop, from the sequence itself or from
 * shared vertices. The helpers report failure by throwing, and the guard around each public
 * function turns that into 99.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_IsLoopRoundingAxis.h"

#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Also the name on warnings from the shared helpers, so a warning raised during
// ax_IsEdgeSequenceRoundingAxis carries this name as well.
const char* const NAME_LOOP = "st_IsLoopRoundingAxis";
const char* const NAME_SEQ = "ax_IsEdgeSequenceRoundingAxis";
constexpr double PI = 3.14159265358979323846;

[[noreturn]] void st_Raise(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, "vuq_topology/ax_IsLoopRoundingAxis", iLine);
}
// A macro, so that __LINE__ is the line of the failed call and not a line inside st_Raise.
#define ST_RAISE(callee) st_Raise((callee), __LINE__)

struct CurveFree {
    // nwFreNbs wants the address of a pointer; the parameter is a local copy, so its address will
    // do.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The axis as a coordinate system: P is the axis point and the zero of heights, D the unit
// direction, X and Y the directions across it from which angles are measured.
struct Frame {
    double P[3];
    double D[3];
    double X[3];
    double Y[3];
};

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Frame st_MakeFrame(double dTol, const double adPoint[3], const double adDir[3])
{
    Frame f{};
    const double dLen = std::sqrt(st_Dot(adDir, adDir));
    // Refuses a direction no longer than the tolerance, such as a zero vector, before dividing by
    // its length. Written as a negated comparison, it refuses NaN too.
    if (!(dLen > dTol))
        ST_RAISE("hxVecUnt");
    for (int k = 0; k < 3; ++k) {
        f.P[k] = adPoint[k];
        f.D[k] = adDir[k] / dLen;
    }
    if (ax_CalcLocalAxisSystemFromNormalVector(dTol, f.D, f.X, f.Y) != 0)
        ST_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
    return f;
}

// The angle in [0, 2 pi) of the point around the axis and its height along
// it; false when the point lies on the axis.
bool st_AngleAndHeight(const Frame& f, double dTol, const double adPnt[3], double* pdAngle, double* pdHeight)
{
    const double v[3] = {adPnt[0] - f.P[0], adPnt[1] - f.P[1], adPnt[2] - f.P[2]};
    const double x = st_Dot(v, f.X), y = st_Dot(v, f.Y);
    *pdHeight = st_Dot(v, f.D);
    // The height is already written here, but the angle is not, so a caller must not use the angle
    // after false. Close to the axis the angle would be noise.
    if (!(std::sqrt(x * x + y * y) > dTol))
        return false;
    double a = std::atan2(y, x);
    // atan2 gives negative angles for the lower half turn: x = 0, y = -1 gives -90 degrees, which
    // becomes 270.
    if (a < 0.0)
        a += 2.0 * PI;
    *pdAngle = a;
    return true;
}

// iDir is -1 when the curve is run from its end to its start, and 1 when it is run as stored.
struct DirectedCurve {
    AX_ELEMENT* pzEdge;
    int iDir;
};

// Directions from a temporary loop of the edges, in its order.
std::vector<DirectedCurve> st_ChainByLoop(int nEdge, AX_ELEMENT** apzEdge)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_CreateTemporaryLoop(nEdge, apzEdge, &pzLoop, nullptr) != 0 || pzLoop == nullptr)
        ST_RAISE("ax_CreateTemporaryLoop");
    // Deletes the temporary loop on every way out, including the throws below. A failed deletion
    // only warns, because throwing from a destructor while another exception is under way would
    // end the program.
    struct LoopGone {
        AX_ELEMENT* p;
        ~LoopGone()
        {
            if (ax_dellop(1, p) != 0)
                ax_Warn(NAME_LOOP, 0, "ax_dellop");
        }
    } zGone{pzLoop};
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &apzUvc) != 0)
        ST_RAISE("ax_GetLoopAllUVc");
    // Copied so that the array can be freed before the loop below, which may throw. A null array
    // gives an empty list whatever the count says.
    std::vector<AX_ELEMENT*> vUvc(apzUvc, apzUvc + (apzUvc != nullptr ? n : 0));
    void* pv = apzUvc;
    ax_free(&pv);
    std::vector<DirectedCurve> v;
    for (AX_ELEMENT* pzUvc : vUvc) {
        DirectedCurve z{nullptr, 1};
        if (ax_GetUvcEdge(pzUvc, &z.pzEdge) != 0 || z.pzEdge == nullptr)
            ST_RAISE("ax_GetUvcEdge");
        if (ax_getdir(pzUvc, &z.iDir) != 0)
            ST_RAISE("ax_getdir");
        v.push_back(z);
    }
    return v;
}

// Directions from the vertices of the edges alone.
std::vector<DirectedCurve> st_ChainByVertices(const std::vector<AX_ELEMENT*>& vEdge)
{
    const size_t n = vEdge.size();
    std::vector<AX_ELEMENT*> vS(n), vE(n);
    for (size_t i = 0; i < n; ++i)
        if (ax_GetEdgeVertices(vEdge[i], &vS[i], &vE[i]) != 0)
            ST_RAISE("ax_GetEdgeVertices");
    std::vector<DirectedCurve> v(n, DirectedCurve{nullptr, 1});
    for (size_t i = 0; i < n; ++i)
        v[i].pzEdge = vEdge[i];
    if (n == 1)
        return v;
    // Two edges need their own rule because they can meet at both ends. With a-b and a-b, the
    // general rule below would find the ends equal from either side and give 1 and 1; here the
    // first stays 1 and the second becomes -1.
    if (n == 2) {
        if (vS[0] == vE[0] && vS[1] == vE[1])
            return v;
        if (vS[1] == vE[0] && vE[1] == vS[0])
            v[1].iDir = 1;
        else if (vS[1] == vS[0] && vE[1] == vE[0])
            v[1].iDir = -1;
        else
            ST_RAISE("wrong edge loop");
        return v;
    }
    // Each edge is turned so that it leads to the next one, the last to the first. For a-b, c-b,
    // c-a: b is on the second edge, so 1; the second reaches c-a only by its start, so -1; the
    // third ends on a, so 1. An edge closed on one vertex keeps 1.
    for (size_t i = 0; i < n; ++i) {
        if (vS[i] == vE[i])
            continue;
        const size_t j = (i + 1) % n;
        if (vE[i] == vS[j] || vE[i] == vE[j])
            v[i].iDir = 1;
        else if (vS[i] == vS[j] || vS[i] == vE[j])
            v[i].iDir = -1;
        else
            ST_RAISE("wrong edge loop");
    }
    return v;
}

// No control point of any curve lies above the axis point.
bool st_WhollyBelow(const Frame& f, const std::vector<DirectedCurve>& vCurve)
{
    for (const DirectedCurve& z : vCurve) {
        NW_CURVE* pz = nullptr;
        if (ax_GetEdgeGeometryPtr(z.pzEdge, &pz) != 0 || pz == nullptr)
            ST_RAISE("ax_GetEdgeGeometryPtr");
        int nCpt = 0;
        if (ac_GetNbcNumCpt(pz, &nCpt) != 0)
            ST_RAISE("ac_GetNbcNumCpt");
        for (int i = 0; i < nCpt; ++i) {
            double c[3];
            if (ac_GetNbcCptOrd(0.0, pz, i, c) != 0)
                ST_RAISE("ac_GetNbcCptOrd");
            const double v[3] = {c[0] - f.P[0], c[1] - f.P[1], c[2] - f.P[2]};
            if (st_Dot(v, f.D) > 0.0)
                return false;
        }
    }
    return true;
}

bool st_IsLoopRoundingAxis(const double adTol[3], double dThreshold, const Frame& f,
                           const std::vector<DirectedCurve>& vCurve, int iHalfSpace)
{
    const double dTol = adTol[1];
    if (iHalfSpace && st_WhollyBelow(f, vCurve))
        return false;
    // These values run on from curve to curve, so the step from the last sample of one edge to the
    // first of the next is measured like any other.
    bool bStarted = false;
    double dStart = 0, dPrev = 0, dPrevH = 0, dTurns = 0, dAbove = 0;
    for (const DirectedCurve& z : vCurve) {
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(z.pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            ST_RAISE("ax_GetEdgeGeometryPtr");
        NW_CURVE* pzRaw = nullptr;
        // Work is done on a copy, reversed for iDir -1, so that rising parameters follow the loop
        // and the preparation below does not touch the edge's own curve.
        if (z.iDir == -1 ? nwRevNbs(pzEdgeCurve, &pzRaw) != 0 : nwCpyNbs(pzEdgeCurve, &pzRaw) != 0) {
            nwFreNbs(&pzRaw);
            ST_RAISE(z.iDir == -1 ? "nwRevNbs" : "nwCpyNbs");
        }
        CurvePtr pzCurve(pzRaw);
        if (ac_PrepareNbcPolynomial(pzCurve.get()) != 0)
            ax_Warn(NAME_LOOP, 0, "ac_PrepareNbcPolynomial");
        int iOrder = 0, bRational = 0;
        if (ac_GetNbcOrder(pzCurve.get(), &iOrder) != 0)
            ST_RAISE("ac_GetNbcOrder");
        if (ac_GetNbcRational(pzCurve.get(), &bRational) != 0)
            ST_RAISE("ac_GetNbcRational");
        int nSample = 0;
        double* pdParam = nullptr;
        // Rational curves ask for three times as much: order 3 passes 9 instead of 3. Neighbouring
        // samples must turn by less than half a circle, or the step below is taken the wrong way
        // round.
        if (gm_SamplePointsOnCurve(dTol, pzCurve.get(), bRational ? 3 * iOrder : iOrder, &nSample, &pdParam) != 0)
            ST_RAISE("gm_SamplePointsOnCurve");
        const std::vector<double> vParam(pdParam, pdParam + (pdParam != nullptr ? nSample : 0));
        void* pv = pdParam;
        ax_free(&pv);
        for (double t : vParam) {
            double adPnt[3];
            if (ax_gtptvc(adTol, 0, t, pzCurve.get(), adPnt, nullptr, nullptr) != 0)
                ST_RAISE("ax_gtptvc");
            double w = 0, h = 0;
            // A sample on the axis has no angle and is left out; the next one is measured from the
            // last sample that had one.
            if (!st_AngleAndHeight(f, dTol, adPnt, &w, &h))
                continue;
            if (!bStarted) {
                bStarted = true;
                dStart = dPrev = w;
                dPrevH = h;
                continue;
            }
            // A jump of more than half a circle means that the angle passed 0. From 350 to 10
            // degrees adds 360 to dTurns, so the net turn is 10 + 360 - 350 = 20; the other way
            // subtracts 360.
            if (w < dPrev - PI)
                dTurns += 2.0 * PI;
            else if (w > dPrev + PI)
                dTurns -= 2.0 * PI;
            if (iHalfSpace && (h > 0.0 || dPrevH > 0.0)) {
                // Moves the angle to within half a circle of the previous one, so that wm - dPrev
                // is the signed step. Steps with neither end above the axis point are left out.
                double wm = w;
                while (wm < dPrev - PI)
                    wm += 2.0 * PI;
                while (wm > dPrev + PI)
                    wm -= 2.0 * PI;
                // A step that crosses the height of the axis point counts by the share of its
                // height above it: from 3 down to -1 the weight is 3 / 4. When the height
                // difference is within the tolerance the weight stays 1, which avoids dividing by
                // almost nothing.
                double dWeight = 1.0;
                if (h < 0.0 && dPrevH - h > dTol)
                    dWeight = dPrevH / (dPrevH - h);
                else if (dPrevH < 0.0 && h - dPrevH > dTol)
                    dWeight = h / (h - dPrevH);
                dAbove += dWeight * (wm - dPrev);
            }
            dPrev = w;
            dPrevH = h;
        }
    }
    // No sample had an angle, for instance because the curves run along the axis. That is a
    // failure and not a "no".
    if (!bStarted)
        throw KxuRuntimeError("internal error", "vuq_topology/ax_IsLoopRoundingAxis", __LINE__);
    // Only the size of the net turn counts, so both senses of winding are accepted, and turns
    // forth and back cancel.
    const double dTotal = std::fabs(dPrev + dTurns - dStart);
    if (!(dTotal > dThreshold))
        return false;
    return !iHalfSpace || std::fabs(dAbove) > 0.5 * dThreshold;
}

} // namespace

int ax_IsLoopRoundingAxis(const double adTol[3], double dThreshold, const double adAxisPoint[3],
                          const double adAxisDir[3], int nEdge, AX_ELEMENT** apzEdge, int* pbRounds)
{
    return KXU_GUARD_RC(NAME_LOOP, AX_RC_INTERNAL, [&] {
        // Checked before the write that follows. A null pointer thus ends as 99 through the guard,
        // and later failures leave the answer at 0.
        KXU_ASSERT(pbRounds != 0);
        *pbRounds = 0;
        KXU_ASSERT(nEdge > 0 && apzEdge != nullptr);
        const Frame f = st_MakeFrame(adTol[1], adAxisPoint, adAxisDir);
        *pbRounds = st_IsLoopRoundingAxis(adTol, dThreshold, f, st_ChainByLoop(nEdge, apzEdge), 0) ? 1 : 0;
        return 0;
    });
}

int ax_IsEdgeSequenceRoundingAxis(const double adTol[3], double dThreshold, const double adAxisPoint[3],
                                  const double adAxisDir[3], const vuq::KtpEdgeSequence& zSequence, int iChainMode,
                                  int iHalfSpace, int* pbRounds)
{
    return KXU_GUARD_RC(NAME_SEQ, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pbRounds != 0);
        *pbRounds = 0;
        KXU_ASSERT(zSequence.CountEdge() > 0);
        const Frame f = st_MakeFrame(adTol[1], adAxisPoint, adAxisDir);
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<DirectedCurve> vCurve;
        // The sequence's own directions are stored first; they are used as they are only when
        // iChainMode is not 0 and the sequence validates.
        for (int i = 0; i < zSequence.CountEdge(); ++i) {
            const vuq::KtpDirectedEdge z = zSequence.GetDirectedEdge(i);
            vEdge.push_back(z.GetEdge());
            vCurve.push_back({vEdge.back(), z.IsReversed() ? -1 : 1});
        }
        // Directions that do not chain the edges are no directions: the
        // vertices decide, and edges that do not chain fail.
        if (iChainMode == 0)
            vCurve = st_ChainByLoop(static_cast<int>(vEdge.size()), vEdge.data());
        else if (!zSequence.Validate())
            vCurve = st_ChainByVertices(vEdge);
        *pbRounds = st_IsLoopRoundingAxis(adTol, dThreshold, f, vCurve, iHalfSpace) ? 1 : 0;
        return 0;
    });
}
