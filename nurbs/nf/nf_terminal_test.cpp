/*
 * Checks the knot normal forms of surfaces: rescaling to [0, 1] with the attached data kept in
 * step or dropped, and clamping of unclamped ends. Shapes are compared by evaluating the surface
 * before and after, and knot vectors are compared exactly. The fixture owns a sample surface and a
 * result slot, and a helper hangs hand-made cached data on the surface for the rescaling tests.
 */
#include "nurbs/nf/nf_terminal.h"

#include "nurbs/nw/nw_insert_testing.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

class NfTerminal : public ThreadTolTest {
protected:
    void SetUp() override
    {
        ThreadTolTest::SetUp();
        // An assertion that fails in the base SetUp returns only from that function, so this one
        // has to stop by itself.
        if (HasFatalFailure())
            return;
        m_pzSurface = WavySurface();
        ASSERT_NE(m_pzSurface, nullptr);
    }
    void TearDown() override
    {
        nfFreNbf(&m_pzSurface);
        nfFreNbf(&m_pzResult);
        ThreadTolTest::TearDown();
    }
    // A revolution form whose profile runs over [2, 6], a boundary curve over
    // [0, 2] and one polynomial patch, all hung on the surface.
    void AttachCachedData()
    {
        NW_CURVE* pzProfile = Curve(2, {{1, 0, 0, 1}, {1, 0, 1, 1}}, {2, 2, 6, 6});
        NF_REVOLUTION zForm{};
        zForm.type = NF_TYPE_REVOLUTION;
        zForm.prfcrv = pzProfile;
        zForm.topprm = 5;
        zForm.botprm = 3;
        NF_REVOLUTION* pzForm = nullptr;
        ASSERT_EQ(nfCpyRev(&zForm, &pzForm), 0);
        // The form works on its own copy of the profile, so the one built here can go.
        nwFreNbs(&pzProfile);
        m_pzSurface->type = NF_TYPE_REVOLUTION;
        m_pzSurface->sfgeom = pzForm;
        m_pzSurface->u0bndcv = Curve(2, {{0, 0, 0, 1}, {0, 2, 0, 1}}, {0, 0, 2, 2});
        ASSERT_EQ(nfAlcSfP(1, 1, 0, 0, &m_pzSurface->plsurf), 0);
        m_pzSurface->plsurf->pch[0].uend = 1;
        m_pzSurface->plsurf->pch[0].vend = 2;
    }
    NF_SURFACE* m_pzSurface = nullptr;
    NF_SURFACE* m_pzResult = nullptr;
};

TEST_F(NfTerminal, BothDirectionsKeepCachedDataConsistent)
{
    // Copied before the cached data is attached, as a plain reference for the evaluation below.
    NF_SURFACE* pzOriginal = nullptr;
    ASSERT_EQ(nfCpyNbf(m_pzSurface, &pzOriginal), 0);
    AttachCachedData();
    ASSERT_EQ(nfStdKnt(&kTol, 2, m_pzSurface), 0);
    // The stand-in patch carries no geometry: check its bounds, then drop it.
    EXPECT_EQ(m_pzSurface->plsurf->pch[0].vend, 1.0);
    EXPECT_EQ(m_pzSurface->plsurf->pch[0].uend, 1.0);
    nfFreSfP(&m_pzSurface->plsurf);
    EXPECT_EQ(std::vector<double>(m_pzSurface->vknot, m_pzSurface->vknot + 7),
              (std::vector<double>{0, 0, 0, 0.25, 1, 1, 1}));
    // The old v range was [0, 2], so the new v corresponds to 2 * v on the original; u already ran
    // over [0, 1].
    for (double u : {0.0, 0.4, 1.0})
        for (double v : {0.0, 0.3, 1.0})
            EXPECT_LT(Dist(EvalSurf(m_pzSurface, u, v), EvalSurf(pzOriginal, u, 2 * v)), 1e-12);
    const NF_REVOLUTION* pzForm = static_cast<const NF_REVOLUTION*>(m_pzSurface->sfgeom);
    ASSERT_NE(pzForm, nullptr);
    EXPECT_EQ(pzForm->prfcrv->knot[3], 1.0);
    // Limits 5 and 3 on a profile over [2, 6] become 3 / 4 and 1 / 4.
    EXPECT_DOUBLE_EQ(pzForm->topprm, 0.75);
    EXPECT_DOUBLE_EQ(pzForm->botprm, 0.25);
    ASSERT_NE(m_pzSurface->u0bndcv, nullptr);
    EXPECT_EQ(m_pzSurface->u0bndcv->knot[3], 1.0);
    nfFreNbf(&pzOriginal);
}

TEST_F(NfTerminal, OneDirectionDropsWhatItWouldFalsify)
{
    AttachCachedData();
    ASSERT_EQ(nfStdKnt(&kTol, 1, m_pzSurface), 0);
    EXPECT_EQ(m_pzSurface->vknot[6], 1.0);
    EXPECT_EQ(m_pzSurface->sfgeom, nullptr);
    EXPECT_EQ(m_pzSurface->u0bndcv, nullptr);
    EXPECT_EQ(m_pzSurface->plsurf, nullptr);
    EXPECT_EQ(nfStdKnt(&kTol, 0, nullptr), 11);
}

TEST_F(NfTerminal, ClampsOnlyTheUnclampedDirection)
{
    // v knots uniform over [2, 4] (order 3, 4 points), u clamped.
    std::vector<double> vdCpnt;
    // Points are listed with v running fastest, the order nfStNURB expects.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            vdCpnt.insert(vdCpnt.end(), {double(i), double(j), double((i * j) % 3), 1.0});
    const double adU[] = {0, 0, 0, 1, 1, 1};
    const double adV[] = {0, 1, 2, 3, 4, 5, 6};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(nfStNURB(3, 3, 3, 4, vdCpnt.data(), adU, adV, &pzSurface), 0);
    int32_t iChanged = -1;
    ASSERT_EQ(nfMltTermKnt(pzSurface, &iChanged, &m_pzResult), 0);
    EXPECT_EQ(iChanged, 1);
    EXPECT_EQ(std::vector<double>(m_pzResult->uknot, m_pzResult->uknot + 6), (std::vector<double>(adU, adU + 6)));
    // Both v ends had multiplicity 1 and gain two knots each; the knots outside [2, 4] are cut
    // away.
    EXPECT_EQ(std::vector<double>(m_pzResult->vknot, m_pzResult->vknot + 7), (std::vector<double>{2, 2, 2, 3, 4, 4, 4}));
    // The parameters can be compared directly, because clamping keeps the knot values instead of
    // rescaling them.
    EXPECT_LT(MaxSurfDeviation(pzSurface, m_pzResult, 0, 1, 2, 4), 1e-12);

    // A clamped surface: flag 0, no result.
    NF_SURFACE* pzNone = nullptr;
    // Feeding the result back shows that clamping a second time finds nothing to do.
    ASSERT_EQ(nfMltTermKnt(m_pzResult, &iChanged, &pzNone), 0);
    EXPECT_EQ(iChanged, 0);
    EXPECT_EQ(pzNone, nullptr);
    nfFreNbf(&pzSurface);
}

} // namespace
