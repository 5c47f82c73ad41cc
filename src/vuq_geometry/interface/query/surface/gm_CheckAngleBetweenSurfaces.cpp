/*
 * Measures the angle between the normals of two surfaces at samples along a curve and reports the
 * smallest and largest, with where they occur. gm_CheckAngleBetweenSurfaces5 does the work and the
 * other entry points fill in arguments for it. The sampling gives a (u, v) and a foot on each
 * surface; one pass compares normals, and an optional second pass compares the gap between the
 * feet. Angle limits come in as degrees, while measured angles are in radians.
 */
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"

#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Two outcomes share -1. They differ in that GM_ANGLE_RC_APART sets *pbApart to 1 and comes with
// the angle outputs filled, while GM_ANGLE_RC_POLE pushes an error and leaves those outputs
// unwritten.
enum : int {
    GM_ANGLE_RC_APART = -1,
    GM_ANGLE_RC_POLE = -1,
    GM_ANGLE_RC_MODEL_ANGLE = 1,
    GM_ANGLE_RC_SAMPLING = 11,
    GM_ANGLE_RC_NO_SAMPLE = 12,
};

const char* const s_acName = "gm_CheckAngleBetweenSurfaces5";
// Radians in one degree, pi / 180.
const double s_dDegree = 0.017453292519943295;
const double s_dPi = 3.14159265358979323846;
const int AX_TOL_ANGLE = 3;

// One sample: the curve parameter, its (u, v) and foot on each surface.
struct st_Sample {
    double t = 0.0;
    double aadUv[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double aadFoot[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
};

// The smallest or largest angle met, with where it was met.
struct st_Extreme {
    // Real angles lie in 0 to pi, so -1 marks that no sample has been measured yet.
    double dAngle = -1.0;
    double t = 0.0;
    double adPoints[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The angle between two vectors in radians, 0 to pi. Rounding can push the cosine of parallel
// vectors just past 1, where acos gives NaN, hence the clamp. A zero vector gives 0, which looks
// like parallel, so st_Normal tests the lengths of the derivatives first.
double st_Angle(const double a[3], const double b[3])
{
    const double d = std::sqrt(st_Dot(a, a) * st_Dot(b, b));
    return d > 0.0 ? std::acos(std::clamp(st_Dot(a, b) / d, -1.0, 1.0)) : 0.0;
}

// The unit normal du x dv at (u, v), and whether the point is regular: both
// derivatives there, not within dSkip (radians) of parallel. Negative for a
// pole, positive when the evaluation failed, else 0.
int st_Normal(const ZB_TOL& zTol, const NF_SURFACE* pz, const double adUv[2], double dSkip, double adN[3])
{
    double adS[3], adSu[3], adSv[3];
    if (nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pz, adS, adSu, adSv) != 0)
        return 1;
    // A derivative shorter than the point tolerance is taken as vanished, as happens across a side
    // collapsed to a point.
    if (std::sqrt(st_Dot(adSu, adSu)) < zTol.pnttol || std::sqrt(st_Dot(adSv, adSv)) < zTol.pnttol)
        return -1;
    const double dUv = st_Angle(adSu, adSv);
    // Both ends are tested because the derivatives can line up in the same direction (near 0) or
    // in opposite ones (near pi); either way their cross product gives no reliable normal.
    if (dUv < dSkip || dUv > s_dPi - dSkip)
        return -1;
    adN[0] = adSu[1] * adSv[2] - adSu[2] * adSv[1];
    adN[1] = adSu[2] * adSv[0] - adSu[0] * adSv[2];
    adN[2] = adSu[0] * adSv[1] - adSu[1] * adSv[0];
    const double d = std::sqrt(st_Dot(adN, adN));
    // Keeps the division below from dividing by a length that is practically 0.
    if (d < zTol.undflw)
        return -1;
    for (int k = 0; k < 3; ++k)
        adN[k] /= d;
    return 0;
}

// The sampling's arrays, freed on every way out.
struct st_SampleArrays {
    double *pdParam = nullptr, *pdPoint = nullptr, *pdUv1 = nullptr, *pdFoot1 = nullptr, *pdUv2 = nullptr,
           *pdFoot2 = nullptr;
    st_SampleArrays() = default;
    // Copying is forbidden because two objects holding the same blocks would both free them.
    st_SampleArrays(const st_SampleArrays&) = delete;
    st_SampleArrays& operator=(const st_SampleArrays&) = delete;
    ~st_SampleArrays()
    {
        for (double** pp : {&pdParam, &pdPoint, &pdUv1, &pdFoot1, &pdUv2, &pdFoot2}) {
            // ax_free takes the address of a void pointer, so each member is first copied into
            // one.
            void* pv = *pp;
            ax_free(&pv);
        }
    }
};

// Writes one extreme to the caller, skipping null outputs. It is called only once both passes are
// over, so every earlier return leaves the angle outputs as they were.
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

int gm_CheckAngleBetweenSurfaces5(const double adTol[3], double dSamplingAngle, double dAngleLimit,
                                  const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                  const NF_SURFACE* pzSurface2, int bDistance, int iSamplingMode,
                                  double dDistanceLimit, const double adStart1[2], const double adStart2[2],
                                  int* pbApart, int* pbSampling, double* pdMinAngle, double* pdMinParam,
                                  double adMinPoints[6], double* pdMaxAngle, double* pdMaxParam,
                                  double adMaxPoints[6])
{
    // The flags are cleared before the arguments are checked, so they hold 0 even after a refused
    // call.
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
    if (ax_GetModelTolerance(pzModel, AX_TOL_ANGLE, &dModelAngle) != 0) {
        erPush(s_acName, GM_ANGLE_RC_MODEL_ANGLE, "ax_GetModelTolerance");
        return GM_ANGLE_RC_MODEL_ANGLE;
    }
    if (!zKeep.Set(adTol)) {
        erPush(s_acName, GM_ANGLE_RC_SAMPLING, "nfSetTol");
        return GM_ANGLE_RC_SAMPLING;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A finer angle bound or sampling angle makes the samples' feet finer;
    // the sampling angle wins when both are finer. It goes to the sampling
    // as an argument: the model's tolerance is never changed.
    double dSampling = dModelAngle;
    // Values not above the underflow tolerance, such as -1, count as not given. With a model angle
    // of 5 degrees, a limit of 2 and a sampling angle of 3, the limit first sets 2 and the
    // sampling angle then replaces it with 3; with a sampling angle of -1 it stays 2.
    if (dAngleLimit > adTol[1] && dAngleLimit < dModelAngle)
        dSampling = dAngleLimit;
    if (dSamplingAngle > adTol[1] && dSamplingAngle < dModelAngle)
        dSampling = dSamplingAngle;
    // A fifth of the model angle, turned into radians: 1 degree gives about 0.0035. It follows the
    // model angle even when dSampling is finer.
    const double dSkip = dModelAngle * s_dDegree / 5.0;
    // The crease stop needs a bound to test against and an output to answer
    // through; without them every sample is measured.
    const int bCheck = iSamplingMode != 0 && pbSampling != nullptr && dAngleLimit > 0.0 ? 1 : 0;
    st_SampleArrays zArrays;
    int32_t nSample = 0;
    int bDiscontinuous = 0;
    {
        int32_t nKeep = 0;
        // The height of the error stack is noted so that entries left by a sampling that succeeds
        // can be dropped afterwards. A failed sampling returns before the clearing, so its own
        // entries stay for the caller.
        erGetNum(&nKeep);
        // The sampling writes nothing into the surfaces but their polynomial
        // caches, which only speed the evaluation up.
        if (gm_CreateSamplingPointsForG1Continuity4(
                adTol, dAngleLimit, dModelAngle, bCheck, pzCurve, const_cast<NF_SURFACE*>(pzSurface1),
                const_cast<NF_SURFACE*>(pzSurface2), adStart1, adStart2, &nSample, &zArrays.pdParam,
                &zArrays.pdPoint, &zArrays.pdUv1, &zArrays.pdFoot1, &zArrays.pdUv2, &zArrays.pdFoot2, nullptr,
                nullptr, nullptr, nullptr, nullptr, &bDiscontinuous, dSampling) != 0) {
            erPush(s_acName, GM_ANGLE_RC_SAMPLING, "gm_CreateSamplingPointsForG1Continuity4");
            return GM_ANGLE_RC_SAMPLING;
        }
        erClearTo(nKeep);
    }
    // Stopping at a crease returns 0 without any angle written, so a caller that asks for this
    // check must look at *pbSampling before reading the angles.
    if (bCheck != 0 && bDiscontinuous != 0) {
        *pbSampling = 1;
        return 0;
    }
    if (nSample <= 0) {
        erPush(s_acName, GM_ANGLE_RC_NO_SAMPLE, "no sample point is generated");
        return GM_ANGLE_RC_NO_SAMPLE;
    }
    std::vector<st_Sample> vSample(static_cast<size_t>(nSample));
    for (int32_t i = 0; i < nSample; ++i) {
        st_Sample& z = vSample[i];
        z.t = zArrays.pdParam[i];
        // Parameters are packed in twos and feet in threes: sample 2 takes its (u, v) from entries
        // 4 and 5 and its foot from entries 6 to 8.
        std::copy(zArrays.pdUv1 + 2 * i, zArrays.pdUv1 + 2 * i + 2, z.aadUv[0]);
        std::copy(zArrays.pdUv2 + 2 * i, zArrays.pdUv2 + 2 * i + 2, z.aadUv[1]);
        std::copy(zArrays.pdFoot1 + 3 * i, zArrays.pdFoot1 + 3 * i + 3, z.aadFoot[0]);
        std::copy(zArrays.pdFoot2 + 3 * i, zArrays.pdFoot2 + 3 * i + 3, z.aadFoot[1]);
    }
    st_Extreme zMin, zMax;
    for (const st_Sample& z : vSample) {
        double aadN[2][3];
        const int iRc0 = st_Normal(zTol, pzSurface1, z.aadUv[0], dSkip, aadN[0]);
        // The second surface is evaluated only when the first gave a normal; otherwise iRc0 alone
        // decides what happens to the sample.
        const int iRc1 = iRc0 == 0 ? st_Normal(zTol, pzSurface2, z.aadUv[1], dSkip, aadN[1]) : 0;
        // A failed evaluation costs only this sample. Code 24 points to the first surface and 25
        // to the second.
        if (iRc0 > 0 || iRc1 > 0) {
            ts_ErrorClear("st_CheckPointOnSrf", iRc0 > 0 ? 24 : 25, "gm_GetVectorsOnSrf2", __FILE__, __LINE__);
            continue;
        }
        if (iRc0 < 0 || iRc1 < 0)
            continue; // a pole: no normal to compare
        // The normals are compared as du x dv orients them, with no folding at 90 degrees. Two
        // pieces of the same plane with opposite parameter orientation therefore measure pi, not
        // 0.
        const double dAngle = st_Angle(aadN[0], aadN[1]);
        st_Extreme zHere;
        zHere.dAngle = dAngle;
        zHere.t = z.t;
        std::copy(z.aadFoot[0], z.aadFoot[0] + 3, zHere.adPoints);
        std::copy(z.aadFoot[1], z.aadFoot[1] + 3, zHere.adPoints + 3);
        // The minimum needs the test for -1 because no real angle is below it, whereas the first
        // real angle always exceeds a maximum of -1. Strict comparisons keep the earliest sample
        // on a tie.
        if (zMin.dAngle < 0.0 || dAngle < zMin.dAngle)
            zMin = zHere;
        if (dAngle > zMax.dAngle)
            zMax = zHere;
        // One angle above the limit ends the pass: a limit of 10 degrees stops it beyond about
        // 0.1745. The minimum and maximum then cover only the samples up to there, and a limit of
        // 0 or less measures them all.
        if (dAngleLimit > 0.0 && zMax.dAngle > dAngleLimit * s_dDegree)
            break;
    }
    // Both extremes are set by the same first sample, so this means that every sample was skipped,
    // whether for a pole or a failed evaluation.
    if (zMin.dAngle < 0.0 || zMax.dAngle < 0.0) {
        erPush(s_acName, static_cast<uint32_t>(GM_ANGLE_RC_POLE), "All points on pole?");
        return GM_ANGLE_RC_POLE;
    }
    bool bApart = false;
    // Feet need no normal, so this pass also covers the samples skipped above and those after an
    // early stop.
    if (bDistance != 0)
        for (const st_Sample& z : vSample) {
            const double adD[3] = {z.aadFoot[0][0] - z.aadFoot[1][0], z.aadFoot[0][1] - z.aadFoot[1][1],
                                   z.aadFoot[0][2] - z.aadFoot[1][2]};
            // A gap exactly equal to the limit still passes.
            if (std::sqrt(st_Dot(adD, adD)) > dDistanceLimit) {
                bApart = true;
                break;
            }
        }
    // The extremes are written before the gap is answered, so they are valid together with the -1
    // for surfaces apart.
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
    // Mode 0 and the null pbSampling both switch the crease stop off, so this entry point never
    // ends without measuring.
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
    // A sampling angle of -1 counts as not given, leaving the choice between the angle limit and
    // the model angle.
    return gm_CheckAngleBetweenSurfaces4(adTol, -1.0, dAngleLimit, pzCurve, pzSurface1, pzSurface2, bDistance,
                                         dDistanceLimit, adStart1, adStart2, pbApart, pdMinAngle, pdMinParam,
                                         adMinPoints, pdMaxAngle, pdMaxParam, adMaxPoints);
}

int gm_CheckAngleBetweenSurfaces(const double adTol[3], const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                 const NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2],
                                 double* pdMinAngle, double* pdMinParam, double adMinPoints[6], double* pdMaxAngle,
                                 double* pdMaxParam, double adMaxPoints[6])
{
    // A limit of -1 rules out the early stop, so the extremes cover every usable sample. With the
    // distance pass off, a return of -1 can only mean that no sample had two normals.
    return gm_CheckAngleBetweenSurfaces3(adTol, -1.0, pzCurve, pzSurface1, pzSurface2, 0, 0.0, adStart1, adStart2,
                                         nullptr, pdMinAngle, pdMinParam, adMinPoints, pdMaxAngle, pdMaxParam,
                                         adMaxPoints);
}
