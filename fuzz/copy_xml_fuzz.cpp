// Feeds outside bytes to the XML copy: the bytes become a file that is
// copied, in UTF-8 and in the local code page, to memory streams.
#include "mox_utility/base/KxuErrorLog.h"
#include "testing/TestDir.h"
#include "vuq_polygon/KelXmlParserInitializer.h"
#include "vuq_qox3/xml/ax_CopyXml.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Failures are expected; the error log stays quiet.
    KxuErrorLog::SetLoggingFlag(false);
    // The parser platform stays up for the run: each copy would otherwise
    // start and end it, which costs more than most copies.
    static const vuq::KelXmlParserInitializer s_zParserPlatform;
    static QrvTestDir s_zDir;
    if (!s_zDir.Ok())
        return 0;
    const std::string strPath =
        s_zDir.Write("input.xml", std::string(reinterpret_cast<const char*>(pData), nSize));
    for (const bool bUtf8 : {true, false}) {
        std::ostringstream os;
        ax_CopyXml(strPath.c_str(), os, bUtf8);
    }
    return 0;
}
