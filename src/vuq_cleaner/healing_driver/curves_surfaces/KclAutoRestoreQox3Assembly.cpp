/*
 * Holds a model in the version-2 forms for the length of a scope. Construction converts the
 * assemblies, then the attributes; destruction takes the attributes back first and then drops the
 * assembly structure. m_bActive links the two ends: it is set after both forward conversions have
 * succeeded, so the destructor undoes a completed conversion and nothing else. Failures on the way
 * in are thrown, those on the way out are logged.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/KclAutoRestoreQox3Assembly.h"

#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <cstdio>
#include <exception>

namespace {

const char* const CTOR = "KclAutoRestoreQox3Assembly::KclAutoRestoreQox3Assembly";
const char* const DTOR = "KclAutoRestoreQox3Assembly::~KclAutoRestoreQox3Assembly";

// Filled by position, and the four pointers have the same type, so a swapped pair would still
// compile: keep the order of the struct's fields.
const KclQox3AssemblyConversions g_zQox3Conversions = {ax_CnvOccTreeToV2AssemblyAll, ax_CnvAttributeV3ToV2All,
                                                       ax_CnvAttributeV2ToV3All, q3_CleanQox2AssemblyStructure};

}  // namespace

KclAutoRestoreQox3Assembly::KclAutoRestoreQox3Assembly(bool bActive, const char* acLabel)
    : KclAutoRestoreQox3Assembly(bActive, acLabel, g_zQox3Conversions)
{
}

KclAutoRestoreQox3Assembly::KclAutoRestoreQox3Assembly(bool bActive, const char* acLabel,
                                                       const KclQox3AssemblyConversions& zConv)
    : m_zConv(zConv)
{
    if (!bActive)
        return;
    // A constructor that throws gets no destructor call, so anything to be undone after a failure
    // has to be undone inside Convert.
    try {
        Convert(acLabel);
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(CTOR, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        // Rethrown as it is, keeping its type and error code; the handlers below turn other
        // exceptions into KxuRuntimeError.
        throw;
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(CTOR, 0, e.what(), __FILE__, __LINE__);
        throw KxuRuntimeError(e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(CTOR, 0, "Unknown exception", __FILE__, __LINE__);
        throw KxuRuntimeError("Unknown exception", __FILE__, __LINE__);
    }
}

void KclAutoRestoreQox3Assembly::Convert(const char* acLabel)
{
    char acMessage[1024];
    // A null label is replaced because %s needs a valid string; a label too long for the buffer is
    // cut, not overrun.
    std::snprintf(acMessage, sizeof(acMessage), "Warning: Converted to QOX2 for %s",
                  acLabel != nullptr ? acLabel : "");
    ax_ReportStatus(acMessage);
    if (m_zConv.pfOccTreeToV2() != 0)
        throw KxuRuntimeErrorWithMsg("ax_CnvOccTreeToV2AssemblyAll", __FILE__, __LINE__);
    if (m_zConv.pfAttributeToV2() != 0) {
        // The assemblies are in the version-2 form already and the
        // attributes may be in part: take the model back before failing.
        try {
            // A second failure here is logged and swallowed, so the caller still sees the
            // attribute conversion as the cause.
            ConvertBack();
        } catch (...) {
            ax_ErrorClear(CTOR, 1, "Conversion to QOX3 failed", __FILE__, __LINE__);
        }
        throw KxuRuntimeErrorWithMsg("ax_CnvAttributeV3ToV2All", __FILE__, __LINE__);
    }
    // Must stay last: set earlier, it would report an active guard before the model is fully
    // converted.
    m_bActive = 1;
}

// The version-2 structure is dropped only once the attributes are back; if they fail, it is kept.
void KclAutoRestoreQox3Assembly::ConvertBack() const
{
    if (m_zConv.pfAttributeToV3() != 0)
        throw KxuRuntimeErrorWithMsg("ax_CnvAttributeV2ToV3All", __FILE__, __LINE__);
    if (m_zConv.pfCleanV2() != 0)
        throw KxuRuntimeErrorWithMsg("q3_CleanQox2AssemblyStructure", __FILE__, __LINE__);
}

KclAutoRestoreQox3Assembly::~KclAutoRestoreQox3Assembly()
{
    if (m_bActive == 0)
        return;
    try {
        // An exception leaving a destructor would end the program through std::terminate, so every
        // failure stops here.
        ConvertBack();
    } catch (...) {
        ax_ErrorClear(DTOR, 1, "Conversion to QOX3 failed", __FILE__, __LINE__);
    }
}
