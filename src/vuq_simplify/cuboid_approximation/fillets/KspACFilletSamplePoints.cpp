/*
 * Collects sample points with normals, sorted into six direction classes, and the parameters at
 * which fillet faces are to be divided. Samples reach the classes from a surface point or from the
 * boundary edges of a fillet, both through st_AddOnePoint2SamplePointClass. Division parameters
 * come from the spread of a face's points along given axes, or from places on the boundary where
 * the class changes, and are stored by face id. The caller owns the class array and the division
 * list, and both are appended to. A raised error becomes 99, and what was appended before it
 * stays.
 */
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSamplePoints.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_FitDividingParameters2Vertex.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_GetFaceFirstTFaceDirection.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_ProjectPointOntoFaces.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_IsAmbiguousNormal.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vuq {

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// A kernel call that must answer 0, raised with the callee's name.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Shared frame of the public functions: an error raised inside the body is logged under acName and
// becomes the return value 99, so no exception reaches a caller.
template <class F>
int Guarded(const char* acName, F&& body)
{
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, std::forward<F>(body));
}

// The fillet direction (0 u, 1 v) of the face's cross-section; -1 when the
// face has no fillet-face attribute.
int st_FilletDirection(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    // A failed lookup is read like a missing attribute. Callers decide what -1 means:
    // st_AddOneDivParam4Fillet passes it on, st_AddDivData4OneFilletFace raises.
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr)
        return -1;
    int iDir = 0;
    Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr),
         "sp_GetInfoFilletFaceAttr");
    // The direction serves as an index into UV pairs, so nothing but 0 or 1 may leave here.
    AX_CHECK(iDir == 0 || iDir == 1);
    return iDir;
}

using StParams = qfarr::ParamList;

// The loops of ax_ClassifyEdgesIntoEdgeLoops, freed on every way out.
struct StEdgeLoops {
    // There are n loops, and loop i has anSize[i] edges in aapzEdge[i]. The arrays belong to this
    // struct, the edges do not.
    int n = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    StEdgeLoops() = default;
    // A copy would free the same arrays a second time.
    StEdgeLoops(const StEdgeLoops&) = delete;
    StEdgeLoops& operator=(const StEdgeLoops&) = delete;
    ~StEdgeLoops()
    {
        // The inner arrays go before the outer one that holds their addresses. The null test
        // covers a classification that failed before it allocated anything.
        for (int i = 0; aapzEdge != nullptr && i < n; ++i) {
            void* pv = aapzEdge[i];
            ax_free(&pv);
        }
        void* pv = aapzEdge;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

// One side of a fillet: its faces and second faces with their face-use
// directions, and the face tried first by the next projection.
struct StSide {
    // The direction lists run parallel to the face lists: vFaceDir[i] belongs to vFace[i], and
    // vSecondDir[i] to vSecond[i].
    std::vector<AX_ELEMENT*> vFace, vSecond;
    std::vector<int> vFaceDir, vSecondDir;
    // Index of the face the last projection settled on, -1 before the first. It is kept from
    // sample to sample, as neighbouring points mostly fall on the same face.
    int iFace = -1, iSecond = -1;
    bool HasFaces() const { return !vFace.empty(); }
    bool HasSeconds() const { return !vSecond.empty(); }
};

using StVec = std::array<double, 3>;

StVec Cross(const double a[3], const double b[3])
{
    // Not normalised: the length is the product of both lengths and the sine of the angle between
    // them, so parallel vectors give zero.
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Analytic-form codes whose normals turn round an axis.
bool st_IsRoundForm(int iType) { return iType >= 2 && iType <= 6; }

// Samples of round surfaces whose normals lie near a bisector are dropped,
// except on cones: the S-face files a cone's samples again by its axis,
// and a piece of a cone leaning about 45 degrees, whose every normal is
// near a bisector, would be left with no sample at all (and so taken for
// the first class, +X, wherever it faces).
bool st_DropsAmbiguousNormals(int iType) { return st_IsRoundForm(iType) && iType != 3; }

} // namespace

// Classes run +X, -X, +Y, -Y, +Z, -Z as 0 to 5, so azClass must have six entries. A normal of (0,
// -0.9, 0.1) has its primary axis at 1 and a negative sign, which gives 2 * 1 + 1 = 3.
int st_AddOnePoint2SamplePointClass(const double adPnt[3], const double adNormal[3], ST_PLANE_CALC_DATA* azClass,
                                    double dWeight, bool bSkipAmbiguous)
{
    return Guarded("st_AddOnePoint2SamplePointClass", [&] {
        AX_CHECK(adPnt != nullptr && adNormal != nullptr && azClass != nullptr);
        // A dropped sample also answers 0, so the caller cannot tell it from a stored one.
        if (bSkipAmbiguous && st_IsAmbiguousNormal(adNormal))
            return 0;
        const int eAxis = st_GetPrimaryDirectionOfVector(adNormal);
        int iClass = 0;
        // The switch keeps an axis outside 0 to 2 from indexing the normal and the class array.
        switch (eAxis) {
        case 0:
        case 1:
        case 2:
            iClass = 2 * eAxis + (adNormal[eAxis] > 0.0 ? 0 : 1);
            break;
        default:
            AX_RAISE("Internal conflict");
        }
        ST_SAMPLE_POINT zPoint{{adPnt[0], adPnt[1], adPnt[2]}, {adNormal[0], adNormal[1], adNormal[2]}, dWeight};
        azClass[iClass].m_vecPoint.push_back(zPoint);
        return 0;
    });
}

// Evaluates the surface at adUv and files the point under its normal. Returns 0 when the point was
// handled, -1 when the surface has no usable normal there, and 99 after an error, so callers can
// pass over a degenerate point without treating it as a failure.
int st_AddOneSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, int iOrientation, const double adUv[2],
                         ST_PLANE_CALC_DATA* azClass, double dWeight)
{
    static const char* const acName = "st_AddOneSamplePoint";
    return Guarded(acName, [&] {
        if (azClass == nullptr)
            AX_RAISE("azPlaneCalcData");
        AX_CHECK(adTol != nullptr && pzSurface != nullptr && adUv != nullptr);
        double adPnt[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
        const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPnt, nullptr, nullptr, adNormal);
        // 50, 54, 55: no normal there (degenerate derivatives or a zero
        // normal), which is a normal below any length.
        if (iRc == 50 || iRc == 54 || iRc == 55)
            return -1;
        Must(iRc, "gm_GetVectorsOnSrf");
        const double dLen = std::sqrt(adNormal[0] * adNormal[0] + adNormal[1] * adNormal[1] + adNormal[2] * adNormal[2]);
        // Too short a normal has no dependable direction, and its class would be chance.
        if (dLen < adTol[0])
            return -1;
        // The surface's own normal is turned to suit a reversed use. This must come before the
        // classing: (0, 0, 1) is class 4, and turned round it is class 5.
        if (iOrientation == -1)
            for (double& d : adNormal)
                d = -d;
        int iType = 0;
        // The surface form decides whether normals near a bisector are dropped: forms 2, 4, 5 and
        // 6 drop them, others keep them.
        Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        Must(st_AddOnePoint2SamplePointClass(adPnt, adNormal, azClass, dWeight, st_DropsAmbiguousNormals(iType)),
             "st_AddOnePoint2SamplePointClass");
        return 0;
    });
}

// Notes one parameter at which a fillet face is to be divided across its run. Returns -1 for a
// face without a fillet attribute, which leaves the list unchanged, and 99 after an error.
int st_AddOneDivParam4Fillet(AX_ELEMENT* pzFace, const double adUv[2], std::vector<ST_DIV_DATA>* pvDivData)
{
    return Guarded("st_AddOneDivParam4Fillet", [&] {
        AX_CHECK(pzFace != nullptr && adUv != nullptr && pvDivData != nullptr);
        const int iFilletDir = st_FilletDirection(pzFace);
        if (iFilletDir < 0)
            return -1;
        // The cross-section runs along the fillet direction, so the cut position is the parameter
        // in the other one: for fillet direction 0 it is adUv[1].
        const int eNonFilletDir = iFilletDir == 0 ? 1 : 0;
        const double dParam = adUv[eNonFilletDir];
        int32_t nId = 0;
        Must(ax_getidx(pzFace, &nId), "ax_getidx");
        // Parameters for the same face gather in one record, in the order they arrive. They are
        // neither sorted nor checked for duplicates here.
        const auto itDivData = std::find_if(pvDivData->begin(), pvDivData->end(),
                                            [nId](const ST_DIV_DATA& z) { return z.m_nFaceId == nId; });
        if (itDivData != pvDivData->end()) {
            // A face cannot be divided in two directions through one record, so a differing
            // direction is an error.
            AX_CHECK((*itDivData).m_eNonFilletDir == eNonFilletDir);
            itDivData->m_adDivParam.push_back(dParam);
            return 0;
        }
        ST_DIV_DATA zNew;
        zNew.m_nFaceId = nId;
        zNew.m_eNonFilletDir = eNonFilletDir;
        zNew.m_adDivParam.push_back(dParam);
        pvDivData->push_back(std::move(zNew));
        return 0;
    });
}

// The face is cut across its run wherever its points, taken along the
// middle of its cross-section, have spread by the deviation tolerance on
// one of the axes: each piece then fits one step of the approximation.
int st_AddDivData4OneFilletFace(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace,
                                const std::vector<int>& vAxis, std::vector<ST_DIV_DATA>* pvDivData)
{
    return Guarded("st_AddDivData4OneFilletFace", [&] {
        AX_CHECK(pzOpt != nullptr && pzFace != nullptr && pvDivData != nullptr);
        // A tolerance of 0 or less (or not a number) would divide without end.
        AX_CHECK(pzOpt->m_dTolDeviation > 0.0);
        for (int eAxis : vAxis)
            AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double t1 = adTol[1];
        // F is the direction of the cross-section and N the run. A missing fillet attribute is an
        // error here, because the caller has asked for this face to be divided.
        const int F = st_FilletDirection(pzFace);
        if (F < 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        const int N = F == 0 ? 1 : 0;

        // Indexed by direction, 0 for u and 1 for v. The middle is used for F, the low and high
        // ends for N.
        double adMid[2] = {0, 0}, adLo[2] = {0, 0}, adHi[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            Must(sp_GetDivParamFromMinMaxBox(adTol, pzFace, k, &adMid[k], &adLo[k], &adHi[k]),
                 "sp_GetDivParamFromMinMaxBox");

        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurface != nullptr);
        int32_t nUOrder = 0, nVOrder = 0;
        Must(nfGetInt(pzSurface, &nUOrder, &nVOrder, nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        StParams zU, zV;
        Must(gm_SamplePointsOnSurface(t1, pzSurface, nUOrder, nVOrder, &zU.n, &zU.ad, &zV.n, &zV.ad),
             "gm_SamplePointsOnSurface");
        const StParams& zRun = N == 0 ? zU : zV;
        AX_CHECK(zRun.n >= 0 && (zRun.n == 0 || zRun.ad != nullptr));

        std::vector<std::array<double, 3>> vPoint;
        // Stores the point at run parameter t with the cross-section held at its middle. The
        // normal is requested but not used.
        const auto Record = [&](double t) {
            double adUv[2] = {0, 0};
            adUv[F] = adMid[F];
            adUv[N] = t;
            std::array<double, 3> p{};
            double adNormal[3] = {0, 0, 0};
            Must(gm_GetVectorsOnSrf(adTol, pzSurface, adUv, p.data(), nullptr, nullptr, adNormal),
                 "gm_GetVectorsOnSrf");
            vPoint.push_back(p);
        };
        bool bStarted = false;
        for (int32_t i = 0; i < zRun.n; ++i) {
            const double t = zRun.ad[i];
            // The surface may reach beyond the face, so samples are clipped to the face's range.
            // With a range of 0 to 1, samples at -0.5, 0, 0.4, 0.8 and 1.3 are recorded as 0, 0.4,
            // 0.8 and 1.
            if (t < adLo[N] + t1)
                continue;
            // The low end itself is recorded once, ahead of the first sample clearly inside, since
            // samples at or just above it were skipped.
            if (!bStarted) {
                Record(adLo[N]);
                bStarted = true;
            }
            // The first sample past the high end is replaced by the end, and later ones would lie
            // outside the face too.
            if (t > adHi[N]) {
                Record(adHi[N]);
                break;
            }
            Record(t);
        }

        // No record (every sample lies at the low end): nothing to spread.
        double dCount = 0.0;
        if (!vPoint.empty())
            for (int eAxis : vAxis) {
                double dMin = vPoint[0][eAxis], dMax = dMin;
                for (const auto& p : vPoint) {
                    dMin = std::min(dMin, p[eAxis]);
                    dMax = std::max(dMax, p[eAxis]);
                }
                // The axis that needs the most cuts decides. A spread of 9 with a tolerance of 4
                // gives floor(2.25) = 2 cuts and so three pieces.
                dCount = std::max(dCount, std::floor((dMax - dMin) / pzOpt->m_dTolDeviation));
            }
        // Also reached with an empty axis list or no recorded points, where the count is still 0.
        if (!(dCount >= 1.0))
            return 0;
        // Limited while still a double, because converting a value too large for int is undefined.
        const int nCount = static_cast<int>(std::min(dCount, static_cast<double>(ST_MAX_FILLET_DIV_COUNT)));

        std::vector<double> vParam;
        // Spaced evenly in the parameter, not in length, and without the two ends: two cuts in a
        // range of 0 to 9 fall at 3 and 6.
        for (int k = 1; k <= nCount; ++k)
            vParam.push_back(adLo[N] + (adHi[N] - adLo[N]) * k / (nCount + 1));
        // Its result is not needed: unfitted parameters still divide.
        st_FitDividingParameters2Vertex(0.5, pzFace, N, &vParam, false);
        int32_t nId = 0;
        Must(ax_getidx(pzFace, &nId), "ax_getidx");
        ST_DIV_DATA zNew;
        zNew.m_nFaceId = nId;
        zNew.m_eNonFilletDir = N;
        zNew.m_adDivParam = std::move(vParam);
        pvDivData->push_back(std::move(zNew));
        return 0;
    });
}

namespace {

const char* const ST_BOUNDARY = "st_AddSamplePointsOnFilletBoundary";

// Records a problem that costs one sample or one division and lets the boundary run go on.
void st_Warn(const char* acCallee) { ax_ErrorClear(ST_BOUNDARY, 0, acCallee, ST_FILE, __LINE__); }

std::vector<AX_ELEMENT*> st_List(int n, AX_ELEMENT* const* apz)
{
    // A null array is accepted for a count of 0, which is how a caller leaves out a side or its
    // second faces.
    AX_CHECK(n >= 0 && (n == 0 || apz != nullptr));
    return std::vector<AX_ELEMENT*>(apz, apz + n);
}

std::vector<int> st_Directions(const std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<int> v;
    for (AX_ELEMENT* pz : vFace) {
        // The projection needs a definite direction for each face, so an answer other than 1 or -1
        // raises instead of being guessed.
        const int iDir = st_GetFaceFirstTFaceDirection(pz);
        if (iDir != 1 && iDir != -1)
            AX_RAISE("st_GetFaceFirstTFaceDirection");
        v.push_back(iDir);
    }
    return v;
}

// The normal of the side at the point: its faces' normal, or where its
// second faces turn away by 15 degrees or more, the normal across the
// boundary towards them. False when a projection fails (logged).
bool st_SideNormal(const double adTol[3], StSide& z, const double adP[3], const double adT[3], StVec* pN)
{
    double adUv[2] = {0, 0}, adOn[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
    // z.iFace goes in as the face to try first and comes back as the face used; the division step
    // later relies on it.
    if (st_ProjectPointOntoFaces(adP, static_cast<int>(z.vFace.size()), z.vFace.data(), z.vFaceDir.data(), &z.iFace,
                                 adUv, adOn, adN) != 0) {
        st_Warn("st_ProjectPointOntoFaces");
        return false;
    }
    *pN = {adN[0], adN[1], adN[2]};
    if (!z.HasSeconds())
        return true;
    double adN2[3] = {0, 0, 0};
    if (st_ProjectPointOntoFaces(adP, static_cast<int>(z.vSecond.size()), z.vSecond.data(), z.vSecondDir.data(),
                                 &z.iSecond, adUv, adOn, adN2) != 0) {
        st_Warn("st_ProjectPointOntoFaces");
        return false;
    }
    // 15 degrees.
    static const double dLimit = 0.2617993877991494;
    double dAngle = 0.0;
    // If the angle cannot be computed, the code goes on to the normal across the boundary, just as
    // for a large angle.
    if (hxVecRad(adTol[1], adN, adN2, &dAngle) == 0 && dAngle < dLimit)
        return true;
    // Perpendicular to both the tangent and the second normal, the cross product may point either
    // way and is turned to the side of the faces' own normal. With tangent (1, 0, 0) and second
    // normal (0, 1, 0) it is (0, 0, 1); a first normal of (0, 0, -1) turns it to (0, 0, -1).
    StVec n = Cross(adT, adN2);
    if (n[0] * adN[0] + n[1] * adN[1] + n[2] * adN[2] < 0.0)
        n = {-n[0], -n[1], -n[2]};
    *pN = n;
    return true;
}

int st_ClassOf(const double adN[3])
{
    const int eAxis = st_GetPrimaryDirectionOfVector(adN);
    // Must number the classes exactly as st_AddOnePoint2SamplePointClass does, or divisions would
    // not match the classes the samples are filed under.
    return 2 * eAxis + (adN[eAxis] > 0.0 ? 0 : 1);
}

} // namespace

// The boundary of a fillet stands for the fillet in the plane
// calculation: each sample takes the normal the faces beside it give
// there, and where that normal changes class the fillet face is divided
// half-way between the two samples, so that each piece keeps to one side.
int st_AddSamplePointsOnFilletBoundary(int nEdge, AX_ELEMENT* const* apzEdge, int nFace0, AX_ELEMENT* const* apzFace0,
                                       int nFace1, AX_ELEMENT* const* apzFace1, int nSecond0,
                                       AX_ELEMENT* const* apzSecond0, int nSecond1, AX_ELEMENT* const* apzSecond1,
                                       ST_PLANE_CALC_DATA* azClass, std::vector<ST_DIV_DATA>* pvDivData,
                                       bool bNoDivision)
{
    // Returns 0 when the boundary was walked, -1 when a sample is reached and neither side has
    // faces, and 99 after an error. Side s consists of nFaceS and nSecondS faces, and one side may
    // be empty.
    return Guarded(ST_BOUNDARY, [&] {
        AX_CHECK(azClass != nullptr && pvDivData != nullptr);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const std::vector<AX_ELEMENT*> vEdge = st_List(nEdge, apzEdge);
        StSide az[2];
        az[0].vFace = st_List(nFace0, apzFace0);
        az[1].vFace = st_List(nFace1, apzFace1);
        az[0].vSecond = st_List(nSecond0, apzSecond0);
        az[1].vSecond = st_List(nSecond1, apzSecond1);
        for (StSide& z : az) {
            // Second faces only refine the normal of a side's faces.
            AX_CHECK(z.HasFaces() || !z.HasSeconds());
            z.vFaceDir = st_Directions(z.vFace);
            z.vSecondDir = st_Directions(z.vSecond);
        }

        // How far the fillet reaches beyond its boundary across it.
        double d = 0.0;
        for (const StSide& z : az)
            for (AX_ELEMENT* pzFace : z.vFace) {
                AX_ELEMENT* pzAttr = nullptr;
                if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr)
                    continue;
                double dRadius = 0.0, dAngle = 0.0;
                if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dRadius, &dAngle, nullptr, nullptr,
                                             nullptr, nullptr, nullptr) != 0) {
                    st_Warn("sp_GetInfoFilletFaceAttr");
                    continue;
                }
                // The distance from a fillet's tangent edge to the sharp corner it replaces is
                // radius times the tangent of half the angle: radius 2 at 90 degrees gives 2. The
                // largest over both sides is used, and faces without a fillet attribute add
                // nothing, so d may stay 0.
                d = std::max(d, std::fabs(std::tan(dAngle / 2.0)) * dRadius);
            }

        StEdgeLoops zLoop;
        // The classification takes a non-const array, so it gets a copy and vEdge keeps its order.
        std::vector<AX_ELEMENT*> vEdgeIn = vEdge;
        Must(ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEdgeIn.size()), vEdgeIn.data(), 0, &zLoop.n,
                                           &zLoop.anSize, &zLoop.aapzEdge),
             "st_GetOrderedEdgesFromEdge");
        for (int iLoop = 0; iLoop < zLoop.n; ++iLoop) {
            const int nEdgeCurr = zLoop.anSize[iLoop];
            // Edges of the loop in walking order, with the direction in which the walk runs along
            // each. Later steps need a continuous walk to compare a sample with the one before it.
            std::vector<std::pair<AX_ELEMENT*, int>> vUse;
            {
                AX_ELEMENT* pzTemp = nullptr;
                Must(ax_CreateTemporaryLoop(nEdgeCurr, zLoop.aapzEdge[iLoop], &pzTemp, nullptr),
                     "ax_CreateTemporaryLoop");
                AX_CHECK(pzTemp != nullptr);
                // The temporary loop goes on every way out.
                struct StTempLoop {
                    AX_ELEMENT* pz;
                    ~StTempLoop() { ax_dellop(1, pz); }
                } zTemp{pzTemp};
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                const int iRc = ax_GetAllUvcInLoop(pzTemp, &nUvc, &apzUvc);
                const std::vector<AX_ELEMENT*> vUvc(apzUvc != nullptr ? apzUvc : nullptr,
                                                    apzUvc != nullptr ? apzUvc + nUvc : nullptr);
                // Released before iRc is tested, so a failed call does not leak the array.
                void* pv = apzUvc;
                ax_free(&pv);
                Must(iRc, "ax_GetAllUvcInLoop");
                // One UV curve for each edge; a different count would mean that the walk misses or
                // repeats part of the boundary.
                AX_CHECK(nUvc == nEdgeCurr);
                for (AX_ELEMENT* pzUvc : vUvc) {
                    AX_ELEMENT* pzEdge = nullptr;
                    Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                    int iDir = 0;
                    Must(ax_getdir(pzUvc, &iDir), "ax_getdir");
                    // The edge is kept rather than the UV curve, because the temporary loop is
                    // deleted at the end of this block and the samples are taken after that.
                    vUse.emplace_back(pzEdge, iDir);
                }
            }

            // Class of the last sample used, -1 at the start of a loop. Separate loops are not
            // connected, so a change of class between them must not cause a division.
            int iClass = -1;
            for (const auto& zUse : vUse) {
                NW_CURVE* pzCurve = nullptr;
                Must(ax_GetEdgeGeometryPtr(zUse.first, &pzCurve), "ax_GetEdgeGeometryPtr");
                AX_CHECK(pzCurve != nullptr);
                int nOrder = 0, bRational = 0;
                Must(ac_GetNbcOrder(pzCurve, &nOrder), "ac_GetNbcOrder");
                Must(ac_GetNbcRational(pzCurve, &bRational), "ac_GetNbcRational");
                int nParam = 0;
                double* adParam = nullptr;
                // Curves of higher order ask for more samples, and rational ones for twice as
                // many: 8 for a plain curve of order 4, 12 for a rational one of order 3.
                const int iRc = gm_SamplePointsOnCurve(adTol[1], pzCurve, (bRational ? 4 : 2) * nOrder, &nParam,
                                                       &adParam);
                std::vector<double> vParam(adParam != nullptr && nParam > 0 ? adParam : nullptr,
                                           adParam != nullptr && nParam > 0 ? adParam + nParam : nullptr);
                void* pv = adParam;
                ax_free(&pv);
                Must(iRc, "gm_SamplePointsOnCurve");
                // Puts the samples in walking order, so that the last one of an edge lies where
                // the next edge begins.
                if (zUse.second == -1)
                    std::reverse(vParam.begin(), vParam.end());
                nParam = static_cast<int>(vParam.size());
                AX_CHECK(nParam > 1);

                // After the first edge, the first sample is the point where the previous edge
                // ended. Starting at 1 avoids filing it twice. While no class is known yet, the
                // walk starts at 0.
                for (int iPt = iClass >= 0 ? 1 : 0; iPt < nParam; ++iPt) {
                    const double t = vParam[iPt];
                    double adP[3] = {0, 0, 0}, adT[3] = {0, 0, 0};
                    Must(ax_gtptvc(adTol, 1, t, pzCurve, adP, adT, nullptr), "ax_gtptvc");
                    StVec an[2] = {};
                    bool bSkip = false;
                    // A side without faces is not asked and leaves its normal at zero; the choice
                    // below does not use it.
                    for (int s = 0; s < 2 && !bSkip; ++s)
                        if (az[s].HasFaces() && !st_SideNormal(adTol, az[s], adP, adT, &an[s]))
                            bSkip = true;
                    // One failed projection gives up the sample for both sides. The class stays as
                    // it was, so the next good sample is still compared with the last good one.
                    if (bSkip)
                        continue;

                    StVec n{};
                    const bool b0 = az[0].HasFaces(), b1 = az[1].HasFaces();
                    // Without second faces the two sides are averaged, or the one that has faces
                    // speaks alone. The average is not normalised, since its direction is what
                    // counts: (0, 0, 1) and (1, 0, 0) give (0.5, 0, 0.5).
                    if (!az[0].HasSeconds() && !az[1].HasSeconds()) {
                        if (b0 && b1)
                            n = {(an[0][0] + an[1][0]) / 2, (an[0][1] + an[1][1]) / 2, (an[0][2] + an[1][2]) / 2};
                        else if (b0)
                            n = an[0];
                        else if (b1)
                            n = an[1];
                        else
                            return -1;
                    } else if (!az[1].HasSeconds()) {
                        // A side with second faces outranks one without. Its normal is set,
                        // because second faces are accepted only together with faces.
                        n = an[0];
                    } else if (!az[0].HasSeconds()) {
                        n = an[1];
                    } else {
                        n = {(an[0][0] + an[1][0]) / 2, (an[0][1] + an[1][1]) / 2, (an[0][2] + an[1][2]) / 2};
                    }

                    const int iNew = st_ClassOf(n.data());
                    // The first usable sample of a loop sets the class and has nothing to be
                    // compared with.
                    if (iClass < 0) {
                        iClass = iNew;
                    } else if (iNew != iClass) {
                        if (!bNoDivision) {
                            // Holds because a class is known by now, so an earlier sample was used
                            // and the loop has moved past index 0. The midpoint below reads the
                            // sample before this one.
                            AX_CHECK(iPt > 0);
                            double adMid[3] = {0, 0, 0};
                            // The exact place of the change is not searched for: samples at 0.4
                            // and 0.6 give a cut at 0.5. Derivatives are not needed, hence the 0.
                            Must(ax_gtptvc(adTol, 0, (vParam[iPt - 1] + t) / 2.0, pzCurve, adMid, nullptr, nullptr),
                                 "ax_gtptvc");
                            // Both sides are divided at the same boundary point, each in the
                            // parameters of its own face.
                            for (StSide& z : az) {
                                if (!z.HasFaces())
                                    continue;
                                double adUv[2] = {0, 0}, adOn[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
                                if (st_ProjectPointOntoFaces(adMid, static_cast<int>(z.vFace.size()), z.vFace.data(),
                                                             z.vFaceDir.data(), &z.iFace, adUv, adOn, adN) != 0) {
                                    st_Warn("st_ProjectPointOntoFaces");
                                    continue;
                                }
                                AX_CHECK(z.iFace >= 0 && z.iFace < static_cast<int>(z.vFace.size()));
                                // The answer -1 means that the face is no fillet and needs no
                                // division, so positive codes alone are logged.
                                if (st_AddOneDivParam4Fillet(z.vFace[z.iFace], adUv, pvDivData) > 0)
                                    st_Warn("st_AddOneDivParam4Fillet");
                            }
                        }
                        // Updated with division switched off too, so that one change of class is
                        // not met again at each following sample.
                        iClass = iNew;
                    }

                    // Normals near a bisector are kept here, as averaged ones often lie there;
                    // dropping them could leave the fillet without samples.
                    Must(st_AddOnePoint2SamplePointClass(adP, n.data(), azClass, 1.0, false),
                         "st_AddOnePoint2SamplePointClass");
                    // Offsets within the tolerance would merely repeat the boundary point.
                    if (d > adTol[1]) {
                        // Perpendicular to the normal and the boundary, this points across the
                        // edge. For normal (0, 0, 1), tangent (1, 0, 0) and d = 2, the added
                        // points lie at y + 2 and y - 2. They carry the same normal and so fall
                        // into the same class as the boundary point.
                        const StVec w0 = Cross(n.data(), adT);
                        const double dLen = std::sqrt(w0[0] * w0[0] + w0[1] * w0[1] + w0[2] * w0[2]);
                        // A normal along the boundary gives no side to offset to.
                        for (double dSide : {d, -d}) {
                            // Leaves before the division by dLen; the boundary point itself has
                            // already been filed.
                            if (!(dLen > 0.0))
                                break;
                            const double adQ[3] = {adP[0] + dSide * w0[0] / dLen, adP[1] + dSide * w0[1] / dLen,
                                                   adP[2] + dSide * w0[2] / dLen};
                            Must(st_AddOnePoint2SamplePointClass(adQ, n.data(), azClass, 1.0, false),
                                 "st_AddOnePoint2SamplePointClass");
                        }
                    }
                }
            }
        }
        return 0;
    });
}

} // namespace vuq
