// Short knot spans: the check, their collapse, and the continuity restored
// afterwards, on ranges starting at 0 and elsewhere.
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using apxt::kTol;

const std::vector<double> c_vCubic{0, 0, 0, 1, 1, 0, 2, -1,
                                   0, 3, 0, 0, 4, 1, 0};
const std::vector<double> c_vCubic6{0, 0, 0, 1, 1, 0, 2, -1, 0,
                                    3, 0, 0, 4, 1, 0, 5, 0,  0};

// The curve with t inserted (a short span where t lies close to a knot).
NW_CURVE *Inserted(const NW_CURVE *pz, double t) {
  const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
  NW_CURVE *pzOut = nullptr;
  EXPECT_EQ(0, nwInsNts(&zTol, t, 1, pz, &pzOut));
  return pzOut;
}

double MaxDist(const NW_CURVE *pzA, const NW_CURVE *pzB, double t0, double t1) {
  double d = 0.0, adP[3];
  for (int i = 0; i <= 400; ++i) {
    apxt::Eval(pzA, t0 + (t1 - t0) * i / 400, adP);
    d = std::max(d, apxt::DistToCurve(pzB, t0, t1, adP, 2000));
  }
  return d;
}

TEST(GrMcRmvSegTest, InteriorShortSpanIsCollapsedAndSmoothedAgain) {
  for (const auto &range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}}) {
    const double t0 = range.first, t1 = range.second, w = t1 - t0;
    SCOPED_TRACE("range starts at " + std::to_string(t0));
    grh::CurveHolder zIn;
    grh::CurveHolder zBase;
    zBase.p =
        apxt::MakeCurve(4, c_vCubic, {0, 0, 0, 0, .4, 1, 1, 1, 1}, t0, t1);
    zIn.p = Inserted(zBase.p, t0 + 0.4001 * w);
    int nCount = -1, *piSpan = nullptr;
    double *pdLen = nullptr;
    ASSERT_EQ(0, mcCheckShortSegment2(kTol, zIn.p, &nCount, &piSpan, &pdLen));
    ASSERT_EQ(1, nCount);
    EXPECT_EQ(4, piSpan[0]);
    EXPECT_GT(pdLen[0], 0.0);
    EXPECT_LT(pdLen[0], kTol[2]);
    ts_free(reinterpret_cast<void **>(&piSpan));
    ts_free(reinterpret_cast<void **>(&pdLen));

    for (int iKeep : {0, 1}) {
      grh::CurveHolder zOut;
      ASSERT_EQ(0, mcRmvSeg2(kTol, zIn.p, iKeep, &zOut.p));
      double adA[3], adB[3];
      apxt::Eval(zIn.p, t0, adA);
      apxt::Eval(zOut.p, t0, adB);
      EXPECT_LT(apxt::Dist(adA, adB), 1e-12);
      apxt::Eval(zIn.p, t1, adA);
      apxt::Eval(zOut.p, t1, adB);
      EXPECT_LT(apxt::Dist(adA, adB), 1e-12);
      EXPECT_LT(MaxDist(zIn.p, zOut.p, t0, t1), kTol[2]);
      EXPECT_LT(MaxDist(zOut.p, zIn.p, t0, t1), kTol[2]);
      ASSERT_EQ(0, mcCheckShortSegment(kTol, zOut.p, &nCount, nullptr));
      EXPECT_EQ(0, nCount);
      // Without restoring, the collapsed place keeps the raised knot (C0);
      // restored, it is a single knot again.
      const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
      int32_t nMult = 0;
      ASSERT_EQ(0, nwSchMnt(&zTol, t0 + 0.4001 * w, zOut.p, &nMult));
      EXPECT_EQ(iKeep == 1 ? 1 : 3, nMult);
      ASSERT_EQ(0, nwSchMnt(&zTol, t0 + 0.4 * w, zOut.p, &nMult));
      EXPECT_EQ(0, nMult);
    }
  }
}

TEST(GrMcRmvSegTest, EndCasesAndRefusals) {
  const double t0 = -1.0, t1 = 3.0, w = t1 - t0;
  // No short span: -1, nothing handed out.
  grh::CurveHolder zPlain, zFirst, zOnly, zRepeated;
  zPlain.p = apxt::MakeCurve(4, c_vCubic, {0, 0, 0, 0, .5, 1, 1, 1, 1}, t0, t1);
  NW_CURVE *pzOut = nullptr;
  EXPECT_EQ(-1, mcRmvSeg(kTol, zPlain.p, &pzOut));
  EXPECT_EQ(nullptr, pzOut);
  // Repeated knots are zero-length spans: neither counted nor removed.
  zRepeated.p =
      apxt::MakeCurve(4, c_vCubic6, {0, 0, 0, 0, .5, .5, 1, 1, 1, 1}, t0, t1);
  int nCount = -1;
  ASSERT_EQ(0, mcCheckShortSegment(kTol, zRepeated.p, &nCount, nullptr));
  EXPECT_EQ(0, nCount);
  EXPECT_EQ(-1, mcRmvSeg(kTol, zRepeated.p, nullptr));
  // A short first span: the start point and start parameter stay.
  zFirst.p = Inserted(zPlain.p, t0 + 0.0001 * w);
  grh::CurveHolder zOut;
  ASSERT_EQ(0, mcRmvSeg(kTol, zFirst.p, &zOut.p));
  double dStart = 0, dEnd = 0, adA[3], adB[3];
  ASSERT_EQ(0, ac_GetNbcParamRange(zOut.p, &dStart, &dEnd));
  EXPECT_EQ(t0, dStart);
  EXPECT_EQ(t1, dEnd);
  apxt::Eval(zFirst.p, t0, adA);
  apxt::Eval(zOut.p, t0, adB);
  EXPECT_LT(apxt::Dist(adA, adB), 1e-12);
  EXPECT_LT(MaxDist(zFirst.p, zOut.p, t0, t1), kTol[2]);
  // The only span is short: refused, nothing handed out.
  zOnly.p = apxt::MakeCurve(4, {0, 0, 0, 1e-4, 0, 0, 2e-4, 0, 0, 3e-4, 0, 0},
                            {0, 0, 0, 0, 1, 1, 1, 1}, t0, t1);
  pzOut = nullptr;
  EXPECT_EQ(25, mcRmvSeg2(kTol, zOnly.p, 1, &pzOut));
  EXPECT_EQ(nullptr, pzOut);
  EXPECT_EQ(1, mcCheckShortSegment2(kTol, zOnly.p, nullptr, nullptr, nullptr));
}

} // namespace
