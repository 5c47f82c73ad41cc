// The reader of neutral files of version 3: an MVQ package whose
// "QoxVersion" attribute gives the format version of the main document,
// refused when a rights-management system encrypted it; and the comp-rep
// reading strategy of every format-3 XML reader of the kernel.
#ifndef QOX3_MVQ_READER_H
#define QOX3_MVQ_READER_H

#include "vuq_env/environment/KevEventListener.h"
#include "vuq_qox3/xml/KelQox3MvqReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <cstdint>

class Qox3MvqReader : public vuq::KelQox3MvqReader, public mox::KelQox3XmlReader {
public:
    Qox3MvqReader() = default;

    void Reset() { m_byVersionFound = 0; }
    // "pcKey != 0", "pcValue != 0". "QoxVersion": an empty value fails "QOX
    // version is not found in MVQ.", else up to four dot-separated numbers
    // (missing parts 0) become the version to read. "RMSEncryptionVersion":
    // ax_OnReadEncryptedQox, then "Can't open this file. This file is
    // secured". Other keys are ignored.
    void OnMvqAttributeFound(const char* acKey, const char* acValue) override;
    // "QOX version is not found in MVQ." without a version.
    void OnEndFindMvqAttribute() override;
    // The file version read is 3.3.0.0 or later.
    bool IsVersion33OrLater() const;

private:
    uint8_t m_byVersionFound = 0;
};

// Whether comp reps stay unloaded: switch 202 PART_WISE_CNV exactly 1 when
// the strategy is made, and the model's reader option.
class CompRepReadingStrategy : public mox::KelQox3XmlReader::CompRepStrategy {
public:
    CompRepReadingStrategy(bool bKeepUnloaded, const vuq::KevQox3ReaderOption& zOption);

    bool IsCompRepToBeUnloaded(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    bool IsLessMemoryMode() override { return false; }
    // The option's restore-aliases field is not 0.
    bool IsRestoreElementAliases() const;

private:
    uint8_t m_byKeepUnloaded;
    vuq::KevQox3ReaderOption m_zOption;
};

#endif
