// The data of a helical surface element.
#include "vuq_geometry/check/extension/ax_gtcshl.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_geometry/interface/query/analytic/SurfaceElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace evaltest;

const double kPi = 3.14159265358979323846;

class HelixDataTest : public geotest::SurfaceElementFixture {
protected:
    // A patch of type iType; for a helix with the form turning from
    // dBgn to dEnd radians at pitch 3, unless bNoForm.
    AX_ELEMENT* Element(int iType, double dBgn, double dEnd, bool bNoForm = false)
    {
        // release() gives up the smart pointer's hold, because the raw pointer goes on to Holder.
        NF_SURFACE* pz = MakeSurface(2, 2, 2, 2, {{1, 0, 0, 1}, {2, 0, 0, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1})
                             .release();
        // The type is set apart from the form, so bNoForm yields a helix type without helix data,
        // the case answered by -1.
        EXPECT_EQ(0, ac_SetNbfType(pz, iType));
        if (iType == NF_TYPE_HELIX && !bNoForm) {
            CurvePtr pzProfile = MakeCurve(2, {{1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 1, 1});
            const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
            NF_HELIX* pzForm = nullptr;
            EXPECT_EQ(0, ac_CreateHelix(adO, adU, adV, adN, dBgn, dEnd, 0.0, 1.0, pzProfile.get(), 3.0, &pzForm));
            EXPECT_EQ(0, ac_SetNbfHelix(pz, pzForm));
        }
        return Holder(pz);
    }
};

TEST_F(HelixDataTest, ReadsTheFormInDegrees)
{
    struct Case {
        double dBgn, dEnd, dAngle;
    };
    // The second case starts away from zero: 1.5 pi - 0.5 pi = pi gives 180, while using the end
    // angle alone would give 270.
    for (const Case& c : {Case{0.0, 2 * kPi, 360.0}, Case{0.5 * kPi, 1.5 * kPi, 180.0}}) {
        AX_ELEMENT* p = Element(NF_TYPE_HELIX, c.dBgn, c.dEnd);
        double adO[3] = {-1, -1, -1}, adU[3], adV[3], adN[3], dAngle = -1, dPitch = -1;
        NW_CURVE* pzProfile = nullptr;
        ASSERT_EQ(0, ax_gtcshl(1, p, adO, adU, adV, adN, &pzProfile, &dAngle, &dPitch));
        // Takes over the copied profile before the next assertion, which leaves the test on
        // failure and would otherwise leak it.
        CurvePtr pzHeld(pzProfile);
        ASSERT_NE(nullptr, pzProfile);
        EXPECT_EQ(2, pzProfile->ncpnt);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-9);
        EXPECT_DOUBLE_EQ(3.0, dPitch);
        EXPECT_DOUBLE_EQ(0.0, adO[0]);
        EXPECT_DOUBLE_EQ(1.0, adN[2]);
        // Only the outputs given are written.
        double dOnly = -1.0;
        // Pitch is the last output, so this call has to pass every earlier null check before it
        // writes.
        ASSERT_EQ(0, ax_gtcshl(1, p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dOnly));
        EXPECT_DOUBLE_EQ(3.0, dOnly);
    }
}

TEST_F(HelixDataTest, QuietAnswersWriteNothing)
{
    struct Case {
        const char* what;
        int iType;
        bool bNoForm;
        int bWanted;
        int iResult;
    };
    // Each row leaves at a different exit: the type test, the bWanted test after a successful
    // read, and the missing form.
    const Case aCase[] = {
        {"cylinder", NF_TYPE_CYLINDER, false, 1, 99},
        {"test only", NF_TYPE_HELIX, false, 0, 0},
        {"no form", NF_TYPE_HELIX, true, 1, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        AX_ELEMENT* p = Element(c.iType, 0.0, kPi, c.bNoForm);
        double adO[3] = {-1, -1, -1}, dAngle = -1, dPitch = -1;
        NW_CURVE* pzProfile = nullptr;
        // One array can serve all four vectors: the form's origin and axes start with 0 or 1, so a
        // write by any of them would replace the -1 in adO[0].
        EXPECT_EQ(c.iResult, ax_gtcshl(c.bWanted, p, adO, adO, adO, adO, &pzProfile, &dAngle, &dPitch));
        EXPECT_EQ(-1, adO[0]);
        EXPECT_EQ(-1, dAngle);
        EXPECT_EQ(-1, dPitch);
        EXPECT_EQ(nullptr, pzProfile);
    }
}

} // namespace
