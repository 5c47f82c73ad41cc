// Where every step of the attribute editing reports: code 0 is an INFO
// line, a code of 100 or more a WARNING line (both at debug level 3), any
// other code an error-stack record; status lines go to the status log.
#ifndef KFI_ATTRIBUTE_EDIT_ERROR_HANDLER_H
#define KFI_ATTRIBUTE_EDIT_ERROR_HANDLER_H

#include <cstdint>

enum : int32_t {
    KFI_AE_INFO = 0,
    KFI_AE_WARN_INVALID = 101,
    KFI_AE_WARN_KEY_CUT = 102,
    KFI_AE_WARN_UNKNOWN_SYSTEM_KEY = 103,
    KFI_AE_WARN_TO_EQUALS_FROM = 105,
    KFI_AE_WARN_SAME_TARGET = 106,
    KFI_AE_WARN_NOT_FOUND = 120,
    // Codes from here on are warnings.
    KFI_AE_WARNING_FROM = 100,
};

// Does nothing.
class KfiAttributeEditErrorHandlerBase {
public:
    virtual ~KfiAttributeEditErrorHandlerBase();
    virtual void PrintLog(int32_t iCode, const char* acText);
    virtual void PrintStatus(const char* acText);
};

class KfiAttributeEditErrorHandler : public KfiAttributeEditErrorHandlerBase {
public:
    void PrintLog(int32_t iCode, const char* acText) override;
    void PrintStatus(const char* acText) override;
};

#endif
