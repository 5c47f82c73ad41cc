#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingInAllAxis.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include <algorithm>

namespace {

void st_ExtendedBox(const vuq::ST_PLANE_VALIDATION_DATA& z, double adBox[6])
{
    for (int k = 0; k < 3; ++k) {
        adBox[k] = std::min(z.m_aadBndBox[0][k], z.m_aadOrgBndBox[0][k]);
        adBox[3 + k] = std::max(z.m_aadBndBox[1][k], z.m_aadOrgBndBox[1][k]);
    }
}

} // namespace

bool st_IsIntersectingInAllAxis(const double adTol[3], const vuq::ST_PLANE_VALIDATION_DATA* pzA,
                                const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    return KXU_GUARD_RC("st_IsIntersectingInAllAxis", false, [&] {
        AX_CHECK(adTol != nullptr && pzA != nullptr && pzB != nullptr);
        AX_CHECK(pzA->m_eAxis >= 0 && pzA->m_eAxis <= 2);
        double adBoxA[6], adBoxB[6];
        st_ExtendedBox(*pzA, adBoxA);
        st_ExtendedBox(*pzB, adBoxB);
        for (int k = 0; k < 3; ++k) {
            if (k == pzA->m_eAxis)
                continue;
            double ad2DA[4], ad2DB[4];
            if (Get2DBoxFrom3DAndAxis(adBoxA, k, ad2DA) != 0 || Get2DBoxFrom3DAndAxis(adBoxB, k, ad2DB) != 0)
                AX_RAISE("Get2DBoxFrom3DAndAxis");
            if (IsOverlappingBoxN(adTol[1], 2, ad2DA, ad2DB) != 1)
                return false;
        }
        return true;
    });
}
