#include "vuq_mesh/bsp_tree/KmsBspTreeHolder.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "mox_utility/base/KxuRefCount.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Counts the trees alive, so that a test sees which ones were deleted.
int s_nAlive = 0;

class CountedTree : public vuq::KBspTree {
public:
    CountedTree() : KBspTree(-1.0) { ++s_nAlive; }
    ~CountedTree() override { --s_nAlive; }
};

TEST(BspTreeHolder, ReuseOnlyWithinTheTolerance)
{
    s_nAlive = 0;
    {
        KxuRefCountPtr<mox::KmsBspTreeHolder> pzHolder(new mox::KmsBspTreeHolder());
        // Binary fractions, so that "exactly dTol away" is exact.
        const double adTol[2] = {0.5, 10.0};
        EXPECT_EQ(nullptr, pzHolder->GetBspTree(1e-6, adTol));
        auto* pzTree = new CountedTree();
        pzHolder->SetBspTree(adTol, pzTree, 7);
        const struct {
            double ad[2];
            double dTol;
            uint64_t uModify;
            bool bKept;
        } az[] = {
            {{0.5, 10.0}, 1e-6, 7, true},
            {{0.5 + 5e-7, 10.0 - 5e-7}, 1e-6, 7, true},
            {{0.75, 10.0}, 0.125, 7, false},  // beyond dTol in the first value
            {{0.5, 10.25}, 0.125, 7, false},  // and in the second
            {{0.625, 10.0}, 0.125, 7, false}, // exactly dTol away: not within
            {{0.5, 9.875}, 0.125, 7, false},
            {{0.5, 10.0}, 1e-6, 8, false}, // the volume changed since
        };
        for (const auto& z : az)
            EXPECT_EQ(z.bKept ? pzTree : nullptr, pzHolder->GetBspTree(z.dTol, z.ad, z.uModify))
                << z.ad[0] << " " << z.ad[1] << " " << z.uModify;

        // The held tree set again: new tolerances, the same tree alive.
        const double adOther[2] = {0.2, 5.0};
        pzHolder->SetBspTree(adOther, pzTree, 7);
        EXPECT_EQ(1, s_nAlive);
        EXPECT_EQ(pzTree, pzHolder->GetBspTree(1e-6, adOther));
        EXPECT_EQ(nullptr, pzHolder->GetBspTree(1e-6, adTol));

        // Another tree replaces it; a null one deletes it.
        pzHolder->SetBspTree(adTol, new CountedTree(), 9);
        EXPECT_EQ(1, s_nAlive);
        pzHolder->SetBspTree(adTol, nullptr);
        EXPECT_EQ(0, s_nAlive);
        EXPECT_EQ(nullptr, pzHolder->GetBspTree(1.0, adTol));

        // A failed hand-over deletes the tree it was given.
        QrvErrorLogScope log;
        EXPECT_THROW(pzHolder->SetBspTree(nullptr, new CountedTree()), KxuException);
        EXPECT_EQ(0, s_nAlive);

        pzHolder->SetBspTree(adTol, new CountedTree());
        pzHolder->FreeBspTree();
        EXPECT_EQ(0, s_nAlive);
        pzHolder->SetBspTree(adTol, new CountedTree());
    }
    // The last reference deletes the holder and its tree.
    EXPECT_EQ(0, s_nAlive);
}

} // namespace
