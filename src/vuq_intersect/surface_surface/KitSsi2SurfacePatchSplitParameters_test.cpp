// The questions a patch asks before it is split, on hand-built cases: the
// split rules from boundary runs and patch sizes, where boundaries meet the
// reference surface, crossings of the reference surface's boundary, and the
// diagonal test with and without the fitted diagonal.
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"
#include "vuq_intersect/surface_surface/st_CalcSplitParam.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using ssi2test::SurfacePtr;
using vuq::BoundaryGroup;
using vuq::KitSsi2Option;
using vuq::KitSsi2RefSurface;
using vuq::KitSsi2SurfacePatch;
using vuq::KitSsi2Uv;
using PatchPtr = std::unique_ptr<KitSsi2SurfacePatch>;
using PC = vuq::KitSsi2Vertex::PointClass;

NF_SURFACE* Copy(const SurfacePtr& p)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfCpyNbf(p.get(), &pz));
    return pz;
}

// z = 0 over [0, 1]^2, parameters (x, y).
SurfacePtr UnitSquare()
{
    return geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
}

// The vertical plane through the segment a-b of z = 0 (z in [-1, 1]).
SurfacePtr Wall(double ax, double ay, double bx, double by)
{
    return geotest::Plane({ax, ay, -1}, {bx - ax, by - ay, 0}, {0, 0, 2});
}

bool RaisedWith(const std::function<void()>& f, const char* acText)
{
    QrvErrorLogScope::Clear();
    try {
        f();
    } catch (const KxuException&) {
        return QrvErrorLogScope::Raised(acText);
    }
    return false;
}

class KitSsi2SurfacePatchSplitTest : public ssi2test::Ssi2Fixture {
protected:
    std::unique_ptr<KitSsi2RefSurface> Ref(const KitSsi2Option& z, const SurfacePtr& p)
    {
        return std::make_unique<KitSsi2RefSurface>(z, p.get(), nullptr, false, true);
    }
    void MakeCorners(const KitSsi2Option& z, KitSsi2SurfacePatch* p, const SurfacePtr& pzRef)
    {
        for (int c = 0; c < 4; ++c) {
            const KitSsi2Uv zUv = vuq::KitSsi2Util::GetNbfCornerUv(p->m_pzNbf, c);
            p->m_apzCornerVtx[c] = vuq::st_CreateSsi2Vertex(z, p->m_pzNbf, zUv.data(), pzRef.get(), false);
        }
    }
    QrvErrorLogScope m_zLog;
};

TEST(KitSsi2SplitRules, DirectionFromPatchSize)
{
    struct Case {
        bool abLong[2];
        double adSize[2];
        int eDir;
    };
    const Case azCase[] = {
        {{false, false}, {5, 5}, -1}, {{false, true}, {5, 1}, 1}, {{true, false}, {1, 5}, 0},
        {{true, true}, {2, 1}, 0},    {{true, true}, {2, 2}, 0},  {{true, true}, {1, 2}, 1},
    };
    for (const Case& c : azCase)
        EXPECT_EQ(c.eDir, vuq::st_CalcSplitDirectionFromPatchSize(c.abLong, c.adSize));
}

// A positive and a negative run, one boundary against three, split across
// the single boundary at the centre only when it met the reference surface.
TEST_F(KitSsi2SurfacePatchSplitTest, SplitFromTwoBoundaryRuns)
{
    SurfacePtr pzBig = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 4, 0});
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBig)));
    // The patch parameters are [0, 1]^2 whatever the 3D size: centre 0.5.
    struct Case {
        const char* acName;
        std::vector<BoundaryGroup> vzGroup;
        int iInterfere;
        int eDir;
    };
    const std::vector<Case> vzCase = {
        {"single v-min", {{1, {0}}, {2, {3, 1, 2}}}, 0, 0},
        {"single v-min, no sample on", {{1, {0}}, {2, {3, 1, 2}}}, -1, -1},
        {"single u-min, second", {{2, {0, 3, 1}}, {1, {2}}}, 2, 1},
        {"single u-max, interference elsewhere", {{2, {3}}, {1, {1, 2, 0}}}, 1, -1},
        {"two against two", {{1, {0, 3}}, {2, {1, 2}}}, 0, -1},
        {"positive and undetermined", {{1, {0}}, {3, {3, 1, 2}}}, 0, -1},
        {"on and negative", {{0, {0}}, {2, {3, 1, 2}}}, 0, -1},
    };
    for (const Case& c : vzCase) {
        SCOPED_TRACE(c.acName);
        bool abInterfere[4] = {false, false, false, false};
        if (c.iInterfere >= 0)
            abInterfere[c.iInterfere] = true;
        int32_t eDir = 7;
        double dParam = -1.0;
        vuq::st_CalcSplitParamFrom2BoundaryGroups(*p, c.vzGroup, abInterfere, &eDir, &dParam);
        EXPECT_EQ(c.eDir, eDir);
        if (c.eDir != -1) {
            EXPECT_DOUBLE_EQ(0.5, dParam);
        }
    }
    const bool abNone[4] = {false, false, false, false};
    int32_t eDir = -1;
    double dParam = -1.0;
    const std::vector<BoundaryGroup> vzNeed = {{4, {0}}, {2, {3, 1, 2}}};
    EXPECT_TRUE(RaisedWith([&] { vuq::st_CalcSplitParamFrom2BoundaryGroups(*p, vzNeed, abNone, &eDir, &dParam); },
                           "eClass != CC_NEED_SUBDIVIDE"));
    const std::vector<BoundaryGroup> vzTwice = {{1, {0}}, {1, {3, 1, 2}}};
    EXPECT_TRUE(RaisedWith([&] { vuq::st_CalcSplitParamFrom2BoundaryGroups(*p, vzTwice, abNone, &eDir, &dParam); },
                           "anCurveClass[eClass] < 2"));
    const std::vector<BoundaryGroup> vzOne = {{1, {0, 3, 1, 2}}};
    EXPECT_TRUE(RaisedWith([&] { vuq::st_CalcSplitParamFrom2BoundaryGroups(*p, vzOne, abNone, &eDir, &dParam); },
                           "vzBoundaryGroup.size() == 2"));
}

// Classes already known are not sampled again: a boundary that needs
// cutting splits across it at the centre with its own interference flag;
// two runs of two give no split.
TEST_F(KitSsi2SurfacePatchSplitTest, ClassificationSplitFromKnownClasses)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzDiv = UnitSquare(), pzRefNbf = ssi2test::PlaneZ(3.0);
    auto pzRef = Ref(z, pzRefNbf);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
    const int32_t aeNeed[4] = {1, 1, vuq::CC_NEED_SUBDIVIDE, 1};
    std::copy(aeNeed, aeNeed + 4, p->m_aeBoundaryClass);
    p->m_abMayIntRefSrf[2] = true;
    int32_t eDir = -1;
    double dParam = -1.0;
    bool bMay = false;
    p->CalculateSplitParametersByClassification(z, pzRef.get(), &eDir, &dParam, &bMay);
    EXPECT_EQ(1, eDir);
    EXPECT_DOUBLE_EQ(0.5, dParam);
    EXPECT_TRUE(bMay);

    const int32_t aeTwoTwo[4] = {1, 2, 1, 2};
    std::copy(aeTwoTwo, aeTwoTwo + 4, p->m_aeBoundaryClass);
    p->CalculateSplitParametersByClassification(z, pzRef.get(), &eDir, &dParam, &bMay);
    EXPECT_EQ(-1, eDir);
    EXPECT_EQ(-1.0, dParam);
    EXPECT_FALSE(bMay);
}

// The reference surface z = 0.2 y - 0.1 x (1 - x) - 0.00095 lies just under
// the square's v-minimum boundary (its corners 0.93 dTol away, on at first,
// above at 0.8 dTol) and above the rest of it: v-min is positive with an
// on-surface sample against three negative boundaries, so the square is
// split at fixed u through its centre.
TEST_F(KitSsi2SurfacePatchSplitTest, ClassificationSplitsTheSinglePositiveBoundary)
{
    const KitSsi2Option z = Option();
    const double dGap = 0.00095;
    std::vector<double> v;
    const double adX[3] = {-0.5, 0.5, 1.5}, adQ[3] = {-0.75, 1.25, -0.75}, adY[2] = {-0.5, 1.5};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {adX[i], adY[j], -dGap - 0.1 * adQ[i] + 0.2 * adY[j], 1.0});
    const double adKu[6] = {0, 0, 0, 1, 1, 1}, adKv[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, v.data(), adKu, adKv, &pz));
    geotest::SetFlags(pz, 0);
    SurfacePtr pzRefNbf(pz), pzDiv = UnitSquare();
    // The hand-worked surface: the gap at the corner and the dip at x = 0.5.
    EXPECT_NEAR(-dGap, ssi2test::At(pzRefNbf.get(), 0.25, 0.25)[2], 1e-12);
    EXPECT_NEAR(-dGap - 0.025, ssi2test::At(pzRefNbf.get(), 0.5, 0.25)[2], 1e-12);
    auto pzRef = Ref(z, pzRefNbf);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
    int32_t eDir = -1;
    double dParam = -1.0;
    bool bMay = true;
    p->CalculateSplitParametersByClassification(z, pzRef.get(), &eDir, &dParam, &bMay);
    EXPECT_EQ(vuq::CC_POSITIVE, p->m_aeBoundaryClass[0]);
    for (int b = 1; b < 4; ++b)
        EXPECT_EQ(vuq::CC_NEGATIVE, p->m_aeBoundaryClass[b]) << b;
    EXPECT_EQ(0, eDir);
    EXPECT_DOUBLE_EQ(0.5, dParam);
    EXPECT_FALSE(bMay);
}

TEST_F(KitSsi2SurfacePatchSplitTest, IntPointsOnTheFirstBoundaryThatCrosses)
{
    const KitSsi2Option z = Option();
    struct Case {
        const char* acName;
        std::function<SurfacePtr()> fDiv, fRef;
        bool bDivideNow;
        int eDir;
        std::vector<KitSsi2Uv> vzUv;
    };
    const std::vector<Case> vzCase = {
        {"wall at x = 0.3", UnitSquare, [] { return Wall(0.3, -1, 0.3, 2); }, true, 0, {{0.3, 0.0}}},
        // PlaneZ(0) has x = 4 u - 2: the sphere meets y = -2 at x = -1, 1.
        {"sphere across v-min twice", [] { return ssi2test::PlaneZ(0.0); },
         [] { return ssi2test::SphereAt({0, -2, 0}, 1.0); }, true, 0, {{0.25, 0.0}, {0.75, 0.0}}},
        {"wall at y = 0.6", UnitSquare, [] { return Wall(-1, 0.6, 2, 0.6); }, true, 1, {{0.0, 0.6}}},
        {"apart", UnitSquare, [] { return ssi2test::PlaneZ(3.0); }, false, -1, {}},
    };
    for (const Case& c : vzCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzDiv = c.fDiv(), pzRefNbf = c.fRef();
        auto pzRef = Ref(z, pzRefNbf);
        PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
        bool bNow = !c.bDivideNow;
        int32_t eDir = -1;
        std::vector<KitSsi2Uv> vzUv;
        p->CalculateSubdivideParametersByIntPoints(z, pzRef.get(), &bNow, &eDir, &vzUv);
        EXPECT_EQ(c.bDivideNow, bNow);
        EXPECT_EQ(c.eDir, eDir);
        ASSERT_EQ(c.vzUv.size(), vzUv.size());
        for (size_t i = 0; i < vzUv.size(); ++i) {
            EXPECT_NEAR(c.vzUv[i][0], vzUv[i][0], 1e-6);
            EXPECT_NEAR(c.vzUv[i][1], vzUv[i][1], 1e-6);
        }
    }
    // A boundary lying in the reference surface is on it without sampling.
    SurfacePtr pzDiv = UnitSquare(), pzWall = Wall(-1, 0, 2, 0);
    auto pzRef = Ref(z, pzWall);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
    bool bNow = false;
    int32_t eDir = -1;
    std::vector<KitSsi2Uv> vzUv;
    p->CalculateSubdivideParametersByIntPoints(z, pzRef.get(), &bNow, &eDir, &vzUv);
    EXPECT_EQ(vuq::CC_ON, p->m_aeBoundaryClass[0]);
    EXPECT_EQ(-1, p->m_aeBoundaryClass[1]);
    EXPECT_FALSE(bNow);
    EXPECT_TRUE(RaisedWith([&] { p->CalculateSubdivideParametersByIntPoints(z, pzRef.get(), &bNow, &eDir, nullptr); },
                           "peFixedDirToSplit != NULL && pvzIntUV != NULL && pbDivideNow != NULL"));
}

// Coplanar reference squares: their u-minimum boundary x = 0.4 crosses the
// patch's v-minimum boundary inside (1); x = 1 runs along the patch's
// u-maximum boundary and meets the others at corners only (2).
TEST_F(KitSsi2SurfacePatchSplitTest, ReferenceBoundaryCrossings)
{
    const KitSsi2Option z = Option();
    struct Case {
        const char* acName;
        SurfacePtr pzRef;
        int iResult;
        KitSsi2Uv zUv;
    };
    Case azCase[] = {
        {"inside", geotest::Plane({0.4, -1, 0}, {1.6, 0, 0}, {0, 3, 0}), 1, {0.4, 0.0}},
        {"at corners", geotest::Plane({1, -1, 0}, {1, 0, 0}, {0, 3, 0}), 2, {0, 0}},
        {"apart", ssi2test::PlaneZ(3.0), 0, {0, 0}},
    };
    SurfacePtr pzDiv = UnitSquare();
    for (Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        auto pzRef = Ref(z, c.pzRef);
        PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
        int iResult = -1;
        KitSsi2Uv zUv = {-1, -1};
        p->CalculateSplitParametersOnRefSurfBnd(z, pzRef.get(), &iResult, &zUv);
        EXPECT_EQ(c.iResult, iResult);
        if (c.iResult == 1) {
            EXPECT_NEAR(c.zUv[0], zUv[0], 1e-6);
            EXPECT_NEAR(c.zUv[1], zUv[1], 1e-6);
        }
    }
}

// A wall along a diagonal of the square puts two corners on it, splits the
// boundaries into two runs and crosses each middle iso-line once: the
// diagonal holds without fitting, and the patch stays a leaf although the
// wall crosses its inside.
TEST_F(KitSsi2SurfacePatchSplitTest, DiagonalOfAWallThroughTwoCorners)
{
    const KitSsi2Option z = Option();
    struct Case {
        const char* acName;
        SurfacePtr pzWall;
        int aiOn[2];
    };
    Case azCase[] = {
        {"corners 0 and 3", Wall(-0.5, -0.5, 1.5, 1.5), {0, 3}},
        {"corners 1 and 2", Wall(1.5, -0.5, -0.5, 1.5), {1, 2}},
    };
    SurfacePtr pzDiv = UnitSquare();
    for (Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        auto pzRef = Ref(z, c.pzWall);
        PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
        p->Subdivide(z, pzRef.get(), false);
        EXPECT_FALSE(p->IsSplitted());
        EXPECT_TRUE(p->m_bHasDiagonal);
        for (int k = 0; k < 4; ++k) {
            const bool bOn = k == c.aiOn[0] || k == c.aiOn[1];
            EXPECT_EQ(bOn, p->m_apzCornerVtx[k]->m_iClass == PC::PC_ON) << k;
        }
        std::vector<BoundaryGroup> vzGroup;
        vuq::st_ClassifyPatchBoundaries(p->m_aeBoundaryClass, false, &vzGroup);
        EXPECT_EQ(2u, vzGroup.size());
    }
}

// Boundary classes not known make one run, so the diagonal is fitted and
// recomputed on both surfaces; patches without exactly two on-surface
// corners or with an on-surface run have none.
TEST_F(KitSsi2SurfacePatchSplitTest, FittedDiagonalAndItsPreconditions)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzDiv = UnitSquare(), pzWall = Wall(-0.5, -0.5, 1.5, 1.5);
    auto pzRef = Ref(z, pzWall);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
    MakeCorners(z, p.get(), pzWall);
    p->CheckHasDiagonal(z, pzRef.get());
    EXPECT_TRUE(p->m_bHasDiagonal);

    // With a run on the surface there is no diagonal.
    p->m_aeBoundaryClass[0] = vuq::CC_ON;
    p->CheckHasDiagonal(z, pzRef.get());
    EXPECT_FALSE(p->m_bHasDiagonal);

    // A wall off the corners, and the coplanar plane with all four on.
    SurfacePtr pzOff = Wall(0.5, -0.5, 1.5, 0.5), pzFlat = ssi2test::PlaneZ(0.0);
    for (const SurfacePtr* ppz : {&pzOff, &pzFlat}) {
        auto pzOther = Ref(z, *ppz);
        PatchPtr q(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
        MakeCorners(z, q.get(), *ppz);
        q->m_bHasDiagonal = true;
        q->CheckHasDiagonal(z, pzOther.get());
        EXPECT_FALSE(q->m_bHasDiagonal);
    }
}

// A patch too narrow in parameter (1.5e-9, a strip 7.5e-11) to lose a 5 % strip
// along its on-surface corners is searched whole instead of failing at the
// cut.
TEST_F(KitSsi2SurfacePatchSplitTest, InternalSearchOnANarrowPatchDoesNotCut)
{
    const KitSsi2Option z = Option();
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {0.01 * i, 0.01 * j, 0.0, 1.0});
    const double adKnot[4] = {0, 0, 1.5e-9, 1.5e-9};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    geotest::SetFlags(pz, 0);
    SurfacePtr pzDiv(pz), pzWall = Wall(-0.5, -0.5, 1.5, 1.5);
    auto pzRef = Ref(z, pzWall);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
    MakeCorners(z, p.get(), pzWall);
    ASSERT_EQ(PC::PC_ON, p->m_apzCornerVtx[0]->m_iClass);
    bool bFound = false;
    KitSsi2Uv zUv = {-1, -1};
    EXPECT_NO_THROW(p->CalculateSplitParametersForInternalCurve(z, pzRef.get(), &bFound, &zUv));
    EXPECT_FALSE(QrvErrorLogScope::HasName("KitSsi2SurfacePatch::CalculateSplitParametersForInternalCurve"));
}

} // namespace
