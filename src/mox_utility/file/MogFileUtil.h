// Folder listing and file-to-file copy.
#ifndef MOG_FILE_UTIL_H
#define MOG_FILE_UTIL_H

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
class KxuFile;
}

// Appends the entry names (current mode, "." and ".." left out) of the folder
// acFolder (current mode), in the system's order. The vector is not cleared; a
// folder that cannot be read adds nothing.
void MogGetFileListInFolder(const char* acFolder, std::vector<std::string>* pvecFileList);

// Copies the source from its current position to its end into the
// destination, in blocks of 1024 bytes. Returns 0.
int32_t MogCopyFile(mox::KxuFile* pzSource, mox::KxuFile* pzDestination);

#endif
