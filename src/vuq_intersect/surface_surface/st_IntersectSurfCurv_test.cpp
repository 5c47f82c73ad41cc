// Patch curves against the reference surface: boundary and iso-curves of a
// cylinder and a bicubic patch crossing a plane give points that lie on
// both surfaces (checked by projection onto each), curves missing the plane
// or lying in it give no crossing and the right on-surface flag, and points
// closer along the curve than twice dTol count once.
#include "vuq_intersect/surface_surface/st_IntersectSurfCurv.h"

#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using ssi2test::Point3;
using ssi2test::SurfacePtr;
using vuq::KitSsi2IntPntList;

class IntersectSurfCurvTest : public ssi2test::Ssi2Fixture {
protected:
    void Box(NF_SURFACE* pz, double adBox[6]) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        ASSERT_EQ(0, nfBoxNbf2(&zTol, pz, adBox, adBox + 3));
    }
    Point3 CurveAt(NW_CURVE* pz, double t) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        Point3 p{};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    // Each point: on the curve at its t, on the reference surface at its
    // (u, v), and within dTol of both surfaces by projection.
    void ExpectOnBoth(const KitSsi2IntPntList& vz, NW_CURVE* pzCurve, NF_SURFACE* pzRef, NF_SURFACE* pzDiv)
    {
        for (const IT_INT_PNT& z : vz) {
            const Point3 p = CurveAt(pzCurve, z.t);
            const Point3 q = ssi2test::At(pzRef, z.u, z.v);
            EXPECT_NEAR(0.0, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), m_dTol) << z.t;
            EXPECT_LT(ssi2test::DistTo(pzRef, p), m_dTol) << z.t;
            if (pzDiv != nullptr) {
                EXPECT_LT(ssi2test::DistTo(pzDiv, p), m_dTol) << z.t;
            }
        }
    }
    static CurvePtr Polyline(const std::vector<Point3>& vPoint)
    {
        std::vector<double> vCpnt, vKnot = {0.0};
        for (size_t i = 0; i < vPoint.size(); ++i) {
            vCpnt.insert(vCpnt.end(), {vPoint[i][0], vPoint[i][1], vPoint[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(vPoint.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return CurvePtr(pz);
    }
};

TEST_F(IntersectSurfCurvTest, PatchCurvesCrossingThePlaneGivePointsOnBoth)
{
    const vuq::KitSsi2Option z = Option();
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.3), pzCyl = ssi2test::CylinderZ(1.0), pzBump = ssi2test::Bump();
    // The tree's own copy of the plane, with its segment boxes, as the
    // patch tree hands them over.
    vuq::KitSsi2RefSurface zRef(z, pzPlane.get(), nullptr, false, true);
    NF_SURFACE* pzRef = zRef.m_pzRoot->m_pzNbf;
    double adBox[6];
    Box(pzRef, adBox);

    struct Case {
        const char* acName;
        NF_SURFACE* pzDiv;
        CurvePtr pzCurve;
        size_t nPoint;
        double dZ;
    };
    std::vector<Case> vzCase;
    for (int iBoundary : {2, 3}) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, vuq::ExtractBoundaryCurve(pzCyl.get(), iBoundary, &pz));
        vzCase.push_back({"cylinder seam", pzCyl.get(), CurvePtr(pz), 1, 0.3});
    }
    // The bump's middle iso-curve dips from z = 0.3 at its ends to -0.1:
    // against z = 0 it crosses twice.
    const SurfacePtr pzPlane0 = ssi2test::PlaneZ(0.0);
    {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nfUisoCv(pzBump.get(), 0.5, &pz));
        vzCase.push_back({"bump iso-curve", pzBump.get(), CurvePtr(pz), 2, 0.0});
    }
    for (const Case& c : vzCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzR = c.dZ == 0.0 ? pzPlane0.get() : pzRef;
        double adR[6];
        Box(pzR, adR);
        IT_SURF_ALL_SEG_MMBOX* pzSeg = c.dZ == 0.0 ? nullptr : zRef.m_pzSurfAllSegMMBox;
        for (int iMode : {0, 1, 2}) {
            SCOPED_TRACE(iMode);
            KitSsi2IntPntList vzPoint, vzTouch;
            bool bOn = true;
            vuq::st_IntersectSurfCurv(z, pzR, nullptr, adR, c.pzCurve.get(), iMode, &vzPoint, &vzTouch, &bOn, pzSeg);
            EXPECT_EQ(c.nPoint, vzPoint.size());
            EXPECT_TRUE(vzTouch.empty());
            EXPECT_FALSE(bOn);
            ExpectOnBoth(vzPoint, c.pzCurve.get(), pzR, c.pzDiv);
            for (const IT_INT_PNT& zp : vzPoint)
                EXPECT_NEAR(c.dZ, zp.pnt[2], m_dTol);
            for (size_t i = 1; i < vzPoint.size(); ++i)
                EXPECT_LT(vzPoint[i - 1].t, vzPoint[i].t);
        }
        // Without the optional outputs the crossings are the same.
        KitSsi2IntPntList vzPoint;
        vuq::st_IntersectSurfCurv(z, pzR, nullptr, adR, c.pzCurve.get(), 0, &vzPoint, nullptr, nullptr, nullptr);
        EXPECT_EQ(c.nPoint, vzPoint.size());
    }
}

TEST_F(IntersectSurfCurvTest, CurvesMissingOrInThePlane)
{
    const vuq::KitSsi2Option z = Option();
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.3), pzCyl = ssi2test::CylinderZ(1.0);
    double adBox[6];
    Box(pzPlane.get(), adBox);

    // The cylinder's top circle misses the plane.
    NW_CURVE* pzTop = nullptr;
    ASSERT_EQ(0, vuq::ExtractBoundaryCurve(pzCyl.get(), 1, &pzTop));
    const CurvePtr pzCircle(pzTop);
    for (int iMode : {0, 1, 2}) {
        KitSsi2IntPntList vzPoint = {IT_INT_PNT{}}, vzTouch = {IT_INT_PNT{}};
        bool bOn = true;
        vuq::st_IntersectSurfCurv(z, pzPlane.get(), nullptr, adBox, pzCircle.get(), iMode, &vzPoint, &vzTouch, &bOn,
                                  nullptr);
        EXPECT_TRUE(vzPoint.empty());
        EXPECT_TRUE(vzTouch.empty());
        EXPECT_FALSE(bOn);
    }

    // A line in the plane lies on it: no crossing, the flag set.
    const CurvePtr pzIn = Polyline({{-1, 0.2, 0.3}, {1, 0.5, 0.3}});
    for (int iMode : {0, 1, 2}) {
        SCOPED_TRACE(iMode);
        KitSsi2IntPntList vzPoint, vzTouch;
        bool bOn = false;
        vuq::st_IntersectSurfCurv(z, pzPlane.get(), nullptr, adBox, pzIn.get(), iMode, &vzPoint, &vzTouch, &bOn,
                                  nullptr);
        EXPECT_TRUE(bOn);
        ExpectOnBoth(vzPoint, pzIn.get(), pzPlane.get(), nullptr);
        ExpectOnBoth(vzTouch, pzIn.get(), pzPlane.get(), nullptr);
        // Mode 0 reports the ends as crossings, once each; in mode 2 the
        // stretch runs to the curve's ends, so its points are touches.
        if (iMode == 0) {
            ASSERT_EQ(2u, vzPoint.size());
            EXPECT_LT(vzPoint[0].t, vzPoint[1].t);
        }
        if (iMode == 2) {
            EXPECT_TRUE(vzPoint.empty());
            EXPECT_FALSE(vzTouch.empty());
        }
    }

    // In the plane up to (0, 0, 0.3), then away from it: not on it as a
    // whole, and whatever the raw intersection reports lies on both.
    const CurvePtr pzLeave = Polyline({{-1, 0, 0.3}, {0, 0, 0.3}, {1, 0, 1.3}});
    for (int iMode : {0, 1, 2}) {
        SCOPED_TRACE(iMode);
        KitSsi2IntPntList vzPoint, vzTouch;
        bool bOn = true;
        vuq::st_IntersectSurfCurv(z, pzPlane.get(), nullptr, adBox, pzLeave.get(), iMode, &vzPoint, &vzTouch, &bOn,
                                  nullptr);
        EXPECT_FALSE(bOn);
        ExpectOnBoth(vzPoint, pzLeave.get(), pzPlane.get(), nullptr);
        ExpectOnBoth(vzTouch, pzLeave.get(), pzPlane.get(), nullptr);
    }

    EXPECT_TRUE(vuq::st_IsCurveOnSurf(z, pzIn.get(), pzPlane.get(), nullptr, adBox));
    EXPECT_FALSE(vuq::st_IsCurveOnSurf(z, pzCircle.get(), pzPlane.get(), nullptr, adBox));
    // Beyond the plane's box.
    const CurvePtr pzOut = Polyline({{1, 0, 0.3}, {3, 0, 0.3}});
    EXPECT_FALSE(vuq::st_IsCurveOnSurf(z, pzOut.get(), pzPlane.get(), nullptr, adBox));

    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::st_IntersectSurfCurv(z, pzPlane.get(), nullptr, adBox, pzIn.get(), 0, nullptr, nullptr, nullptr,
                                           nullptr),
                 KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pvzIntPnt != NULL"));
}

TEST_F(IntersectSurfCurvTest, PointsWithinTwiceTheToleranceCountOnce)
{
    const vuq::KitSsi2Option z = Option();
    // Ten units over [0, 1]: dt 1e-4 is 1e-3 along the curve.
    const CurvePtr pzLine = Polyline({{0, 0, 0}, {10, 0, 0}});
    auto Point = [](double t) { return IT_INT_PNT{{10 * t, 0, 0}, 0, 0, t}; };
    struct Case {
        std::vector<double> vT;
        std::vector<double> vKept;
    };
    const std::vector<Case> vzCase = {
        {{0.5}, {0.5}},
        {{0.1, 0.5}, {0.1, 0.5}},
        // The third is compared with the first, not with the dropped second.
        {{0.1, 0.10015, 0.1003}, {0.1, 0.1003}},
        {{0.1, 0.10015, 0.10019, 0.6}, {0.1, 0.6}},
    };
    for (const Case& c : vzCase) {
        KitSsi2IntPntList vz;
        for (double t : c.vT)
            vz.push_back(Point(t));
        vuq::st_CullShortSegmentOfIntPnt(z, pzLine.get(), &vz);
        std::vector<double> vGot;
        for (const IT_INT_PNT& zp : vz)
            vGot.push_back(zp.t);
        EXPECT_EQ(c.vKept, vGot);
    }
    EXPECT_FALSE(vuq::st_IsShortCurve(z, pzLine.get()));
    const CurvePtr pzTiny = Polyline({{0, 0, 0}, {5e-4, 0, 0}});
    EXPECT_TRUE(vuq::st_IsShortCurve(z, pzTiny.get()));
    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::st_CullShortSegmentOfIntPnt(z, pzLine.get(), nullptr), KxuRuntimeError);
}

} // namespace
