// Spiral test of curves: the control polygon's turn, even curvature, and
// arcs followed from sample to sample.
#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using apxt::kTol;

// Quarter circles of radii 1 .. nArc joined with a common tangent, each a
// cubic Bezier piece (handles 0.5523 r), turning left; every piece rises
// by dRise times its radius.
NW_CURVE *MakeArcSpiral(int nArc, double dRise, double t0, double t1) {
  const double h = 0.5522847498307936;
  double P[3] = {0, 0, 0}, d[2] = {1, 0};
  std::vector<double> vXyz{0, 0, 0}, vKnot{0, 0, 0, 0};
  for (int j = 1; j <= nArc; ++j) {
    const double r = j, C[2] = {P[0] - r * d[1], P[1] + r * d[0]};
    const double e[2] = {-d[1], d[0]};
    const double Q[3] = {C[0] - (P[1] - C[1]), C[1] + (P[0] - C[0]),
                         P[2] + dRise * r};
    vXyz.insert(vXyz.end(), {P[0] + h * r * d[0], P[1] + h * r * d[1],
                             P[2] + dRise * r / 3.0});
    vXyz.insert(vXyz.end(), {Q[0] - h * r * e[0], Q[1] - h * r * e[1],
                             Q[2] - dRise * r / 3.0});
    vXyz.insert(vXyz.end(), {Q[0], Q[1], Q[2]});
    for (int k = 0; k < 3; ++k)
      P[k] = Q[k];
    d[0] = e[0];
    d[1] = e[1];
    const double u = static_cast<double>(j) / nArc;
    vKnot.insert(vKnot.end(), {u, u, u});
  }
  vKnot.push_back(1.0);
  return apxt::MakeCurve(4, vXyz, vKnot, t0, t1);
}

TEST(GmCheckNbcSpiral2Test, ShapesOnSeveralRanges) {
  const double s = std::sqrt(0.5);
  // A full circle of radius 2 (nine rational control points).
  const std::vector<double> vCircle{2,  0,  0, 2,  2,  0, 0,  2,  0,
                                    -2, 2,  0, -2, 0,  0, -2, -2, 0,
                                    0,  -2, 0, 2,  -2, 0, 2,  0,  0};
  const std::vector<double> vCircleW{1, s, 1, s, 1, s, 1, s, 1};
  const std::vector<double> vCircleK{0,  0,   0,   .25, .25, .5,
                                     .5, .75, .75, 1,   1,   1};
  struct Case {
    std::string sName;
    int iKind;
    int nPlain, nCircular;
  };
  // Kinds: 0 full circle; 1 quarter circle; 2 planar spiral of quarter
  // circles, radii 1 to 6; 3 the same spiral rising by 0.3 r per arc; 4 a
  // polygon that turns back after a straight first span; 5 the spiral
  // rising by 2 r per arc.
  const std::vector<Case> vCase{
      {"circle: even curvature", 0, 1, 1},
      {"quarter circle: the polygon never turns back", 1, 0, 0},
      {"planar spiral: uneven curvature, arcs followed", 2, 0, 1},
      {"gently rising spiral (a coil)", 3, 0, 1},
      {"straight first span", 4, 0, 0},
      {"steep spiral: every edge runs with the first", 5, 0, 0},
  };
  for (const auto &range : {std::pair<double, double>{0.0, 1.0}, {-3.0, 4.5}}) {
    for (const Case &c : vCase) {
      SCOPED_TRACE(c.sName + " on [" + std::to_string(range.first) + ", " +
                   std::to_string(range.second) + "]");
      grh::CurveHolder z;
      switch (c.iKind) {
      case 0:
        z.p = apxt::MakeCurve(3, vCircle, vCircleK, range.first, range.second,
                              vCircleW);
        break;
      case 1:
        z.p =
            apxt::MakeCurve(3, {2, 0, 0, 2, 2, 0, 0, 2, 0}, {0, 0, 0, 1, 1, 1},
                            range.first, range.second, {1, s, 1});
        break;
      case 2:
        z.p = MakeArcSpiral(6, 0.0, range.first, range.second);
        break;
      case 3:
        z.p = MakeArcSpiral(6, 0.3, range.first, range.second);
        break;
      case 5:
        z.p = MakeArcSpiral(6, 2.0, range.first, range.second);
        break;
      default:
        z.p = apxt::MakeCurve(4, {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0,
                                  3, 1, 0, 0, 1, 0, 0, 2, 0, 3, 2, 0},
                              {0, 0, 0, 0, .2, .4, .6, .8, 1, 1, 1, 1},
                              range.first, range.second);
        break;
      }
      ASSERT_NE(nullptr, z.p);
      int nSpiral = -1;
      ASSERT_EQ(0, gm_CheckNbcSpiral2(kTol, z.p, 0, &nSpiral));
      EXPECT_EQ(c.nPlain, nSpiral);
      nSpiral = -1;
      ASSERT_EQ(0, gm_CheckNbcSpiral2(kTol, z.p, 1, &nSpiral));
      EXPECT_EQ(c.nCircular, nSpiral);
      nSpiral = -1;
      ASSERT_EQ(0, gm_CheckNbcSpiral(kTol, z.p, &nSpiral));
      EXPECT_EQ(c.nCircular, nSpiral);
    }
  }
}

TEST(GmCheckNbcSpiral2Test, MissingArgumentsAreRefused) {
  grh::CurveHolder z;
  z.p = MakeArcSpiral(6, 0.0, 0.0, 1.0);
  int nSpiral = -1;
  EXPECT_EQ(1, gm_CheckNbcSpiral2(kTol, z.p, 1, nullptr));
  EXPECT_EQ(1, gm_CheckNbcSpiral2(kTol, nullptr, 1, &nSpiral));
  EXPECT_EQ(1, gm_CheckNbcSpiral2(nullptr, z.p, 1, &nSpiral));
}

} // namespace
