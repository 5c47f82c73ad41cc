// Names that the documents and packages give to sub files, attached files
// and component files become file names only when they are single plain
// names, so that a document never chooses a file outside its directory.
#ifndef KEL_PLAIN_FILE_NAME_H
#define KEL_PLAIN_FILE_NAME_H

#include <string>

namespace vuq {

// Not empty, not "." or "..", and no "/", "\" or zero byte.
bool KelIsPlainFileName(const std::string& strName);

// Raises KxuRuntimeErrorWithMsg "not a plain file name" for any other name.
void KelCheckPlainFileName(const std::string& strName);

} // namespace vuq

#endif
