// Face-group constraints after a division, on faces of kernel-built
// blocks with plane data given by hand: a constraint of new faces becomes
// one constraint per face pair that still overlaps by more than half.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_MaintainInterferenceInfoAfterDivisionAllInBody.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementKeys.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

class MaintainConstraintTest : public steptest::StepFixture {};

// Faces 0, 1 (group 0) and 2, 3 (group 1) are the tops of four blocks.
// Their plane boxes (x min, y min, x max, y max) at z = 1 are given; a
// face's axis is z unless it is made x. Faces before nFirstNew are old.
TEST_F(MaintainConstraintTest, ANewGroupIsSplitIntoOverlappingFacePairs)
{
    using Pairs = std::set<std::pair<int, int>>;
    // The group entries are indices into the four faces built below. A face in no group is still
    // built and given a box, but takes no part in the constraint.
    struct Case {
        const char* acName;
        // 0 makes all four faces new and 4 makes all of them old.
        int nFirstNew;
        std::vector<int> vGroup0, vGroup1;
        double aadBox[4][4];
        int iOnX; // a face lying on axis x, or -1
        bool bSplit;
        // The first face of a pair is the one that searched. In the first case both groups have
        // two faces, so the old second group searches and the pairs start with 2 and 3.
        Pairs setWant; // (group-0 face, group-1 face) of the new constraints
    };
    const double B = 0; // unused box entries
    // In the first case face 2 covers face 0 completely, while its overlap with face 1 has width 2
    // - 2 = 0, below the minimum of 0.01. In the ratio cases the diagonals give sqrt(2) / (2
    // sqrt(2)) = 0.5, which is refused, and 1.1 / 2 = 0.55, which is accepted.
    const Case aCase[] = {
        {"two new groups of two: the second group looks for matches", 0, {0, 1}, {2, 3},
         {{0, 0, 2, 3}, {2, 0, 4, 3}, {0, 0, 2, 3}, {2, 0, 4, 3}}, -1, true, {{2, 0}, {3, 1}}},
        {"an old single face against two new ones", 1, {0}, {2, 3},
         {{0, 0, 4, 3}, {B, B, B, B}, {0, 0, 2, 3}, {2, 0, 4, 3}}, -1, true, {{0, 2}}},
        {"both groups old", 4, {0, 1}, {2, 3},
         {{0, 0, 2, 3}, {2, 0, 4, 3}, {0, 0, 2, 3}, {2, 0, 4, 3}}, -1, false, {}},
        {"one face on each side is never split", 0, {0}, {2},
         {{0, 0, 2, 3}, {B, B, B, B}, {0, 0, 2, 3}, {B, B, B, B}}, -1, false, {}},
        {"overlap ratio exactly 0.5", 0, {0}, {2, 3},
         {{0, 0, 1, 1}, {B, B, B, B}, {0, 0, 2, 2}, {3, 3, 5, 5}}, -1, false, {}},
        {"overlap ratio a little above 0.5", 0, {0}, {2, 3},
         {{0, 0, 1.1, 1.1}, {B, B, B, B}, {0, 0, 2, 2}, {3, 3, 5, 5}}, -1, true, {{0, 2}}},
        {"a group on two axes", 0, {0, 1}, {2, 3},
         {{0, 0, 2, 3}, {2, 0, 4, 3}, {0, 0, 2, 3}, {2, 0, 4, 3}}, 3, false, {}},
    };
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    // The least width an overlap must have in both coordinates.
    zOpt.m_dParamB = 0.01;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        std::vector<AX_ELEMENT*> vFace;
        int32_t nLastId = 0;
        for (int i = 0; i < 4; ++i) {
            // The largest id is read just before the first new block is added, so the faces of
            // that block and of later ones count as new.
            if (i == c.nFirstNew) {
                ASSERT_EQ(0, ax_GetBodyMaxElementIndex(b.Body(), AX_TYPE_FACE, &nLastId));
            }
            // Blocks one unit wide at a spacing of three do not touch each other. Their real
            // positions do not matter for the overlaps, which come from the boxes stored below.
            const double x = 3.0 * i;
            vFace.push_back(pptest::AddBlock(b, {x, 0, 0, x + 1, 1, 1}).Face(2));
        }
        // The loop ends before reaching index 4, so when all faces are old the id is read here.
        if (c.nFirstNew >= 4) {
            ASSERT_EQ(0, ax_GetBodyMaxElementIndex(b.Body(), AX_TYPE_FACE, &nLastId));
        }
        // The hand-made plane data is stored after all blocks exist, so nLastId depends only on
        // the building order.
        for (int i = 0; i < 4; ++i) {
            const double* d = c.aadBox[i];
            // Face 3 on axis x gives group 1 two different axes, and the constraint must then stay
            // whole.
            const int eAxis = i == c.iOnX ? 0 : 2;
            const double adPnt[3] = {1, 1, 1};
            // Both z limits are 1, so the box is flat on its plane.
            const double adBox[6] = {d[0], d[1], 1, d[2], d[3], 1};
            ASSERT_EQ(0, st_SetFacePlaneData(vFace[static_cast<size_t>(i)], adPnt, adBox, eAxis, 1));
        }
        std::vector<AX_ELEMENT*> vG0, vG1;
        for (int i : c.vGroup0)
            vG0.push_back(vFace[static_cast<size_t>(i)]);
        for (int i : c.vGroup1)
            vG1.push_back(vFace[static_cast<size_t>(i)]);
        // The two offsets differ so that a mix-up of the sides shows, and both are exact in
        // binary, so they can be compared with EXPECT_EQ.
        ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(static_cast<int>(vG0.size()), vG0.data(), 0.25,
                                                          static_cast<int>(vG1.size()), vG1.data(), 0.125));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_MaintainInterferenceInfoAfterDivisionAllInBody(b.Body(), &zOpt, nLastId));

        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(b.Body()), KSP_AC_ATTR_DUPLICATED_FACE,
                                                 &n, &apz));
        const std::vector<AX_ELEMENT*> vAttr = steptest::TakeArray(n, apz);
        Pairs setGot;
        std::vector<std::pair<double, double>> vOffset;
        for (AX_ELEMENT* pzAttr : vAttr) {
            int n0 = 0, n1 = 0;
            AX_ELEMENT** apz0 = nullptr;
            AX_ELEMENT** apz1 = nullptr;
            double d0 = 0, d1 = 0;
            ASSERT_EQ(0, GetDuplicatedFaceGroupsConstraintInfo(pzAttr, &n0, &apz0, &d0, &n1, &apz1, &d1));
            const std::vector<AX_ELEMENT*> v0 = steptest::TakeArray(n0, apz0), v1 = steptest::TakeArray(n1, apz1);
            // Without a split the attribute must still list both groups unchanged, in the same
            // order.
            if (!c.bSplit) {
                EXPECT_EQ(vG0, v0);
                EXPECT_EQ(vG1, v1);
                continue;
            }
            ASSERT_EQ(1u, v0.size());
            ASSERT_EQ(1u, v1.size());
            // A face that is not among the four gives index 4, which occurs in no wanted pair.
            const auto idx = [&](AX_ELEMENT* p) {
                return static_cast<int>(std::find(vFace.begin(), vFace.end(), p) - vFace.begin());
            };
            setGot.insert({idx(v0[0]), idx(v1[0])});
            vOffset.emplace_back(d0, d1);
        }
        if (!c.bSplit) {
            EXPECT_EQ(1u, vAttr.size()) << "the old constraint stays";
            continue;
        }
        EXPECT_EQ(c.setWant, setGot) << "the old constraint is gone";
        // The set would hide a pair that was created twice, so the number of attributes is
        // compared as well.
        EXPECT_EQ(c.setWant.size(), vAttr.size());
        // Each new constraint carries the offset of the group its faces came from.
        for (size_t k = 0; k < vOffset.size(); ++k) {
            // Mirrors the choice of the searching group in SplitConstraint: with sizes 2 and 2 the
            // second group's 0.125 comes first, with sizes 1 and 2 the first group's 0.25 does.
            const bool bSecondLooked = c.vGroup1.size() <= c.vGroup0.size();
            EXPECT_EQ(bSecondLooked ? 0.125 : 0.25, vOffset[k].first);
            EXPECT_EQ(bSecondLooked ? 0.25 : 0.125, vOffset[k].second);
        }
    }
}

} // namespace
