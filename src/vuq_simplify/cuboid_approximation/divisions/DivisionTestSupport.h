// Test support of the divisions of the cuboid approximation: a box tilted
// about y built with the kernel's creators, its S-brep, and the S-face
// items the divisions read.
//
//   TiltedBox(t)  the box [0, 4] x [0, 2] x [0, 2] turned by t about the y
//                 axis: its top side (normal (-sin t, 0, cos t)) faces z and
//                 rises by tan t along x; volume 16.
#ifndef DIVISION_TEST_SUPPORT_H
#define DIVISION_TEST_SUPPORT_H

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace divisiontest {

inline void AddTiltedBox(axtest::BrepBodyBuilder& b, double t)
{
    const double c = std::cos(t), s = std::sin(t);
    cuboidtest::AddCuboid(b, {0, 0, 0}, {4 * c, 0, 4 * s}, {0, 2, 0}, {-2 * s, 0, 2 * c});
}

inline std::vector<double> BoxOf(AX_ELEMENT* pzFace)
{
    std::vector<double> v(6, 0.0);
    EXPECT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, v.data()));
    return v;
}

// The S-face whose box lies highest (its lowest z the largest).
inline AX_ELEMENT* TopSFace(_AX_BODY* pzBody)
{
    AX_ELEMENT* pzBest = nullptr;
    double dBest = -1e300;
    for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(pzBody)) {
        double ad[6];
        if (st_CalcSFaceBoundingBox(pzSFace, ad) == 0 && ad[2] > dBest) {
            dBest = ad[2];
            pzBest = pzSFace;
        }
    }
    return pzBest;
}

// An S-face item of the axis with the S-face's box.
inline std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SFACE> ItemOf(AX_ELEMENT* pzSFace, int eAxis)
{
    auto p = std::make_unique<vuq::ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
    p->m_eAxis = eAxis;
    double ad[6];
    EXPECT_EQ(0, st_CalcSFaceBoundingBox(pzSFace, ad));
    for (int k = 0; k < 3; ++k) {
        p->m_aadBndBox[0][k] = ad[k];
        p->m_aadBndBox[1][k] = ad[k + 3];
    }
    return p;
}

} // namespace divisiontest

#endif
