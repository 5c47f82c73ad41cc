// The scale factors of u and v for the triangulation, from the grid
// counts, the control polygon sizes and the ranges of the domain.
#include "tessellator/meshing/qvface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace QvTess;

TEST(QvFaceUvScale, FactorsFromGridCountsSizesAndRanges)
{
    const double dPi = 3.14159265358979323846;
    struct Case {
        const char* acName;
        int32_t iType, nu, nv;
        double su, sv, ru, rv;
        double dScaleU, dScaleV;
    } aCases[] = {
        {"two by forty", NF_TYPE_GENERAL, 2, 40, 1, 1, 2, 4, 1, 50},  // (1 / 2) : (100 / 4)
        {"two by two takes the sizes", NF_TYPE_GENERAL, 2, 2, 3, 1, 1, 1, 3, 1},
        {"forty by two", NF_TYPE_GENERAL, 40, 2, 1, 1, 1, 1, 100, 1},
        {"sphere ignores the sizes", NF_TYPE_SPHERE, 10, 5, 100, 1, 2 * dPi, dPi, 1, 1},
        {"torus ignores the sizes", NF_TYPE_TORUS, 10, 5, 1, 100, 1, 1, 2, 1},
        {"size ratio beyond the count ratio", NF_TYPE_GENERAL, 10, 5, 8, 1, 1, 1, 4, 1},
        {"size ratio below both", NF_TYPE_GENERAL, 10, 5, 1.5, 1, 1, 1, 3, 1},
        {"size ratio capped at 3", NF_TYPE_GENERAL, 40, 5, 5, 1, 1, 1, 24, 1},
        {"the same along v", NF_TYPE_GENERAL, 5, 10, 1, 8, 1, 1, 1, 4},
        {"counts and sizes disagree", NF_TYPE_GENERAL, 10, 5, 1, 2, 1, 1, 2, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        CQvFace zFace;
        zFace.m_nSurfaceType = c.iType;
        zFace.m_nGridU = c.nu;
        zFace.m_nGridV = c.nv;
        zFace.m_dSizeU = c.su;
        zFace.m_dSizeV = c.sv;
        zFace.m_dRangeU = c.ru;
        zFace.m_dRangeV = c.rv;
        zFace.SetUVScale();
        EXPECT_NEAR(c.dScaleU, zFace.m_dUvScaleU, 1e-12);
        EXPECT_NEAR(c.dScaleV, zFace.m_dUvScaleV, 1e-12);
        EXPECT_EQ(1.0, std::min(zFace.m_dUvScaleU, zFace.m_dUvScaleV));
        // Counts were only borrowed for the test.
        zFace.m_nGridU = zFace.m_nGridV = 0;
    }
}

}  // namespace
