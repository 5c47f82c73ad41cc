// Fixed numbers of the package file layout, shared by the builder, the
// extractor and the member stream buffer.
#ifndef QV_FILE_PACKAGE_FORMAT_H
#define QV_FILE_PACKAGE_FORMAT_H

#include <cstdint>
#include <string>

namespace QvFilePackageFormat {

constexpr const char* HEADER_TEXT_FORMAT = "Quarvel File Package. version %d";
constexpr uint64_t HEADER_TEXT_SIZE = 80;
constexpr uint64_t HEADER_VERSION_OFFSET = 80;
constexpr uint64_t HEADER_SIZE = 85;
// The id of the footer record; it is registered like a member id.
constexpr const char* FOOTER_ID = "~~~info~~~";
// Version 1 packages stay below this size.
constexpr uint64_t MAX_FILE_SIZE_VERSION1 = 2000000000ull;
constexpr uint64_t MAX_SIZE_FIELD_VERSION1 = 4294967295ull;
// Every buffer of the member chains holds this many bytes.
constexpr uint64_t CHUNK_SIZE = 4096;
// Deflate gives at most this many bytes out per stored byte; an extracted
// length beyond it cannot belong to the stored data.
constexpr uint64_t MAX_INFLATE_RATIO = 1032;
constexpr uint64_t INFLATE_SLACK = 64;

} // namespace QvFilePackageFormat

// The byte width of a size field: 4 in version 1, 8 in version 2; any other
// version raises 113 "invalid version".
uint64_t GetFormatFileSizeWidth(uint16_t usVersion);

// Null when the text may be a member id; else why not: "File ID empty",
// "Not Ascii", "Invalid File ID Letter" or "Invalid File ID" (a reserved
// device name).
const char* QvCheckFileId(const std::string& strId);

// The id with A to Z folded to lower case: ids are unique in this form.
std::string QvFoldFileId(const std::string& strId);

// Whether the id may name a file inside a directory: a valid member id
// (so no separator and no drive) that is not "." or "..".
bool QvIsPlainFileName(const std::string& strId);

#endif
