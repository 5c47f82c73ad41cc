/*
 * Collects the part properties of an element as name and value pairs and hands such pairs to the
 * log writer as parallel arrays. The first function fills the list that the second one turns into
 * an opening tag.
 */
#include "vuq_file/log/processing/st_LogPartProperties.h"

#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_utility/ax_ErrorUtil.h"

void st_AddPartProperties(AX_ELEMENT* pzElement, ST_LOG_ATTRIBUTES* pvecAttr)
{
    struct st_Row {
        const char* acAttr;
        int (*pfGet)(AX_ELEMENT*, char*);
        const char* acGetter;
    };
    static const st_Row s_azRow[] = {
        {"partName", ax_GetPartNameProperty, "ax_GetPartNameProperty"},
        {"partNumber", ax_GetPartNumberProperty, "ax_GetPartNumberProperty"},
        {"nativeFilename", ax_GetNativeFileName, "ax_GetNativeFileName"},
        {"targetFilename", ax_GetTargetFileName, "ax_GetTargetFileName"},
        {"configName", ax_GetConfigName, "ax_GetConfigName"},
    };
    for (const st_Row& zRow : s_azRow) {
        // Zeroed anew for each row, so no text of the previous property is carried over.
        char acText[260] = {0};
        const int iRc = zRow.pfGet(pzElement, acText);
        // 0 means a value was read and a positive code is warned about; a negative code leaves the
        // attribute out silently.
        if (iRc == 0)
            pvecAttr->emplace_back(zRow.acAttr, acText);
        else if (iRc > 0)
            ax_Warn("st_AddPartProperties", 0, zRow.acGetter);
    }
}

int st_LogOpenTagWithAttributes(const char* acTag, const ST_LOG_ATTRIBUTES& vecAttr, int bClose)
{
    // These arrays borrow the text held by vecAttr, which must stay unchanged until the log call
    // returns.
    std::vector<const char*> vecName, vecValue;
    for (const auto& zAttr : vecAttr) {
        vecName.push_back(zAttr.first);
        vecValue.push_back(zAttr.second.c_str());
    }
    return ax_LogOpenTag2(acTag, static_cast<int>(vecName.size()), vecName.data(), vecValue.data(), nullptr, bClose);
}
