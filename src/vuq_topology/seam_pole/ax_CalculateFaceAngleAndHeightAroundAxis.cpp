/*
 * Measures how far faces, or the control points of a curve, reach around an axis in degrees and
 * along it. A face is walked loop by loop and uv curve by uv curve; sampled points are projected
 * onto the axis and widen shared ranges, while the running angle passes from one uv curve to the
 * next, so loop order matters. Several faces are merged by finding the widest uncovered hole in
 * the turn. Rows 0 and 1 of aadLocalVector are the angle's reference directions and row 2 is the
 * axis. Internal failures travel as exceptions, which the non-static functions log and turn into
 * 99.
 */
#include "vuq_topology/seam_pole/ax_CalculateFaceAngleAndHeightAroundAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "ts_utility/ts_angle.h"

#include "nurbs/ac/ac_curve.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

const char* const SOURCE = "ax_CalculateFaceAngleAndHeightAroundAxis";
// Degrees per radian; the angles here are in degrees, so a full turn is 360.
const double DEG = 57.29577951308232;

// The text of the failed condition becomes the message. The do-while wrapper makes the macro a
// single statement, so it can stand under an unbraced if or for.
#define ST_ASSERT(cond)                                                \
    do {                                                               \
        if (!(cond))                                                   \
            throw KxuRuntimeError(#cond, SOURCE, __LINE__);            \
    } while (0)
// Any nonzero code throws, so a callee's -1 counts as a failure just like 99; use it where -1
// needs no handling of its own.
#define ST_CALL(call, name)                                            \
    do {                                                               \
        if ((call) != 0)                                               \
            throw KxuRuntimeErrorWithMsg(name, SOURCE, __LINE__);      \
    } while (0)

// Records the exception under the interface function's name.
int st_Record(const char* acName)
{
    // The bare throw raises the exception being handled again so that its type can be sorted out
    // here. This must run inside a catch block; with no active exception the program would
    // terminate.
    try {
        throw;
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorPush(acName, 99, e.GetMessage(), SOURCE, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 99, "Unknown exception", SOURCE, __LINE__);
    }
    return 99;
}

// A range whose begin exceeds its end is empty, and callers start with {0, -1}. The first value
// replaces both ends: 200 gives {200, 200}, where plain min and max would wrongly keep the 0.
void Add(double ad[2], double d)
{
    if (ad[0] > ad[1]) {
        ad[0] = ad[1] = d;
        return;
    }
    ad[0] = std::min(ad[0], d);
    ad[1] = std::max(ad[1], d);
}

// The result is one enclosing range, so a gap between the two is covered as well: {10, 20} with
// {50, 60} gives {10, 60}. An empty range on either side adds nothing.
void Unite(double ad[2], const double adOther[2])
{
    if (adOther[0] > adOther[1])
        return;
    if (ad[0] > ad[1]) {
        ad[0] = adOther[0], ad[1] = adOther[1];
        return;
    }
    ad[0] = std::min(ad[0], adOther[0]);
    ad[1] = std::max(ad[1], adOther[1]);
}

// Foot, distance and height of a point on the axis line.
void Project(const double adPoint[3], const double adOrigin[3], const double adAxis[3], double adFoot[3],
             double* pdDist, double* pdHeight)
{
    ST_CALL(ax_PntProjLin(adPoint, adOrigin, adAxis, adFoot, pdDist, pdHeight), "ax_PntProjLin");
}

} // namespace

// The angle of the point seen from its foot, as the representative in
// [q - 180, q + 180) of the previous angle q.
static double st_CalcPointAngleFromPrevAngle(const double adPoint[3], const double adFoot[3],
                                      const double aadLocalVector[3][3], double dPrev)
{
    try {
        const double v[3] = {adPoint[0] - adFoot[0], adPoint[1] - adFoot[1], adPoint[2] - adFoot[2]};
        const double* e1 = aadLocalVector[0];
        const double* e2 = aadLocalVector[1];
        // Gives -180 to 180 degrees. The two reference directions must be perpendicular and of
        // equal length for this to be the true angle, and a point on its foot has no meaningful
        // one, so callers filter by radius first.
        const double b =
            std::atan2(v[0] * e2[0] + v[1] * e2[1] + v[2] * e2[2], v[0] * e1[0] + v[1] * e1[1] + v[2] * e1[2]) * DEG;
        // Picks the whole turns that bring the angle nearest to the previous one: previous 350 and
        // raw 10 give ceil(160 / 360) = 1, hence 370 rather than a jump back. This follows a curve
        // as long as successive points lie less than half a turn apart.
        const double k = std::ceil((dPrev - b - 180.0) / 360.0);
        return b + 360.0 * k;
    } catch (...) {
        st_Record("st_CalcPointAngleFromPrevAngle");
        throw;
    }
}

// Samples the 3D curve under a uv curve. The points run along the curve when the direction flag
// and iDir agree in sign and backwards when they differ, so two -1 values cancel. On success the
// caller owns *ppdPoint and must release it with ax_free; on failure the outputs are left
// untouched.
int ax_CalculateUvcRough3DPolyline(const double adTol[3], AX_ELEMENT* pzUvc, int iDir, int* pnPoint,
                                   double** ppdPoint)
{
    double* pdParam = nullptr;
    double* pdPoint = nullptr;
    // ax_free takes the address of a void pointer, hence the copy in p; the typed pointers are
    // then cleared by hand so that no stale address remains.
    auto Free = [&] {
        void* p = pdParam;
        ax_free(&p);
        pdParam = nullptr;
        p = pdPoint;
        ax_free(&p);
        pdPoint = nullptr;
    };
    try {
        ST_ASSERT(pnPoint != 0);
        ST_ASSERT(ppdPoint != 0);
        ST_ASSERT(adTol != 0);
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
        int iFlag = 1;
        ST_CALL(ax_GetUvcDirectionFlag(pzUvc, &iFlag), "ax_GetUvcDirectionFlag");
        NW_CURVE* pzCurve = nullptr;
        ST_CALL(ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve), "ax_GetEdgeNurbsCurve");
        ST_ASSERT(pzCurve != nullptr);
        // With ratflg 1 the sampler is passed twice mord, so a mord of 3 goes in as 6.
        const int m = pzCurve->ratflg == 1 ? 2 * pzCurve->mord : pzCurve->mord;
        int n = 0;
        ST_CALL(gm_SamplePointsOnCurve(adTol[1], pzCurve, m, &n, &pdParam), "gm_SamplePointsOnCurve");
        // An unknown flag counts as along the curve.
        if ((iFlag == -1 ? -1 : 1) != (iDir == -1 ? -1 : 1))
            for (int i = 0, j = n - 1; i < j; ++i, --j)
                std::swap(pdParam[i], pdParam[j]);
        void* pv = nullptr;
        // Three doubles per point, packed: point i starts at index 3 * i.
        ST_CALL(ax_calloc(static_cast<size_t>(n) * 3, sizeof(double), &pv), "ax_calloc");
        pdPoint = static_cast<double*>(pv);
        const double adT[2] = {adTol[0], adTol[1]};
        for (int i = 0; i < n; ++i)
            ST_CALL(ax_gtptvc(adT, 0, pdParam[i], pzCurve, pdPoint + 3 * i, nullptr, nullptr), "ax_gtptvc");
        // The parameters are scratch data and end here, while pdPoint is kept because it passes to
        // the caller.
        void* p = pdParam;
        ax_free(&p);
        pdParam = nullptr;
        *pnPoint = n;
        *ppdPoint = pdPoint;
        return 0;
    } catch (...) {
        // Releases whatever had been allocated when the exception came; it is still the active one
        // afterwards, so st_Record can rethrow it.
        Free();
        return st_Record("ax_CalculateUvcRough3DPolyline");
    }
}

// The UV curve's rough polyline added to the ranges; *pdLast follows the
// angle of the last point off the axis.
static void st_UpdateHeightAndWidth(const double adTol[3], double dRadiusTol, const double adOrigin[3],
                             const double aadLocalVector[3][3], double dPrev, AX_ELEMENT* pzUvc,
                             double adHeight[2], double adAngle[2], double* pdLast)
{
    try {
        *pdLast = dPrev;
        int iDegen = 0;
        ST_CALL(ax_GetUvcCurveDegenFlag(pzUvc, &iDegen), "ax_GetUvcCurveDegenFlag");
        // A degenerate uv curve adds neither height nor angle, and the incoming angle goes on
        // unchanged to the next uv curve.
        if (iDegen == 1)
            return;
        int n = 0;
        double* pd = nullptr;
        // Direction 1 keeps the uv curve's own sense, so that the last angle here leads on to the
        // first point of the next uv curve in the loop.
        ST_CALL(ax_CalculateUvcRough3DPolyline(adTol, pzUvc, 1, &n, &pd), "ax_CalculateUvcRough3DPolyline");
        // Releases the polyline on every way out of the scope, including an exception from the
        // projection or the angle step.
        struct Owner {
            double* p;
            ~Owner()
            {
                void* pv = p;
                ax_free(&pv);
            }
        } zOwn{pd};
        for (int i = 0; i < n; ++i) {
            double adFoot[3], dDist = 0.0, dHeight = 0.0;
            Project(pd + 3 * i, adOrigin, aadLocalVector[2], adFoot, &dDist, &dHeight);
            // Height is taken before the radius test: a point on the axis, such as a cone's apex,
            // counts for the height although it has no angle.
            Add(adHeight, dHeight);
            if (dDist > dRadiusTol) {
                *pdLast = st_CalcPointAngleFromPrevAngle(pd + 3 * i, adFoot, aadLocalVector, *pdLast);
                Add(adAngle, *pdLast);
            }
        }
    } catch (...) {
        // Logs this level and passes the exception on, so the calling function adds its own entry
        // too.
        st_Record("st_UpdateHeightAndWidth");
        throw;
    }
}

// Returns 0, or -1 when the face has no loops or no sampled point off the axis, or 99 on failure.
// Either output may be null. With -1 the angle range is empty, but the height range may still be
// filled.
int ax_CalculateFaceAngleAndHeightAroundAxis(const double adTol[3], const double adAxisOrigin[3],
                                             const double aadLocalVector[3][3], AX_ELEMENT* pzFace,
                                             double* adMinMaxAngle, double* adMinMaxHeight)
{
    try {
        ST_ASSERT(adAxisOrigin != 0);
        ST_ASSERT(aadLocalVector != 0);
        ST_ASSERT(adTol != 0);
        if (adMinMaxAngle != nullptr)
            adMinMaxAngle[0] = 0.0, adMinMaxAngle[1] = -1.0;
        if (adMinMaxHeight != nullptr)
            adMinMaxHeight[0] = 0.0, adMinMaxHeight[1] = -1.0;
        std::vector<AX_ELEMENT*> vLoop;
        // ListOf answers true for success while ST_CALL expects 0, so the result is turned round.
        ST_CALL(st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop) ? 0 : 1, "ax_GetFaceFirstLoop");
        if (vLoop.empty())
            return -1;
        double adAngle[2] = {0.0, -1.0}, adHeight[2] = {0.0, -1.0};
        for (AX_ELEMENT* pzLoop : vLoop) {
            double adLoop[2] = {0.0, -1.0};
            // Each loop starts afresh from 180, which puts its first angle in [0, 360): a raw -90
            // becomes 270. Carrying over the previous loop's angle could place this loop a whole
            // turn away.
            double dPrev = 180.0;
            std::vector<AX_ELEMENT*> vUvc;
            ST_CALL(st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) ? 0 : 1, "ax_GetLoopFirstUvc");
            for (AX_ELEMENT* pzUvc : vUvc) {
                double dLast = dPrev;
                // Heights gather over the whole face, angles per loop, since a loop's angles may
                // need shifting before they are united. adTol[2] is the radius below which a point
                // counts as on the axis.
                st_UpdateHeightAndWidth(adTol, adTol[2], adAxisOrigin, aadLocalVector, dPrev, pzUvc, adHeight,
                                        adLoop, &dLast);
                dPrev = dLast;
            }
            // Moves a range that ran below zero up by whole turns, keeping its length: {-30, 10}
            // becomes {330, 370}. The end may therefore exceed 360.
            if (adLoop[0] <= adLoop[1] && adLoop[0] < 0.0) {
                const double dShift = -360.0 * std::floor(adLoop[0] / 360.0);
                adLoop[0] += dShift;
                adLoop[1] += dShift;
            }
            Unite(adAngle, adLoop);
        }
        if (adMinMaxHeight != nullptr)
            adMinMaxHeight[0] = adHeight[0], adMinMaxHeight[1] = adHeight[1];
        if (adMinMaxAngle != nullptr)
            adMinMaxAngle[0] = adAngle[0], adMinMaxAngle[1] = adAngle[1];
        return adAngle[0] > adAngle[1] ? -1 : 0;
    } catch (...) {
        // The argument checks can throw before the first reset, so the ranges are marked empty
        // here as well.
        if (adMinMaxAngle != nullptr)
            adMinMaxAngle[0] = 0.0, adMinMaxAngle[1] = -1.0;
        if (adMinMaxHeight != nullptr)
            adMinMaxHeight[0] = 0.0, adMinMaxHeight[1] = -1.0;
        return st_Record("ax_CalculateFaceAngleAndHeightAroundAxis");
    }
}

// Finds one angle range that holds the ranges of all usable faces, as the turn minus its widest
// hole; the end may exceed 360. Returns 99 when no face yields a range, which includes nFace 0.
int ax_CalculateFacesAngleAndHeightAroundAxis(const double adTol[3], const double adAxisOrigin[3],
                                              const double aadLocalVector[3][3], int nFace,
                                              AX_ELEMENT* const* apzFace, double* adMinMaxAngle,
                                              double* adMinMaxHeight)
{
    try {
        ST_ASSERT(nFace <= 0 || apzFace != 0);
        // Sorted by begin for the sweep below. It is a multimap because faces may share a begin,
        // and a map would drop the second one.
        std::multimap<double, double> mInterval;
        double adHeight[2] = {0.0, -1.0};
        bool bAny = false;
        for (int i = 0; i < nFace; ++i) {
            double adA[2], adH[2];
            if (ax_CalculateFaceAngleAndHeightAroundAxis(adTol, adAxisOrigin, aadLocalVector, apzFace[i], adA,
                                                         adH) != 0) {
                // A face that returned -1 or 99 is left out altogether, its height included, and
                // does not fail the whole call.
                ax_ErrorClearHere("ax_CalculateFacesAngleAndHeightAroundAxis", 1,
                                  "ax_CalculateFaceAngleAndHeightAroundAxis");
                continue;
            }
            bAny = true;
            if (adMinMaxAngle != nullptr) {
                double d = adA[0], c = adA[1];
                if (d > 360.0) {
                    const double dShift = 360.0 * std::floor(d / 360.0);
                    d -= dShift;
                    c -= dShift;
                }
                // A range passing 360 is cut there so that the sweep works within one turn: {330,
                // 370} becomes 330 to 360 and 0 to 10.
                if (c < 360.0) {
                    mInterval.emplace(d, c);
                } else {
                    mInterval.emplace(d, 360.0);
                    mInterval.emplace(0.0, c - 360.0);
                }
            }
            if (adMinMaxHeight != nullptr)
                Unite(adHeight, adH);
        }
        // Must precede the sweep, which reads the first interval without testing for an empty map.
        if (!bAny)
            throw KxuRuntimeErrorWithMsg("No angle range found.", SOURCE, __LINE__);
        if (adMinMaxAngle != nullptr) {
            // The hole across 360 first: from the furthest end to the first start.
            double b = mInterval.begin()->first;
            // The interval with the last begin need not have the furthest end, so all ends are
            // compared.
            double f = -std::numeric_limits<double>::infinity();
            for (const auto& z : mInterval)
                f = std::max(f, z.second);
            double c = f;
            double dGap = b - c + 360.0;
            // A negative hole means that the intervals overlap themselves past a whole turn, so
            // the answer is the full 0 to 360.
            if (dGap < 0.0) {
                b = 0.0, c = 360.0, dGap = 0.0;
            }
            double dReach = -std::numeric_limits<double>::infinity();
            // With 0 to 10 and 330 to 360, the hole across 360 is 0 wide. The sweep then finds 330
            // - 10 = 320, so the result is 330 to 370; adding 360 to the hole's start keeps the
            // end above the begin.
            for (const auto& z : mInterval) {
                // The first interval has no predecessor; without the infinity test its distance
                // from minus infinity would win as the widest hole.
                if (dReach > -std::numeric_limits<double>::infinity() && z.first > dReach &&
                    z.first - dReach > dGap) {
                    dGap = z.first - dReach;
                    b = z.first;
                    c = dReach + 360.0;
                }
                // Keeps the furthest end so far, so that a short interval inside a longer one
                // opens no false hole: after 10 to 100 and 20 to 30, the reach stays 100.
                dReach = std::max(dReach, z.second);
            }
            adMinMaxAngle[0] = b;
            adMinMaxAngle[1] = c;
        }
        if (adMinMaxHeight != nullptr)
            adMinMaxHeight[0] = adHeight[0], adMinMaxHeight[1] = adHeight[1];
        return 0;
    } catch (...) {
        return st_Record("ax_CalculateFacesAngleAndHeightAroundAxis");
    }
}

int ax_CalculateFacesHeightAlongAxis(const double adTol[3], const double adAxisOrigin[3], const double adAxisDir[3],
                                     int nFace, AX_ELEMENT* const* apzFace, double adMinMaxHeight[2])
{
    try {
        ST_ASSERT(0 < nFace);
        ST_ASSERT(adTol != 0 && adAxisDir != 0 && adMinMaxHeight != 0);
        double aadFrame[3][3];
        for (int k = 0; k < 3; ++k)
            aadFrame[2][k] = adAxisDir[k];
        // Heights depend on the axis row alone, but the other two rows must be valid because the
        // face walk still computes angles and skips faces that have none.
        ST_CALL(ax_CalcLocalAxisSystemFromNormalVector(adTol[1], adAxisDir, aadFrame[0], aadFrame[1]),
                "hxCalcLocalAxisSystemFromNormalVector");
        double adH[2] = {0.0, -1.0};
        ST_CALL(ax_CalculateFacesAngleAndHeightAroundAxis(adTol, adAxisOrigin, aadFrame, nFace, apzFace, nullptr, adH),
                "ax_CalculateFacesAngleAndHeightAroundAxis");
        // The output is written only after this check, so a failed call leaves the caller's values
        // as they were.
        ST_ASSERT(adH[0] <= adH[1]);
        adMinMaxHeight[0] = adH[0];
        adMinMaxHeight[1] = adH[1];
        return 0;
    } catch (...) {
        return st_Record("ax_CalculateFacesHeightAlongAxis");
    }
}

// The ranges describe the control points, not the curve: a straight line crossing the axis between
// two control points 5 away from it still reports a distance of 5 to 5. Each output may be null.
int ax_CalculateNbcRangeAlongAxisByCtrlPoint(const double adTol[3], double dRadiusTol, const NW_CURVE* pzCurve,
                                             const double adAxisOrigin[3], const double aadLocalVector[3][3],
                                             double* adMinMaxHeight, double* adMinMaxDist,
                                             double* adMinMaxAngle)
{
    try {
        ST_ASSERT(pzCurve != 0 && adTol != 0 && adAxisOrigin != 0 && aadLocalVector != 0);
        const double dInf = std::numeric_limits<double>::infinity();
        // Starting from opposite infinities lets plain min and max work from the first value; a
        // range that gets no value keeps begin above end.
        double adH[2] = {dInf, -dInf}, adD[2] = {dInf, -dInf}, adA[2] = {dInf, -dInf};
        double dPrev = 180.0;
        for (int i = 0; i < pzCurve->ncpnt; ++i) {
            double p[3], adFoot[3], dDist = 0.0, dHeight = 0.0;
            ST_CALL(ac_GetNbcCptOrd(adTol[1], pzCurve, i, p), "ac_GetNbcCptOrd");
            Project(p, adAxisOrigin, aadLocalVector[2], adFoot, &dDist, &dHeight);
            adH[0] = std::min(adH[0], dHeight), adH[1] = std::max(adH[1], dHeight);
            adD[0] = std::min(adD[0], dDist), adD[1] = std::max(adD[1], dDist);
            // Points within dRadiusTol still count for height and distance but leave the running
            // angle alone. Unlike a loop's range, this one is not shifted, so going from 10 back
            // by 40 gives a begin of -30.
            if (adMinMaxAngle != nullptr && dDist > dRadiusTol) {
                dPrev = st_CalcPointAngleFromPrevAngle(p, adFoot, aadLocalVector, dPrev);
                adA[0] = std::min(adA[0], dPrev), adA[1] = std::max(adA[1], dPrev);
            }
        }
        if (adMinMaxHeight != nullptr)
            adMinMaxHeight[0] = adH[0], adMinMaxHeight[1] = adH[1];
        if (adMinMaxDist != nullptr)
            adMinMaxDist[0] = adD[0], adMinMaxDist[1] = adD[1];
        if (adMinMaxAngle != nullptr) {
            adMinMaxAngle[0] = adA[0], adMinMaxAngle[1] = adA[1];
            // No control point lay off the axis: the angle range stays inverted at the infinities,
            // while height and distance have already been handed over.
            if (adA[0] > adA[1])
                return -1;
        }
        return 0;
    } catch (...) {
        return st_Record("ax_CalculateNbcRangeAlongAxisByCtrlPoint");
    }
}
