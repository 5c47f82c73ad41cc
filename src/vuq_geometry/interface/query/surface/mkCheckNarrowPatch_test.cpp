/*
 * Checks how mkCheckNarrowPatch and its two longer forms report knot spans whose surface strip is
 * narrower than a tolerance. Plane builds a flat patch with x = u and y = v, so the distance
 * between two knots is also the width of the strip on the surface. The tests put spans of 1e-7 at
 * known knot indices and compare the counts, indices and widths that come back. Outputs holds
 * those results and releases the arrays when a test or a case ends.
 */
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The largest distance between curves is found within the coincidence
// tolerance, not closer.
const double kTol[3] = {1e-6, 1e-12, 1e-4};

// nfFreNbf wants the address of a pointer, so the deleter hands it that of its own by-value
// parameter.
struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

// The bilinear-per-span plane x = u, y = v over clamped order-2 knots.
SurfacePtr Plane(const std::vector<double>& vU, const std::vector<double>& vV)
{
    std::vector<double> vCpnt;
    // An order-2 control point sits at the knot after its own index, so the first and last knots
    // are skipped: {0, 0, 0.5, 1 - 1e-7, 1, 1} gives the four positions 0, 0.5, 1 - 1e-7 and 1.
    for (size_t i = 1; i + 1 < vU.size(); ++i)
        for (size_t j = 1; j + 1 < vV.size(); ++j)
            vCpnt.insert(vCpnt.end(), {vU[i], vV[j], 0.0, 1.0});
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, static_cast<int32_t>(vU.size() - 2), static_cast<int32_t>(vV.size() - 2),
                          vCpnt.data(), vU.data(), vV.data(), &p));
    return SurfacePtr(p);
}

struct Outputs {
    // The counts start at -1, so a count of 0 in a test was really written by the call.
    int nU = -1, nV = -1;
    int* aiU = nullptr;
    int* aiV = nullptr;
    double* adU = nullptr;
    double* adV = nullptr;
    ~Outputs()
    {
        for (void* p : {static_cast<void*>(aiU), static_cast<void*>(aiV), static_cast<void*>(adU),
                        static_cast<void*>(adV)})
            ax_free(&p);
    }
};

TEST(CheckNarrowPatchTest, SwitchesAndKindsOnAStripInEachDirection)
{
    // A strip of 1e-7 next to the end of u and next to the start of v.
    SurfacePtr pz = Plane({0, 0, 0.5, 1 - 1e-7, 1, 1}, {0, 0, 1e-7, 1, 1});
    // With bStop set, the strip found in u ends the search and v reports 0; bEarly alone still
    // lets v report its strip.
    const struct {
        const char* acName;
        int iKind, bStop, bEarly;
        int nV;
    } azCases[] = {{"maximum", 1, 0, 0, 1}, {"maximum, stop", 1, 1, 0, 0}, {"minimum", 0, 0, 0, 1},
                   {"minimum, early stop", 0, 0, 1, 1}, {"minimum, both", 0, 1, 1, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        Outputs z;
        ASSERT_EQ(0, mkCheckNarrowPatch3(kTol, pz.get(), c.iKind, c.bStop, c.bEarly, &z.nU, &z.aiU, &z.adU, &z.nV,
                                         &z.aiV, &z.adV));
        ASSERT_EQ(z.nU, 1);
        EXPECT_EQ(z.aiU[0], 3); // knots 0, 0, 0.5, 1 - 1e-7: span 3 starts at the strip
        EXPECT_LT(z.adU[0], kTol[2]);
        EXPECT_NEAR(z.adU[0], 1e-7, kTol[0]);
        ASSERT_EQ(z.nV, c.nV);
        if (c.nV == 1) {
            EXPECT_EQ(z.aiV[0], 1);
            EXPECT_NEAR(z.adV[0], 1e-7, kTol[0]);
        } else {
            EXPECT_EQ(z.aiV, nullptr);
        }
    }
    // The first form is the maximum kind without switches.
    Outputs z;
    // Index and distance arrays are optional one by one: v is counted here although neither of its
    // arrays is asked for.
    ASSERT_EQ(0, mkCheckNarrowPatch(kTol, pz.get(), &z.nU, &z.aiU, nullptr, &z.nV, nullptr, nullptr));
    EXPECT_EQ(z.nU, 1);
    EXPECT_EQ(z.nV, 1);
    ASSERT_NE(z.aiU, nullptr);
    EXPECT_EQ(z.aiU[0], 3);
}

TEST(CheckNarrowPatchTest, ResultArraysGrowWithoutLosingEntries)
{
    // 65 strips in u, each at j / 66.
    std::vector<double> vU = {0, 0};
    // The spans between the strips are about 1/66 = 0.015 wide, far above kTol[2] = 1e-4, so
    // exactly the 65 strips count as narrow.
    for (int j = 1; j <= 65; ++j) {
        vU.push_back(j / 66.0);
        vU.push_back(j / 66.0 + 1e-7);
    }
    vU.insert(vU.end(), {1, 1});
    SurfacePtr pz = Plane(vU, {0, 0, 1, 1});
    Outputs z;
    ASSERT_EQ(0, mkCheckNarrowPatch2(kTol, pz.get(), MK_NARROW_MAXIMUM, &z.nU, &z.aiU, &z.adU, &z.nV, nullptr,
                                     nullptr));
    ASSERT_EQ(z.nU, 65);
    EXPECT_EQ(z.nV, 0);
    for (int j = 1; j <= 65; ++j) {
        // Two clamped zeros come first, so strip 1 starts at knot index 2 and strip 65 at index
        // 130.
        EXPECT_EQ(z.aiU[j - 1], 2 * j) << j;
        EXPECT_NEAR(z.adU[j - 1], 1e-7, kTol[0]) << j;
    }
}

} // namespace
