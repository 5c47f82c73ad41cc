/*
 * Takes the format version of an MVQ package from its attributes and refuses encrypted packages.
 * The attributes arrive one at a time, and the end callback then checks that a version was among
 * them. The found flag stays set until Reset, so a reader used for a second package needs that
 * call first, or the earlier version would satisfy the check. The comp-rep strategy answers from
 * values fixed when it is made.
 */
#include "vuq_file/entry_point/Qox3MvqReader.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>

void Qox3MvqReader::OnMvqAttributeFound(const char* acKey, const char* acValue)
{
    KXU_GUARD("Qox3MvqReader::OnMvqAttributeFound", [&] {
        AX_CHECK(acKey != 0);
        AX_CHECK(acValue != 0);
        KelQox3MvqReader::OnMvqAttributeFound(acKey, acValue);
        if (std::strcmp(acKey, "QoxVersion") == 0) {
            if (acValue[0] == '\0')
                AX_RAISE("QOX version is not found in MVQ.");
            m_byVersionFound = 1;
            CheckAndSetFileVersionToRead(KutVersionInfo(acValue));
        } else if (std::strcmp(acKey, "RMSEncryptionVersion") == 0) {
            ax_OnReadEncryptedQox();
            AX_RAISE("Can't open this file. This file is secured");
        }
    });
}

void Qox3MvqReader::OnEndFindMvqAttribute()
{
    KXU_GUARD("Qox3MvqReader::OnEndFindMvqAttribute", [&] {
        if (m_byVersionFound == 0)
            AX_RAISE("QOX version is not found in MVQ.");
    });
}

bool Qox3MvqReader::IsVersion33OrLater() const
{
    return KutVersionInfo(3, 3, 0, 0) <= GetFileVersionToRead();
}

CompRepReadingStrategy::CompRepReadingStrategy(bool bKeepUnloaded, const vuq::KevQox3ReaderOption& zOption)
    : m_byKeepUnloaded(bKeepUnloaded ? 1 : 0), m_zOption(zOption)
{
}

bool CompRepReadingStrategy::IsCompRepToBeUnloaded(const mox::KxmSmartPtr<mox::KxmCompRep>&)
{
    // The model's reader option has no per-comp-rep decision function in
    // this kernel, so the switch decides for every comp rep.
    return m_byKeepUnloaded != 0;
}

bool CompRepReadingStrategy::IsRestoreElementAliases() const
{
    return m_zOption.iSetting != 0;
}
