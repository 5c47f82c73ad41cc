/*
 * Tests the tolerance block and the B-rep of the archive by storing a cube and loading it into a
 * second body. The first test checks that all eighteen tolerances and the topology come back and
 * that a second store repeats the block; the other patches single values in the stored bytes and
 * expects the load to throw and change nothing. Source and target share the current model, so the
 * tolerances are scrambled between store and load; without that step the sixteen model values
 * would match even if the load set none.
 */
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/rep/KxmCompRepScope.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Tolerances = std::array<double, 18>;

// Model tolerances 0 to 15 that the setter keeps as they are, each one
// distinct so that its bytes can be found in the archive.
const double MODEL_TOLERANCES[16] = {0.0125, 1e-12, 0.0011, 1.25,   0.1375, 0.0125, 0.0125, 0.0375,
                                     0.5625, 0.0625, 0.0,    0.0875, 0.3125, 0.4375, 0.6875, 0.8125};
const double BODY_COINC = 0.0234375;
const double BODY_FIT = 0.0046875;

class BrepMemberTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, MODEL_TOLERANCES[i]));
        ASSERT_EQ(0, ax_SetBodyTolCoinc(m_pzBody, BODY_COINC));
        ASSERT_EQ(0, ax_SetBodyTolFit(m_pzBody, BODY_FIT));
    }

    // Collects the model tolerances at indexes 0 to 15, the body's coincidence at 16 and its fit
    // at 17, the same order as in the archive. EXPECT is used because the ASSERT macros need a
    // function that returns void.
    static Tolerances TolerancesOf(_AX_BODY* pzBody)
    {
        Tolerances a{};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), i, &a[static_cast<size_t>(i)]));
        EXPECT_EQ(0, ax_GetBodyTolCoinc(pzBody, &a[16]));
        EXPECT_EQ(0, ax_GetBodyTolFit(pzBody, &a[17]));
        return a;
    }

    // Other tolerances everywhere, so that a load shows what it set.
    void Scramble(_AX_BODY* pzBody)
    {
        // Each value differs from the one in MODEL_TOLERANCES at the same index: index 7, for
        // example, gets 0.0015625 * 8 = 0.0125 where 0.0375 was stored, and index 1 gets 1e-11
        // instead of 1e-12.
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, i == 1 ? 1e-11 : 0.0015625 * (i + 1)));
        ASSERT_EQ(0, ax_SetBodyTolCoinc(pzBody, 0.5));
        ASSERT_EQ(0, ax_SetBodyTolFit(pzBody, 0.25));
    }

    Bytes Store(mox::KxmPointerSymbolTablePtr* ppzSymbols) { return Store(CompRepOf(m_pzBody), ppzSymbols); }
    static Bytes Store(const mox::KxmCompRepPtr& pzRep, mox::KxmPointerSymbolTablePtr* ppzSymbols)
    {
        return axtest::StoreBrepArchive(pzRep, ppzSymbols);
    }
    static void Load(const Bytes& v, const mox::KxmCompRepPtr& pzRep, const mox::KxmPointerSymbolTablePtr& pzSymbols)
    {
        axtest::LoadBrepArchive(v, pzRep, pzSymbols);
    }

    // Where the archive holds the double (its bits in either byte order).
    static size_t OffsetOf(const Bytes& v, double d)
    {
        unsigned char ac[8];
        std::memcpy(ac, &d, 8);
        // The first pass looks for the bytes in the machine's own order, the second for them
        // reversed. The first match wins, and npos means that neither form occurs.
        for (int iPass = 0; iPass < 2; ++iPass) {
            const auto it = std::search(v.begin(), v.end(), ac, ac + 8);
            if (it != v.end())
                return static_cast<size_t>(it - v.begin());
            std::reverse(ac, ac + 8);
        }
        return std::string::npos;
    }

    // Overwrites eight bytes in place, so the archive keeps its length. The offset must be one
    // that OffsetOf gave for dOld: if the bytes there are not dOld in native order, they are taken
    // to be reversed, and dNew is reversed to match.
    static void Put(Bytes& v, size_t iAt, double dOld, double dNew)
    {
        unsigned char acOld[8], acNew[8];
        std::memcpy(acOld, &dOld, 8);
        std::memcpy(acNew, &dNew, 8);
        if (std::memcmp(&v[iAt], acOld, 8) != 0)
            std::reverse(acNew, acNew + 8);
        std::memcpy(&v[iAt], acNew, 8);
    }
};

TEST_F(BrepMemberTest, TolerancesAndTheBrepSurviveAStoreAndALoad)
{
    // Must be taken before Scramble, which overwrites the model values that are compared later.
    const Tolerances aWritten = TolerancesOf(m_pzBody);
    mox::KxmPointerSymbolTablePtr pzSymbols;
    const Bytes v = Store(&pzSymbols);
    QrvWriteFuzzSeed("brep_archive", "cube", v.data(), v.size());

    _AX_BODY* pzTarget = NewBody();
    Scramble(pzTarget);
    Load(v, CompRepOf(pzTarget), pzSymbols);
    vuq::KelMoxBrepToVuqAdapter zAdapter;
    // The test runs the adaptation itself after the load, the same step that
    // LoadBrepByMoxSerialize takes; the element lists of the body are examined only after it.
    zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzTarget));

    // Compares the doubles exactly, with no margin, since the archive stores their full eight
    // bytes.
    EXPECT_EQ(aWritten, TolerancesOf(pzTarget));
    EXPECT_TRUE(axtest::CheckClosedShell(pzTarget));
    EXPECT_EQ(6, axtest::BrepCount(pzTarget, AX_LIST_BODY_FACE));
    EXPECT_EQ(8, axtest::BrepCount(pzTarget, AX_LIST_BODY_VERTEX));
    // Each vertex once, numbered in list order.
    std::vector<int32_t> viVertex;
    for (AX_ELEMENT* p : axtest::BrepListOf(pzTarget, AX_LIST_BODY_VERTEX))
        viVertex.push_back(axtest::BrepIdOf(p));
    std::vector<int32_t> viSorted = viVertex;
    std::sort(viSorted.begin(), viSorted.end());
    // On a sorted list, unique returns the end only if no id occurs twice.
    EXPECT_EQ(std::unique(viSorted.begin(), viSorted.end()), viSorted.end());
    EXPECT_TRUE(std::all_of(viVertex.begin(), viVertex.end(), [](int32_t i) { return i > 0; }));

    // Writing the loaded body gives the tolerance block byte for byte.
    mox::KxmPointerSymbolTablePtr pzAgainSymbols;
    const Bytes vAgain = Store(CompRepOf(pzTarget), &pzAgainSymbols);
    // The value 0.0125 also stands at indexes 5 and 6, but the search returns the first match,
    // which is index 0 and so the start of the block.
    const size_t iBlock = OffsetOf(v, MODEL_TOLERANCES[0]);
    const size_t iBlockAgain = OffsetOf(vAgain, MODEL_TOLERANCES[0]);
    ASSERT_NE(std::string::npos, iBlock);
    ASSERT_NE(std::string::npos, iBlockAgain);
    ASSERT_LE(iBlock + 18 * 8, v.size());
    ASSERT_LE(iBlockAgain + 18 * 8, vAgain.size());
    // Compares 18 * 8 = 144 bytes, each from its own offset, so the block may start at different
    // places in the two archives.
    EXPECT_TRUE(std::equal(v.begin() + iBlock, v.begin() + iBlock + 18 * 8, vAgain.begin() + iBlockAgain));
    // The body's coincidence lies 16 * 8 = 128 bytes into the block, which shows that the model
    // values come first and without gaps.
    EXPECT_EQ(OffsetOf(v, BODY_COINC), iBlock + 16 * 8);
}

TEST_F(BrepMemberTest, ATolerancesBlockWithANegativeOrNonFiniteValueIsRefusedWhole)
{
    struct Case {
        const char* acName;
        double dStored;
        double dBad;
    };
    const double dInf = std::numeric_limits<double>::infinity();
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    // The bad values cover the first, a middle and the last model tolerance and both body
    // tolerances. With a bad body value, all sixteen model values have already been read as valid,
    // so these cases show that nothing is set before the whole block is checked.
    const Case azCase[] = {
        {"negative model tolerance", MODEL_TOLERANCES[8], -0.5625},
        {"infinite model tolerance", MODEL_TOLERANCES[15], dInf},
        {"not-a-number model tolerance", MODEL_TOLERANCES[0], dNaN},
        {"negative body coincidence", BODY_COINC, -BODY_COINC},
        {"not-a-number body fit", BODY_FIT, dNaN},
    };
    mox::KxmPointerSymbolTablePtr pzSymbols;
    // Stored once, before the loop scrambles the model; each case then patches its own copy.
    const Bytes vGood = Store(&pzSymbols);
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        Bytes v = vGood;
        const size_t iAt = OffsetOf(v, z.dStored);
        ASSERT_NE(std::string::npos, iAt);
        Put(v, iAt, z.dStored, z.dBad);
        std::string strSeed = std::string("refused_") + z.acName;
        std::replace(strSeed.begin(), strSeed.end(), ' ', '_');
        QrvWriteFuzzSeed("brep_archive", strSeed, v.data(), v.size());

        _AX_BODY* pzTarget = NewBody();
        Scramble(pzTarget);
        // Recorded after Scramble, so the comparison below would reveal a single tolerance set by
        // the refused load.
        const Tolerances aBefore = TolerancesOf(pzTarget);
        bool bThrown = false;
        try {
            Load(v, CompRepOf(pzTarget), pzSymbols);
        } catch (KxuException&) {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown);
        EXPECT_EQ(aBefore, TolerancesOf(pzTarget));
    }
}

} // namespace
