/*
 * Runs the knot insertion functions on one wavy test surface and checks the resulting knot
 * vectors, control point counts, returned indices and error codes. The fixture makes a new surface
 * for each test and frees it, together with any result, afterwards. Insertion must change only the
 * representation, so most cases also compare the surface before and after over u [0, 1] and v [0,
 * 2]. The direction argument counts from 1 in nfInsNt and from 0 in the other functions.
 */
#include "nurbs/nf/nf_insert.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

class NfInsert : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entries left by an earlier test would disturb the checks on Top() and StackSize().
        erClear();
        m_pzSurface = WavySurface();
        ASSERT_NE(m_pzSurface, nullptr);
    }
    void TearDown() override
    {
        nfFreNbf(&m_pzSurface);
        nfFreNbf(&m_pzResult);
        erClear();
    }
    NF_SURFACE* m_pzSurface = nullptr;
    NF_SURFACE* m_pzResult = nullptr;
};

std::vector<double> UKnots(const NF_SURFACE* s)
{
    // A knot vector holds order + control point count values; here 4 + 5 = 9 in u and 3 + 4 = 7 in
    // v at the start.
    return std::vector<double>(s->uknot, s->uknot + s->uord + s->ucpnt);
}

std::vector<double> VKnots(const NF_SURFACE* s)
{
    return std::vector<double>(s->vknot, s->vknot + s->vord + s->vcpnt);
}

TEST_F(NfInsert, SingleInsertionInEitherDirection)
{
    // The copy is the reference shape, because nfInsNt frees the surface it is given.
    NF_SURFACE* pzOriginal = nullptr;
    ASSERT_EQ(nfCpyNbf(m_pzSurface, &pzOriginal), 0);
    int32_t iIndex = -1;
    ASSERT_EQ(nfInsNt(&kTol, 1, 0.7, &iIndex, &m_pzSurface), 0);
    // The new knot follows four zeros and 0.4, hence index 5.
    EXPECT_EQ(iIndex, 5);
    EXPECT_EQ(m_pzSurface->ucpnt, 6);
    EXPECT_EQ(UKnots(m_pzSurface), (std::vector<double>{0, 0, 0, 0, 0.4, 0.7, 1, 1, 1, 1}));
    ASSERT_EQ(nfInsNt(&kTol, 2, 1.2, &iIndex, &m_pzSurface), 0);
    EXPECT_EQ(iIndex, 4);
    EXPECT_EQ(m_pzSurface->vcpnt, 5);
    EXPECT_EQ(VKnots(m_pzSurface), (std::vector<double>{0, 0, 0, 0.5, 1.2, 2, 2, 2}));
    EXPECT_LT(MaxSurfDeviation(pzOriginal, m_pzSurface, 0, 1, 0, 2), 1e-12);

    NF_SURFACE* pzBefore = m_pzSurface;
    // 5.0 lies beyond the u range; 51 is 10 * 5 + 1, so nfGetIs answered 5. The pointer must stay
    // the same, as only a success replaces the surface.
    EXPECT_EQ(nfInsNt(&kTol, 1, 5.0, &iIndex, &m_pzSurface), 51);
    EXPECT_EQ(m_pzSurface, pzBefore);
    NF_SURFACE* pzNone = nullptr;
    EXPECT_EQ(nfInsNt(&kTol, 1, 0.5, &iIndex, &pzNone), 31);
    nfFreNbf(&pzOriginal);
}

TEST_F(NfInsert, MultipleInsertionAndBezierForm)
{
    const double adValue[] = {0.2, 0.4};
    const int32_t anCount[] = {2, 1};
    ASSERT_EQ(nfInsNts(&kTol, 0, 2, adValue, anCount, m_pzSurface, &m_pzResult), 0);
    // Three insertions, 0.2 twice and 0.4 once, take the five u control points to eight.
    EXPECT_EQ(m_pzResult->ucpnt, 8);
    EXPECT_EQ(m_pzResult->vcpnt, 4);
    EXPECT_EQ(VKnots(m_pzResult), VKnots(m_pzSurface));
    EXPECT_LT(MaxSurfDeviation(m_pzSurface, m_pzResult, 0, 1, 0, 2), 1e-12);
    // The pointer is reused as an output below, which must hold null on entry.
    nfFreNbf(&m_pzResult);

    ASSERT_EQ(nfMdfKnt(&kTol, 1, m_pzSurface, &m_pzResult), 0);
    // Order 3 asks for multiplicity 2, so 0.5 gains one copy while the ends already have three.
    EXPECT_EQ(VKnots(m_pzResult), (std::vector<double>{0, 0, 0, 0.5, 0.5, 2, 2, 2}));
    EXPECT_EQ(UKnots(m_pzResult), UKnots(m_pzSurface));
    EXPECT_LT(MaxSurfDeviation(m_pzSurface, m_pzResult, 0, 1, 0, 2), 1e-12);
    nfFreNbf(&m_pzResult);

    // With no values the arrays may be null and the result is a plain copy.
    ASSERT_EQ(nfInsNts(&kTol, 0, 0, nullptr, nullptr, m_pzSurface, &m_pzResult), 0);
    EXPECT_EQ(UKnots(m_pzResult), UKnots(m_pzSurface));
    nfFreNbf(&m_pzResult);
    // Direction 2 means v for nfInsNt but is refused here, where v is 1.
    EXPECT_EQ(nfInsNts(&kTol, 2, 2, adValue, anCount, m_pzSurface, &m_pzResult), 3);
    EXPECT_EQ(Top().strComment, "invalid input (eUv)");
    EXPECT_EQ(nfMdfKnt(&kTol, 2, m_pzSurface, &m_pzResult), 2);
    EXPECT_EQ(nfMdfKnt(&kTol, 0, m_pzSurface, nullptr), 1);
}

TEST_F(NfInsert, InsertionToBreakWarnsWhenNothingToDo)
{
    const double adValue[] = {0.4, 0.8};
    ASSERT_EQ(nfInsNtsToBreak(&kTol, 0, 2, adValue, m_pzSurface, &m_pzResult), 0);
    // At order 4 the target is three: 0.4 gains two copies and the new value 0.8 all three.
    EXPECT_EQ(UKnots(m_pzResult), (std::vector<double>{0, 0, 0, 0, 0.4, 0.4, 0.4, 0.8, 0.8, 0.8, 1, 1, 1, 1}));
    NF_SURFACE* pzAgain = nullptr;
    // The warning -2 must leave the error stack as it was.
    const int32_t nBefore = StackSize();
    EXPECT_EQ(nfInsNtsToBreak(&kTol, 0, 2, adValue, m_pzResult, &pzAgain), -2);
    EXPECT_EQ(pzAgain, nullptr);
    EXPECT_EQ(StackSize(), nBefore);
    // Equal values are the extreme case of two values closer than undflw.
    const double adClose[] = {0.4, 0.4};
    EXPECT_EQ(nfInsNtsToBreak(&kTol, 0, 2, adClose, m_pzSurface, &pzAgain), -1);
    EXPECT_EQ(Top().strComment, "Too small surface would be created because of input param");
    const double adOut[] = {3.0};
    EXPECT_EQ(nfInsNtsToBreak(&kTol, 1, 1, adOut, m_pzSurface, &pzAgain), 2);
}

TEST_F(NfInsert, RaiseToBreakMultiplicitySnapsAndReportsLastIndex)
{
    NF_SURFACE* pzOriginal = nullptr;
    ASSERT_EQ(nfCpyNbf(m_pzSurface, &pzOriginal), 0);
    int32_t iIndex = -1;
    // Within undflw of the simple knot 0.4: snapped, two copies added.
    ASSERT_EQ(apInsKnt(&kTol, 0, 0.4 + kTol.undflw / 3, &iIndex, &m_pzSurface), 0);
    // Indices 0 to 3 are the zeros and 4 to 6 the copies of 0.4.
    EXPECT_EQ(iIndex, 6);
    EXPECT_EQ(UKnots(m_pzSurface), (std::vector<double>{0, 0, 0, 0, 0.4, 0.4, 0.4, 1, 1, 1, 1}));
    EXPECT_LT(MaxSurfDeviation(pzOriginal, m_pzSurface, 0, 1, 0, 2), 1e-12);
    // Already at order - 1: a copy and the same last index.
    NF_SURFACE* pzBefore = m_pzSurface;
    ASSERT_EQ(apInsKnt(&kTol, 0, 0.4 - kTol.undflw / 3, &iIndex, &m_pzSurface), 0);
    // Only addresses are compared; pzBefore no longer belongs to this test after the call.
    EXPECT_NE(m_pzSurface, pzBefore);
    EXPECT_EQ(iIndex, 6);
    // v direction at a new value.
    ASSERT_EQ(apInsKnt(&kTol, 1, 1.5, &iIndex, &m_pzSurface), 0);
    // In {0, 0, 0, 0.5, 1.5, 1.5, ...} the second 1.5 sits at index 5.
    EXPECT_EQ(iIndex, 5);
    EXPECT_EQ(VKnots(m_pzSurface), (std::vector<double>{0, 0, 0, 0.5, 1.5, 1.5, 2, 2, 2}));
    EXPECT_LT(MaxSurfDeviation(pzOriginal, m_pzSurface, 0, 1, 0, 2), 1e-12);
    NF_SURFACE* pzNone = nullptr;
    EXPECT_EQ(apInsKnt(&kTol, 0, 0.5, &iIndex, &pzNone), 1);
    EXPECT_EQ(apInsKnt(&kTol, 1, 7.0, &iIndex, &m_pzSurface), 10);
    EXPECT_EQ(Top().strComment, "err in nwSchMnt()");
    nfFreNbf(&pzOriginal);
}

} // namespace
