/*
 * Sorts reports by their code: information and warnings become messages, other codes go to the
 * error stack, and status text to the status log. The base class swallows everything, so a caller
 * can run silently.
 */
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"

#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

namespace {
const int ST_MESSAGE_LEVEL = 3;
}

KfiAttributeEditErrorHandlerBase::~KfiAttributeEditErrorHandlerBase() = default;

void KfiAttributeEditErrorHandlerBase::PrintLog(int32_t, const char*) {}

void KfiAttributeEditErrorHandlerBase::PrintStatus(const char*) {}

void KfiAttributeEditErrorHandler::PrintLog(int32_t iCode, const char* acText)
{
    if (acText == nullptr)
        return;
    // Zero is tested first; codes from 1 to 99 and negative ones fall through to the error stack.
    if (iCode == KFI_AE_INFO)
        ax_ShowMessageString(AX_MESSAGE_INFO, ST_MESSAGE_LEVEL, acText);
    else if (iCode >= KFI_AE_WARNING_FROM)
        ax_ShowMessageString(AX_MESSAGE_WARNING, ST_MESSAGE_LEVEL, acText);
    else
        ax_ErrorPushHere("KfiAttributeEditErrorHandler::PrintLog", iCode, acText);
}

void KfiAttributeEditErrorHandler::PrintStatus(const char* acText)
{
    if (acText != nullptr)
        ax_ReportStatus(acText);
}
