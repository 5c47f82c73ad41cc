// The exception of the package library and its result codes. Implementation
// classes raise it; the facades return its code (0 success, 1 for any other
// exception) and never throw.
#ifndef QV_FILE_PACKAGE_UTIL_ERROR_H
#define QV_FILE_PACKAGE_UTIL_ERROR_H

#include <cstdint>
#include <exception>

namespace QvFilePackageUtil {

enum QvFilePackageResultCode : int32_t {
    QVFP_RC_OK = 0,
    QVFP_RC_FOREIGN = 1,           // not a package error; a terminal asked for data; position 0
    QVFP_RC_ZLIB = 2,              // compression or decompression failed
    QVFP_RC_OPEN = 100,            // a file cannot be opened
    QVFP_RC_CLOSE = 101,           // the file cannot be closed
    QVFP_RC_READ = 102,            // a read or seek failed, or read data are inconsistent
    QVFP_RC_WRITE = 103,           // a write, or a jump needed for writing, failed
    QVFP_RC_FILE_ID = 104,         // member id empty, not printable ASCII, forbidden, reserved or used
    QVFP_RC_EXTRACT_MEMBER = 105,  // extracting all members: one member failed
    QVFP_RC_MAKE_DIRECTORY = 106,  // extracting all members: the directory cannot be made
    QVFP_RC_FOOTER = 108,          // the footer is refused
    QVFP_RC_TOO_LARGE = 109,       // a size limit was passed
    QVFP_RC_INVALID_ARGUMENT = 111, // null pointer, invalid version, file not open
    QVFP_RC_NO_KEY = 112,          // a key not in a keyed collection
    QVFP_RC_WIDTH_VERSION = 113,   // size field width of a version other than 1 or 2
    QVFP_RC_STREAM_OPEN = 114      // a member stream buffer is open
};

class QvFilePackageUtilError : public std::exception {
public:
    // The text is "<function> : <message>", cut to 255 characters. The line is
    // not kept.
    QvFilePackageUtilError(int32_t iCode, int iLine, const char* acFunction, const char* acMessage) noexcept;
    QvFilePackageUtilError(const QvFilePackageUtilError& other) noexcept;
    QvFilePackageUtilError& operator=(const QvFilePackageUtilError& other) noexcept;
    ~QvFilePackageUtilError() override;

    const char* what() const noexcept override;
    int32_t GetErrorCode() const noexcept { return m_iCode; }

private:
    enum : int { TEXT_SIZE = 256 };
    int32_t m_iCode;
    char m_acText[TEXT_SIZE];
};

} // namespace QvFilePackageUtil

#endif
