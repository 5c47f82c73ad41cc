/*
 * Decides whether a normal is too weak or too diagonal to be assigned to a single axis, comparing
 * its components with the largest one.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_IsAmbiguousNormal.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

bool st_IsAmbiguousNormal(const double adNormal[3])
{
    return KXU_GUARD_RC("st_IsAmbiguousNormal", false, [&] {
        // tan(42.5 degrees): beyond it a second axis is nearly as strong.
        static const double dRatio = 0.9163311740174234;
        AX_CHECK(adNormal != nullptr);
        double dTol = 0.0;
        if (ax_GetTolByIndex(1, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const int eAxis = st_GetPrimaryDirectionOfVector(adNormal);
        const double dMax = std::fabs(adNormal[eAxis]);
        // This must precede the ratio test: a zero vector would pass that as unambiguous, since 0
        // > 0 is false.
        if (dMax < dTol)
            return true;
        // With a largest component of 1, a second one of 0.95 is ambiguous and one of 0.9 is not.
        for (int i = 0; i < 3; ++i)
            if (i != eAxis && std::fabs(adNormal[i]) > dRatio * dMax)
                return true;
        return false;
    });
}
