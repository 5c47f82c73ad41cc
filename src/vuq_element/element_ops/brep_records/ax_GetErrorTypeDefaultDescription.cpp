/*
 * Turns an error type into text in two steps: a table gives the catalogue message number, then the
 * message is read into a local buffer and copied to the caller's string.
 */
#include "vuq_element/element_ops/brep_records/ax_GetErrorTypeDefaultDescription.h"

#include "vuq_utility/ax_MessageCatalogue.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_MSG_UNKNOWN_ERROR = 505, AX_RC_INTERNAL = 99 };

struct st_TypeMessage {
    int iErrorType;
    int iMessage;
};

// Error type to catalogue message; types 3, 4 and 24 have none.
const st_TypeMessage s_azTypeMessage[] = {
    {0, 506},  {1, 507},  {2, 508},  {5, 511},  {6, 512},  {7, 513},  {8, 514},  {9, 515},  {10, 516},
    {11, 517}, {12, 518}, {13, 519}, {14, 520}, {15, 521}, {16, 522}, {17, 523}, {18, 524}, {19, 525},
    {20, 526}, {21, 527}, {22, 528}, {23, 529}, {25, 530}, {26, 505}, {27, 531}, {28, 532}, {29, 533},
    {30, 534}};

// Looks the type up by linear search; types not listed, negative ones included, get 505. The
// number cannot be computed instead: type 23 gives 529 (506 + 23), but 25 gives 530 and 27 gives
// 531.
int st_MessageOf(int iErrorType)
{
    for (const st_TypeMessage& z : s_azTypeMessage)
        if (z.iErrorType == iErrorType)
            return z.iMessage;
    return AX_MSG_UNKNOWN_ERROR;
}

} // namespace

int ax_GetErrorTypeDefaultDescription(int iErrorType, std::string* pstrDescription)
{
    return KXU_GUARD_RC("ax_GetErrorTypeDefaultDescription", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pstrDescription != 0);
        char acBuffer[AX_MESSAGE_BUFFER_SIZE] = {0};
        // The caller's string is assigned only after this read succeeded, which keeps it unchanged
        // on failure.
        if (ax_GetMessageString(st_MessageOf(iErrorType), 0, nullptr, acBuffer) != 0)
            KXU_THROW("ax_GetMessageString");
        *pstrDescription = acBuffer;
        return 0;
    });
}
