/*
 * Checks the knot entries that return multiplicities and scaled values, on a polyline whose arc
 * lengths are known by hand. The fixture supplies a model with set tolerances, the polyline owns
 * its curve, and Take turns each returned array into a vector while freeing it.
 */
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The polyline x = 0 -> 2 -> 6 over knots 2, 2, 3, 5, 5: its parameter
// runs at constant speed within each span, so the arc length at knot 3 is 2
// and the whole length 6.
struct Polyline {
    Polyline()
    {
        const double adCpnt[12] = {0, 0, 0, 1, 2, 0, 0, 1, 6, 0, 0, 1};
        const double adKnot[5] = {2, 2, 3, 5, 5};
        EXPECT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 3, 0, &pz));
    }
    ~Polyline() { nwFreNbs(&pz); }
    NW_CURVE* pz = nullptr;
};

// Copies n values and frees the block, so p must not be used afterwards.
template <class T>
std::vector<T> Take(int32_t n, T* p)
{
    std::vector<T> v(p, p + n);
    void* pv = p;
    ax_free(&pv);
    return v;
}

class GetNbcKnotsTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the calls below need its model.
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
    }
};

TEST_F(GetNbcKnotsTest, MultiplicitiesAndArcLengthScaling)
{
    Polyline c;
    int32_t n = 0;
    double* ad = nullptr;
    int32_t* ai = nullptr;
    ASSERT_EQ(0, gm_GetNbcKnots2(1e-12, c.pz, &n, &ad, &ai));
    EXPECT_EQ((std::vector<double>{2, 3, 5}), Take(n, ad));
    EXPECT_EQ((std::vector<int32_t>{2, 1, 2}), Take(n, ai));

    const struct {
        int iMode;
        std::vector<double> vExpect;
    } aCase[] = {{0, {2, 3, 5}}, {1, {0, 2, 6}}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.iMode);
        ASSERT_EQ(0, gm_GetNbcKnotsScaled(1e-12, c.pz, k.iMode, &n, &ad, &ai));
        const std::vector<double> v = Take(n, ad);
        // The multiplicities are not compared here; the call frees them before the next round
        // overwrites the pointer.
        Take(n, ai);
        // A size mismatch must stop the test, as the loop indexes both vectors.
        ASSERT_EQ(k.vExpect.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(k.vExpect[i], v[i], 1e-9);
    }
}

} // namespace
