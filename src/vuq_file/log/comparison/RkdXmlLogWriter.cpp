/*
 * Turns a nonzero result of the log primitives into an exception, so callers such as
 * RkdDiffSummary::WriteUDFInfo can write elements one after another without testing a return value
 * and leave failures to the guard around them.
 */
#include "vuq_file/log/comparison/RkdXmlLogWriter.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_file/log/processing/ax_LogXML.h"

void RkdXmlLogWriter::WriteTagOneAttr(const char* acTag, const char* acName, const char* acValue) const
{
    if (ax_LogOpenTagOneAttr(acTag, acName, acValue, nullptr, 1) != 0)
        throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);
}

void RkdXmlLogWriter::WriteTagTwoAttr(const char* acTag, const char* acName1, const char* acValue1,
                                      const char* acName2, const char* acValue2) const
{
    if (ax_LogOpenTagTwoAttr(acTag, acName1, acValue1, acName2, acValue2, nullptr, 1) != 0)
        throw KxuRuntimeErrorWithMsg("ax_LogOpenTagTwoAttr", __FILE__, __LINE__);
}
