// The general-hole fixtures are what they claim: closed shells that obey
// Euler's formula, whose volume measured by the kernel is the hand-worked
// one, in either order of making.
#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using steptest::BuiltBody;

// Builds each fixture body in both orders of making and holds the result against numbers worked
// out by hand. A table row gives the expected face count and genus, and a callable that makes the
// body and returns it with its expected volume. One loop then runs the same checks on every row,
// so a new fixture needs only a new row. Checks on what a fixture reports beyond the common body
// sit inside its callable.
class GeneralHoleBlocksTest : public steptest::StepFixture {};

struct FixtureCase {
    const char* acName;
    size_t nFace;
    int iGenus;
    // The flag asks for the reversed order of making; the double returned is the expected volume,
    // not a measured one.
    std::function<std::pair<BuiltBody, double>(axtest::BrepBodyBuilder&, bool)> fnBuild;
};

TEST_F(GeneralHoleBlocksTest, EveryFixtureIsAClosedShellOfItsHandWorkedVolume)
{
    const FixtureCase azCase[] = {
        {"block with one pocket", 11, 0,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::PocketBlock z = ghtest::AddPocketBlock(b, {}, r);
             // Checked before the return, which moves z and passes on only its BuiltBody part.
             EXPECT_NEAR(20.0 * 10 * 4 - 4.0 * 4 * 2, z.dVolume, 1e-12);
             return std::make_pair<BuiltBody, double>(std::move(z), 800.0 - 32.0);
         }},
        {"block with two pockets", 16, 0,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::PocketBlockSize s;
             // Two x ranges, each 4 long, so the volume taken away doubles: 2 * 32 = 64, leaving
             // 736.
             s.vX = {{2, 6}, {10, 14}};
             ghtest::PocketBlock z = ghtest::AddPocketBlock(b, s, r);
             EXPECT_EQ(2u, z.vPocket.size());
             return std::make_pair<BuiltBody, double>(std::move(z), 800.0 - 64.0);
         }},
        {"notched plate", 10, 0,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::NotchPlate z = ghtest::AddNotchPlate(b, {}, r);
             return std::make_pair<BuiltBody, double>(std::move(z), 10.0 * 8 * 2 - 2.0 * 3 * 2);
         }},
        {"keyway plate", 10, 0,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::KeywayPlate z = ghtest::AddKeywayPlate(b, {}, r);
             return std::make_pair<BuiltBody, double>(std::move(z), 10.0 * 8 * 3 - 2.0 * 3 * 2);
         }},
        {"pocket against a step", 12, 0,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::StepPocketBlock z = ghtest::AddStepPocketBlock(b, {}, r);
             // The two levels of the step are summed first, 128 + 144 = 272, then the pocket's 8
             // comes off: 264.
             return std::make_pair<BuiltBody, double>(std::move(z), 4.0 * 8 * 4 + 6.0 * 8 * 3 - 2.0 * 2 * 2);
         }},
        // The square hole makes the plate a ring: genus 1.
        {"plate with notch, hole and pocket", 19, 1,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::HolePlate z = ghtest::AddHolePlate(b, {}, r);
             return std::make_pair<BuiltBody, double>(std::move(z),
                                                      30.0 * 10 * 4 - 3.0 * 4 * 4 - 4.0 * 4 * 4 - 4.0 * 4 * 2);
         }},
        // The hole runs from the top into the open groove: genus 1.
        {"hole into a groove", 13, 1,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::HoleIntoGroove z = ghtest::AddHoleIntoGroove(b, {}, r);
             // The hole counts only 3 deep: the groove term has already taken 1 of the height 4,
             // so 320 - 16 - 12 = 292.
             return std::make_pair<BuiltBody, double>(std::move(z), 10.0 * 8 * 4 - 2.0 * 8 * 1 - 2.0 * 2 * 3);
         }},
        // A tunnel and a hole into it: genus 2.
        {"hole into a tunnel", 13, 2,
         [](axtest::BrepBodyBuilder& b, bool r) {
             ghtest::HoleIntoTunnel z = ghtest::AddHoleIntoTunnel(b, {}, r);
             return std::make_pair<BuiltBody, double>(std::move(z), 10.0 * 8 * 5 - 2.0 * 8 * 1 - 2.0 * 2 * 3);
         }},
    };
    for (const FixtureCase& c : azCase)
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bReverse ? ", reversed" : ""));
            axtest::BrepBodyBuilder b = NewBuilder();
            auto [z, dVolume] = c.fnBuild(b, bReverse);
            EXPECT_EQ(c.nFace, z.vFace.size());
            EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
            // Genus 0, 1 and 2 expect 2, 0 and -2.
            EXPECT_EQ(2 * (1 - c.iGenus), steptest::EulerOf(z));
            EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        }
}

} // namespace
