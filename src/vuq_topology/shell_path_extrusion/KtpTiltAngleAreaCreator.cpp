/*
 * Computes one tilt angle per mesh point and keeps it in a vector indexed like the mesh points,
 * which the point test, the edge crossing and the extremes then read. The constructors store the
 * directions and fill the vector with zeros; CalcValueAll sizes it again for the current mesh,
 * fills it through CalcValue and marks the object calculated. Only IsGoodVtx insists on that mark,
 * while GetPassingUv and the extreme queries take the stored values as they stand. Kernel calls
 * that return nonzero are turned into raised errors inside guarded lambdas, so a return in a guard
 * leaves just the lambda.
 */
#include "vuq_topology/shell_path_extrusion/KtpTiltAngleAreaCreator.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vuq {

namespace {

const double ST_DEG_PER_RAD = 57.29577951308232;

double st_TolByIndex(int i)
{
    double d = 0.0;
    if (ax_GetTolByIndex(i, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// A negative count is refused as well, which keeps the cast to size_t in SizeValues from producing
// a huge size.
int st_NumPnt(const AX_MESH* pzMesh)
{
    int n = 0;
    if (ax_GetMeshNumPnt(pzMesh, &n) != 0 || n < 0)
        AX_RAISE("ax_GetMeshNumPnt");
    return n;
}

} // namespace

KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1,
                                                 const double* adSeparatorDir, double dThresholdAngleDeg,
                                                 bool bAbsolute)
    : KtpAreaCreator(pzFace, dMeshTol0, dMeshTol1), m_dThresholdAngleDeg(dThresholdAngleDeg), m_bAbsolute(bAbsolute)
{
    KXU_GUARD("KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator", [&] {
        AX_CHECK(adSeparatorDir != 0);
        m_vSeparatorDir.push_back({adSeparatorDir[0], adSeparatorDir[1], adSeparatorDir[2]});
        SizeValues();
    });
}

KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1,
                                                 int32_t nSeparatorDir, const double (*aadSeparatorDir)[3],
                                                 double dThresholdAngleDeg, bool bAbsolute)
    : KtpAreaCreator(pzFace, dMeshTol0, dMeshTol1), m_dThresholdAngleDeg(dThresholdAngleDeg), m_bAbsolute(bAbsolute)
{
    KXU_GUARD("KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator", [&] {
        AX_CHECK(aadSeparatorDir != 0);
        // Zero directions are accepted here; the failure comes later, when the first value is
        // calculated.
        AX_CHECK(nSeparatorDir >= 0);
        for (int32_t i = 0; i < nSeparatorDir; ++i)
            m_vSeparatorDir.push_back({aadSeparatorDir[i][0], aadSeparatorDir[i][1], aadSeparatorDir[i][2]});
        SizeValues();
    });
}

KtpTiltAngleAreaCreator::~KtpTiltAngleAreaCreator() = default;

// Resets each stored value to zero, so values calculated earlier are lost.
void KtpTiltAngleAreaCreator::SizeValues()
{
    m_vdValue.assign(static_cast<size_t>(st_NumPnt(m_pzMesh)), 0.0);
}

double KtpTiltAngleAreaCreator::CalcTiltAngleDeg(double dTolZero, const double adNormal[3],
                                                 const double adDirection[3])
{
    return KXU_GUARD("KtpTiltAngleAreaCreator::CalcTiltAngleDeg", [&] {
        double dRad = 0.0;
        // A zero-length vector has no angle and ends here as an error. Other lengths don't matter:
        // (1, 0, 1) against (0, 0, 5) gives 45.
        if (hxVecRad(dTolZero, adNormal, adDirection, &dRad) != 0)
            AX_RAISE("hxVecRad");
        return 90.0 - dRad * ST_DEG_PER_RAD;
    });
}

double KtpTiltAngleAreaCreator::CalcTiltAngleDegAtPoint(double dTolZero, const double adNormal[3]) const
{
    return KXU_GUARD("KtpTiltAngleAreaCreator::CalcTiltAngleDegAtPoint", [&] {
        // Starts below any real angle, so that an empty direction list can be told apart
        // afterwards.
        double dMaxAngleDeg = -std::numeric_limits<double>::infinity();
        for (const std::array<double, 3>& adDir : m_vSeparatorDir) {
            double dAngle = CalcTiltAngleDeg(dTolZero, adNormal, adDir.data());
            // Taken before the comparison, so a normal against a direction (-90) counts as 90 and
            // can win over a direction at 60.
            if (m_bAbsolute)
                dAngle = std::fabs(dAngle);
            if (dAngle > dMaxAngleDeg)
                dMaxAngleDeg = dAngle;
        }
        // Tilt angles are never below -90, so this fails when no direction has replaced the
        // infinite start value.
        AX_CHECK(- 180 - dTolZero < dMaxAngleDeg);
        return dMaxAngleDeg;
    });
}

// Leaves the calculated mark untouched. The index must fit the vector as last sized; at() throws
// otherwise.
double KtpTiltAngleAreaCreator::CalcValue(int iVtx)
{
    return KXU_GUARD("KtpTiltAngleAreaCreator::CalcValue", [&] {
        double adNormal[3] = {0, 0, 0};
        if (ax_GetMeshPoint(m_pzMesh, iVtx, nullptr, adNormal, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
        const double dValue = CalcTiltAngleDegAtPoint(st_TolByIndex(1), adNormal);
        m_vdValue.at(static_cast<size_t>(iVtx)) = dValue;
        return dValue;
    });
}

void KtpTiltAngleAreaCreator::CalcValueAll()
{
    KXU_GUARD("KtpTiltAngleAreaCreator::CalcValueAll", [&] {
        if (IsCalculated())
            return;
        // A refined mesh has more points than the values were sized for.
        SizeValues();
        const int nPnt = static_cast<int>(m_vdValue.size());
        for (int i = 0; i < nPnt; ++i)
            CalcValue(i);
        // Set last: if a point fails, the object stays uncalculated and the next call starts over.
        m_bCalculated = true;
    });
}

bool KtpTiltAngleAreaCreator::IsGoodVtx(int iVtx)
{
    return KXU_GUARD("IsGoodVtx", [&] {
        AX_CHECK(IsCalculated());
        return m_vdValue.at(static_cast<size_t>(iVtx)) > m_dThresholdAngleDeg;
    });
}

// Weights each end by the other's distance from the threshold. With values 20 and 60 and threshold
// 30, da is -10 and db is 30, so UVs (0, 0) and (1, 0) give u = 10 / 40 = 0.25. The point lies
// between the ends only if the threshold lies between their values.
void KtpTiltAngleAreaCreator::GetPassingUv(int iVtx0, int iVtx1, double adPassingUv[2])
{
    KXU_GUARD("KtpTiltAngleAreaCreator::GetPassingUv", [&] {
        AX_CHECK(adPassingUv != 0);
        double adUv0[2] = {0, 0}, adUv1[2] = {0, 0};
        if (ax_GetMeshPoint(m_pzMesh, iVtx0, nullptr, nullptr, adUv0) != 0 ||
            ax_GetMeshPoint(m_pzMesh, iVtx1, nullptr, nullptr, adUv1) != 0)
            AX_RAISE("ax_GetMeshPoint");
        const double dTol = st_TolByIndex(1);
        const double da = m_vdValue.at(static_cast<size_t>(iVtx0)) - m_dThresholdAngleDeg;
        const double db = m_vdValue.at(static_cast<size_t>(iVtx1)) - m_dThresholdAngleDeg;
        // Written as a negated comparison so that a NaN difference is refused too.
        if (!(std::fabs(db - da) > dTol))
            AX_RAISE("Divided by zero");
        for (int k = 0; k < 2; ++k)
            adPassingUv[k] = (db * adUv0[k] - da * adUv1[k]) / (db - da);
    });
}

// The name passed in goes to the guard, so errors appear under the public method that was called.
void KtpTiltAngleAreaCreator::GetExtremeInfo(const char* acName, bool bMax, int* piVtx, double* pdValue,
                                             double adUv[2], double adPos[3]) const
{
    KXU_GUARD(acName, [&] {
        const int nPnt = st_NumPnt(m_pzMesh);
        int iBest = 0;
        double dBest = bMax ? -90.0 : 90.0;
        // The outputs start as point 0's, so that they always describe the
        // reported index, also when no value passes the start value.
        auto Read = [&](int i) {
            if ((adUv != nullptr || adPos != nullptr) && ax_GetMeshPoint(m_pzMesh, i, adPos, nullptr, adUv) != 0)
                AX_RAISE("ax_GetMeshPoint");
        };
        if (nPnt > 0)
            Read(0);
        // The mesh and the vector can differ in size after a refinement, so only indices valid in
        // both are visited.
        const int nValue = std::min(nPnt, static_cast<int>(m_vdValue.size()));
        for (int i = 0; i < nValue; ++i) {
            const double d = m_vdValue[static_cast<size_t>(i)];
            // Strict comparison keeps the earlier point on a tie.
            if (bMax ? d > dBest : d < dBest) {
                iBest = i;
                dBest = d;
                Read(i);
            }
        }
        if (piVtx != nullptr)
            *piVtx = iBest;
        if (pdValue != nullptr)
            *pdValue = dBest;
    });
}

void KtpTiltAngleAreaCreator::GetMinValueInfo(int* piVtx, double* pdValue, double adUv[2], double adPos[3]) const
{
    GetExtremeInfo("KtpTiltAngleAreaCreator::GetMinValueInfo", false, piVtx, pdValue, adUv, adPos);
}

void KtpTiltAngleAreaCreator::GetMaxValueInfo(int* piVtx, double* pdValue, double adUv[2], double adPos[3]) const
{
    GetExtremeInfo("KtpTiltAngleAreaCreator::GetMaxValueInfo", true, piVtx, pdValue, adUv, adPos);
}

} // namespace vuq
