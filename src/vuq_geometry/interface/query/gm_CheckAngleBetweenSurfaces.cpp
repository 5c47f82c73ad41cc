/*
 * Measures the smallest and largest angle between the normals of two surfaces along a curve. The
 * curve is sampled span by span, the samples are projected onto both surfaces, each projection
 * starting from the foot before it, and the unit normals at the two feet are compared. Angle
 * bounds come in as degrees, while the angles handed out are in radians. The thread's tolerances
 * have to be set before sampling, because the projections read them, and the model's angle
 * tolerance is changed only while sampling runs. The narrower entry points forward to the widest
 * one with the extra tests switched off.
 */
#include "vuq_geometry/interface/query/gm_CheckAngleBetweenSurfaces.h"

#include "vuq_geometry/interface/query/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/st_SurfaceProjection.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Two outcomes share the code -1. They are told apart by *pbApart, which is 1 only when the feet
// lie apart; in that case the angles have been written, while in the pole case they have not and
// an error entry is pushed.
enum : int {
    GM_ANGLE_RC_APART = -1,
    GM_ANGLE_RC_POLE = -1,
    GM_ANGLE_RC_MODEL_ANGLE = 1,
    GM_ANGLE_RC_SAMPLING = 11,
    GM_ANGLE_RC_NO_SAMPLE = 12,
};

const char* const s_acName = "gm_CheckAngleBetweenSurfaces5";
// Radians per degree: bounds and tolerances in degrees are multiplied by it before they meet a
// result of st_Angle.
const double s_dDegree = 0.017453292519943295;
const double s_dPi = 3.14159265358979323846;
const int AX_TOL_ANGLE = 3;
const int AX_TOL_SAMPLING_DISTANCE = 11;

// One sample: the curve parameter, its (u, v) and foot on each surface.
struct st_Sample {
    double t = 0.0;
    // The first index is the surface, 0 for surface 1 and 1 for surface 2, here and in aadFoot.
    double aadUv[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double aadFoot[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
};

// The smallest or largest angle met, with where it was met.
struct st_Extreme {
    // Radians; -1 means that no sample has counted yet, which no real angle can be, since they run
    // from 0 to pi.
    double dAngle = -1.0;
    double t = 0.0;
    // The foot on surface 1 in the first three places, the foot on surface 2 in the last three.
    double adPoints[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The angle in radians, from 0 to pi; the vectors need not have unit length. A vector of length
// zero gives 0.
double st_Angle(const double a[3], const double b[3])
{
    const double d = std::sqrt(st_Dot(a, a) * st_Dot(b, b));
    // Rounding can carry the quotient of two parallel vectors slightly past 1, where acos gives no
    // number, hence the clamp.
    return d > 0.0 ? std::acos(std::clamp(st_Dot(a, b) / d, -1.0, 1.0)) : 0.0;
}

// The model's angle tolerance set for the sampling and put back on every
// exit: the precise projection of the samples reads it.
class st_ModelAngle {
public:
    // dKeep is the value to put back. The caller has to read it before any change, as this class
    // does not read the model itself.
    st_ModelAngle(_AX_MODEL* pzModel, double dKeep) : m_pzModel(pzModel), m_dKeep(dKeep) {}
    ~st_ModelAngle()
    {
        if (m_bChanged)
            ax_SetModelTolerance(m_pzModel, AX_TOL_ANGLE, m_dKeep);
    }
    // A copy would put the tolerance back a second time, at a moment of its own.
    st_ModelAngle(const st_ModelAngle&) = delete;
    st_ModelAngle& operator=(const st_ModelAngle&) = delete;

    void Set(double d)
    {
        // The change is noted only when the model accepted it, so a refused value causes no write
        // on exit.
        if (ax_SetModelTolerance(m_pzModel, AX_TOL_ANGLE, d) == 0)
            m_bChanged = true;
    }
    void Restore()
    {
        if (m_bChanged && ax_SetModelTolerance(m_pzModel, AX_TOL_ANGLE, m_dKeep) == 0)
            m_bChanged = false;
    }

private:
    _AX_MODEL* m_pzModel;
    double m_dKeep;
    bool m_bChanged = false;
};

// The thread's projection tolerance, put back as it was.
class st_ProjectionTolerance {
public:
    st_ProjectionTolerance() : m_dKeep(zbGetProjectionSettings()->tol) {}
    ~st_ProjectionTolerance() { zbGetProjectionSettings()->tol = m_dKeep; }
    st_ProjectionTolerance(const st_ProjectionTolerance&) = delete;
    st_ProjectionTolerance& operator=(const st_ProjectionTolerance&) = delete;
    // A setting that is not positive means that none was made; the thread's point tolerance then
    // stands for it.
    double Current() const { return m_dKeep > 0.0 ? m_dKeep : zbGetThreadTol()->pnttol; }
    void Set(double d) { zbGetProjectionSettings()->tol = d; }

private:
    double m_dKeep;
};

// The unit normal du x dv at (u, v), and whether the point is regular: both
// derivatives there, not within dSkip (radians) of parallel. Negative for a
// pole, positive when the evaluation failed, else 0.
int st_Normal(const ZB_TOL& zTol, const NF_SURFACE* pz, const double adUv[2], double dSkip, double adN[3])
{
    double adS[3], adSu[3], adSv[3];
    if (nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pz, adS, adSu, adSv) != 0)
        return 1;
    // Where a whole parameter line shrinks to a point, as at the tip of a cone, one derivative
    // vanishes and the cross product has no usable direction.
    if (std::sqrt(st_Dot(adSu, adSu)) < zTol.pnttol || std::sqrt(st_Dot(adSv, adSv)) < zTol.pnttol)
        return -1;
    // Parallel and opposed derivatives are both ruled out. With dSkip at 0.2 degrees, derivatives
    // 0.1 or 179.9 degrees apart count as a pole, and 90 degrees is regular.
    const double dUv = st_Angle(adSu, adSv);
    if (dUv < dSkip || dUv > s_dPi - dSkip)
        return -1;
    adN[0] = adSu[1] * adSv[2] - adSu[2] * adSv[1];
    adN[1] = adSu[2] * adSv[0] - adSu[0] * adSv[2];
    adN[2] = adSu[0] * adSv[1] - adSu[1] * adSv[0];
    // Two short derivatives can pass the tests above and still give a product too small to divide
    // by.
    const double d = std::sqrt(st_Dot(adN, adN));
    if (d < zTol.undflw)
        return -1;
    for (int k = 0; k < 3; ++k)
        adN[k] /= d;
    return 0;
}

// The feet of curve points on one surface, each projection starting from
// the previous foot: a local projection made precise on curved parts (a
// hundredth of the curvature radius times the model's angle tolerance),
// and a recovery when the distance jumps beyond 1.1 times the largest met.
class st_SurfaceFeet {
public:
    // dLargest is the distance from which the jump test starts, and dAngle is in degrees. The
    // surface is not copied, so it must outlive this object.
    st_SurfaceFeet(const NF_SURFACE* pz, double dLargest, double dAngle, double dUnderflow)
        : m_pzSurface(pz), m_dLargest(dLargest), m_dAngle(dAngle), m_dUnderflow(dUnderflow)
    {
    }

    // False on failure.
    bool Project(const double adP[3], double adUv[2], double adFoot[3])
    {
        // Lives for one call, so a tolerance tightened for one sample does not reach the next. It
        // still holds during the recovery below.
        st_ProjectionTolerance zPrecision;
        double u = 0.0, v = 0.0, d = 0.0;
        // The start comes from adUv. The reference is passed both as input and as output, so it
        // runs on from one projection to the next.
        if (gm_SfPrp1_2(m_pzSurface, adP, adUv[0], adUv[1], 1, &m_zReference, adFoot, &u, &v, &d, nullptr, nullptr,
                        &m_zReference) != 0)
            return false;
        // Far from a curved surface, a foot good to the point tolerance
        // can still be off by more than the angle allows.
        double k1 = 0.0, k2 = 0.0;
        const double adPair[2] = {zbGetThreadTol()->pnttol, m_dUnderflow};
        const double adAt[2] = {u, v};
        if (nfCurvat3(adPair, m_pzSurface, adAt, 0, nullptr, nullptr, nullptr, nullptr, &k1, &k2, nullptr, nullptr,
                      nullptr) == 0) {
            const double dK = std::max(std::fabs(k1), std::fabs(k2));
            // The foot shift that turns the normal by a hundredth of the angle, as turning equals
            // shift times curvature. For 1 degree and curvature 0.1 (radius 10) that is 0.01745 *
            // 0.01 / 0.1 = 0.001745. A surface without noticeable curvature gets -1, which skips
            // the refinement.
            const double r = dK > m_dUnderflow ? m_dAngle * s_dDegree * 0.01 / dK : -1.0;
            // A second projection pays only when the bound is finer than the tolerance already
            // used and the point lies farther from the surface than the bound.
            if (r > m_dUnderflow && r < d && r < zPrecision.Current()) {
                zPrecision.Set(r);
                double adF[3], uu = 0.0, vv = 0.0, dd = 0.0;
                // Starts from the foot just found and replaces it only when the new one is no
                // farther away. A failure here is harmless to the result: the first foot stands.
                if (gm_SfPrp1_2(m_pzSurface, adP, u, v, 1, &m_zReference, adF, &uu, &vv, &dd, nullptr, nullptr,
                                &m_zReference) == 0 &&
                    dd <= d) {
                    std::copy(adF, adF + 3, adFoot);
                    u = uu;
                    v = vv;
                    d = dd;
                }
            }
        }
        // A sudden growth in distance suggests that the local projection slid to a wrong foot.
        // With 0.01 as the largest so far the bound is 0.011: a distance of 0.0105 is accepted,
        // 0.012 starts the recovery.
        if (d > 1.1 * m_dLargest) {
            int bRecovered = 0;
            double adF[3], uu = 0.0, vv = 0.0, dd = 0.0;
            if (gm_RecoverPntSrfChk(m_pzSurface, adP, u, v, d, &bRecovered, adF, &uu, &vv, &dd, nullptr) != 0)
                return false;
            // Finding nothing better is no failure; the foot from before is then kept.
            if (bRecovered != 0) {
                std::copy(adF, adF + 3, adFoot);
                u = uu;
                v = vv;
                d = dd;
            }
        }
        // An accepted distance raises the bound for the samples that follow: after 0.05 the next
        // recovery starts only above 0.055.
        m_dLargest = std::max(m_dLargest, d);
        // Written only on success. The caller's adUv thereby becomes the start of its next
        // projection.
        adUv[0] = u;
        adUv[1] = v;
        return true;
    }

private:
    const NF_SURFACE* m_pzSurface;
    double m_dLargest;
    double m_dAngle;
    double m_dUnderflow;
    // State carried between projections, which is why one object should follow one run of
    // neighbouring points.
    GM_SFPRP_REFERENCE m_zReference;
};

// The samples of the curve on both surfaces: 2 x order per knot span and
// the end, projected onto surface 1 and then surface 2, with samples
// inserted between two neighbours whose feet lie knot spans apart on
// either surface. With dLimit above 0, the first base sample whose normals
// part by more than dLimit (degrees) ends the sampling with
// *pbDiscontinuous set and no samples. False on failure.
class st_G1Sampling {
public:
    // dModelAngle is in degrees and sets the precision of the feet, dSkip is in radians,
    // dCheckLimit in degrees. A dCheckLimit of 0 or below switches the crease test off.
    st_G1Sampling(const ZB_TOL& zTol, const NW_CURVE* pzCurve, const NF_SURFACE* const apzSurface[2],
                  double dModelAngle, double dSkip, double dCheckLimit)
        : m_zTol(zTol), m_pzCurve(pzCurve), m_apzSurface{apzSurface[0], apzSurface[1]},
          m_dModelAngle(dModelAngle), m_dSkip(dSkip), m_dCheckLimit(dCheckLimit)
    {
    }

    // Works in two passes: all base samples go onto surface 1 first, then surface 2 follows along
    // them and the gaps are filled. The samples come out in the order of the curve parameter.
    bool Run(const double* const apdStart[2], std::vector<st_Sample>* pvSample, bool* pbDiscontinuous)
    {
        *pbDiscontinuous = false;
        pvSample->clear();
        std::vector<double> vT;
        // A curve of order 4 with two distinct knot spans gets 8 samples per span and the starting
        // point, 17 in all.
        if (!vuq::st_SpanSamples(m_pzCurve, 2 * m_pzCurve->mord, m_zTol.undflw, &vT))
            return false;
        double dSpread = -1.0;
        // The distance from which the second pass starts its jump test. When the model has no
        // usable value, twice the fitting tolerance serves; the written form of the comparison
        // also turns away a value that is not a number.
        if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_SAMPLING_DISTANCE, &dSpread) != 0 ||
            !(dSpread > m_zTol.undflw))
            dSpread = 2.0 * m_zTol.fittol;
        // The base samples on surface 1 from its start.
        std::vector<st_Sample> vBase(vT.size());
        st_SurfaceFeet zFeet1(m_apzSurface[0], 2.0 * m_zTol.fittol, m_dModelAngle, m_zTol.undflw);
        // Without a start from the caller the first projection begins at (0, 0).
        double adUv1[2] = {0.0, 0.0};
        if (apdStart[0] != nullptr)
            std::copy(apdStart[0], apdStart[0] + 2, adUv1);
        // adUv1 runs on through the loop, so the samples must be taken in curve order for the
        // previous foot to be a near start.
        for (size_t i = 0; i < vT.size(); ++i) {
            st_Sample& z = vBase[i];
            z.t = vT[i];
            double adP[3];
            if (nwGtPtVc(&m_zTol, 0, z.t, m_pzCurve, adP, nullptr, nullptr) != 0 ||
                !zFeet1.Project(adP, adUv1, z.aadFoot[0]))
                return false;
            std::copy(adUv1, adUv1 + 2, z.aadUv[0]);
        }
        // Surface 2 along them, filling in where either side skips spans.
        st_SurfaceFeet zInsert1(m_apzSurface[0], dSpread, m_dModelAngle, m_zTol.undflw);
        // Serves the base samples and the inserted ones alike, so its largest distance covers
        // both. Surface 1 has a separate object for the inserted samples, apart from the one of
        // the first pass.
        st_SurfaceFeet zFeet2(m_apzSurface[1], dSpread, m_dModelAngle, m_zTol.undflw);
        double adUv2[2] = {0.0, 0.0};
        if (apdStart[1] != nullptr)
            std::copy(apdStart[1], apdStart[1] + 2, adUv2);
        pvSample->reserve(2 * vBase.size());
        for (size_t i = 0; i < vBase.size(); ++i) {
            // A copy that already holds the parameter and the foot on surface 1; the side of
            // surface 2 is added here.
            st_Sample z = vBase[i];
            double adP[3];
            if (nwGtPtVc(&m_zTol, 0, z.t, m_pzCurve, adP, nullptr, nullptr) != 0 ||
                !zFeet2.Project(adP, adUv2, z.aadFoot[1]))
                return false;
            std::copy(adUv2, adUv2 + 2, z.aadUv[1]);
            // Tested before the gap is filled, so only base samples can end the run here. A crease
            // is a finding and not a failure, hence true.
            if (m_dCheckLimit > 0.0 && IsDiscontinuous(z)) {
                *pbDiscontinuous = true;
                pvSample->clear();
                return true;
            }
            if (i > 0) {
                // Taken by value, because the push_back calls below may move the vector's storage.
                // The last element is the previous base sample, as each one is appended after its
                // insertions.
                const st_Sample zPrev = pvSample->back();
                const int32_t n = InsertCount(zPrev, z);
                // The inserted samples walk on from the previous sample's feet. adUv2 stays at the
                // foot of the current base sample and is not disturbed by them.
                double aadUv[2][2] = {{zPrev.aadUv[0][0], zPrev.aadUv[0][1]}, {zPrev.aadUv[1][0], zPrev.aadUv[1][1]}};
                for (int32_t m = 1; m <= n; ++m) {
                    st_Sample zIn;
                    // Spaced evenly without touching the ends: three samples between 0 and 1 fall
                    // at 0.25, 0.5 and 0.75.
                    zIn.t = zPrev.t + m * (z.t - zPrev.t) / (n + 1);
                    double adQ[3];
                    if (nwGtPtVc(&m_zTol, 0, zIn.t, m_pzCurve, adQ, nullptr, nullptr) != 0 ||
                        !zInsert1.Project(adQ, aadUv[0], zIn.aadFoot[0]) ||
                        !zFeet2.Project(adQ, aadUv[1], zIn.aadFoot[1]))
                        return false;
                    std::copy(aadUv[0], aadUv[0] + 2, zIn.aadUv[0]);
                    std::copy(aadUv[1], aadUv[1] + 2, zIn.aadUv[1]);
                    pvSample->push_back(zIn);
                }
            }
            pvSample->push_back(z);
        }
        return true;
    }

private:
    // A crease beyond the check limit at a sample where both normals are
    // defined; a pole or a failed evaluation decides nothing.
    bool IsDiscontinuous(const st_Sample& z) const
    {
        double aadN[2][3];
        return st_Normal(m_zTol, m_apzSurface[0], z.aadUv[0], m_dSkip, aadN[0]) == 0 &&
               st_Normal(m_zTol, m_apzSurface[1], z.aadUv[1], m_dSkip, aadN[1]) == 0 &&
               st_Angle(aadN[0], aadN[1]) > m_dCheckLimit * s_dDegree;
    }

    // The samples wanted between two: 2 x order per span crossed in a
    // direction of a surface whose feet lie two or more spans apart.
    int32_t InsertCount(const st_Sample& a, const st_Sample& b) const
    {
        // The largest demand among both surfaces and both directions counts, not their sum.
        int32_t n = 0;
        for (int s = 0; s < 2; ++s) {
            const NF_SURFACE* pz = m_apzSurface[s];
            int32_t aiA[2] = {0, 0}, aiB[2] = {0, 0};
            // A span that cannot be found asks for nothing; its error entry
            // goes with the sampling's.
            if (nfGetIs(&m_zTol, 0, a.aadUv[s][0], a.aadUv[s][1], &aiA[0], &aiA[1], pz) != 0 ||
                nfGetIs(&m_zTol, 0, b.aadUv[s][0], b.aadUv[s][1], &aiB[0], &aiB[1], pz) != 0)
                continue;
            const int32_t aiOrder[2] = {pz->uord, pz->vord};
            for (int k = 0; k < 2; ++k) {
                const int32_t d = std::abs(aiB[k] - aiA[k]);
                // Neighbouring spans need nothing. Feet in spans 3 and 6 of a direction of order 4
                // ask for 3 * 2 * 4 = 24 samples.
                if (d >= 2)
                    n = std::max(n, d * 2 * aiOrder[k]);
            }
        }
        return n;
    }

    ZB_TOL m_zTol;
    const NW_CURVE* m_pzCurve;
    const NF_SURFACE* m_apzSurface[2];
    double m_dModelAngle;
    double m_dSkip;
    double m_dCheckLimit;
};

// Each output is optional; a null pointer is passed over.
void st_PutExtreme(const st_Extreme& z, double* pdAngle, double* pdParam, double adPoints[6])
{
    if (pdAngle != nullptr)
        *pdAngle = z.dAngle;
    if (pdParam != nullptr)
        *pdParam = z.t;
    if (adPoints != nullptr)
        std::copy(z.adPoints, z.adPoints + 6, adPoints);
}

} // namespace

// Returns 0 with the extremes written, or with *pbSampling at 1 and no extremes when the sampling
// met a crease. Start parameters and outputs may be null; the tolerances, curve and surfaces may
// not.
int gm_CheckAngleBetweenSurfaces5(const double adTol[3], double dSamplingAngle, double dAngleLimit,
                                  const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                  const NF_SURFACE* pzSurface2, int bDistance, int iSamplingMode,
                                  double dDistanceLimit, const double adStart1[2], const double adStart2[2],
                                  int* pbApart, int* pbSampling, double* pdMinAngle, double* pdMinParam,
                                  double adMinPoints[6], double* pdMaxAngle, double* pdMaxParam,
                                  double adMaxPoints[6])
{
    // Both flags are cleared before anything can fail, so they are defined on the error exits too.
    if (pbApart != nullptr)
        *pbApart = 0;
    if (pbSampling != nullptr)
        *pbSampling = 0;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr) {
        erPush(s_acName, GM_ANGLE_RC_SAMPLING, "NULL Input");
        return GM_ANGLE_RC_SAMPLING;
    }
    gmThreadTolerances zKeep;
    _AX_MODEL* pzModel = ax_GetModel();
    double dModelAngle = 0.0;
    // Read before anything changes it, since this is also the value put back after sampling.
    if (ax_GetModelTolerance(pzModel, AX_TOL_ANGLE, &dModelAngle) != 0) {
        erPush(s_acName, GM_ANGLE_RC_MODEL_ANGLE, "ax_GetModelTolerance");
        return GM_ANGLE_RC_MODEL_ANGLE;
    }
    if (!zKeep.Set(adTol)) {
        erPush(s_acName, GM_ANGLE_RC_SAMPLING, "nfSetTol");
        return GM_ANGLE_RC_SAMPLING;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const NF_SURFACE* const apzSurface[2] = {pzSurface1, pzSurface2};
    const double* const apdStart[2] = {adStart1, adStart2};
    // A finer angle bound or sampling angle makes the samples' feet finer
    // while sampling; the sampling angle wins when both are finer.
    double dSampling = dModelAngle;
    // The underflow bound shuts out the -1 that stands for no limit. For a model angle of 1 degree
    // and a limit of 0.5, a sampling angle of 0.2 gives 0.2, while one of 2 is not finer than the
    // model and leaves 0.5.
    if (dAngleLimit > adTol[1] && dAngleLimit < dModelAngle)
        dSampling = dAngleLimit;
    if (dSamplingAngle > adTol[1] && dSamplingAngle < dModelAngle)
        dSampling = dSamplingAngle;
    // A fifth of the model's own angle, in radians, whatever the sampling uses: 1 degree gives 0.2
    // degrees, about 0.00349.
    const double dSkip = dModelAngle * s_dDegree / 5.0;
    std::vector<st_Sample> vSample;
    bool bDiscontinuous = false;
    {
        // The enclosing block ends this guard's life, so the model has its own angle back before
        // the normals are compared.
        st_ModelAngle zAngle(pzModel, dModelAngle);
        if (dSampling != dModelAngle)
            zAngle.Set(dSampling);
        int32_t nKeep = 0;
        // Remembers the height of the error stack. Entries left by steps that failed without harm
        // are cut off after a successful sampling; after a failed one they stay beneath the entry
        // pushed here.
        erGetNum(&nKeep);
        // The crease test needs a bound to test against.
        st_G1Sampling zSampling(zTol, pzCurve, apzSurface, dSampling, dSkip,
                                iSamplingMode != 0 ? dAngleLimit : -1.0);
        if (!zSampling.Run(apdStart, &vSample, &bDiscontinuous)) {
            erPush(s_acName, GM_ANGLE_RC_SAMPLING, "gm_CreateSamplingPointsForG1Continuity4");
            return GM_ANGLE_RC_SAMPLING;
        }
        erClearTo(nKeep);
    }
    // Leaves without touching the angle outputs.
    if (iSamplingMode != 0 && pbSampling != nullptr && bDiscontinuous) {
        *pbSampling = 1;
        return 0;
    }
    if (vSample.empty()) {
        erPush(s_acName, GM_ANGLE_RC_NO_SAMPLE, "no sample point is generated");
        return GM_ANGLE_RC_NO_SAMPLE;
    }
    st_Extreme zMin, zMax;
    for (const st_Sample& z : vSample) {
        double aadN[2][3];
        const int iRc0 = st_Normal(zTol, pzSurface1, z.aadUv[0], dSkip, aadN[0]);
        // Surface 2 is evaluated only when surface 1 has a normal; otherwise the code stays 0 and
        // iRc0 alone decides.
        const int iRc1 = iRc0 == 0 ? st_Normal(zTol, pzSurface2, z.aadUv[1], dSkip, aadN[1]) : 0;
        if (iRc0 > 0 || iRc1 > 0) {
            // One failed evaluation does not end the check: its error is cleared and the sample
            // does not count.
            ts_ErrorClear("st_CheckPointOnSrf", iRc0 > 0 ? 24 : 25, "gm_GetVectorsOnSrf2", __FILE__, __LINE__);
            continue;
        }
        if (iRc0 < 0 || iRc1 < 0)
            continue; // a pole: no normal to compare
        const double dAngle = st_Angle(aadN[0], aadN[1]);
        st_Extreme zHere;
        zHere.dAngle = dAngle;
        zHere.t = z.t;
        std::copy(z.aadFoot[0], z.aadFoot[0] + 3, zHere.adPoints);
        std::copy(z.aadFoot[1], z.aadFoot[1] + 3, zHere.adPoints + 3);
        // The negative start value lets the first counted sample become the smallest. The largest
        // needs no such test, as every angle exceeds -1.
        if (zMin.dAngle < 0.0 || dAngle < zMin.dAngle)
            zMin = zHere;
        if (dAngle > zMax.dAngle)
            zMax = zHere;
        // One angle above the limit settles the matter, so the extremes then cover only the
        // samples up to this one. A limit of 0 or below runs through all samples.
        if (dAngleLimit > 0.0 && zMax.dAngle > dAngleLimit * s_dDegree)
            break;
    }
    // Reached when no sample had a normal on both surfaces, whether through poles or through
    // failed evaluations.
    if (zMin.dAngle < 0.0 || zMax.dAngle < 0.0) {
        erPush(s_acName, static_cast<uint32_t>(GM_ANGLE_RC_POLE), "All points on pole?");
        return GM_ANGLE_RC_POLE;
    }
    bool bApart = false;
    // A loop of its own, because the one above may stop early and passes over poles; the distance
    // is tested at those samples as well. A distance equal to the limit is not apart.
    if (bDistance != 0)
        for (const st_Sample& z : vSample) {
            const double adD[3] = {z.aadFoot[0][0] - z.aadFoot[1][0], z.aadFoot[0][1] - z.aadFoot[1][1],
                                   z.aadFoot[0][2] - z.aadFoot[1][2]};
            if (std::sqrt(st_Dot(adD, adD)) > dDistanceLimit) {
                bApart = true;
                break;
            }
        }
    // Written before the distance verdict is returned, so the caller has the angles in that case
    // too.
    st_PutExtreme(zMin, pdMinAngle, pdMinParam, adMinPoints);
    st_PutExtreme(zMax, pdMaxAngle, pdMaxParam, adMaxPoints);
    if (bApart) {
        if (pbApart != nullptr)
            *pbApart = 1;
        return GM_ANGLE_RC_APART;
    }
    return 0;
}

int gm_CheckAngleBetweenSurfaces4(const double adTol[3], double dSamplingAngle, double dAngleLimit,
                                  const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                  const NF_SURFACE* pzSurface2, int bDistance, double dDistanceLimit,
                                  const double adStart1[2], const double adStart2[2], int* pbApart,
                                  double* pdMinAngle, double* pdMinParam, double adMinPoints[6], double* pdMaxAngle,
                                  double* pdMaxParam, double adMaxPoints[6])
{
    // Sampling mode 0 switches the crease test off, so no flag for it is needed.
    return gm_CheckAngleBetweenSurfaces5(adTol, dSamplingAngle, dAngleLimit, pzCurve, pzSurface1, pzSurface2,
                                         bDistance, 0, dDistanceLimit, adStart1, adStart2, pbApart, nullptr,
                                         pdMinAngle, pdMinParam, adMinPoints, pdMaxAngle, pdMaxParam, adMaxPoints);
}

int gm_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleLimit, const NW_CURVE* pzCurve,
                                  const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int bDistance,
                                  double dDistanceLimit, const double adStart1[2], const double adStart2[2],
                                  int* pbApart, double* pdMinAngle, double* pdMinParam, double adMinPoints[6],
                                  double* pdMaxAngle, double* pdMaxParam, double adMaxPoints[6])
{
    // The sampling angle of -1 is never finer than the model's in the sense tested, so the angle
    // limit or the model decides.
    return gm_CheckAngleBetweenSurfaces4(adTol, -1.0, dAngleLimit, pzCurve, pzSurface1, pzSurface2, bDistance,
                                         dDistanceLimit, adStart1, adStart2, pbApart, pdMinAngle, pdMinParam,
                                         adMinPoints, pdMaxAngle, pdMaxParam, adMaxPoints);
}

int gm_CheckAngleBetweenSurfaces(const double adTol[3], const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                 const NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2],
                                 double* pdMinAngle, double* pdMinParam, double adMinPoints[6], double* pdMaxAngle,
                                 double* pdMaxParam, double adMaxPoints[6])
{
    // Without a limit no sample is cut off, so the extremes are taken over the whole curve; the
    // distance test is off.
    return gm_CheckAngleBetweenSurfaces3(adTol, -1.0, pzCurve, pzSurface1, pzSurface2, 0, 0.0, adStart1, adStart2,
                                         nullptr, pdMinAngle, pdMinParam, adMinPoints, pdMaxAngle, pdMaxParam,
                                         adMaxPoints);
}
