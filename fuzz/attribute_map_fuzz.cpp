// Feeds outside bytes to the readers of the attribute map file: the reader
// that turns the entries into attribute edit rules, and the per-name rule
// look-up of the owner conversions. The first byte chooses the character-set
// mode the keys are made in.
#include "FuzzInputFile.h"
#include "vuq_file/log/processing/KfiAttributeConverter.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/q3_ConvertAttributeMap.h"
#include "vuq_utility/ax_ReadAttributeMap.h"

#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1)
        return 0;
    static const std::string s_strPath = FuzzInputPath("attribute_map_fuzz", ".txt");
    if (!WriteFuzzInputFile(s_strPath, pData + 1, nSize - 1))
        return 0;
    const KxuCharSetMode eSaved = KxuString::GetCurrentCharSetMode();
    KxuString::SetCurrentCharSetModeForVuqInternalUse((pData[0] & 1) != 0 ? KXU_CHARSET_UTF8 : KXU_CHARSET_ACP);
    if (ax_SetAttributeMapFile(s_strPath.c_str()) == 0) {
        KfiAttributeEditErrorHandlerBase zSilent;
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&zSilent));
        st_MakeAttributeEditRuleFromMappingFile(pzConverter.Get(), &zSilent);
        int iKind = 0;
        char acTarget[1024];
        for (const char* acName : {"PART_NAME", "Colour", "A"}) {
            ax_ReadAttributeMap2(0, acName, &iKind, sizeof(acTarget), acTarget);
            ax_ReadAttributeMap2(1, acName, &iKind, sizeof(acTarget), acTarget);
        }
        ax_SetAttributeMapFile("\"\"");
    }
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eSaved);
    std::remove(s_strPath.c_str());
    return 0;
}
