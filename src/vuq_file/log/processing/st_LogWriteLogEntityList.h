// Writes a list of log entities into the processing log: each entity
// serialises itself, in list order, into one text stream (the result of a
// single entity does not stop the list), and the text goes to the log once.
#ifndef ST_LOG_WRITE_LOG_ENTITY_LIST_H
#define ST_LOG_WRITE_LOG_ENTITY_LIST_H

#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <sstream>
#include <string>

// 0; 99 when the text cannot be written (reported).
template <class List>
int st_LogWriteLogEntityList(const List& vpzList, int32_t iLogVersion)
{
    static const char* const acName = "st_LogWriteLogEntityList";
    if (vpzList.empty())
        return 0;
    std::ostringstream os;
    for (auto* pzEntity : vpzList) {
        // Each entity is formed apart: one that fails leaves nothing of
        // itself in the text, whatever it wrote before it failed.
        std::ostringstream osEntity;
        const int32_t iRc = KXU_GUARD_RC(acName, static_cast<int32_t>(99),
                                         [&] { return pzEntity->Serialize(osEntity, iLogVersion); });
        if (iRc != 0)
            ax_Warn(acName, iRc, "Serialize");
        else
            os << osEntity.str();
    }
    const std::string strXml = os.str();
    if (!strXml.empty() && ax_LogWriteXMLString(strXml.c_str()) != 0)
        return ax_Fail(acName, 99, "ax_LogWriteXMLString");
    return 0;
}

#endif
