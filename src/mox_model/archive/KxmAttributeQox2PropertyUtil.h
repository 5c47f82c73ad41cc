// Conversions of version-2 neutral-format attribute property values between
// their record form (80-column data lines, run together in the one-line
// form) and the memory form the object model keeps (lines joined by line
// feeds, without trailing blanks), and the record lines of one property.
#ifndef KXM_ATTRIBUTE_QOX2_PROPERTY_UTIL_H
#define KXM_ATTRIBUTE_QOX2_PROPERTY_UTIL_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KxuString;

namespace mox {

// Longest key of a property, in ANSI bytes.
constexpr size_t KXMKW_KW_MAX_LEN = 20;

class KxmAttributeQox2PropertyUtil {
public:
    // Width of one data line.
    enum : int32_t { RECORD_LENGTH = 80 };

    // Mode 0: the text as 80-column records, each cut of its trailing blanks
    // and joined by line feeds (ANSI result). Mode 1: line feeds become
    // blanks and trailing blanks go (current mode). Other modes: a copy.
    static KxuString Convert1LineToMemory(const KxuString& strText, int32_t iMode);
    // The lines of the memory form run together; with bPad each line shorter
    // than 80 bytes is padded with blanks. The result is in the current mode.
    static KxuString ConvertMemoryTo1line(const KxuString& strText, bool bPad);
    // The record lines of one property, in ANSI: the header "%-20s%8ld"
    // (key, number of data lines) and the data lines.
    static void ConvertMemoryToAcpAttrData(const KxuString& strKey, const KxuString& strText,
                                           std::vector<std::string>* pvecstrAcpQox2Data);
    // Reads one property from record lines in ANSI starting at it; data lines
    // are joined with line feeds when bJoinWithLF is set. Returns the position
    // after the property.
    static std::vector<std::string>::const_iterator
    ConvertAcpAttrDataToMemory(std::vector<std::string>::const_iterator it,
                               std::vector<std::string>::const_iterator itEnd, bool bJoinWithLF, KxuString* pstrKey,
                               KxuString* pstrValue);

    static std::string CutOffRightSpace(const std::string& str);
    static std::string ReplaceLFToSpace(const std::string& str);
};

} // namespace mox

#endif
