/*
 * Decides whether a name given by a document may serve as a file name.
 */
#include "vuq_qox3/xml/KelPlainFileName.h"

#include "mox_utility/base/KxuException.h"

namespace vuq {

bool KelIsPlainFileName(const std::string& strName)
{
    if (strName.empty() || strName == "." || strName == "..")
        return false;
    // The length 3 keeps the zero byte in the set; a plain literal would end before it.
    return strName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void KelCheckPlainFileName(const std::string& strName)
{
    if (!KelIsPlainFileName(strName))
        throw KxuRuntimeErrorWithMsg("not a plain file name", __FILE__, __LINE__);
}

} // namespace vuq
