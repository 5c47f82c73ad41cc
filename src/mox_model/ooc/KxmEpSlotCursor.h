// Where the window search of a row without free slots leaves the slot
// cursor of a section, for the one-pass build, which grows rows without
// searching them. Private to the triangle storage.
#ifndef KXM_EP_SLOT_CURSOR_H
#define KXM_EP_SLOT_CURSOR_H

#include <algorithm>
#include <cstdint>

namespace mox {

constexpr uint32_t KXM_EP_SLOT_WINDOW = 100;

// The search of a row of nSlot slots without a free one: the cursor ends
// nWindow slots on, wrapping from the row's end to nFirst.
inline void KxmEpAdvanceSlotCursor(uint16_t& iCursor, uint32_t nSlot, uint32_t nFirst)
{
    const uint32_t nWindow = nSlot > nFirst ? std::min(nSlot - nFirst, KXM_EP_SLOT_WINDOW) : 0;
    uint32_t i = iCursor;
    if (i >= nSlot || i < nFirst)
        i = nFirst;
    // A window as long as the row comes back to where it started; a shorter
    // one ends nWindow slots on, wrapping once at most.
    if (nWindow > 0 && nWindow < nSlot - nFirst)
        i = i + nWindow < nSlot ? i + nWindow : nFirst + (i + nWindow - nSlot);
    iCursor = static_cast<uint16_t>(i < nSlot ? i : nFirst);
}

// KxmEpAdvanceSlotCursor for each slot count from n0 to n1 - 1 in turn, as
// a row that grows from n0 to n1 slots one addition at a time leaves it.
// While the row is no longer than the window past nFirst a step only brings
// a cursor outside the row to nFirst, so the first step decides. Past that
// the cursor moves a full window a step and wraps only now and then: the
// steps up to the next wrap are taken at once.
inline void KxmEpAdvanceSlotCursorOver(uint16_t& iCursor, uint32_t n0, uint32_t n1, uint32_t nFirst)
{
    constexpr uint32_t W = KXM_EP_SLOT_WINDOW;
    if (n0 >= n1)
        return;
    uint32_t i = iCursor;
    // (Every step leaves the cursor inside [nFirst, n) or at nFirst.)
    if (i < nFirst || i >= n0)
        i = nFirst;
    uint32_t n = std::max(n0, std::min(n1, nFirst + W + 1));
    while (n < n1) {
        // A cursor inside the row at slot count n (more than a window past
        // nFirst) moves on by W without wrapping while i + W < n, the row
        // gaining a slot each step: that holds for the first
        // ceil((n - i - W) / (W - 1)) steps.
        if (i + W < n) {
            const uint32_t k = std::min((n - i - 2) / (W - 1), n1 - n);
            i += W * k;
            n += k;
            if (n == n1)
                break;
        }
        // The wrap: i + W is at or past the end, and what is left of the
        // window is less than the row.
        i = nFirst + (i + W - n);
        ++n;
    }
    iCursor = static_cast<uint16_t>(i);
}

} // namespace mox

#endif
