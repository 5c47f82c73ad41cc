// Breaking a faceless trimmed surface of the cylinder of radius 1 about z
// (u the angle over [0, 2 pi], v the height over [0, 2]) at parameters:
// the pieces' corners are the cylinder's points at the box corners.
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur2.h"
#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::PI;

// Makes trimmed surfaces without a face, so that ax_BreakTSur2 takes its grid path, and reads the
// pieces back through points on their surfaces.
class BreakTSurTest : public uvtest::UvFaceFixture {
protected:
    AX_ELEMENT* NewBareCylinder()
    {
        // Each call starts a new body, so the list of trimmed surfaces checked later belongs to
        // this cylinder alone.
        m_pzBody = NewRecordBody();
        // The NURBS surface is kept in the fixture's list and freed in TearDown, not by the test
        // that uses it.
        m_vpzOwned.push_back(uvtest::FullCylinder(1.0, 2.0));
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, m_vpzOwned.back(), &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        return pzTSur;
    }
    void TearDown() override
    {
        // The base fixture is torn down first, and the NURBS surfaces handed to its elements are
        // freed after it.
        UvFaceFixture::TearDown();
        for (NF_SURFACE*& pz : m_vpzOwned)
            nfFreNbf(&pz);
    }
    // The point of the piece's surface at the start (bEnd false) or end
    // corner of its parameter box.
    static std::array<double, 3> Corner(AX_ELEMENT* pzTSur, bool bEnd)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
        // The corner comes from the piece's own parameter range. Start and end are opposite
        // corners of the box, so two points are enough to check both ranges of a piece.
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::array<double, 3> p = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, bEnd ? u1 : u0, bEnd ? v1 : v0, pz, p.data(), nullptr, nullptr));
        return p;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<NF_SURFACE*> m_vpzOwned;
};

// Each entry of the grid is the piece between neighbouring cuts; a cut
// that cannot be made leaves a null entry and the input stays where it is
// still a piece.
TEST_F(BreakTSurTest, PiecesCoverTheirBoxesInOrder)
{
    // For a null entry the four ranges are fillers and are not compared.
    struct Box {
        bool bNull;
        double a0, a1, h0, h1;  // angle and height range
    };
    // Boxes are listed with u as the outer index and v as the inner one: entry = iu x (nV + 1) +
    // iv. In the first case the second u strip starts at entry 1 x 2 + 0 = 2, with angles from pi
    // / 2 to pi. In the last case the middle strip would run backwards from pi to pi / 2, so its
    // entry is null, and the strip after it starts at pi, where the first one ended.
    struct Case {
        const char* acName;
        std::vector<double> vU, vV;
        std::vector<Box> vBox;  // row by row
        bool bInputStays;
    } const kCases[] = {
        {"two u and one v",
         {0.5 * PI, PI},
         {1.0},
         {{false, 0, 0.5 * PI, 0, 1},
          {false, 0, 0.5 * PI, 1, 2},
          {false, 0.5 * PI, PI, 0, 1},
          {false, 0.5 * PI, PI, 1, 2},
          {false, PI, 2 * PI, 0, 1},
          {false, PI, 2 * PI, 1, 2}},
         false},
        {"nothing to cut", {}, {}, {{false, 0, 2 * PI, 0, 2}}, true},
        {"a v value beyond the range", {}, {2.5}, {{true, 0, 0, 0, 0}, {false, 0, 2 * PI, 0, 2}}, true},
        {"a u value at the start", {0.0, PI}, {}, {{true, 0, 0, 0, 0}, {false, 0, PI, 0, 2}, {false, PI, 2 * PI, 0, 2}},
         false},
        {"u values not increasing", {PI, 0.5 * PI}, {}, {{false, 0, PI, 0, 2}, {true, 0, 0, 0, 0},
                                                         {false, PI, 2 * PI, 0, 2}}, false},
    };
    for (const Case& c : kCases) {
        AX_ELEMENT* pzTSur = NewBareCylinder();
        // The id is noted before the break, since the element itself may be gone afterwards; the
        // search by id further down tells whether it still exists.
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(pzTSur, &iId));
        // Starts at a value no successful break gives, so an output left unwritten would show.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_BreakTSur2(pzTSur, static_cast<int>(c.vU.size()), c.vU.data(), static_cast<int>(c.vV.size()),
                                   c.vV.data(), &n, &apz))
            << c.acName;
        ASSERT_EQ(static_cast<int>(c.vBox.size()), n) << c.acName;
        size_t nReal = 0;
        for (size_t k = 0; k < c.vBox.size(); ++k) {
            const Box& b = c.vBox[k];
            AX_ELEMENT* p = apz[k];
            ASSERT_EQ(b.bNull, p == nullptr) << c.acName << k;
            if (p == nullptr)
                continue;
            // Null entries are left out of this count, because the body can hold only pieces that
            // were really made.
            ++nReal;
            const std::array<double, 3> x0 = Corner(p, false), x1 = Corner(p, true);
            const double e = 1e-6;
            // On the unit cylinder, angle a and height h are the point (cos a, sin a, h). A piece
            // starting at angle pi / 2 and height 1 must therefore begin at (0, 1, 1).
            EXPECT_NEAR(std::cos(b.a0), x0[0], e) << c.acName << k;
            EXPECT_NEAR(std::sin(b.a0), x0[1], e) << c.acName << k;
            EXPECT_NEAR(b.h0, x0[2], e) << c.acName << k;
            EXPECT_NEAR(std::cos(b.a1), x1[0], e) << c.acName << k;
            EXPECT_NEAR(std::sin(b.a1), x1[1], e) << c.acName << k;
            EXPECT_NEAR(b.h1, x1[2], e) << c.acName << k;
        }
        // No piece left over: the body holds exactly the pieces.
        EXPECT_EQ(nReal, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size()) << c.acName;
        AX_ELEMENT* pzAgain = nullptr;
        EXPECT_EQ(c.bInputStays, ax_SearchTSurById(iId, &pzAgain) == 0 && pzAgain != nullptr) << c.acName;
        // Cuts that could not be made may leave records on the error stack, so it is emptied
        // before the next case.
        erClear();
        // ax_free takes the address of a void pointer, hence the copy. Only the array is released;
        // the pieces stay in the body.
        void* pv = apz;
        ax_free(&pv);
    }
}

TEST_F(BreakTSurTest, CountWithoutListAndRefusedInput)
{
    AX_ELEMENT* pzTSur = NewBareCylinder();
    // The first value serves as the u cut and the second as the v cut.
    const double ad[2] = {PI, 1.0};
    int n = -1;
    // One cut each way gives 2 x 2 = 4 pieces. They are made in the body although no list is
    // returned.
    EXPECT_EQ(0, ax_BreakTSur2(pzTSur, 1, &ad[0], 1, &ad[1], &n, nullptr));
    EXPECT_EQ(4, n);
    EXPECT_EQ(4u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());

    // A fresh cylinder in a new body, so the single trimmed surface expected at the end shows that
    // none of the refused calls cut anything.
    pzTSur = NewBareCylinder();
    AX_ELEMENT* apz[4] = {};
    EXPECT_EQ(1, ax_BreakTSur2(pzTSur, 1, &ad[0], 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_BreakTSur2(pzTSur, -1, &ad[0], 0, nullptr, &n, nullptr));
    // The count was 4 from the first break; it reads 0 because ax_BreakTSur2 resets it before it
    // refuses the negative count.
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, ax_BreakTSur2(pzTSur, 0, nullptr, 1, nullptr, &n, nullptr));
    // Called directly, the grid routine reports bad arguments with its own code 3, whereas
    // ax_BreakTSur2 stops them earlier with 1.
    EXPECT_EQ(3, ax_BreakIsolateTSur(pzTSur, 1, nullptr, 0, nullptr, apz));
    EXPECT_EQ(3, ax_BreakIsolateTSur(pzTSur, 0, nullptr, -2, ad, apz));
    EXPECT_EQ(3, ax_BreakIsolateTSur(pzTSur, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    erClear();
}

} // namespace
