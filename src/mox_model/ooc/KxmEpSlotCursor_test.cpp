// The cursor a growing row leaves, taken a run of steps at a time, against
// the same growth one slot at a time.
#include "mox_model/ooc/KxmEpSlotCursor.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace mox;

namespace {

uint16_t StepByStep(uint16_t iCursor, uint32_t n0, uint32_t n1, uint32_t nFirst)
{
    for (uint32_t n = n0; n < n1; ++n)
        KxmEpAdvanceSlotCursor(iCursor, n, nFirst);
    return iCursor;
}

} // namespace

TEST(KxmEpSlotCursorTest, ARunOfStepsEndsWhereSingleStepsEnd)
{
    // Starts inside, at and past the row, before the first slot; rows
    // shorter, as long as and longer than the window; growth by nothing,
    // one slot, around a window and by thousands (many wraps); first slots
    // of the rows in use and past a window.
    const uint16_t aiCursor[] = {0, 1, 2, 57, 99, 100, 101, 102, 199, 200, 1234, 2999, 3000, 32766, 65535};
    const uint32_t anStart[] = {0, 1, 2, 50, 99, 100, 101, 102, 103, 201, 500, 3000, 32000};
    const uint32_t anGrowth[] = {0, 1, 2, 98, 99, 100, 101, 199, 1000, 5000, 33535};
    for (uint32_t nFirst : {0u, 1u, 7u, 150u})
        for (uint16_t iCursor : aiCursor)
            for (uint32_t n0 : anStart)
                for (uint32_t nGrowth : anGrowth) {
                    const uint32_t n1 = std::min<uint32_t>(n0 + nGrowth, 65535);
                    uint16_t iFast = iCursor;
                    KxmEpAdvanceSlotCursorOver(iFast, n0, n1, nFirst);
                    ASSERT_EQ(iFast, StepByStep(iCursor, n0, n1, nFirst))
                        << "first " << nFirst << " cursor " << iCursor << " rows " << n0 << " to " << n1;
                }
}

TEST(KxmEpSlotCursorTest, AWindowOnARowOfKnownLength)
{
    // Hand-worked: past the window the cursor moves 100 slots a step and
    // wraps to the first slot plus what is left.
    const struct {
        uint16_t iCursor;
        uint32_t nSlot;
        uint32_t nFirst;
        uint16_t iExpected;
    } aCase[] = {
        {0, 50, 0, 0},      // the window is the whole row: back where it was
        {70, 50, 0, 0},     // past the row: to the first slot
        {0, 50, 1, 1},      // before the first slot
        {10, 300, 0, 110},  // on by a window
        {250, 300, 0, 50},  // wrapping at the end
        {250, 300, 1, 51},  // wrapping to the first slot after slot 0
        {200, 300, 0, 0},   // exactly at the end
    };
    for (const auto& c : aCase) {
        uint16_t i = c.iCursor;
        KxmEpAdvanceSlotCursor(i, c.nSlot, c.nFirst);
        EXPECT_EQ(i, c.iExpected) << c.iCursor << " in " << c.nSlot;
    }
}
