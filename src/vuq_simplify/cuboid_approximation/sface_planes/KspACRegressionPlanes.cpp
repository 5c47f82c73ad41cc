/*
 * Derives plane data for S-faces and S-edges from sampled surface points and normals. One path
 * fits a plane to the points of a class, corrects its axes, range and sign, and stores it on the
 * S-face; another later reads such stored normals back from the S-faces around an S-edge. A third
 * path samples the faces around an S-edge and fits one plane to all of them. Two further routines
 * measure how surface normals lean against a coordinate axis, over a face grid or along an
 * iso-curve. Failing library calls raise, and the guard around each entry point turns that into
 * its fallback value, 99 or false.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/sampling/ax_GenerateSampleUVOnFace.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const double ST_PI = 3.14159265358979323846;

// Turns a non-zero return code into a raise, so a failing call leaves the function at once. It has
// to run below a KxuLogReturn guard; vuq::st_ComputeRegressionPlane has none of its own and relies
// on its caller's.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// A buffer from ax_calloc, freed on every path.
template <class T>
struct StOwned {
    // Filled by passing &p to a library call. Copying is deleted because two owners would free the
    // same buffer twice.
    T* p = nullptr;
    StOwned() = default;
    StOwned(const StOwned&) = delete;
    StOwned& operator=(const StOwned&) = delete;
    ~StOwned()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to that, hence
        // the local copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// A plane record of the library, freed on every path.
struct StOwnedPlane {
    NF_PLANE* p = nullptr;
    StOwnedPlane() = default;
    StOwnedPlane(const StOwnedPlane&) = delete;
    StOwnedPlane& operator=(const StOwnedPlane&) = delete;
    ~StOwnedPlane() { Reset(); }
    // Clearing p after the free lets the same object take a second fit and keeps the destructor
    // from freeing the record again.
    void Reset()
    {
        if (p != nullptr) {
            void* pv = p;
            nfFreGeo(&pv);
            p = nullptr;
        }
    }
};

// An index outside 0..2 gives the zero vector and no error, so callers check the axis beforehand
// where it matters.
void st_AxisVector(int eAxis, double ad[3])
{
    for (int k = 0; k < 3; ++k)
        ad[k] = k == eAxis ? 1.0 : 0.0;
}

void st_Cross(const double a[3], const double b[3], double out[3])
{
    // Computed into a local first, so out may be the same array as a or b.
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::copy(c, c + 3, out);
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The index of the largest absolute component, the first of equals.
int st_LargestIndex(const double a[3])
{
    int i = 0;
    // The strict comparison keeps the earlier index on a tie: (1, -1, 0) gives 0.
    for (int k = 1; k < 3; ++k)
        if (std::fabs(a[k]) > std::fabs(a[i]))
            i = k;
    return i;
}

// A fitted plane: origin and normal, with U, V and the range when asked.
void st_FitPlane(const double adTol[3], const std::vector<double>& vXyz, StOwnedPlane* pzPlane)
{
    // The fit writes a new pointer over p, so a record from an earlier fit must be freed first or
    // it would leak.
    pzPlane->Reset();
    Must(gm_CalcPlaneFromPoints(adTol, static_cast<int>(vXyz.size() / 3), vXyz.data(), &pzPlane->p),
         "gm_CalcPlaneFromPoints");
}

} // namespace

// Estimates normals from differences between neighbouring grid points and measures how far each
// leans towards the plane's U and V axes; index 0 of the outputs belongs to U, index 1 to V. The
// incoming array values take part: the maximum starts from them and the average adds to them
// before dividing, so a caller wanting this face alone passes zeros.
int st_CalcMaxAngleFromPlaneNormal2NbfNormal(AX_ELEMENT* pzFace, int eAxis, double adMaxAngleFromNormal[2],
                                             double adMaxAngleFromNormalAverage[2], int* pnSample)
{
    return KxuLogReturn("st_CalcMaxAngleFromPlaneNormal2NbfNormal", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(adMaxAngleFromNormal && adMaxAngleFromNormalAverage && pnSample);
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        int32_t iUOrd = 0, iVOrd = 0;
        Must(nfGetInt(pzSurf, &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        int32_t nu = 0, nv = 0;
        StOwned<double> zU, zV;
        // Order minus one is the degree of the surface in that direction.
        Must(gm_SamplePointsOnSurface(adTol[1], pzSurf, iUOrd - 1, iVOrd - 1, &nu, &zU.p, &nv, &zV.p),
             "gm_SamplePointsOnSurface");
        AX_CHECK(nu > 0 && nv > 0);
        std::vector<double> vP(static_cast<size_t>(nu) * static_cast<size_t>(nv) * 3);
        // Points lie row by row, v running fastest, three doubles each. With nv = 4, point (1, 2)
        // starts at (1 * 4 + 2) * 3 = 18.
        auto at = [&](int i, int k) { return &vP[(static_cast<size_t>(i) * static_cast<size_t>(nv) + k) * 3]; };
        for (int i = 0; i < nu; ++i)
            for (int k = 0; k < nv; ++k)
                Must(ax_sfvect(adTol, 0, zU.p[i], zV.p[k], pzSurf, at(i, k), nullptr, nullptr), "ax_sfvect");
        double aadE[2][3];
        st_AxisVector(vuq::st_PlaneUAxis(eAxis), aadE[0]);
        st_AxisVector(vuq::st_PlaneVAxis(eAxis), aadE[1]);
        for (int i = 0; i < nu; ++i)
            for (int k = 0; k < nv; ++k) {
                // Interior points use the neighbours on both sides; at a border the missing
                // neighbour is replaced by the point itself, giving a one-sided difference. With
                // nu = 1 both ends coincide and du is zero.
                const double* p0 = at(std::max(i - 1, 0), k);
                const double* p1 = at(std::min(i + 1, nu - 1), k);
                const double* q0 = at(i, std::max(k - 1, 0));
                const double* q1 = at(i, std::min(k + 1, nv - 1));
                const double du[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
                const double dv[3] = {q1[0] - q0[0], q1[1] - q0[1], q1[2] - q0[2]};
                double n[3];
                st_Cross(du, dv, n);
                for (int l = 0; l < 2; ++l) {
                    double dAlpha = 0.0;
                    if (hxVecRad(adTol[1], aadE[l], n, &dAlpha) != 0)
                        continue;
                    // A normal perpendicular to the axis gives 0. One tilted by 10 degrees towards
                    // U makes an angle of 80 degrees with it, hence 10; with its sign reversed the
                    // angle is 100, again 10, so the surface's orientation does not matter.
                    const double m = std::fabs(ST_PI / 2.0 - std::fabs(dAlpha));
                    adMaxAngleFromNormal[l] = std::max(adMaxAngleFromNormal[l], m);
                    adMaxAngleFromNormalAverage[l] += m;
                }
            }
        *pnSample = nu * nv;
        for (int l = 0; l < 2; ++l)
            adMaxAngleFromNormalAverage[l] /= static_cast<double>(*pnSample);
        return 0;
    });
}

// Samples unit normals along an iso-curve and divides its range where their primary direction
// changes to or from eAxis. With iFixed 0 the fixed parameter is u and t runs along v, otherwise
// the reverse. Parameters are appended to pvDivParam, and the size test at the end counts what was
// already there, so it should arrive empty.
int st_CalcNormalVectorArrayAlongIsoCrv(const double adTol[3], NF_SURFACE* pzSurface, int iFixed, double dFixed,
                                        int eAxis, int nSample, const double* adSample, const double adRange[2],
                                        std::vector<double>* pvDivParam, double adAngleRangeFromBasic[2],
                                        double* pdAverageAngleFromBasicPlaneMin)
{
    return KxuLogReturn("st_CalcNormalVectorArrayAlongIsoCrv", 99, ST_FILE, __LINE__, [&] {
        // These two outputs are checked ahead of the rest so that -1.0, meaning no average, is
        // already set if a later check raises.
        AX_CHECK(pdAverageAngleFromBasicPlaneMin && adAngleRangeFromBasic);
        *pdAverageAngleFromBasicPlaneMin = -1.0;
        AX_CHECK(adTol != nullptr && pzSurface != nullptr && adRange != nullptr && pvDivParam != nullptr);
        AX_CHECK(iFixed == 0 || iFixed == 1);
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        AX_CHECK(nSample <= 0 || adSample != nullptr);
        const double dTol = adTol[1];
        struct StSample {
            double t;
            double n[3];
        };
        std::vector<StSample> vSample;
        auto add = [&](double t) {
            const double adUv[2] = {iFixed == 0 ? dFixed : t, iFixed == 0 ? t : dFixed};
            double adPnt[3], adN[3];
            Must(gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPnt, nullptr, nullptr, adN), "gm_GetVectorsOnSrf");
            StSample z{t, {0, 0, 0}};
            hxVecNrm(dTol, adN, z.n);
            vSample.push_back(z);
        };
        // Expects ascending samples. Those below or within tolerance of the range start are
        // dropped, the first one kept brings the start in before it, and the first one beyond the
        // end is replaced by the end and stops the loop. For the range 0 to 1, the samples -0.2,
        // 0, 0.5, 1.3, 2 give 0, 0.5, 1. vSample therefore ends up empty or with at least two
        // entries.
        for (int k = 0; k < nSample; ++k) {
            const double t = adSample[k];
            if (t < adRange[0] + dTol)
                continue;
            if (vSample.empty())
                add(adRange[0]);
            if (t > adRange[1]) {
                add(adRange[1]);
                break;
            }
            add(t);
        }
        // Starting with the minimum at pi and the maximum at 0 lets the first angle replace both.
        // Without samples the pair stays reversed, which marks it as empty.
        adAngleRangeFromBasic[0] = ST_PI;
        adAngleRangeFromBasic[1] = 0.0;
        // Without a sample there is no primary direction to start from: only
        // the range ends divide.
        pvDivParam->push_back(adRange[0]);
        if (vSample.empty()) {
            pvDivParam->push_back(adRange[1]);
            return 0;
        }
        double adBasic[3];
        st_AxisVector(eAxis, adBasic);
        double adSum[3] = {vSample[0].n[0], vSample[0].n[1], vSample[0].n[2]};
        int b = st_GetPrimaryDirectionOfVector(vSample[0].n);
        // Each sample is compared with the one before it, so the walk starts at the second; the
        // first supplies the starting direction and its share of the sum.
        for (size_t k = 1; k < vSample.size(); ++k) {
            const StSample& z = vSample[k];
            for (int c = 0; c < 3; ++c)
                adSum[c] += z.n[c];
            const int g = st_GetPrimaryDirectionOfVector(z.n);
            const double dTheta = std::fabs(hxVecAng(dTol, z.n, adBasic));
            adAngleRangeFromBasic[0] = std::min(adAngleRangeFromBasic[0], dTheta);
            adAngleRangeFromBasic[1] = std::max(adAngleRangeFromBasic[1], dTheta);
            if (g == b)
                continue;
            if (g == eAxis || b == eAxis) {
                const double dPhi = std::fabs(hxVecAng(dTol, vSample[k - 1].n, adBasic));
                // When both normals lie at 45 degrees to the axis within tolerance, the change of
                // direction is only rounding noise. b keeps its old value here, so a later sample
                // that is clearly on the other side still divides the range.
                if (std::fabs(ST_PI / 4.0 - dTheta) + std::fabs(ST_PI / 4.0 - dPhi) < dTol)
                    continue;
                pvDivParam->push_back(z.t);
            }
            // A change between the two directions other than eAxis reaches this line without a
            // division, but becomes the new reference.
            b = g;
        }
        pvDivParam->push_back(adRange[1]);
        // More than the two range ends means at least one inner division was found; otherwise the
        // average stays -1.0.
        if (pvDivParam->size() > 2) {
            const double dCount = static_cast<double>(vSample.size());
            const double adAvg[3] = {adSum[0] / dCount, adSum[1] / dCount, adSum[2] / dCount};
            // Picks the smallest absolute component of the mean normal: (0.7, 0.1, 0.6) gives w =
            // 1 and the result 0.1. The value returned is that component, not an angle.
            int w = std::fabs(adAvg[0]) > std::fabs(adAvg[1]) ? 1 : 0;
            if (std::fabs(adAvg[w]) > std::fabs(adAvg[2]))
                w = 2;
            *pdAverageAngleFromBasicPlaneMin = std::fabs(adAvg[w]);
        }
        return 0;
    });
}

// Projects adDir onto the plane perpendicular to the mean normal of the S-faces at the S-edge.
// Returns -1 when none of them has plane data, so st_CalcRegressionPlane or another writer of that
// data has to come first.
int st_CalcOriginalNormalFromNeighborSFace(AX_ELEMENT* pzSEdge, const double adDir[3], double adNormalBySFace[3])
{
    return KxuLogReturn("st_CalcOriginalNormalFromNeighborSFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(adNormalBySFace);
        AX_CHECK(adDir != nullptr);
        const std::vector<AX_ELEMENT*> vSTEdge = st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz);
        });
        double adSum[3] = {0, 0, 0};
        int nCount = 0;
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSFace = nullptr;
            Must(ax_GetSTEdgeSFace(pzSTEdge, &pzSFace), "ax_GetSTEdgeSFace");
            double adN[3];
            // An S-face without stored plane data is passed over, not treated as an error.
            if (st_GetSFaceOriginalPlaneData(pzSFace, nullptr, nullptr, nullptr, adN, nullptr) != 0)
                continue;
            for (int k = 0; k < 3; ++k)
                adSum[k] += adN[k];
            ++nCount;
        }
        if (nCount == 0)
            return -1;
        double dTol1 = 0.0;
        Must(ax_GetTolByIndex(1, &dTol1), "ax_GetTolByIndex");
        double n[3], m[3];
        hxVecNrm(dTol1, adSum, n);
        // For a unit n, (n x d) x n equals d minus its part along n. With n = (0, 0, 1) and d =
        // (1, 0, 1), m is (0, 1, 0) and the result (1, 0, 0). The result is not normalised, and it
        // is zero when adDir is parallel to n.
        st_Cross(n, adDir, m);
        st_Cross(m, n, adNormalBySFace);
        return 0;
    });
}

namespace vuq {

// Fits a plane to the class's points and corrects it in stages: directions from a single planar
// face, then a rebuild from the sample normals if the normal favours the wrong axis, then the
// sign. The order matters, since each stage tests what the previous one left. Returns -1 when
// there is neither a fit nor a valid class axis; other failures raise.
int st_ComputeRegressionPlane(AX_ELEMENT* pzSFace, const ST_PLANE_CALC_DATA& zClass, ST_REGRESSION_PLANE* pzOut)
{
    AX_CHECK(pzOut != nullptr);
    double adTol[3];
    Must(ax_GetTol(adTol), "ax_GetTol");
    std::vector<double> vXyz;
    vXyz.reserve(zClass.m_vecPoint.size() * 3);
    for (const ST_SAMPLE_POINT& z : zClass.m_vecPoint)
        vXyz.insert(vXyz.end(), z.m_adPnt, z.m_adPnt + 3);
    StOwnedPlane zPlane;
    // Nine coordinates are three points, the fewest that fix a plane. With fewer, the code 1
    // forces the fallback below.
    const int iFit = vXyz.size() >= 9
                         ? gm_CalcPlaneFromPoints(adTol, static_cast<int>(vXyz.size() / 3), vXyz.data(), &zPlane.p)
                         : 1;
    ST_REGRESSION_PLANE& z = *pzOut;
    const int a = zClass.m_eAxis;
    if (iFit != 0 || zPlane.p == nullptr) {
        // The class's basic plane around its box.
        if (a < 0 || a > 2)
            return -1;
        const int iu = st_PlaneUAxis(a), iv = st_PlaneVAxis(a);
        std::copy(zClass.m_adBox, zClass.m_adBox + 3, z.m_adOrigin);
        st_AxisVector(iu, z.m_adU);
        st_AxisVector(iv, z.m_adV);
        st_AxisVector(a, z.m_adN);
        // The class box holds its centre in entries 0 to 2 and half extents in 3 to 5. Half
        // extents (2, 3, 2) with iu = 0 and iv = 1 give the range -2, -3, 2, 3 about the centre.
        const double* h = zClass.m_adBox + 3;
        z.m_adRange[0] = -h[iu];
        z.m_adRange[1] = -h[iv];
        z.m_adRange[2] = h[iu];
        z.m_adRange[3] = h[iv];
        return 0;
    }
    double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
    Must(ac_GetPlaneAll(zPlane.p, z.m_adOrigin, z.m_adU, z.m_adV, z.m_adN, &dU0, &dU1, &dV0, &dV1), "ac_GetPlaneAll");
    // The library delivers both U limits and then both V limits, while m_adRange holds umin, vmin,
    // umax, vmax.
    z.m_adRange[0] = dU0;
    z.m_adRange[1] = dV0;
    z.m_adRange[2] = dU1;
    z.m_adRange[3] = dV1;
    if (pzSFace != nullptr) {
        // Locals are used because st_CalcVecNFromFace may have written some of the vectors before
        // it fails; copying only on true keeps the fitted directions whole. Origin and range
        // remain those of the fit.
        double adU[3], adV[3], adN[3];
        if (st_CalcVecNFromFace(pzSFace, adU, adV, adN)) {
            std::copy(adU, adU + 3, z.m_adU);
            std::copy(adV, adV + 3, z.m_adV);
            std::copy(adN, adN + 3, z.m_adN);
        }
    }
    // The normal must have its largest component along the class axis. If not, the fit is
    // discarded in favour of the summed sample normals, and axes, origin and range are all rebuilt
    // to match.
    if (st_LargestIndex(z.m_adN) != a) {
        double adSum[3] = {0, 0, 0};
        for (const ST_SAMPLE_POINT& zp : zClass.m_vecPoint)
            for (int k = 0; k < 3; ++k)
                adSum[k] += zp.m_adNormal[k];
        hxVecNrm(adTol[1], adSum, z.m_adN);
        const int g = st_GetPrimaryDirectionOfVector(adSum);
        double adUg[3];
        st_AxisVector(st_PlaneUAxis(g), adUg);
        // V is perpendicular to the normal and the chosen axis, and U is that axis projected into
        // the plane. For N = (0, 0, 1) and the axis (1, 0, 0), V is (0, 1, 0) and U is (1, 0, 0).
        st_Cross(z.m_adN, adUg, z.m_adV);
        st_Cross(z.m_adV, z.m_adN, z.m_adU);
        double adBox[6];
        if (pzSFace == nullptr || st_CalcSFaceBoundingBox(pzSFace, adBox) != 0) {
            for (int k = 0; k < 3; ++k) {
                // Converts centre and half extent to lower and upper corner, the form the code
                // below reads: centre 3 and half extent 2 give 1 and 5.
                adBox[k] = zClass.m_adBox[k] - zClass.m_adBox[3 + k];
                adBox[3 + k] = zClass.m_adBox[k] + zClass.m_adBox[3 + k];
            }
        }
        double d[3];
        for (int k = 0; k < 3; ++k) {
            z.m_adOrigin[k] = (adBox[k] + adBox[3 + k]) / 2.0;
            d[k] = adBox[3 + k] - z.m_adOrigin[k];
        }
        // Half the box diagonal measured along U and V gives a range symmetric about the origin.
        // With d = (2, 3, 0) and U = (1, 0, 0), du is 2 and U runs from -2 to 2.
        const double du = std::fabs(st_Dot(z.m_adU, d)), dv = std::fabs(st_Dot(z.m_adV, d));
        z.m_adRange[0] = -du;
        z.m_adRange[1] = -dv;
        z.m_adRange[2] = du;
        z.m_adRange[3] = dv;
    }
    // The axis test comes first because it protects the index into m_adN. An m_iSign other than 1
    // or -1 leaves the orientation alone.
    if (a >= 0 && a <= 2 &&
        ((z.m_adN[a] < 0.0 && zClass.m_iSign == 1) || (z.m_adN[a] > 0.0 && zClass.m_iSign == -1))) {
        // V turns together with N, so the handedness of U, V and N is kept.
        for (int k = 0; k < 3; ++k) {
            z.m_adV[k] = -z.m_adV[k];
            z.m_adN[k] = -z.m_adN[k];
        }
        // Reversing V mirrors its limits as well: -1 to 3 becomes -3 to 1. The new lower limit is
        // saved first because the next line overwrites the upper one it comes from.
        const double dV0n = -z.m_adRange[3];
        z.m_adRange[3] = -z.m_adRange[1];
        z.m_adRange[1] = dV0n;
    }
    return 0;
}

} // namespace vuq

// Computes the plane and stores it as the S-face's original plane data. A non-zero code from the
// computation is passed on before anything is stored.
int st_CalcRegressionPlane(AX_ELEMENT* pzSFace, const vuq::ST_PLANE_CALC_DATA* pzClass)
{
    return KxuLogReturn("st_CalcRegressionPlane", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzClass != nullptr);
        vuq::ST_REGRESSION_PLANE z;
        const int iRc = vuq::st_ComputeRegressionPlane(pzSFace, *pzClass, &z);
        if (iRc != 0)
            return iRc;
        Must(st_SetSFaceOriginalPlaneData(pzSFace, z.m_adOrigin, z.m_adU, z.m_adV, z.m_adN, z.m_adRange),
             "st_SetSFaceOriginalPlaneData");
        return 0;
    });
}

// Fits one plane to sample points of the faces at the S-edge and of up to two S-faces, then turns
// its normal towards the signed reference axis. Returns -1 when no face is found. Unlike
// st_ComputeRegressionPlane it has no fallback: a failed fit raises and ends in 99.
int st_CalcRegressionPlaneFromNeighborSFace(AX_ELEMENT* pzSEdge, AX_ELEMENT* const apzSFace[2], int eRefAxis,
                                            int iRefSign, int eCompareAxis, const double* pdOffset,
                                            double adOrigin[3], double adNormal[3])
{
    return KxuLogReturn("st_CalcRegressionPlaneFromNeighborSFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(adOrigin != nullptr && adNormal != nullptr && apzSFace != nullptr);
        AX_CHECK(eRefAxis >= 0 && eRefAxis <= 2);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        // Faces in element-id order, each sampled once.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setFace;
        {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            int* aeDir = nullptr;
            const int iRc = ax_GetSEdgeAllFace(pzSEdge, &nFace, &apzFace, &aeDir, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr);
            // The direction array is not needed and is released at once, before anything can
            // raise.
            void* pvDir = aeDir;
            ax_free(&pvDir);
            // A failure here only warns: the count becomes 0 and the S-faces below can still
            // supply faces.
            const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? nFace : 0, apzFace);
            if (iRc != 0)
                ax_Warn("st_CalcRegressionPlaneFromNeighborSFace", iRc, "ax_GetSEdgeAllFace");
            // A face of the S-edge can turn up again among the S-faces; the set keeps its points
            // from weighing twice in the fit.
            setFace.insert(v.begin(), v.end());
        }
        for (int k = 0; k < 2; ++k) {
            // Either entry may be null, and then adds no faces.
            if (apzSFace[k] == nullptr)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            int* aeDir = nullptr;
            const int iRc = ax_GetSFaceAllFace(apzSFace[k], &nFace, &apzFace, &aeDir);
            void* pvDir = aeDir;
            ax_free(&pvDir);
            // The array is handed over before the return code is tested, so a raise does not lose
            // it.
            const std::vector<AX_ELEMENT*> v = st_Take(nFace, apzFace);
            Must(iRc, "ax_GetSFaceAllFace");
            setFace.insert(v.begin(), v.end());
        }
        if (setFace.empty())
            return -1;
        std::vector<double> vXyz;
        for (AX_ELEMENT* pzFace : setFace) {
            int nUv = 0;
            StOwned<double> zUv;
            Must(ax_GenerateSampleUVOnFace(adTol, pzFace, &nUv, &zUv.p), "ax_GenerateSampleUVOnFace");
            NF_SURFACE* pzSurf = nullptr;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
            for (int i = 0; i < nUv; ++i) {
                double adP[3];
                // Parameters are stored as u, v pairs. A point that cannot be evaluated is dropped
                // with a warning and the fit uses the rest.
                const int iRc = ax_sfvect(adTol, 0, zUv.p[2 * i], zUv.p[2 * i + 1], pzSurf, adP, nullptr, nullptr);
                if (iRc != 0) {
                    ax_Warn("st_CalcRegressionPlaneFromNeighborSFace", iRc, "ax_sfvect");
                    continue;
                }
                vXyz.insert(vXyz.end(), adP, adP + 3);
            }
        }
        StOwnedPlane zPlane;
        st_FitPlane(adTol, vXyz, &zPlane);
        Must(ac_GetPlaneAll(zPlane.p, adOrigin, nullptr, nullptr, adNormal, nullptr, nullptr, nullptr, nullptr),
             "ac_GetPlaneAll");
        const int idx = st_LargestIndex(adNormal);
        // The first normal points mainly along the axis to compare with, so the plane is fitted
        // again to a thickened cloud: each point is replaced by two, shifted by +a and -a along
        // that axis. a is the length of pdOffset, so (3, 4, 0) shifts by 5; without an offset the
        // points are merely doubled. The second fit overwrites both outputs.
        if (idx == eCompareAxis) {
            double a = 0.0;
            if (pdOffset != nullptr)
                a = std::sqrt(st_Dot(pdOffset, pdOffset));
            std::vector<double> vTwice;
            vTwice.reserve(vXyz.size() * 2);
            for (size_t i = 0; i + 2 < vXyz.size(); i += 3)
                for (double s : {a, -a}) {
                    double p[3] = {vXyz[i], vXyz[i + 1], vXyz[i + 2]};
                    p[idx] += s;
                    vTwice.insert(vTwice.end(), p, p + 3);
                }
            st_FitPlane(adTol, vTwice, &zPlane);
            Must(ac_GetPlaneAll(zPlane.p, adOrigin, nullptr, nullptr, adNormal, nullptr, nullptr, nullptr, nullptr),
                 "ac_GetPlaneAll");
        }
        double r[3];
        st_AxisVector(eRefAxis, r);
        if (iRefSign == -1)
            r[eRefAxis] = -1.0;
        // A normal exactly perpendicular to the reference keeps its sign. The origin needs no
        // change, as reversing the normal leaves the plane where it is.
        if (st_Dot(adNormal, r) < 0.0)
            for (int k = 0; k < 3; ++k)
                adNormal[k] = -adNormal[k];
        return 0;
    });
}

// Reads U, V and N from the surface when the S-face consists of exactly one planar face. False
// covers several faces, another surface type and an exception alike, and after an exception the
// outputs may be partly written.
bool st_CalcVecNFromFace(AX_ELEMENT* pzSFace, double adU[3], double adV[3], double adN[3])
{
    return KxuLogReturn("st_CalcVecNFromFace", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(adU != nullptr && adV != nullptr && adN != nullptr);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        int* aeDir = nullptr;
        const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir);
        void* pvDir = aeDir;
        ax_free(&pvDir);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        Must(iRc, "ax_GetSFaceAllFace");
        if (vFace.size() != 1)
            return false;
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(vFace[0], &pzSurf), "ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        Must(ac_GetNbfType(pzSurf, &iType), "ac_GetNbfType");
        if (iType != 1)
            return false;
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        // The analytic form is attached before the plane record is requested. Its return code is
        // not tested; the checked call after it decides whether a plane is available.
        gm_AttachAnalyticSurface(adTol, pzSurf);
        NF_PLANE* pzPlane = nullptr;
        Must(ac_GetNbfPlane(pzSurf, &pzPlane), "ac_GetNbfPlane");
        Must(ac_GetPlaneVecU(pzPlane, adU), "ac_GetPlaneVecU");
        Must(ac_GetPlaneVecV(pzPlane, adV), "ac_GetPlaneVecV");
        Must(ac_GetPlaneVecN(pzPlane, adN), "ac_GetPlaneVecN");
        return true;
    });
}
