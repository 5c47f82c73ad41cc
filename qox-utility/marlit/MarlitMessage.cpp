/*
 * Formats the converter's messages and prints them. st_ShowMessage and st_ShowError hand their
 * text to the kernel, which passes it to the installed callback, st_PrintMessage during a run;
 * usage writes to standard output directly.
 */
#include "MarlitMessage.h"

#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cstdio>
#include <string>

namespace marlit {

int st_PrintMessage(int iKind, int iLevel, const char* acText)
{
    (void)iKind;
    (void)iLevel;
    std::printf("%s\n", acText != nullptr ? acText : "");
    // The kernel writes its own lines too; keep the order.
    std::fflush(stdout);
    return 0;
}

void usage()
{
    std::printf("Usage:\n");
    std::printf("  Marlit.exe -i<Input Top Component File Path> -o<Output Qox Path> [-t] [-r] [-h] [-d<Debug Level>]\n");
    std::fflush(stdout);
}

void st_ShowMessage(int iKind, const char* acText)
{
    ax_ShowMessageString(iKind, 0, acText);
}

void st_ShowError(const char* acFunction, int iRc, const char* acText)
{
    // Names and texts of any length: the message is cut, never overrun.
    std::string strText = acFunction != nullptr ? acFunction : "";
    strText += " [rc = " + std::to_string(iRc) + "] : ";
    strText += acText != nullptr ? acText : "";
    char acBuffer[MARLIT_MESSAGE_SIZE];
    // If the copy fails, an empty message is shown instead of whatever the buffer holds.
    if (ax_CopyMbcsString(strText.c_str(), MARLIT_MESSAGE_SIZE, acBuffer) != 0)
        acBuffer[0] = '\0';
    ax_ShowMessageString(AX_MESSAGE_ERROR, 0, acBuffer);
}

std::string st_FormatWithPath(const char* acFormat, const std::string& strPath)
{
    std::string strOut = acFormat;
    // Only the first "%s" is replaced, as plain text, so a "%" inside the path is harmless; a
    // format without one comes back unchanged.
    const size_t i = strOut.find("%s");
    if (i != std::string::npos)
        strOut.replace(i, 2, strPath);
    return strOut;
}

} // namespace marlit
