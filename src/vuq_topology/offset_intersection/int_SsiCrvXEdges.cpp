/*
 * Cuts curves down to the stretches that lie in a face, and tests whether an edge runs along a
 * curve. For the cut, each curve is sampled, each sample is classified against the face, each
 * change of state is narrowed by bisection, and the resulting parameter runs are trimmed out as
 * new curves. In mode 3 the face's edges are also broken, first at the incoming curves' ends and
 * then at the ends of the pieces. The caller's array is replaced only after every step that can
 * raise. The edge test stands apart: the cut does not call it.
 */
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

const int RC_EXCEPTION = 99;
// The least point tolerance the NURBS library accepts.
const double UV_PNT_FLOOR = 1e-7;

// nwFreNbs takes the address of a pointer, so the deleter passes the address of its own by-value
// copy.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Start, middle and end of a two-point curve, else its Greville abscissae.
void st_GetNbcSamplePoints(const NW_CURVE* pzCurve, std::vector<double>* pvParam)
{
    // With two control points the Greville abscissae would be just the two ends, leaving the
    // caller no inner sample to test, so the middle is added: a range of 0 to 4 gives 0, 2, 4.
    pvParam->clear();
    if (pzCurve->ncpnt == 2) {
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        *pvParam = {t0, 0.5 * (t0 + t1), t1};
        return;
    }
    // One parameter per control point, in ascending order, so curves with more control points are
    // tested more densely.
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double t = 0;
        if (gm_GetNbcGreville(pzCurve, i, &t) != 0)
            AX_RAISE("gm_GetNbcGreville");
        pvParam->push_back(t);
    }
}

} // namespace

// Works from cheap to costly: inner samples of the edge are lifted from its UV curve to the
// surface and held against the boxes and then the curve. Only an edge that passes them all has its
// whole 3D image compared. The first miss returns 0 with the flag still 0, so "not on the curve"
// is a normal result and not an error.
int ax_CheckUvcOnCurve(const double adTole[3], double dTol, const double adUvTol[2], NW_CURVE* pzCurve,
                       const double* adCurveBox, const VM_OBB* pzCurveObb, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurf,
                       NW_CURVE* pzEdgeCurve, NW_CURVE* pzEdgeUvCurve, int* pbIsOnCurve, double adCurveParam[2],
                       double adCurveParamUv[2], double adEdgeParam[2])
{
    return KXU_GUARD_RC("ax_CheckUvcOnCurve", RC_EXCEPTION, [&] {
        AX_CHECK(pbIsOnCurve != 0);
        AX_CHECK(adCurveParam != 0);
        AX_CHECK(adCurveParamUv != 0);
        AX_CHECK(adEdgeParam != 0);
        *pbIsOnCurve = 0;
        // The flag is cleared before these checks, so a caller that gets an error for one of these
        // arguments still reads 0 from it.
        AX_CHECK(adTole != 0 && adUvTol != 0);
        AX_CHECK(pzCurve != 0 && pzUvCurve != 0 && pzSurf != 0);
        AX_CHECK(pzEdgeCurve != 0 && pzEdgeUvCurve != 0);

        double e0 = 0, e1 = 0, u0 = 0, u1 = 0;
        // The comparisons below are written negated so that a NaN range is refused as well.
        if (gm_GetCurveParamRange(pzEdgeCurve, &e0, &e1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // Also refuses an empty range under a zero tolerance, which the
        // mapping below would divide by.
        if (!(e1 - e0 >= adTole[1]) || !(e1 > e0))
            AX_RAISE("illegal parameters");
        if (gm_GetCurveParamRange(pzEdgeUvCurve, &u0, &u1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // Carries an edge parameter to the UV curve linearly, which relies on both curves running
        // the same way at matching rates. With an edge range of 0 to 2 and a UV range of 0 to 1, t
        // = 0.5 maps to 0.25.
        const auto MapToUv = [&](double t) { return u0 + (t - e0) / (e1 - e0) * (u1 - u0); };

        std::vector<double> vSample;
        st_GetNbcSamplePoints(pzEdgeCurve, &vSample);
        if (vSample.size() < 2)
            return 0;
        // The samples get twice the tolerance because they only filter; the whole-curve test below
        // decides with dTol. With dTol 0.01, a sample 0.015 away goes on to that test, while one
        // 0.021 away ends the call.
        const double d2 = 2.0 * dTol;
        // The inner samples first: each is cheaper than the whole test and
        // most edges fail at one of them.
        for (size_t i = 1; i + 1 < vSample.size(); ++i) {
            double adUv[3] = {0, 0, 0}, adP[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(vSample[i]), pzEdgeUvCurve, adUv, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            if (ax_sfvect2(adTole, 0, 0, 0.0, adUv[0], adUv[1], pzSurf, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect2");
            // Both boxes are optional shortcuts that spare the projection onto the curve. They are
            // widened by the same d2, so they do not reject a point the distance test would
            // accept.
            if (adCurveBox != nullptr && hxBoxInc(d2, adP, adCurveBox) == 0)
                return 0;
            if (pzCurveObb != nullptr) {
                int bIn = 0;
                if (vmOBBPntInt(d2, pzCurveObb, adP, &bIn) != 0)
                    AX_RAISE("vmOBBPntInt");
                if (bIn == 0)
                    return 0;
            }
            double t = 0, dDist = 0;
            double adFoot[3] = {0, 0, 0};
            if (ax_cvprp0(adTole, adTole[2], pzCurve, adP, &t, adFoot, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            if (dDist > d2)
                return 0;
        }

        NW_CURVE* pzImage = nullptr;
        if (ax_CalculateUV3DGeometryFromUV(adTole, pzEdgeUvCurve, pzSurf, &pzImage) != 0 || pzImage == nullptr)
            AX_RAISE("ax_CalculateUV3DGeometryFromUV");
        // Owns the image curve from here on, so each return or raise below frees it.
        const CurvePtr zImage(pzImage);
        int bOn = 0;
        double adParam[2] = {0, 0};
        if (gm_CheckOnNbs2(adTole, dTol, zImage.get(), pzCurve, &bOn, &adParam[0], &adParam[1]) != 0)
            AX_RAISE("gm_CheckOnNbs2");
        if (bOn == 0)
            return 0;
        // The projection takes a coincidence and an underflow tolerance, the
        // former not below the library's floor (a model may leave its UV
        // tolerances 0).
        const double dUvPnt = std::max(adUvTol[0], UV_PNT_FLOOR);
        // The second entry is kept between 0 and the square of the first. For UV tolerances of 0
        // and 1e-9, the first becomes 1e-7 and the second is cut down to 1e-14.
        const double adUvTol3[3] = {dUvPnt, std::clamp(adUvTol[1], 0.0, dUvPnt * dUvPnt), dUvPnt};
        // The UV parameters are gathered in locals, so a failure at the second end leaves the
        // caller's arrays untouched.
        double adParamUv[2] = {0, 0};
        for (int j = 0; j < 2; ++j) {
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(j == 0 ? vSample.front() : vSample.back()), pzEdgeUvCurve, adUv,
                          nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            // The projection works on three coordinates; a zero third one keeps the distance
            // within the UV plane.
            adUv[2] = 0.0;
            if (ax_cvprp1(adUvTol3, dUvPnt, pzUvCurve, adUv, adParam[j], &adParamUv[j], nullptr, nullptr) != 0)
                AX_RAISE("ax_cvprp1");
        }
        *pbIsOnCurve = 1;
        // Index 0 belongs to the edge's start and 1 to its end. The curve's parameters may
        // therefore descend when the edge runs against the curve.
        for (int j = 0; j < 2; ++j) {
            adCurveParam[j] = adParam[j];
            adCurveParamUv[j] = adParamUv[j];
        }
        adEdgeParam[0] = e0;
        adEdgeParam[1] = e1;
        return 0;
    });
}

namespace {

// Vertices made only to break edges at: those no edge took are deleted on
// every way out.
struct TemporaryVertices {
    // Ids are kept instead of pointers, because a vertex may no longer exist when the destructor
    // runs; looking up the id shows whether it does.
    std::vector<int> vId;
    TemporaryVertices() = default;
    TemporaryVertices(const TemporaryVertices&) = delete;
    TemporaryVertices& operator=(const TemporaryVertices&) = delete;
    ~TemporaryVertices()
    {
        for (const int iId : vId) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) {
                // A vertex that cannot be found is no failure here: the logged error is cleared
                // and the remaining ids are still handled.
                ax_ErrorClearHere("ax_BreakEdgeAtCurveTerminals", 0, "ax_ckvxid");
                continue;
            }
            int nEdge = 0;
            // A vertex that an edge took as its end now belongs to the body and must stay; one
            // with no edge is deleted.
            if (ax_GetVertexAllEdge(pzVertex, &nEdge, nullptr) == 0 && nEdge == 0)
                ax_delvtx(&pzVertex);
        }
    }
};

} // namespace

// Puts a temporary vertex at each curve end and lets the face's edges be broken at those vertices.
// The vertices are cleaned up when zTemporary goes out of scope, which is after the breaking, so
// the edge count then tells used from unused ones.
int ax_BreakEdgeAtCurveTerminals(const double adTole[3], double dTol, int nFace, AX_ELEMENT* const* apzFace,
                                 int nCurve, NW_CURVE* const* apzCurve)
{
    return KXU_GUARD_RC("ax_BreakEdgeAtCurveTerminals", RC_EXCEPTION, [&] {
        // Tested before the arguments, so a call without curves succeeds even with null arrays.
        if (nCurve <= 0)
            return 0;
        AX_CHECK(adTole != 0 && apzCurve != 0 && apzFace != 0 && nFace > 0);
        st_ElementArray zEdges;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdges.n, &zEdges.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        TemporaryVertices zTemporary;
        std::vector<AX_ELEMENT*> vVertex;
        for (int i = 0; i < nCurve; ++i) {
            double S[3], E[3];
            if (gm_GetNbcTerminals(adTole, apzCurve[i], 0, S, E, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // The id is fetched anew for each curve because the previous one has added vertices.
            // New ids count up from it: if 40 comes back, an open curve gets 41 and 42.
            int iId = 0;
            if (ax_mxvxid2(&iId) != 0)
                AX_RAISE("ax_mxvxid2");
            // A curve whose ends meet within dTol gets one vertex, as two would lie on the same
            // spot.
            const bool bClosed = hx::Dist(S, E) < dTol;
            for (const double* P : {static_cast<const double*>(S), static_cast<const double*>(E)}) {
                if (P == E && bClosed)
                    break;
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_AddVertex(++iId, 0, 0, 1, 0, -1, P, &pzVertex) != 0 || pzVertex == nullptr)
                    AX_RAISE("ax_AddVertex");
                // Registered as soon as it exists, so that a raise on a later curve still removes
                // it.
                zTemporary.vId.push_back(iId);
                vVertex.push_back(pzVertex);
            }
        }
        if (zEdges.n > 0 &&
            ax_BreakEdgeByVertexAll(zEdges.n, zEdges.ap, static_cast<int>(vVertex.size()), vVertex.data(), 0,
                                    nullptr, nullptr) != 0)
            AX_RAISE("ax_BreakEdgeByVertexAll2");
        return 0;
    });
}

namespace {

// Where a curve point lies against the face: inside or on its boundary, or
// outside (also when it does not lie on the face's surface).
bool st_IsInFace(const double adTole[3], double dTol, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf, NW_CURVE* pzCurve,
                 double t)
{
    double P[3];
    if (ax_gtptvc(adTole, 0, t, pzCurve, P, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    double F[3], u = 0, v = 0, d = 0;
    int iStatus = 0;
    // Only a positive return counts as failure. The foot's u and v are what the face test below
    // needs, and the distance d tells whether the point belongs to the surface at all.
    if (nfSfPrp0(pzSurf, P, F, &u, &v, &d, &iStatus) > 0)
        AX_RAISE("nfSfPrp0");
    if (d > dTol)
        return false;
    // Starts as outside; a result of 0 or below counts as in the face, so boundary points are
    // kept.
    int iResult = 1;
    if (ax_CheckUvPntIsInFace(adTole, dTol, u, v, pzFace, &iResult) != 0)
        AX_RAISE("ax_CheckUvPntIsInFace");
    return iResult <= 0;
}

// The parameter between an inside and an outside one where the curve
// crosses the face's boundary, to dTol along the curve.
double st_Crossing(const double adTole[3], double dTol, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf, NW_CURVE* pzCurve,
                   double tIn, double tOut)
{
    // Bisection that keeps tIn inside and tOut outside throughout. tIn may be the larger of the
    // two, as when a run begins, hence the min and max for the length.
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    for (int i = 0; i < 60; ++i) {
        double dLen = 0.0;
        if (nwLenNbs2(&zTol, std::min(tIn, tOut), std::max(tIn, tOut), pzCurve, &dLen) != 0)
            AX_RAISE("nwLenNbs2");
        // Measured as length along the curve, so the precision does not depend on the
        // parametrisation. For a bracket of length 1 at even speed and dTol 0.01, ten halvings
        // give about 0.00098, below the limit of 0.001. The cap of 60 ends the loop if the length
        // never gets there.
        if (dLen < 0.1 * dTol)
            break;
        const double t = 0.5 * (tIn + tOut);
        (st_IsInFace(adTole, dTol, pzFace, pzSurf, pzCurve, t) ? tIn : tOut) = t;
    }
    // The inside end is returned, so a piece ends at a point classified as in the face and not
    // just beyond it.
    return tIn;
}

// The runs of one curve that lie in the face, as parameter intervals.
void st_InsideRuns(const double adTole[3], double dTol, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf, NW_CURVE* pzCurve,
                   std::vector<std::pair<double, double>>* pvRun)
{
    pvRun->clear();
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        AX_RAISE("ac_GetNbcOrder");
    // The number asked for grows with the order: 16 up to order 4, 24 for order 6. The loop goes
    // by the nSample that comes back.
    int nSample = 0;
    double* adParam = nullptr;
    if (gm_SamplePointsOnCurve(adTole[1], pzCurve, std::max(16, 4 * iOrder), &nSample, &adParam) != 0)
        AX_RAISE("gm_SamplePointsOnCurve");
    // Copied and released at once, so a raise in the loop below cannot leak the sampled array.
    std::vector<double> vT(adParam, adParam + nSample);
    void* pv = adParam;
    ax_free(&pv);
    bool bPrevIn = false;
    double dRunStart = 0.0;
    for (int i = 0; i < nSample; ++i) {
        // Runs open and close where the state changes between neighbours. Samples out, in, in, out
        // give one run, from the crossing between samples 1 and 0 to the one between 2 and 3. A
        // curve that is already inside at its first sample starts its run there, with no crossing
        // to look for.
        const bool bIn = st_IsInFace(adTole, dTol, pzFace, pzSurf, pzCurve, vT[i]);
        if (bIn && !bPrevIn)
            dRunStart = i == 0 ? vT[0] : st_Crossing(adTole, dTol, pzFace, pzSurf, pzCurve, vT[i], vT[i - 1]);
        else if (!bIn && bPrevIn)
            pvRun->emplace_back(dRunStart, st_Crossing(adTole, dTol, pzFace, pzSurf, pzCurve, vT[i - 1], vT[i]));
        bPrevIn = bIn;
    }
    // A run still open after the last sample ends at the curve's end; without this, a curve that
    // finishes inside the face would lose its last piece.
    if (bPrevIn && nSample > 0)
        pvRun->emplace_back(dRunStart, vT[nSample - 1]);
}

} // namespace

// Until the pieces are complete and their array is allocated, the caller's curves and count are
// only read, so after a failure the caller still owns what it passed in.
int int_SsiCrvXEdges(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                     int bPrecise, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge)
{
    static const char* const acName = "int_SsiCrvXEdges";
    (void)pzSurf;
    (void)bPrecise;
    if (piXNum == nullptr || papzXCurve == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // Pieces made into edges come with the crossing search.
    if (iMode == 1 || iMode == 2 || papzXEdge != nullptr)
        return AX_NOT_AVAILABLE(acName);
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        AX_CHECK(adTole != 0 && pzFace != 0 && (iMode == 0 || iMode == 3));
        // No curves at all is valid, even with a null array; the loops then do nothing and the
        // result is empty.
        AX_CHECK(*piXNum >= 0 && (*piXNum == 0 || *papzXCurve != 0));
        NF_SURFACE* pzFaceSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzFaceSurf) != 0 || pzFaceSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const int nCurve = *piXNum;
        NW_CURVE** apzCurve = *papzXCurve;
        // A failure of this first pass is cleared and the cut goes on, unlike the pass over the
        // finished pieces below, where it fails the call.
        if (iMode == 3 && ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace, nCurve, apzCurve) != 0)
            ax_ErrorClearHere(acName, 0, "ax_BreakEdgeAtCurveTerminals");
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        na::CurveVector zPieces;
        std::vector<std::pair<double, double>> vRun;
        for (int i = 0; i < nCurve; ++i) {
            st_InsideRuns(adTole, dTol, pzFace, pzFaceSurf, apzCurve[i], &vRun);
            for (const std::pair<double, double>& r : vRun) {
                // Runs that are short by dTol are dropped, such as the tiny one left where a curve
                // merely touches the boundary.
                int bShort = 0;
                if (gm_IsShortCurve(adTole, dTol, apzCurve[i], 0, r.first, r.second, &bShort, nullptr, nullptr) != 0)
                    AX_RAISE("gm_IsShortCurve");
                if (bShort != 0)
                    continue;
                NW_CURVE* pzPiece = nullptr;
                if (nwTrmNbs(&zTol, r.first, r.second, apzCurve[i], &pzPiece) != 0 || pzPiece == nullptr)
                    AX_RAISE("nwTrmNbs");
                // Stored before it is normalised, so that the piece already has an owner if the
                // next call raises.
                zPieces.v.push_back(pzPiece);
                if (ax_NormalizeCurve(pzPiece) != 0)
                    AX_RAISE("ax_NormalizeCurve");
            }
        }
        if (iMode == 3 && !zPieces.v.empty() &&
            ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace, static_cast<int>(zPieces.v.size()),
                                         zPieces.v.data()) != 0)
            AX_RAISE("st_BreakEdge");
        // Stays null when there are no pieces, and null is then what the caller receives. The
        // allocation comes before the old curves are freed, so running out of memory loses
        // nothing.
        void* pv = nullptr;
        if (!zPieces.v.empty() && (ax_calloc(zPieces.v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr))
            AX_RAISE("ax_calloc");
        NW_CURVE** apzOut = static_cast<NW_CURVE**>(pv);
        std::copy(zPieces.v.begin(), zPieces.v.end(), apzOut);
        const int nOut = static_cast<int>(zPieces.v.size());
        // The pointers now belong to the output array, so the holder must let go of them before it
        // goes out of scope.
        zPieces.v.clear();
        // The old curves can go only now: the pieces were trimmed from them, and *papzXCurve must
        // still point to the old array when it is freed.
        ac_FreeNbcArray2(nCurve, papzXCurve);
        *papzXCurve = apzOut;
        *piXNum = nOut;
        return 0;
    });
}
