// Seam alignment of the parameter curves of a chain: undecided pieces take
// the side of the piece before them and move onto that end of the range.
#include "nurbs/uv/uvUVAlin.h"

#include "nurbs/uv/UvCurveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class SeamAlignment : public FitTest {};

// A chain of short lines in (u, v); each given by its start and end.
struct Chain {
    std::vector<CurvePtr> own;
    std::vector<NW_CURVE*> p;
    explicit Chain(const std::vector<std::pair<Uv, Uv>>& v)
    {
        for (const auto& e : v) {
            own.push_back(UvLine(e.first, e.second));
            p.push_back(own.back().get());
        }
    }
    double U(size_t i, int k) const { return own[i]->cpnt[2 * k]; }
};

// Pieces that do not jump: each runs a little way in v at u = 0.5.
Chain Plain(size_t n)
{
    std::vector<std::pair<Uv, Uv>> v;
    for (size_t i = 0; i < n; ++i)
        v.push_back({{0.5, 0.1 * i}, {0.5, 0.1 * (i + 1)}});
    return Chain(v);
}

TEST_F(SeamAlignment, UndecidedPiecesTakeTheSideBefore)
{
    SurfacePtr pzPlane = natest::Plane();  // ranges [0, 1] x [0, 1]
    struct Case {
        const char* name;
        std::vector<int32_t> flags;
        int code;
        std::vector<double> moved;  // -1: piece not moved; else the new coordinate
        int coord;
    } aCase[] = {
        {"11 13 13 11", {11, 13, 13, 11}, 0, {-1, 0, 0, -1}, 0},
        {"12 13 then off the seam", {12, 13}, 0, {-1, 1}, 0},
        {"13 first takes the next side", {13, 12, 0}, 0, {1, -1, -1}, 0},
        {"21 23 23", {21, 23, 23}, 0, {-1, 0, 0}, 1},
        {"22 23 0 is strange", {22, 23, 0}, 18, {}, 1},
        {"11 13 13 12", {11, 13, 13, 12}, 10, {}, 0},
        {"11 13 0", {11, 13, 0}, 9, {}, 0},
        {"12 13 11", {12, 13, 11}, 12, {}, 0},
        {"0 13", {0, 13}, 8, {}, 0},
        {"13 0 on a surface not closed", {13, 0}, 7, {}, 0},
        {"23 first without a side", {23, 0}, 14, {}, 1},
        {"13 with 23", {11, 13, 23}, 5, {}, 0},
        {"all 13", {13, 13}, 0, {-1, -1}, 0},
        {"single", {13}, 0, {-1}, 0},
    };
    for (const Case& c : aCase) {
        erClear();
        Chain z = Plain(c.flags.size());
        const std::vector<int32_t> vBefore = c.flags;
        EXPECT_EQ(c.code, uvUVAlin(static_cast<int32_t>(c.flags.size()), z.p.data(), c.flags.data(), pzPlane.get()))
            << c.name;
        EXPECT_EQ(vBefore, c.flags) << c.name << ": flags are read only";
        for (size_t i = 0; i < c.flags.size(); ++i) {
            double adWant[4] = {0.5, 0.1 * i, 0.5, 0.1 * (i + 1)};  // u0, v0, u1, v1
            if (i < c.moved.size() && c.moved[i] >= 0)
                adWant[c.coord] = adWant[2 + c.coord] = c.moved[i];
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(adWant[k], z.own[i]->cpnt[k]) << c.name << " piece " << i << " value " << k;
        }
        if (c.code > 6) {
            EXPECT_EQ("strange connection ?", TopError().comment) << c.name;
        }
    }
    Chain z = Plain(2);
    int32_t ai[2] = {11, 13};
    EXPECT_EQ(1, uvUVAlin(0, z.p.data(), ai, pzPlane.get()));
    EXPECT_EQ(2, uvUVAlin(2, nullptr, ai, pzPlane.get()));
    EXPECT_EQ(3, uvUVAlin(2, z.p.data(), nullptr, pzPlane.get()));
    EXPECT_EQ(4, uvUVAlin(2, z.p.data(), ai, nullptr));
}

// A rational piece moved to the high end keeps u = u1 after its weights.
TEST_F(SeamAlignment, RationalPieceLandsOnTheEnd)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr first = UvLine({0.9, 0.1}, {0.95, 0.2});
    CurvePtr arc = MakeCurve(3, {{0.95, 0.2, 0, 1}, {0.97, 0.3, 0, 0.6}, {0.96, 0.4, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1);
    NW_CURVE* apz[2] = {first.get(), arc.get()};
    int32_t ai[2] = {12, 13};
    ASSERT_EQ(0, uvUVAlin(2, apz, ai, pzPlane.get()));
    for (int i = 0; i <= 10; ++i)
        EXPECT_NEAR(1.0, UvAt(arc.get(), i / 10.0)[0], 1e-15) << i;
}

TEST_F(SeamAlignment, TouchingPairsAcrossTheSeam)
{
    SurfacePtr pzPlane = natest::Plane();
    // Pieces 1 and 2 jump from u = 0 to u = 1, pieces 2 and 3 back.
    Chain z({{{0.5, 0.1}, {0.0, 0.2}},
             {{0.0, 0.2}, {0.0, 0.3}},
             {{1.0, 0.3}, {1.0, 0.4}},
             {{0.0, 0.4}, {0.0, 0.5}},
             {{0.0, 0.5}, {0.5, 0.6}}});
    struct Case {
        const char* name;
        std::vector<int32_t> flags, expected;
    } aCase[] = {
        {"jump between two bounded pieces", {0, 11, 12, 11, 0}, {0, 11, 13, 11, 0}},
        {"starts on one side, ends on the other", {0, 11, 12, 12, 0}, {0, 11, 12, 12, 0}},
        {"run of one piece", {0, 0, 12, 0, 0}, {0, 0, 12, 0, 0}},
        {"whole chain on the seam, minority side", {11, 11, 12, 11, 11}, {11, 11, 13, 11, 11}},
    };
    for (const Case& c : aCase) {
        std::vector<int32_t> v = c.flags;
        ASSERT_EQ(0, uvUVAlignPartTouch(5, z.p.data(), v.data())) << c.name;
        EXPECT_EQ(c.expected, v) << c.name;
    }
    // The marked piece then moves to the low end, as its neighbours lie.
    std::vector<int32_t> v = {0, 11, 12, 11, 0};
    ASSERT_EQ(0, uvUVAlignPartTouch(5, z.p.data(), v.data()));
    ASSERT_EQ(0, uvUVAlin(5, z.p.data(), v.data(), pzPlane.get()));
    EXPECT_EQ(0.0, z.U(2, 0));
    EXPECT_EQ(0.0, z.U(2, 1));
    EXPECT_EQ(0.0, z.U(1, 0));

    EXPECT_EQ(10, uvUVAlignPartTouch(0, z.p.data(), v.data()));
    EXPECT_EQ(20, uvUVAlignPartTouch(5, z.p.data(), nullptr));
    int32_t iOne = 11;
    EXPECT_EQ(0, uvUVAlignPartTouch(1, nullptr, &iOne));
}

TEST_F(SeamAlignment, JumpIsMoreThanNinetyNineHundredths)
{
    CurvePtr a = UvLine({0.2, 0.3}, {0.995, 0.5});
    CurvePtr b = UvLine({0.0, 0.5}, {0.2, 0.6});
    CurvePtr c = UvLine({0.01, 0.5}, {0.2, 0.6});
    int32_t iJump = -1;
    st_IsJumpAcrossSeam(a.get(), b.get(), &iJump);
    EXPECT_EQ(1, iJump);
    st_IsJumpAcrossSeam(a.get(), c.get(), &iJump);
    EXPECT_EQ(0, iJump);
}

} // namespace
