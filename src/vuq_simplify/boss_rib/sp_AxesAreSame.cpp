/*
 * Builds one axis record from each point, direction and face list, then lets the first record
 * compare itself with the second. Argument checks run inside the guard, so a failed one ends in
 * return code 99.
 */
#include "vuq_simplify/boss_rib/sp_AxesAreSame.h"

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

using namespace vuq_private_sp_CheckBoss_cpp;

namespace {

st_AxisData st_AxisOfFaces(const double adTol[3], const double adPoint[3], const double adDir[3], int nFace,
                           AX_ELEMENT* const* apzFace)
{
    KXU_CHECK(adPoint != nullptr && adDir != nullptr);
    double adUnit[3] = {0, 0, 0};
    // A direction no longer than adTol[1] counts as zero and is refused; the axis itself is built
    // from the direction as given.
    KXU_CHECK(hxVecNrm(adTol[1], adDir, adUnit) > adTol[1]);
    // A null face array is accepted only with a count of zero or less.
    KXU_CHECK(nFace <= 0 || apzFace != nullptr);
    st_AxisData z(adTol[1], adPoint, adDir);
    for (int i = 0; i < nFace; ++i)
        z.UpdateFaceRange(apzFace[i]);
    return z;
}

} // namespace

int sp_AxesAreSame(const double adTol[3], double dDistTol, double dAngleTol, const double adPoint1[3],
                   const double adDir1[3], int nFace1, AX_ELEMENT* const* apzFace1, const double adPoint2[3],
                   const double adDir2[3], int nFace2, AX_ELEMENT* const* apzFace2, int* pbSame)
{
    return KXU_GUARD_RC("sp_AxesAreSame", 99, [&]() -> int {
        // The flag is checked and cleared first, so that a later failure leaves it at 0.
        KXU_CHECK(pbSame != 0);
        *pbSame = 0;
        KXU_CHECK(adTol != nullptr);
        const st_AxisData z1 = st_AxisOfFaces(adTol, adPoint1, adDir1, nFace1, apzFace1);
        const st_AxisData z2 = st_AxisOfFaces(adTol, adPoint2, adDir2, nFace2, apzFace2);
        *pbSame = z1.IsSameAxis(dDistTol, adTol[1], dAngleTol, z2) ? 1 : 0;
        return 0;
    });
}
