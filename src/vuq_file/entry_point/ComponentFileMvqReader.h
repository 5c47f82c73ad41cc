// The package-level part of a component file: the mandatory
// "CompFileVersion" (0 to 2) and the optional "ProductId" (-1 when absent).
#ifndef COMPONENT_FILE_MVQ_READER_H
#define COMPONENT_FILE_MVQ_READER_H

#include "vuq_qox3/xml/KelQox3MvqReader.h"

#include <cstdint>

class ComponentFileMvqReader : public vuq::KelQox3MvqReader {
public:
    ComponentFileMvqReader() = default;

    // Both values to -1.
    void Reset();
    // "pcKey != 0", "pcValue != 0"; "Component file version is not found in
    // MVQ." for a version that is not a number, "0 <= iVersion" for a
    // negative one, "ComponentFile version is new. Not supported." above 2.
    void OnMvqAttributeFound(const char* acKey, const char* acValue) override;
    // "Component file version is not found in MVQ." without a version.
    void OnEndFindMvqAttribute() override;

    int32_t GetComponentFileVersion() const { return m_iComponentFileVersion; }
    int32_t GetProductId() const { return m_iProductId; }

private:
    int32_t m_iComponentFileVersion = -1;
    int32_t m_iProductId = -1;
};

#endif
