/*
 * Keeps local axes as an array property on the attribute: the size key holds the count, and each
 * element has four child keys for the origin and the three directions. The readers trust that
 * count for the range of valid indices. The setter writes a new element just behind the last one
 * and then raises the count.
 */
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"

#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// These names are the storage format: attributes that already carry axes are found only under the
// same strings.
const char* const ST_KEY_AXIS = "$GeneralHoleAxis";
// The order must match the apd arrays below and the k == 0 test that picks the origin's type.
const char* const ST_KEY_PART[4] = {"$Origin", "$VecX", "$VecY", "$VecZ"};
const unsigned ST_PROPTYPE_POINT = 0x10004u;
const unsigned ST_PROPTYPE_VECTOR = 0x20004u;

// The stored number of axes, 0 when absent.
int st_Count(const mox::KxmAttribute* pz, bool* pbPresent)
{
    // The flag tells an absent count from a stored 0, which the return value alone cannot do.
    int32_t n = 0;
    *pbPresent = pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_AXIS).GetArraySizeKey(), &n);
    return *pbPresent ? n : 0;
}

} // namespace

int sp_GetHoleLocalAxisNumber(AX_ELEMENT* pzHole, int* pnAxis)
{
    return KXU_GUARD_RC("sp_GetHoleLocalAxisNumber", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pnAxis != nullptr);
        bool bPresent = false;
        const int n = st_Count(sphole::Qox3(pzHole), &bPresent);
        // An absent count leaves *pnAxis as it was, so the caller should set it beforehand.
        if (bPresent)
            *pnAxis = n;
        return 0;
    });
}

int sp_GetHoleLocalAxisProperty(AX_ELEMENT* pzHole, int iIndex, double adOrigin[3], double adVecX[3],
                                double adVecY[3], double adVecZ[3])
{
    return KXU_GUARD_RC("sp_GetHoleLocalAxisProperty", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adOrigin != nullptr && adVecX != nullptr && adVecY != nullptr && adVecZ != nullptr);
        const mox::KxmAttribute* const pz = sphole::Qox3(pzHole);
        bool bPresent = false;
        // With two axes stored, 0 and 1 are valid while -1 and 2 return -1. The negative test also
        // keeps the cast below from making a huge index.
        if (iIndex < 0 || iIndex >= st_Count(pz, &bPresent))
            return -1;
        const mox::KxmPropertyKey zAxis =
            mox::KxmPropertyKey(ST_KEY_AXIS).GetArrayElementKey(static_cast<uint64_t>(iIndex));
        // All four parts are read before any is copied, so a missing one leaves the outputs
        // untouched.
        double aad[4][3] = {};
        for (int k = 0; k < 4; ++k)
            AX_CHECK(pz->GetFloatingPoint3Property(zAxis.GetChildKey(ST_KEY_PART[k]), aad[k]));
        double* const apd[4] = {adOrigin, adVecX, adVecY, adVecZ};
        for (int k = 0; k < 4; ++k)
            std::copy(aad[k], aad[k] + 3, apd[k]);
        return 0;
    });
}

int sp_SetHoleLocalAxisProperty(AX_ELEMENT* pzHole, const double adOrigin[3], const double adVecX[3],
                                const double adVecY[3], const double adVecZ[3])
{
    return KXU_GUARD_RC("sp_SetHoleLocalAxisProperty", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adOrigin != nullptr && adVecX != nullptr && adVecY != nullptr && adVecZ != nullptr);
        mox::KxmAttribute* const pz = sphole::Qox3(pzHole);
        bool bPresent = false;
        const int n = st_Count(pz, &bPresent);
        // A negative stored count would turn into a huge index in the cast below.
        AX_CHECK(n >= 0);
        const mox::KxmPropertyKey zArray(ST_KEY_AXIS);
        // The count doubles as the next free index: with two axes stored, element 2 is written and
        // the count becomes 3.
        const mox::KxmPropertyKey zAxis = zArray.GetArrayElementKey(static_cast<uint64_t>(n));
        const double* const apd[4] = {adOrigin, adVecX, adVecY, adVecZ};
        // The directions are stored as given, neither normalised nor tested for being
        // perpendicular.
        for (int k = 0; k < 4; ++k)
            pz->SetFloatingPoint3Property(zAxis.GetChildKey(ST_KEY_PART[k]), apd[k],
                                          mox::KxmEnumPropertyType(k == 0 ? ST_PROPTYPE_POINT : ST_PROPTYPE_VECTOR));
        // Written last: if a write above throws, the old count still hides the incomplete element
        // and the next append reuses its index.
        pz->SetIntegerProperty(zArray.GetArraySizeKey(), n + 1);
        return 0;
    });
}
