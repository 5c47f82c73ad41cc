/*
 * Turns one text into a CSV field: a text without separators, quotes or line breaks passes through
 * unless quoting is forced.
 */
#include "mox_utility/misc/MogCsvField.h"

#include "mox_utility/base/MogStrUtil.h"

std::string MogEscapeTextForCsvField(const std::string& strText, bool bAlwaysQuote)
{
    const char* ac = strText.c_str();
    bool bQuote = bAlwaysQuote || mog_strchr(ac, ',') != nullptr || mog_strchr(ac, '"') != nullptr ||
                  mog_strchr(ac, '\r') != nullptr || mog_strchr(ac, '\n') != nullptr;
    if (!bQuote)
        return strText;
    std::string strOut;
    strOut.reserve(strText.size() + 2);
    strOut += '"';
    for (char c : strText) {
        // A quote inside is written twice: a"b becomes "a""b".
        if (c == '"')
            strOut += '"';
        strOut += c;
    }
    strOut += '"';
    return strOut;
}
