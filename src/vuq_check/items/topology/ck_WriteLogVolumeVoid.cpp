/*
 * Writes the log line of a volume-void record in one of three forms chosen by the identification
 * flag: the id alone, the id with an identification text, or the attribute identifications of the
 * volume and of a face of its second shell. The volume and its id are resolved first in all forms,
 * so a failure there writes nothing.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The identification for form 2; "" when there is none.
void st_GetAttributeIdentificationText(AX_ELEMENT* pzElement, char* acText)
{
    // Emptied before the call, so the buffer is a valid string even if nothing is written to it,
    // and again on failure, so no partial text reaches the log.
    acText[0] = '\0';
    if (ax_GetAttributeIdentification(pzElement, acText, nullptr) != 0)
        acText[0] = '\0';
}

// The face of the first face use of the volume's second shell, or null.
AX_ELEMENT* st_GetFaceOfInnerShell(AX_ELEMENT* pzVolume)
{
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    // Entry 1 is read below, so fewer than two shells must end here.
    if (ax_GetVolAllShell(pzVolume, &nShell, zShell.Out()) != 0 || nShell < 2)
        return nullptr;
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetShellFirstTFace(zShell[1], &pzTFace) != 0 || pzTFace == nullptr ||
        ax_GetTFaceFace(pzTFace, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

} // namespace

int ck_WriteLogVolumeVoid(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogVolumeVoid";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzVolume = nullptr;
    if (ck_GetErrorInfoVolumeVoid(pzAttr, &pzVolume) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoVolumeVoid");
    int32_t iId = 0;
    if (ax_getidx(pzVolume, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    char acVolume[AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 0: {
        CkLogFormat zFormat;
        // This form alone takes its text from the message lookup; the other two are fixed.
        st_GetLogLineFormat(6001, ",,%ld\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
        break;
    }
    case 1:
        st_GetLogIdentification(pzVolume, acVolume);
        // An empty identification keeps its comma: volume 12 gives ",,12,".
        mog_fprintf(pzLog, ",,%ld,%s\n", static_cast<long>(iId), acVolume);
        break;
    case 2: {
        st_GetAttributeIdentificationText(pzVolume, acVolume);
        AX_ELEMENT* const pzFace = st_GetFaceOfInnerShell(pzVolume);
        if (pzFace != nullptr) {
            char acFace[AX_IDENTIFICATION_SIZE];
            st_GetAttributeIdentificationText(pzFace, acFace);
            // Empty texts still leave their marks, giving ",,<*>,<*>,<->,".
            mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,\n", acVolume, acFace);
        } else {
            // A face that cannot be found does not fail the line: its field becomes <-> and the
            // function still returns 0.
            ax_ErrorClear(NAME, 0, "cannot get a face in inner shell", __FILE__, __LINE__);
            mog_fprintf(pzLog, ",,<*%s>,<->,<->,\n", acVolume);
        }
        break;
    }
    // Other flag values write nothing and count as success.
    default:
        break;
    }
    return 0;
}
